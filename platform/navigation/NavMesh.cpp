/*
 * Answers point and path queries on the loaded navigation meshes through Detour, and keeps the
 * process-wide list of agent types. Queries fetch the current NavMeshWorld, choose a surface from
 * it and pass it to Sample or PathOn, which turn vectors and area masks into Detour's arrays and
 * filters. With no current world they report failure. The agent type list is separate from any
 * world and is guarded by its own mutex, which every access here takes.
 */
#include "platform/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavMeshWorld.h"

namespace Platform::Navigation {

using Platform::Math::Vector3;

namespace {

// The position in this array is the area index that GetAreaFromName returns, so the order matters.
constexpr std::array<const char*, 3> kAreaNames = {"Walkable", "Not Walkable", "Jump"};
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
// Caps the search box, so an infinite maxDistance still gives Detour finite extents.
constexpr float kMaxSampleDistance = 10000.0f;

struct AgentType {
    std::string name;
    NavMeshBuildSettings settings;
};

// Agent types are project configuration: shared by every engine of the process.
struct AgentTypes {
    std::mutex mutex;
    std::vector<AgentType> types{{"Humanoid", NavMeshBuildSettings{}}};
    // Ids only count up and are not reused: after type 1 is removed, the next one created gets 2,
    // so an old id cannot come to mean another type.
    int nextId = 1;
};

AgentTypes& Types() {
    // Built on first use, which C++ guarantees happens once even when several threads arrive
    // together.
    static AgentTypes types;
    return types;
}

NavMeshBuildSettings Unknown() {
    NavMeshBuildSettings s;
    s.agentTypeID = -1;
    return s;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter f;
    // Area bits are matched against polygon flags, which are 16 bits wide. The mask -1 becomes
    // 0xffff and admits a polygon with any flag set; a polygon whose flags are 0 passes no mask.
    f.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xffffu));
    f.setExcludeFlags(0);
    return f;
}

// Takes the normal from the polygon's first three vertices. An unresolved reference, fewer than
// three vertices or a degenerate triangle falls back to up, so callers get a usable direction.
Vector3 PolyNormal(const dtNavMesh& mesh, dtPolyRef ref) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(mesh.getTileAndPolyByRef(ref, &tile, &poly)) || poly->vertCount < 3) return Vector3::up();
    auto at = [&](int i) {
        const float* v = &tile->verts[poly->verts[i] * 3];
        return Vector3(v[0], v[1], v[2]);
    };
    auto n = Vector3::Cross(at(1) - at(0), at(2) - at(0)).normalized();
    // The cross product's sign depends on the winding order; flipping it makes the normal point
    // upward either way.
    if (n.y < 0) n = -n;
    return n == Vector3::zero() ? Vector3::up() : n;
}

// Finds the nearest allowed point on one surface. It writes to hit only on success, so the caller
// must pass in a freshly reset one.
bool Sample(const NavMeshSurface& surface, const Vector3& source, float maxDistance, int areaMask, NavMeshHit& hit) {
    auto filter = FilterFor(areaMask);
    const float d = std::min(maxDistance, kMaxSampleDistance);
    const float ext[3] = {d, d, d};
    const float pos[3] = {source.x, source.y, source.z};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(surface.query()->findNearestPoly(pos, ext, &filter, &ref, nearest)) || !ref) return false;
    Vector3 point(nearest[0], nearest[1], nearest[2]);
    float distance = Vector3::Distance(point, source);
    // The search volume is a box, whose corners lie farther away than its half-size: with
    // maxDistance 1, a point at offset (0.9, 0, 0.9) is inside the box but about 1.27 away, and is
    // rejected.
    if (distance > maxDistance) return false;
    unsigned short flags = 0;
    surface.mesh()->getPolyFlags(ref, &flags);
    hit.position = point;
    hit.normal = PolyNormal(*surface.mesh(), ref);
    hit.distance = distance;
    hit.mask = flags;
    hit.hit = true;
    return true;
}

}  // namespace

float NavMeshPath::Length() const {
    float total = 0;
    for (std::size_t i = 1; i < corners_.size(); ++i) total += Vector3::Distance(corners_[i - 1], corners_[i]);
    return total;
}

int NavMesh::GetAreaFromName(const std::string& name) {
    for (std::size_t i = 0; i < kAreaNames.size(); ++i)
        if (name == kAreaNames[i]) return static_cast<int>(i);
    return -1;
}

int NavMesh::GetSettingsCount() {
    auto& t = Types();
    std::lock_guard lock(t.mutex);
    return static_cast<int>(t.types.size());
}

// Returns a copy, as a reference into the vector could dangle once the lock is released and
// another thread adds or removes a type.
NavMeshBuildSettings NavMesh::GetSettingsByIndex(int index) {
    auto& t = Types();
    std::lock_guard lock(t.mutex);
    if (index < 0 || index >= static_cast<int>(t.types.size())) return Unknown();
    return t.types[index].settings;
}

NavMeshBuildSettings NavMesh::GetSettingsByID(int agentTypeID) {
    auto& t = Types();
    std::lock_guard lock(t.mutex);
    for (const auto& type : t.types)
        if (type.settings.agentTypeID == agentTypeID) return type.settings;
    return Unknown();
}

std::string NavMesh::GetSettingsNameFromID(int agentTypeID) {
    auto& t = Types();
    std::lock_guard lock(t.mutex);
    for (const auto& type : t.types)
        if (type.settings.agentTypeID == agentTypeID) return type.name;
    return {};
}

NavMeshBuildSettings NavMesh::CreateSettings(const std::string& name, NavMeshBuildSettings settings) {
    auto& t = Types();
    std::lock_guard lock(t.mutex);
    // The id is assigned under the lock, so two simultaneous callers cannot receive the same one.
    settings.agentTypeID = t.nextId++;
    t.types.push_back({name, settings});
    return settings;
}

void NavMesh::RemoveSettings(int agentTypeID) {
    // Type 0 is the built-in entry and is kept; an unknown id removes nothing.
    if (agentTypeID == 0) return;
    auto& t = Types();
    std::lock_guard lock(t.mutex);
    std::erase_if(t.types, [&](const AgentType& type) { return type.settings.agentTypeID == agentTypeID; });
}

bool NavMesh::AddNavMeshData(const std::shared_ptr<const NavMeshData>& data) {
    auto* world = NavMeshWorld::Current();
    return world && world->Add(data);
}

void NavMesh::RemoveAllNavMeshData() {
    if (auto* world = NavMeshWorld::Current()) world->RemoveAll();
}

bool NavMesh::HasNavMeshData(int agentTypeID) {
    auto* world = NavMeshWorld::Current();
    return world && world->Find(agentTypeID);
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = {};
    auto* world = NavMeshWorld::Current();
    // Written as a negated comparison so that NaN is refused along with negative distances.
    if (!world || !Finite(sourcePosition) || !(maxDistance >= 0)) return false;
    NavMeshHit best;
    for (const auto& surface : world->surfaces()) {
        NavMeshHit candidate;
        // best starts at infinite distance, so the first hit is taken; on a tie the earlier
        // surface wins.
        if (Sample(*surface, sourcePosition, maxDistance, areaMask, candidate) && candidate.distance < best.distance)
            best = candidate;
    }
    hit = best;
    return hit.hit;
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             const NavMeshQueryFilter& filter) {
    hit = {};
    auto* world = NavMeshWorld::Current();
    if (!world || !Finite(sourcePosition) || !(maxDistance >= 0)) return false;
    auto* surface = world->Find(filter.agentTypeID);
    return surface && Sample(*surface, sourcePosition, maxDistance, filter.areaMask, hit);
}

namespace {

// Snaps both ends to the mesh, finds the chain of polygons between them, then pulls it tight into
// corners. Corners and status are reset first, so an early return leaves an empty, invalid path.
bool PathOn(const NavMeshSurface* surface, const Vector3& from, const Vector3& to, int areaMask,
            std::vector<Vector3>& corners, NavMeshPathStatus& status) {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
    if (!surface || !Finite(from) || !Finite(to)) return false;
    auto filter = FilterFor(areaMask);
    float ext[3];
    surface->NearExtents(ext);
    const float start[3] = {from.x, from.y, from.z};
    const float end[3] = {to.x, to.y, to.z};
    auto* q = surface->query();
    dtPolyRef startRef = 0, endRef = 0;
    float startPos[3], endPos[3];
    q->findNearestPoly(start, ext, &filter, &startRef, startPos);
    q->findNearestPoly(end, ext, &filter, &endRef, endPos);
    // Detour leaves a reference at 0 when no allowed polygon lies within the box, and the snapped
    // position is then not usable.
    if (!startRef || !endRef) return false;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    dtStatus st = q->findPath(startRef, endRef, startPos, endPos, &filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(st) || count == 0) return false;
    // A search can succeed without reaching the goal; a last polygon other than endRef shows that
    // the chain stops short.
    bool partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || polys[count - 1] != endRef;
    // Moves the end onto the last polygon reached, since the corners must end inside the chain.
    if (polys[count - 1] != endRef) q->closestPointOnPoly(polys[count - 1], endPos, endPos, nullptr);
    float straight[kMaxCorners * 3];
    int n = 0;
    q->findStraightPath(startPos, endPos, polys, count, straight, nullptr, nullptr, &n, kMaxCorners);
    for (int i = 0; i < n; ++i) corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return n > 0;
}

}  // namespace

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
    auto* world = NavMeshWorld::Current();
    bool ok = PathOn(world ? world->Default() : nullptr, sourcePosition, targetPosition, areaMask, path.corners_, path.status_);
    // PathOn sets the status before it checks the corner count, so a failure with no corners needs
    // the status put back to invalid.
    if (!ok) path.ClearCorners();
    return ok;
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition,
                            const NavMeshQueryFilter& filter, NavMeshPath& path) {
    auto* world = NavMeshWorld::Current();
    bool ok = PathOn(world ? world->Find(filter.agentTypeID) : nullptr, sourcePosition, targetPosition, filter.areaMask,
                     path.corners_, path.status_);
    if (!ok) path.ClearCorners();
    return ok;
}

}  // namespace Platform::Navigation
