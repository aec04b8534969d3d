#pragma once
#include <optional>

#include "platform/math/Vector3.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// Where the owner aims a placed object: a ray from its eye along the active battle camera.
class SkillEffectAim {
public:
    // The forward direction of the active camera, else the owner's own.
    static Platform::Math::Vector3 Direction(const CharacterBehaviour* owner);
    // The point the eye ray hits on "Default" within maxDistance, or none.
    static std::optional<Platform::Math::Vector3> LookAt(const CharacterBehaviour* owner, float maxDistance);
    // The eye's position, else the owner's.
    static Platform::Math::Vector3 EyePosition(const CharacterBehaviour* owner);
    static int DefaultLayerMask();
};

}  // namespace Orvik::Battle
