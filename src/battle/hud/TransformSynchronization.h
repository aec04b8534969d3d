/*
 * Declares a follower that is configured by name rather than by a direct reference, so it can be
 * set up before its receiver exists.
 */
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace Orvik::Battle {

// Keeps its object on the first receiver of the same name, each frame.
class TransformSynchronization : public Platform::Core::Behaviour {
public:
    TransformSynchronization() = default;
    // The found target is left out, so a copy does its own search on its first Update.
    TransformSynchronization(const TransformSynchronization& other)
        : Behaviour(other),
          ReceiverName(other.ReceiverName),
          OffsetPosition(other.OffsetPosition),
          UseLocal(other.UseLocal),
          Position(other.Position),
          Rotation(other.Rotation),
          Scale(other.Scale) {}

    std::string ReceiverName = "default";
    Platform::Math::Vector3 OffsetPosition{0, 0, 0};
    bool UseLocal = false;
    bool Position = true;
    bool Rotation = true;
    bool Scale = false;

    // Null until an Update has found a matching receiver.
    Platform::Core::Transform* Target() const { return target.get(); }

protected:
    void Update() override;

private:
    // Filled by Update, not authored; an empty reference starts a new search.
    Platform::Core::Ref<Platform::Core::Transform> target;
};

}  // namespace Orvik::Battle
