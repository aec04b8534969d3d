#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"

namespace Platform::Render {
class Material;
class MeshRenderer;
}  // namespace Platform::Render

namespace Orvik::Battle {

// Records of the offline combining of a stage's static meshes: meshes grouped by material set,
// then by position within the combiner's range.
namespace MeshCombining {

struct MeshInfo {
    Platform::Core::Ref<Platform::Core::GameObject> MeshFilter;  // the object carrying the mesh
    Platform::Core::Ref<Platform::Render::MeshRenderer> MeshRenderer;
    Platform::Math::Vector3 Center{0, 0, 0};
    std::vector<std::shared_ptr<Platform::Render::Material>> Materials;
    std::int64_t MaterialHash = 0;  // sum of the materials' instance ids
};

struct PosGroup {
    Platform::Math::Vector3 Position{0, 0, 0};
    int Verts = 0;
    std::vector<std::shared_ptr<Platform::Render::Material>> Materials;
    std::vector<MeshInfo> MeshInfos;
};

struct MatGroup {
    std::vector<PosGroup> PosGroups;
};

struct Group {
    std::vector<MatGroup> MatGroups;
};

struct CombinedMeshInfo {
    Platform::Core::Ref<Platform::Core::GameObject> GameObject;  // the combined object
    Platform::Core::Ref<Platform::Core::GameObject> MeshFilter;
    MeshCombining::PosGroup PosGroup;
    std::string AssetPath;
};

}  // namespace MeshCombining

// Holds the result of combining a stage's static meshes; the combining is an authoring step.
class MeshCombiner : public Platform::Core::Behaviour {
public:
    MeshCombiner() = default;
    MeshCombiner(const MeshCombiner& other) = default;

    Platform::Core::Ref<Platform::Core::GameObject> combinedMeshRoot;
    float groupRange = 100;
    std::vector<MeshCombining::CombinedMeshInfo> combinedMeshes;
    std::int32_t meshCount = 0;
};

}  // namespace Orvik::Battle
