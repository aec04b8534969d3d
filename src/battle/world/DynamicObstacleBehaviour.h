#pragma once
#include "platform/core/Component.h"

namespace Platform::Physics {
class Collider;
class Rigidbody;
}  // namespace Platform::Physics

namespace Platform::Timeline {
class PlayableDirector;
}

namespace Orvik::Battle {

// An obstacle that waits buried in the ground and rises out of it when moved.
class DynamicObstacleBehaviour : public Platform::Core::Behaviour {
public:
    DynamicObstacleBehaviour() = default;
    DynamicObstacleBehaviour(const DynamicObstacleBehaviour& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Fetched from the object when not set.
    Platform::Physics::Rigidbody* rigidbody = nullptr;
    Platform::Physics::Collider* collider = nullptr;
    // Optional; played as it rises.
    Platform::Timeline::PlayableDirector* director = nullptr;

    bool IsBuried() const { return isBuried; }

    // Sinks it by its own height below the ground under it; with no ground it stays.
    void BuryInToGround();
    // Rises by its own height when buried.
    void Move();

private:
    void Fetch();

    bool isBuried = false;
};

}  // namespace Orvik::Battle
