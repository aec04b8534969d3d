#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshData.h"

namespace Platform::Navigation {

// Bakes triangle input into a navigation mesh for one agent type.
class NavMeshBuilder {
public:
    // Null, with the reason in `error`, when the input or the settings are out of range or nothing
    // is walkable.
    static std::shared_ptr<NavMeshData> BuildNavMeshData(const NavMeshBuildSettings& settings,
                                                         std::span<const NavMeshBuildSource> sources,
                                                         std::string* error = nullptr);

    // Identifies a bake: equal for equal settings and triangles (and the same builder version).
    static std::uint64_t SourceHash(const NavMeshBuildSettings& settings, std::span<const NavMeshBuildSource> sources);

    static constexpr int kMaxAreas = 16;             // area indices 0..15
    static constexpr float kMaxCoordinate = 100000.0f;
    static constexpr std::size_t kMaxTriangles = 4'000'000;
    static constexpr int kMaxGridCells = 2048;       // voxels along each horizontal axis
};

}  // namespace Platform::Navigation
