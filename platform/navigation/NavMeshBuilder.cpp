/*
 * Bakes world-space triangles into one Detour tile by way of Recast's voxel stages, and computes
 * the hash that identifies the result. BuildNavMeshData checks settings and input, then passes the
 * data on from heightfield to compact heightfield, regions, contours, polygons, detail mesh and
 * finally tile bytes. The stages work on what earlier ones produced, so their order is fixed. A
 * failed check or stage returns null through Fail with a reason, and the RecastPtr owners free
 * what was allocated up to then.
 */
#include "platform/navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/navigation/ContentHash.h"
#include "platform/navigation/NavMesh.h"

namespace Platform::Navigation {

namespace {

// Bumped whenever the bake's output for the same input changes, so old cache files are not reused.
constexpr std::uint32_t kBuilderVersion = 1;

// One deleter for the Recast types used here: overload resolution picks the matching rcFree
// function, since these objects come from Recast's own allocator and must not go to `delete`.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

std::shared_ptr<NavMeshData> Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return nullptr;
}

bool InRange(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

// Returns the reason for the first limit broken, or null when all hold. InRange also refuses NaN
// and infinity, so the later divisions get finite sizes above zero. The voxel size has its own
// limit even when derived: a radius of 0.02 passes its check, but without an override gives voxels
// of about 0.0067 and is refused.
const char* CheckSettings(const NavMeshBuildSettings& s) {
    if (!InRange(s.agentRadius, 0.01f, 100.0f)) return "agent radius out of range";
    if (!InRange(s.agentHeight, 0.01f, 100.0f)) return "agent height out of range";
    if (!InRange(s.agentSlope, 0.0f, 89.0f)) return "agent slope out of range";
    if (!InRange(s.agentClimb, 0.0f, s.agentHeight)) return "agent climb out of range";
    if (!InRange(s.minRegionArea, 0.0f, 1.0e6f)) return "minimum region area out of range";
    if (!InRange(s.EffectiveVoxelSize(), 0.01f, 10.0f)) return "voxel size out of range";
    return nullptr;
}

}  // namespace

// Must cover whatever can change the bake, or a stale cache file would be taken for a match. The
// effective voxel size goes in instead of the two fields behind it, so editing `voxelSize` while
// the override is off keeps the cached mesh valid. The agent type is included too, so two types
// with the same dimensions get different hashes.
std::uint64_t NavMeshBuilder::SourceHash(const NavMeshBuildSettings& s, std::span<const NavMeshBuildSource> sources) {
    ContentHash h;
    h.AddValue(kBuilderVersion);
    h.AddValue(s.agentTypeID);
    for (float v : {s.agentRadius, s.agentHeight, s.agentSlope, s.agentClimb, s.minRegionArea, s.EffectiveVoxelSize()})
        h.AddValue(v);
    // The counts go in ahead of the data they describe, so the same numbers split differently
    // between sources, or between vertices and indices, do not form the same byte sequence.
    h.AddValue(static_cast<std::uint64_t>(sources.size()));
    for (const auto& src : sources) {
        h.AddValue(src.area);
        h.AddValue(static_cast<std::uint64_t>(src.vertices.size()));
        for (const auto& v : src.vertices) {
            h.AddValue(v.x);
            h.AddValue(v.y);
            h.AddValue(v.z);
        }
        h.AddValue(static_cast<std::uint64_t>(src.indices.size()));
        h.Add({reinterpret_cast<const unsigned char*>(src.indices.data()), src.indices.size() * sizeof(int)});
    }
    return h.value();
}

std::shared_ptr<NavMeshData> NavMeshBuilder::BuildNavMeshData(const NavMeshBuildSettings& settings,
                                                              std::span<const NavMeshBuildSource> sources,
                                                              std::string* error) {
    if (const char* why = CheckSettings(settings)) return Fail(error, why);

    // Flatten the sources into one soup with an area code per triangle (0 blocks, n + 1 is area n).
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    std::size_t triangleCount = 0;
    for (const auto& src : sources) {
        if (src.indices.size() % 3 != 0) return Fail(error, "index count is not a multiple of three");
        triangleCount += src.indices.size() / 3;
        if (src.area < 0 || src.area >= kMaxAreas) return Fail(error, "area index out of range");
    }
    // Checked on the sizes alone, before any source is copied into the flat arrays.
    if (triangleCount > kMaxTriangles) return Fail(error, "too many triangles");
    const int notWalkable = NavMesh::GetAreaFromName("Not Walkable");
    const float walkableCos = std::cos(settings.agentSlope / 180.0f * 3.14159265358979f);
    for (const auto& src : sources) {
        // Taken before this source's vertices are appended, since its indices count from its own
        // first vertex. If 100 vertices are already in, its index 5 becomes 105.
        const int base = static_cast<int>(verts.size() / 3);
        const int count = static_cast<int>(src.vertices.size());
        for (const auto& v : src.vertices) {
            if (!InRange(v.x, -kMaxCoordinate, kMaxCoordinate) || !InRange(v.y, -kMaxCoordinate, kMaxCoordinate) ||
                !InRange(v.z, -kMaxCoordinate, kMaxCoordinate))
                return Fail(error, "vertex out of range");
            verts.insert(verts.end(), {v.x, v.y, v.z});
        }
        for (std::size_t t = 0; t < src.indices.size(); t += 3) {
            int i[3] = {src.indices[t], src.indices[t + 1], src.indices[t + 2]};
            for (int k : i)
                if (k < 0 || k >= count) return Fail(error, "index out of range");
            const auto& a = src.vertices[i[0]];
            const auto& b = src.vertices[i[1]];
            const auto& c = src.vertices[i[2]];
            auto n = Platform::Math::Vector3::Cross(b - a, c - a);
            float len = n.magnitude();
            // n.y / len is the cosine of the tilt from level. With a 45 degree limit walkableCos
            // is about 0.707: a 30 degree ramp gives 0.866 and is walkable, a 60 degree one gives
            // 0.5 and is not, and a downward face is negative. The length test comes first to
            // avoid dividing by zero; triangles that fail stay in the soup as blockers.
            bool walkable = src.area != notWalkable && len > 0.0f && n.y / len > walkableCos;
            areas.push_back(walkable ? static_cast<unsigned char>(src.area + 1) : RC_NULL_AREA);
            tris.insert(tris.end(), {base + i[0], base + i[1], base + i[2]});
        }
    }
    if (tris.empty()) return Fail(error, "no triangles");

    // Recast takes these limits in voxels, and the rounding favours the stricter reading: height
    // and radius round up, climb rounds down. With the default settings cs is 1/6 and ch 1/12, so
    // a height of 2.0 becomes 24 cells, a radius of 0.5 becomes 3, and a climb of 0.4 is 4.8
    // cells, cut to 4. Region sizes are areas, hence the division by cs squared.
    rcConfig cfg{};
    cfg.cs = settings.EffectiveVoxelSize();
    cfg.ch = cfg.cs * 0.5f;
    cfg.walkableSlopeAngle = settings.agentSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = static_cast<int>(settings.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(20.0f / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts.data(), static_cast<int>(verts.size() / 3), cfg.bmin, cfg.bmax);
    cfg.bmax[1] += settings.agentHeight;  // headroom above the highest floor
    for (int axis : {0, 2}) {             // a cell of margin, so flat or thin input still has a grid
        cfg.bmin[axis] -= cfg.cs;
        cfg.bmax[axis] += cfg.cs;
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Stops oversized grids before the heightfield is allocated. At the default voxel size of 1/6,
    // 2048 cells span about 341 units along each axis, margin included.
    if (cfg.width > kMaxGridCells || cfg.height > kMaxGridCells) return Fail(error, "input too large for the voxel size");
    // Recast keeps span heights in a limited number of bits, so a taller input could not be
    // represented in steps of ch.
    if ((cfg.bmax[1] - cfg.bmin[1]) / cfg.ch >= static_cast<float>(RC_SPAN_MAX_HEIGHT))
        return Fail(error, "input too tall for the voxel size");

    rcContext ctx(false);
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Fail(error, "out of memory");
    if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(), areas.data(),
                              static_cast<int>(areas.size()), *solid, cfg.walkableClimb))
        return Fail(error, "rasterisation failed");
    // The first filter can make a low obstacle walkable when it is within climbing reach of
    // walkable ground. The other two only take walkability away, at ledges and under low ceilings,
    // so they come after it and have the last word.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return Fail(error, "compaction failed");
    // The compact heightfield now carries what the later stages need, so the voxel spans are
    // released early to keep peak memory down.
    solid.reset();
    // Pulls the walkable area back from walls and edges by the agent's radius, so a path can treat
    // the agent as a point. It has to precede the distance field and regions, which are computed
    // from the eroded area.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return Fail(error, "erosion failed");
    if (!rcBuildDistanceField(&ctx, *chf)) return Fail(error, "distance field failed");
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return Fail(error, "regions failed");

    RecastPtr<rcContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return Fail(error, "contours failed");
    // Input that is valid but has no ground left after filtering and erosion ends here, with a
    // reason of its own and not as a polygon failure.
    if (cset->nconts == 0) return Fail(error, "nothing walkable");
    RecastPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return Fail(error, "polygons failed");
    RecastPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return Fail(error, "detail mesh failed");
    if (pmesh->npolys == 0) return Fail(error, "nothing walkable");

    // Area codes back to area indices; each area is a flag so a query's area mask filters by flags.
    for (int i = 0; i < pmesh->npolys; ++i) {
        // Undoes the + 1 given to the triangles: area 3 was rasterised as code 4, returns to 3
        // here and gets flag 1 << 3 = 8. The limit of 16 areas is what lets each flag fit in the
        // 16-bit field.
        int area = pmesh->areas[i] == RC_NULL_AREA ? 0 : pmesh->areas[i] - 1;
        pmesh->areas[i] = static_cast<unsigned char>(area);
        pmesh->flags[i] = static_cast<unsigned short>(1u << area);
    }

    // Zeroed first, so the fields not set below mean no off-mesh connections and a tile at grid
    // position 0, 0. NavMeshData::ValidTile relies on the former, as it refuses tiles with such
    // connections.
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These three are in world units, unlike the voxel counts of the same names in `cfg`.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* out = nullptr;
    int outSize = 0;
    if (!dtCreateNavMeshData(&params, &out, &outSize)) return Fail(error, "mesh too large");
    // Detour allocated the buffer, so it is copied into a vector and handed back through dtFree.
    std::vector<unsigned char> tile(out, out + outSize);
    dtFree(out);
    // The same function on the same input as the caller's cache lookup, so Store files the mesh
    // under the name that the next Load asks for.
    return std::make_shared<NavMeshData>(settings, SourceHash(settings, sources), std::move(tile));
}

}  // namespace Platform::Navigation
