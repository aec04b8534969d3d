#pragma once
#include "platform/core/Object.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/skill/AbstractSkillTrigger.h"
#include "src/battle/skill/SkillTargetCharacterFilter.h"

namespace Orvik::Battle {

// Fires each time a character the filter accepts comes within `range` of the owner (or, inverse,
// each time the last of them leaves).
class NearByCharacterSkillTrigger : public AbstractSkillTrigger {
public:
    float range = 0.0f;
    bool ignoreSelf = false;
    SkillTargetCharacterFilter filter;
    bool isInverse = false;

    NearByCharacterSkillTrigger() = default;
    // A copy gets its own flag and subscriptions.
    NearByCharacterSkillTrigger(const NearByCharacterSkillTrigger& other);

    void Attach(CharacterBehaviour* owner) override;
    bool IsAvailableInvoke() const override { return Owner.get() != nullptr && isSatisfy.Value(); }

    Platform::Core::Ref<CharacterBehaviour> Owner;
    Platform::Reactive::ReactiveProperty<bool> isSatisfy{false};

protected:
    void Update() override;
};

}  // namespace Orvik::Battle
