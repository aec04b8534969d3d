#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Platform::Navigation {

// An agent on the navigation mesh. There is no mesh yet: a move goes all the way.
class NavMeshAgent : public Platform::Core::Behaviour {
public:
    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& other) : Behaviour(other) {}

    // Moves the agent by the offset.
    void Move(const Platform::Math::Vector3& offset);
};

}  // namespace Platform::Navigation
