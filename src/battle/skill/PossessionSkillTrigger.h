/*
 * Subscribes at attach to the owner's possession changes and passes each new target through the
 * filter before firing.
 */
#pragma once
#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillTrigger.h"
#include "src/battle/skill/SkillTargetCharacterFilter.h"
namespace Orvik::Battle {

// Fires each time the owner starts possessing a character the filter accepts.
class PossessionSkillTrigger : public AbstractSkillTrigger {
public:
    SkillTargetCharacterFilter filter;

    void Attach(CharacterBehaviour* owner) override {
        Owner = owner;
        // Without an owner there is no stream to subscribe to.
        if (!owner) return;
        Platform::Reactive::AddTo(owner->OnPossessionTargetChanged().Subscribe([this](CharacterBehaviour* target) {
            // A change to no target arrives as null and does not fire.
            if (target && filter.IsTarget(target)) Fire();
        }), this);
    }

    CharacterBehaviour* Owner = nullptr;
};

}  // namespace Orvik::Battle
