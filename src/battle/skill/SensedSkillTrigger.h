#pragma once
#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillTrigger.h"

namespace Orvik::Battle {

// Fires each time the killer's sensing found the owner.
class SensedSkillTrigger : public AbstractSkillTrigger {
public:
    void Attach(CharacterBehaviour* owner) override {
        Owner = owner;
        if (!owner) return;
        Platform::Reactive::AddTo(owner->OnSilhouetteDetected().Subscribe([this](float) { Fire(); }), this);
    }

    CharacterBehaviour* Owner = nullptr;
};

}  // namespace Orvik::Battle
