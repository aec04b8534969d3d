#pragma once
#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillLifeCycle.h"
#include "src/battle/skill/SkillTargetCharacterFilter.h"

namespace Orvik::Battle {

// Finishes on the first frame in which a character the filter accepts is near the owner (with
// `isInverse`: in which none is).
class NearByCharacterSkillLifeCycle : public AbstractSkillLifeCycle {
public:
    float range = 0.0f;
    bool ignoreSelf = false;
    SkillTargetCharacterFilter filter;
    bool isInverse = false;

    void Attach(CharacterBehaviour* owner) override { Owner = owner; }

    bool IsSatisfy() const { return isSatisfy; }

    Platform::Core::Ref<CharacterBehaviour> Owner;

protected:
    void Update() override;

private:
    bool isSatisfy = false;
};

}  // namespace Orvik::Battle
