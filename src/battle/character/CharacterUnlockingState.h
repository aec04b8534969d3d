#pragma once
#include "platform/core/Object.h"
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterWorkContext;
class IInGameProgressView;
class LockDeviceBehaviour;

// A survivor seated at a terminal, unlocking its tower's lock device. The host's unlock task does
// the work; the state holds the character still, hides the weapon, shows the progress to the local
// player and asks to break off on other input or once the device is gone or open.
class CharacterUnlockingState : public ICharacterState {
public:
    static constexpr const char* Label = "解除中...";

    CharacterUnlockingState(ICharacterWorkContext& context, LockDeviceBehaviour* target);

    CharacterStateType Type() const override { return CharacterStateType::Unlocking; }
    bool Invincible() const override { return false; }
    bool CanAim() const override { return false; }
    void Start() override;
    void End() override;
    void FixedUpdate() override;
    void AfterInputUpdate(float deltaTime) override;

    // None once the device is destroyed.
    LockDeviceBehaviour* Target() const;

    ICharacterWorkContext& Context;

private:
    Platform::Core::Ref<LockDeviceBehaviour> target;
    IInGameProgressView* progressBar = nullptr;
};

}  // namespace Orvik::Battle
