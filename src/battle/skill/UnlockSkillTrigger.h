#pragma once
#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillTrigger.h"

namespace Orvik::Battle {

// Fires each time the owner leaves the unlocking state, finished or interrupted.
class UnlockSkillTrigger : public AbstractSkillTrigger {
public:
    void Attach(CharacterBehaviour* owner) override {
        Owner = owner;
        if (!owner) return;
        auto subscription = owner->OnEndUnlocking().Subscribe([this](LockDeviceBehaviour*) { Fire(); });
        Platform::Reactive::AddTo(subscription, this);
        Platform::Reactive::AddTo(subscription, owner);
    }

    CharacterBehaviour* Owner = nullptr;
};

}  // namespace Orvik::Battle
