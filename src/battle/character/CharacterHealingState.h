#pragma once
#include <functional>

#include "platform/reactive/Disposables.h"
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class CharacterBehaviour;
class ICharacterWorkContext;
class IInGameProgressView;

// A survivor healing another character, or itself with a medical kit. The host's healing task does
// the work; the state holds the healer still, hides the weapon for a revive only, shows the
// progress to the local player and asks to break off on other input or when the healed one moves.
class CharacterHealingState : public ICharacterState {
public:
    static constexpr const char* Label = "回復中…";
    // The healed character; none once it is gone.
    using TargetResolver = std::function<ICharacterWorkContext*()>;

    CharacterHealingState(ICharacterWorkContext& context, TargetResolver target);
    ~CharacterHealingState() override;

    CharacterStateType Type() const override {
        return selfHealing ? CharacterStateType::SelfHealing : CharacterStateType::Healing;
    }
    bool Invincible() const override { return false; }
    bool CanAim() const override { return false; }
    void Start() override;
    void End() override;
    void FixedUpdate() override;
    void AfterInputUpdate(float deltaTime) override;

    ICharacterWorkContext* Target() const { return target ? target() : nullptr; }
    bool SelfHealing() const { return selfHealing; }
    bool TargetIsMoving() const { return targetIsMoving; }

    ICharacterWorkContext& Context;

private:
    TargetResolver target;
    // Kept from construction: the end event names the character even when it is gone by then,
    // and the host's task finds its entry by this identity only.
    CharacterBehaviour* targetCharacter = nullptr;
    bool selfHealing = false;
    bool targetIsMoving = false;
    IInGameProgressView* taskProgression = nullptr;
    Platform::Reactive::CompositeDisposable targetSubscriptions;
};

}  // namespace Orvik::Battle
