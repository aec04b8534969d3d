/*
 * Subscribes to the owner's state changes on Attach and fires when the reported state equals the
 * setting.
 */
#pragma once
#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillTrigger.h"

namespace Orvik::Battle {

// Fires each time the owner enters the state of the setting.
class CharacterStateSkillTrigger : public AbstractSkillTrigger {
public:
    CharacterStateType characterStateType = CharacterStateType::Initial;

    void Attach(CharacterBehaviour* owner) override {
        Owner = owner;
        if (!owner) return;
        // The callback captures this, so the subscription is tied to the trigger itself and not
        // left to the owner's stream.
        Platform::Reactive::AddTo(owner->OnStateChanged().Subscribe([this](CharacterStateType state) {
            if (state == characterStateType) Fire();
        }), this);
    }

    CharacterBehaviour* Owner = nullptr;
};

}  // namespace Orvik::Battle
