#pragma once
#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillTrigger.h"

namespace Orvik::Battle {

// Fires each time the owner enters a stealth area.
class InStealthAreaSkillTrigger : public AbstractSkillTrigger {
public:
    // The owner still stands in a stealth area.
    bool IsAvailableInvoke() const override { return Owner && !Owner->IsDestroyed() && Owner->IsInStealthArea(); }

    void Attach(CharacterBehaviour* owner) override {
        Owner = owner;
        if (!owner) return;
        auto subscription = owner->OnChangedInStealthArea().Subscribe([this](bool inside) {
            if (inside) Fire();
        });
        Platform::Reactive::AddTo(subscription, this);
        Platform::Reactive::AddTo(subscription, owner);
    }

    CharacterBehaviour* Owner = nullptr;
};

}  // namespace Orvik::Battle
