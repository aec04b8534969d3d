#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/navigation/NavMeshBuildSettings.h"

namespace Platform::Navigation {

class NavMeshData;

// How one agent type's mesh came to be.
struct NavMeshBakeResult {
    int agentTypeID = -1;
    std::shared_ptr<const NavMeshData> data;  // null when the bake failed
    bool loadedFromCache = false;
    bool cacheRejected = false;  // a cached file was there but unusable, and was replaced
    std::string error;
};

// Bakes a stage's meshes at load: one per agent type, from the cache when it holds a sound bake of
// the same input and settings, else built and stored.
class NavMeshBaker {
public:
    // Every registered agent type, each loaded into the current engine. `cacheFolder` empty: the
    // data folder's "navmesh".
    static std::vector<NavMeshBakeResult> Bake(std::span<const NavMeshBuildSource> sources,
                                               const std::string& cacheFolder = {});
    // A stage at load: the triangles of the current engine's static colliders on `layerMask`
    // (walkable ground and obstacles alike, area "Walkable"), baked as Bake does.
    static std::vector<NavMeshBakeResult> BakeStaticColliders(int layerMask, const std::string& cacheFolder = {});
    // One agent type, not loaded anywhere.
    static NavMeshBakeResult BakeOne(const NavMeshBuildSettings& settings, std::span<const NavMeshBuildSource> sources,
                                     const std::string& cacheFolder = {});
};

}  // namespace Platform::Navigation
