#pragma once
#include "platform/core/Object.h"
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterWorkContext;
class IInGameProgressView;
class ItemBoxBehaviour;

// A survivor opening an item box. The host's unbox task does the work; the state holds the
// character still, hides the weapon, shows the progress to the local player and asks to break off
// on other input or once the box is gone or open.
class CharacterUnboxingState : public ICharacterState {
public:
    static constexpr const char* Label = "開封中…";

    CharacterUnboxingState(ICharacterWorkContext& context, ItemBoxBehaviour* target);

    CharacterStateType Type() const override { return CharacterStateType::Unboxing; }
    bool Invincible() const override { return false; }
    bool CanAim() const override { return false; }
    void Start() override;
    void End() override;
    void FixedUpdate() override;
    void AfterInputUpdate(float deltaTime) override;

    // None once the box is destroyed.
    ItemBoxBehaviour* Target() const;

    ICharacterWorkContext& Context;

private:
    Platform::Core::Ref<ItemBoxBehaviour> target;
    IInGameProgressView* taskProgression = nullptr;
};

}  // namespace Orvik::Battle
