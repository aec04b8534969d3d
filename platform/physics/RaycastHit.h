#pragma once
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform::Core {
class Transform;
}

namespace Platform::Physics {

class Collider;

// One hit of a ray or sphere cast, in world space.
struct RaycastHit {
    Platform::Math::Vector3 point;
    Platform::Math::Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Platform::Core::Transform* transform = nullptr;  // the collider's transform
    // The mesh's uv at the hit point, interpolated over the triangle hit; zero for primitives.
    Platform::Math::Vector2 textureCoord;
    int triangleIndex = -1;  // of a MeshCollider's mesh, -1 otherwise
};

}  // namespace Platform::Physics
