#pragma once
#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillLifeCycle.h"

namespace Orvik::Battle {

// Finishes at the first frame that finds the owner dead or dying.
class UntilDeadOrDyingSkillLifeCycle : public AbstractSkillLifeCycle {
public:
    void Attach(CharacterBehaviour* owner) override { owner_ = owner; }

protected:
    void Update() override;

private:
    Platform::Core::Ref<CharacterBehaviour> owner_;
};

}  // namespace Orvik::Battle
