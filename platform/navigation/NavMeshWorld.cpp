/*
 * Keeps a separate set of Detour meshes for each engine in one process-wide map. Looking up a
 * world also creates it on first use and registers a shutdown hook that takes it out again. Adding
 * data copies its tile, builds a mesh and a query over the copy, and files the pair by agent type.
 * The mutex guards the map alone, so the contents of a world rely on being used by their own
 * engine's thread.
 */
#include "platform/navigation/NavMeshWorld.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshData.h"

namespace Platform::Navigation {

namespace {

// Enough for paths across a stage and the nearest-poly searches of a crowd's worth of agents.
constexpr int kQueryNodes = 4096;

// Engines may run on threads of their own; each uses only its own world, but they share the map.
struct Worlds {
    std::mutex mutex;
    std::unordered_map<Platform::Core::Engine*, std::unique_ptr<NavMeshWorld>> byEngine;
};

Worlds& AllWorlds() {
    static Worlds worlds;
    return worlds;
}

}  // namespace

NavMeshSurface::NavMeshSurface(std::shared_ptr<const NavMeshData> data, dtNavMesh* mesh, dtNavMeshQuery* query)
    : data_(std::move(data)), mesh_(mesh), query_(query) {}

// The query works on the mesh, so it is freed first. The mesh then frees the tile buffer it was
// given in NavMeshWorld::Add.
NavMeshSurface::~NavMeshSurface() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

const NavMeshBuildSettings& NavMeshSurface::settings() const { return data_->settings(); }

int NavMeshSurface::agentTypeID() const { return data_->agentTypeID(); }

// The horizontal extent never drops below 1: a radius of 0.3 gives 1.0, a radius of 0.8 gives 1.6.
void NavMeshSurface::NearExtents(float out[3]) const {
    const auto& s = settings();
    out[0] = out[2] = std::max(1.0f, 2.0f * s.agentRadius);
    out[1] = s.agentHeight;
}

NavMeshWorld* NavMeshWorld::Current() {
    auto* engine = Platform::Core::Engine::Current();
    return engine ? Of(*engine) : nullptr;
}

NavMeshWorld* NavMeshWorld::Of(Platform::Core::Engine& engine) {
    auto& worlds = AllWorlds();
    std::unique_lock lock(worlds.mutex);
    auto it = worlds.byEngine.find(&engine);
    if (it != worlds.byEngine.end()) return it->second.get();
    // Shutdown only stops a new world from being made; one already in the map is still returned
    // above.
    if (engine.IsShuttingDown()) return nullptr;
    auto* world = worlds.byEngine.emplace(&engine, std::make_unique<NavMeshWorld>()).first->second.get();
    // The hook locks this same mutex, which is not recursive, so it is registered with the lock
    // released.
    lock.unlock();
    engine.AddShutdownHook([e = &engine] {
        // Declared before the guard so that it is destroyed after it: the meshes are freed once
        // the mutex is released.
        std::unique_ptr<NavMeshWorld> gone;
        std::lock_guard guard(AllWorlds().mutex);
        auto at = AllWorlds().byEngine.find(e);
        if (at == AllWorlds().byEngine.end()) return;
        gone = std::move(at->second);
        AllWorlds().byEngine.erase(at);
    });
    return world;
}

bool NavMeshWorld::Add(const std::shared_ptr<const NavMeshData>& data, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (!data) return fail("no data");
    const auto& tile = data->tile();
    if (!NavMeshData::ValidTile(tile, error)) return false;
    // Detour links polygons inside the buffer it is given: each engine gets its own copy.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    if (!copy) return fail("out of memory");
    std::memcpy(copy, tile.data(), tile.size());
    dtNavMesh* mesh = dtAllocNavMesh();
    // DT_TILE_FREE_DATA makes the mesh the owner of the copy once init succeeds. From then on
    // freeing the mesh is enough, and a separate dtFree would free the buffer twice.
    if (!mesh || dtStatusFailed(mesh->init(copy, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        dtFreeNavMesh(mesh);  // a rejected tile stays ours
        dtFree(copy);
        return fail("mesh rejected");
    }
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    if (!query || dtStatusFailed(query->init(mesh, kQueryNodes))) {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        return fail("query failed");
    }
    auto surface = std::make_unique<NavMeshSurface>(data, mesh, query);
    // Finds the first surface whose type is not lower, which keeps the list sorted with one entry
    // per type. With types 0, 2 and 5 loaded, adding 2 replaces the old surface and adding 3
    // inserts before 5. A replaced surface is destroyed, so pointers to it from Find end here.
    auto at = std::find_if(surfaces_.begin(), surfaces_.end(),
                           [&](const auto& s) { return s->agentTypeID() >= data->agentTypeID(); });
    if (at != surfaces_.end() && (*at)->agentTypeID() == data->agentTypeID()) *at = std::move(surface);
    else surfaces_.insert(at, std::move(surface));
    ++generation_;
    return true;
}

// Destroys the surfaces, so pointers from Find or Default must be fetched again. The generation
// moves even if nothing was loaded.
void NavMeshWorld::RemoveAll() {
    surfaces_.clear();
    ++generation_;
}

const NavMeshSurface* NavMeshWorld::Find(int agentTypeID) const {
    for (const auto& s : surfaces_)
        if (s->agentTypeID() == agentTypeID) return s.get();
    return nullptr;
}

// Type 0 wins even when it is not the lowest: with -3, 0 and 4 loaded the result is 0, without 0
// it is -3.
const NavMeshSurface* NavMeshWorld::Default() const {
    if (auto* humanoid = Find(0)) return humanoid;
    return surfaces_.empty() ? nullptr : surfaces_.front().get();
}

}  // namespace Platform::Navigation
