#pragma once
#include "src/battle/character/CharacterStateType.h"

namespace Orvik::Battle {

// One state of a character. A state is a fresh object for every change and is never reused.
class ICharacterState {
public:
    virtual ~ICharacterState() = default;

    virtual CharacterStateType Type() const = 0;
    // The character cannot be attacked while this state is current.
    virtual bool Invincible() const = 0;
    // The character may aim while this state is current.
    virtual bool CanAim() const = 0;
    // Once, when the state becomes current.
    virtual void Start() = 0;
    // When the state stops being current.
    virtual void End() = 0;
    // Each fixed step while current, on every peer.
    virtual void FixedUpdate() = 0;
    // Each logic step after the input record was brought up to date, where the character is driven.
    virtual void AfterInputUpdate(float deltaTime) = 0;
};

}  // namespace Orvik::Battle
