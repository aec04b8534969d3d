#include "platform/navigation/NavMeshBaker.h"

#include "platform/core/Debug.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform::Navigation {

NavMeshBakeResult NavMeshBaker::BakeOne(const NavMeshBuildSettings& settings,
                                        std::span<const NavMeshBuildSource> sources, const std::string& cacheFolder) {
    NavMeshBakeResult result;
    result.agentTypeID = settings.agentTypeID;
    NavMeshCache cache(cacheFolder);
    const auto hash = NavMeshBuilder::SourceHash(settings, sources);
    if (auto cached = cache.Load(hash)) {
        result.data = std::move(cached);
        result.loadedFromCache = true;
        return result;
    }
    result.cacheRejected = cache.Has(hash);
    auto built = NavMeshBuilder::BuildNavMeshData(settings, sources, &result.error);
    if (!built) return result;
    std::string storeError;
    if (!cache.Store(*built, &storeError)) Platform::Core::Debug::LogWarning("Navigation mesh not cached: " + storeError);
    result.data = std::move(built);
    return result;
}

std::vector<NavMeshBakeResult> NavMeshBaker::Bake(std::span<const NavMeshBuildSource> sources,
                                                  const std::string& cacheFolder) {
    std::vector<NavMeshBakeResult> results;
    const int count = NavMesh::GetSettingsCount();
    for (int i = 0; i < count; ++i) {
        auto settings = NavMesh::GetSettingsByIndex(i);
        if (settings.agentTypeID < 0) continue;
        auto result = BakeOne(settings, sources, cacheFolder);
        if (result.data) {
            NavMesh::AddNavMeshData(result.data);
        } else {
            Platform::Core::Debug::LogWarning("Navigation mesh for \"" + NavMesh::GetSettingsNameFromID(settings.agentTypeID) +
                                              "\" not baked: " + result.error);
        }
        results.push_back(std::move(result));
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
