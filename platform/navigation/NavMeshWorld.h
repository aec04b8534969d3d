#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/navigation/NavMeshBuildSettings.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Platform::Core {
class Engine;
}

namespace Platform::Navigation {

class NavMeshData;

// One loaded mesh: Detour's mesh over the engine's own copy of the data, and a query on it.
class NavMeshSurface {
public:
    NavMeshSurface(std::shared_ptr<const NavMeshData> data, dtNavMesh* mesh, dtNavMeshQuery* query);
    ~NavMeshSurface();
    NavMeshSurface(const NavMeshSurface&) = delete;
    NavMeshSurface& operator=(const NavMeshSurface&) = delete;

    const NavMeshBuildSettings& settings() const;
    int agentTypeID() const;
    dtNavMesh* mesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    // Half extents of the box in which a point counts as near the mesh.
    void NearExtents(float out[3]) const;

private:
    std::shared_ptr<const NavMeshData> data_;
    dtNavMesh* mesh_;
    dtNavMeshQuery* query_;
};

// The meshes loaded into one engine. Agents and queries of an engine see only its own meshes.
class NavMeshWorld {
public:
    // The current engine's world (made on first use, gone with the engine's shutdown); null
    // without an engine.
    static NavMeshWorld* Current();
    static NavMeshWorld* Of(Platform::Core::Engine& engine);

    bool Add(const std::shared_ptr<const NavMeshData>& data, std::string* error = nullptr);
    void RemoveAll();
    const NavMeshSurface* Find(int agentTypeID) const;
    // "Humanoid" when loaded, else the lowest agent type loaded; null when none.
    const NavMeshSurface* Default() const;
    const std::vector<std::unique_ptr<NavMeshSurface>>& surfaces() const { return surfaces_; }
    // Changes whenever a mesh comes or goes, so agents know to find their place again.
    std::uint64_t generation() const { return generation_; }

private:
    std::vector<std::unique_ptr<NavMeshSurface>> surfaces_;  // sorted by agent type
    std::uint64_t generation_ = 1;
};

}  // namespace Platform::Navigation
