#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Platform::Physics {

// Moves its object by what it is asked to. There is no collision world yet: a move goes all the way.
class CharacterController : public Platform::Core::Behaviour {
public:
    CharacterController() = default;
    CharacterController(const CharacterController& other) : Behaviour(other) {}

    void Move(const Platform::Math::Vector3& motion);
};

}  // namespace Platform::Physics
