#pragma once
#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillTrigger.h"

namespace Orvik::Battle {

// Fires at the end of the owner's unboxing; by default only when the box opened.
class UnboxSkillTrigger : public AbstractSkillTrigger {
public:
    bool isTriggerUnlocked = true;

    void Attach(CharacterBehaviour* owner) override {
        Owner = owner;
        if (!owner) return;
        auto subscription = owner->OnEndUnboxing().Subscribe([this](bool opened) {
            if (opened || !isTriggerUnlocked) Fire();
        });
        Platform::Reactive::AddTo(subscription, this);
        Platform::Reactive::AddTo(subscription, owner);
    }

    CharacterBehaviour* Owner = nullptr;
};

}  // namespace Orvik::Battle
