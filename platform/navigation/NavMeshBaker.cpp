/*
 * Turns triangles into navigation meshes, one for each registered agent type, and registers the
 * finished ones with NavMesh. BakeStaticColliders gathers the triangles from the physics world and
 * hands them to Bake, which runs BakeQuietly for each type: the first on the calling thread, the
 * others through std::async. BakeQuietly looks in the cache under the hash of settings and
 * sources, and builds and stores only on a miss. Logging and registration wait until the bakes
 * have been joined. BakeOne takes the same path for one type but registers nothing.
 */
#include "platform/navigation/NavMeshBaker.h"

#include <future>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform::Navigation {

namespace {

// Touches nothing but its arguments and its own cache file, so agent types bake side by side; what
// it would log comes back in `warning`, for the main thread to log.
NavMeshBakeResult BakeQuietly(const NavMeshBuildSettings& settings, std::span<const NavMeshBuildSource> sources,
                              const std::string& cacheFolder, std::string& warning) {
    NavMeshBakeResult result;
    result.agentTypeID = settings.agentTypeID;
    NavMeshCache cache(cacheFolder);
    const auto hash = NavMeshBuilder::SourceHash(settings, sources);
    if (auto cached = cache.Load(hash)) {
        result.data = std::move(cached);
        result.loadedFromCache = true;
        return result;
    }
    // Asked after a failed Load and before Store: a file that exists here is one Load refused,
    // while after Store it could be the new one.
    result.cacheRejected = cache.Has(hash);
    auto built = NavMeshBuilder::BuildNavMeshData(settings, sources, &result.error);
    if (!built) return result;
    std::string storeError;
    // A failed store costs only the next run's cache hit; the mesh itself is still returned.
    if (!cache.Store(*built, &storeError)) warning = "Navigation mesh not cached: " + storeError;
    result.data = std::move(built);
    return result;
}

}  // namespace

NavMeshBakeResult NavMeshBaker::BakeOne(const NavMeshBuildSettings& settings,
                                        std::span<const NavMeshBuildSource> sources, const std::string& cacheFolder) {
    std::string warning;
    auto result = BakeQuietly(settings, sources, cacheFolder, warning);
    if (!warning.empty()) Platform::Core::Debug::LogWarning(warning);
    return result;
}

std::vector<NavMeshBakeResult> NavMeshBaker::Bake(std::span<const NavMeshBuildSource> sources,
                                                  const std::string& cacheFolder) {
    std::vector<NavMeshBuildSettings> types;
    const int count = NavMesh::GetSettingsCount();
    for (int i = 0; i < count; ++i)
        if (auto settings = NavMesh::GetSettingsByIndex(i); settings.agentTypeID >= 0) types.push_back(settings);
    // Each agent type's bake is a stage's worth of voxels: the others run beside the first.
    std::vector<std::string> warnings(types.size());
    // Declared after `types` and `warnings`, so it is destroyed before them. The futures of
    // std::async wait for their task when destroyed, so the references held by the lambda stay
    // valid even if an exception leaves this function early.
    std::vector<std::future<NavMeshBakeResult>> others;
    for (std::size_t i = 1; i < types.size(); ++i)
        others.push_back(std::async(std::launch::async, [&, i] { return BakeQuietly(types[i], sources, cacheFolder, warnings[i]); }));
    std::vector<NavMeshBakeResult> results;
    if (!types.empty()) results.push_back(BakeQuietly(types[0], sources, cacheFolder, warnings[0]));
    // Collected in launch order, not in order of completion, so results[i], warnings[i] and
    // types[i] all belong to the same agent type.
    for (auto& other : others) results.push_back(other.get());
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (!warnings[i].empty()) Platform::Core::Debug::LogWarning(warnings[i]);
        if (results[i].data) {
            NavMesh::AddNavMeshData(results[i].data);
        } else {
            Platform::Core::Debug::LogWarning("Navigation mesh for \"" + NavMesh::GetSettingsNameFromID(types[i].agentTypeID) +
                                              "\" not baked: " + results[i].error);
        }
    }
    return results;
}

std::vector<NavMeshBakeResult> NavMeshBaker::BakeStaticColliders(int layerMask, const std::string& cacheFolder) {
    NavMeshBuildSource ground;
    Platform::Physics::PhysicsWorld::Current().CollectStaticTriangles(layerMask, ground.vertices, ground.indices);
    ground.area = NavMesh::GetAreaFromName("Walkable");
    return Bake(std::span<const NavMeshBuildSource>(&ground, 1), cacheFolder);
}

}  // namespace Platform::Navigation
