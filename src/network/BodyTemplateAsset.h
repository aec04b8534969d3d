#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "src/data/Enum.h"
#include "src/network/StageAsset.h"

namespace Orvik::Network {

// Which body a template makes; the body subsystem adds the kind's body component.
enum class BodyKind : std::int32_t { Survivor = 0, Killer = 1, WalkingMob = 2, FloatingMob = 3, ImmortalKiller = 4 };

constexpr auto EnumEntries(BodyKind) {
    using enum BodyKind;
    return std::to_array<EnumEntry<BodyKind>>(
        {{Survivor, "Survivor"}, {Killer, "Killer"}, {WalkingMob, "WalkingMob"}, {FloatingMob, "FloatingMob"}, {ImmortalKiller, "ImmortalKiller"}});
}

// What the reader accepts of a body template.
struct BodyTemplateLimits {
    static constexpr std::size_t MaxBytes = 1u << 20;
    static constexpr int MaxJsonDepth = 64;
    static constexpr int MaxBoneDepth = 24;
    static constexpr std::size_t MaxBones = 256;
    static constexpr std::size_t MaxColliders = 64;
    static constexpr std::size_t MaxRenderers = 32;
    static constexpr std::size_t MaxMaterials = 8;
    static constexpr std::size_t MaxKeywords = 16;
};

// A named node of the body's hierarchy, placed in its parent's space.
struct BodyBone {
    std::string name;
    Platform::Math::Vector3 position;
    Platform::Math::Vector3 rotation;  // Euler angles in degrees
    std::vector<BodyBone> children;
};

// A hit collider on a bone (the bone goes on the layer "Character Hit").
struct BodyCollider {
    std::string bone;  // path from the template root
    StageCollider collider;
};

struct BodyMaterial {
    std::string name;
    std::string shader;
    Platform::Math::Color color = Platform::Math::Color(1, 1, 1, 1);
    std::vector<std::string> keywords;
};

// A renderer on a bone; with a root bone it is skinned over that bone and everything below it.
struct BodyRenderer {
    std::string bone;
    std::string rootBone;
    std::vector<BodyMaterial> materials;
};

// What the battle side puts on a body beyond its kind's defaults: the clothing its footsteps sound
// of, the effect anchors and scale, and the renderer that carries the face.
struct BodyParts {
    std::string soundBody = "Cotton";  // Cotton, Leather or Props
    float effectScale = 1.0f;
    std::string effectCenter;  // bone paths; empty: none
    std::string effectHead;
    std::string face;  // a skinned renderer's bone
};

// A character body template: the format is described in docs/stages-and-bodies.md.
struct BodyTemplateAsset {
    std::string name;
    BodyKind kind = BodyKind::Survivor;
    std::string navMeshAgentTypeName;
    float controllerRadius = 0.3f;
    float controllerHeight = 1.8f;
    std::string animatorBone;        // the bone that carries the animator; clips name paths below it
    std::string animatorController;  // address of the animator controller asset
    std::vector<BodyBone> bones;     // top-level bones under the template root
    // Anchor name ("eye", "meshRoot" …) to the bone path that serves as it.
    std::map<std::string, std::string> anchors;
    std::vector<BodyCollider> colliders;
    std::vector<BodyRenderer> renderers;
    BodyParts parts;

    // Throws StageAssetException naming `source` and the problem.
    static BodyTemplateAsset Parse(std::string_view text, const std::string& source);
    static BodyTemplateAsset Load(const std::string& path);

    // Whether "A/B/C" names a bone of the template.
    bool HasBone(std::string_view path) const;
};

// The anchors every template names: the body's eye, its visible model's root, the weapon's parent,
// the camera's follow and look-at targets and where melee sounds play.
const std::vector<std::string>& BodyAnchorNames();

}  // namespace Orvik::Network
