#pragma once
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace Orvik::Battle {

// How a character model is placed when it is shown on its own, shared by every skin of a character.
class Character3dModelData : public Platform::Core::Object {
public:
    float displayScale = 1.0f;
    Platform::Math::Vector3 displayPositionOffset;

    // Sets (never adds) the placement on a transform.
    void ApplyTo(Platform::Core::Transform& transform) const;
};

}  // namespace Orvik::Battle
