/*
 * Holds a baked tile with its settings and source hash, and converts it to and from the file form.
 * Serialize writes a 60-byte header field by field and appends the tile; Deserialize reads the
 * same fields in the same order, so the two and kHeaderBytes have to change together. Deserialize
 * stops at the first mismatch, going from the header checks through the checksum to ValidTile. The
 * checksum compares the payload with what was written, while ValidTile examines the counts and
 * indices inside it.
 */
#include "platform/navigation/NavMeshData.h"

#include <DetourNavMesh.h>

#include <cmath>
#include <cstring>

#include "platform/navigation/ContentHash.h"

namespace Platform::Navigation {

namespace {

constexpr unsigned char kMagic[4] = {'O', 'N', 'A', 'V'};
// Has to change with the header layout, since Deserialize has no other way to tell an old layout
// from a new one.
constexpr std::uint32_t kFormatVersion = 1;
// magic, version, hash, 7 settings words + the voxel override flag, payload size, payload checksum
constexpr std::size_t kHeaderBytes = 4 + 4 + 8 + 8 * 4 + 4 + 8;

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

// Appends each value's raw bytes in the host's byte order, with no padding. The argument's type
// sets the width in the file, which is why Serialize casts to fixed-width types.
class Writer {
public:
    explicit Writer(std::vector<unsigned char>& out) : out_(out) {}
    template <class T>
    void Put(const T& v) {
        auto at = out_.size();
        out_.resize(at + sizeof(T));
        std::memcpy(out_.data() + at, &v, sizeof(T));
    }

private:
    std::vector<unsigned char>& out_;
};

class Reader {
public:
    explicit Reader(std::span<const unsigned char> in) : in_(in) {}
    template <class T>
    bool Get(T& v) {
        // `at_` advances only after this test, so it never passes the end and the subtraction
        // cannot wrap. A failed Get leaves `v` and the position as they were.
        if (in_.size() - at_ < sizeof(T)) return false;
        std::memcpy(&v, in_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    std::size_t offset() const { return at_; }

private:
    std::span<const unsigned char> in_;
    std::size_t at_ = 0;
};

// Copies the value out because a byte offset promises no alignment for T. It does no bounds check:
// the caller must know that offset + sizeof(T) lies within `bytes`.
template <class T>
T ReadAt(std::span<const unsigned char> bytes, std::size_t offset) {
    T v;
    std::memcpy(&v, bytes.data() + offset, sizeof(T));
    return v;
}

// Rounds up to a multiple of four, as Detour does for each section of a tile: 5 becomes 8, and 8
// stays 8.
constexpr std::size_t Align4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

std::uint64_t Checksum(std::span<const unsigned char> bytes) {
    ContentHash h;
    h.Add(bytes);
    return h.value();
}

bool Finite(float v) { return std::isfinite(v); }

}  // namespace

NavMeshData::NavMeshData(NavMeshBuildSettings settings, std::uint64_t sourceHash, std::vector<unsigned char> tile)
    : settings_(settings), sourceHash_(sourceHash), tile_(std::move(tile)) {}

// Read from the tile's own header on each call; a tile too short to hold one counts as having no
// polygons.
int NavMeshData::polygonCount() const {
    if (tile_.size() < sizeof(dtMeshHeader)) return 0;
    return ReadAt<dtMeshHeader>(tile_, 0).polyCount;
}

std::vector<unsigned char> NavMeshData::Serialize() const {
    std::vector<unsigned char> out;
    out.reserve(kHeaderBytes + tile_.size());
    Writer w(out);
    for (unsigned char c : kMagic) w.Put(c);
    w.Put(kFormatVersion);
    w.Put(sourceHash_);
    w.Put(static_cast<std::int32_t>(settings_.agentTypeID));
    w.Put(settings_.agentRadius);
    w.Put(settings_.agentHeight);
    w.Put(settings_.agentSlope);
    w.Put(settings_.agentClimb);
    w.Put(settings_.minRegionArea);
    w.Put(settings_.voxelSize);
    w.Put(static_cast<std::uint32_t>(settings_.overrideVoxelSize ? 1 : 0));
    w.Put(static_cast<std::uint32_t>(tile_.size()));
    w.Put(Checksum(tile_));
    out.insert(out.end(), tile_.begin(), tile_.end());
    return out;
}

std::shared_ptr<NavMeshData> NavMeshData::Deserialize(std::span<const unsigned char> bytes, std::uint64_t expectedHash,
                                                      std::string* error) {
    if (bytes.size() < kHeaderBytes) return Fail(error, "file shorter than its header"), nullptr;
    if (bytes.size() > kHeaderBytes + kMaxTileBytes) return Fail(error, "file too large"), nullptr;
    Reader r(bytes);
    unsigned char magic[4];
    // The results of Get can be ignored throughout the header, because the length check above
    // guarantees the 60 bytes these reads use up.
    for (auto& c : magic) r.Get(c);
    if (std::memcmp(magic, kMagic, 4) != 0) return Fail(error, "not a navigation mesh file"), nullptr;
    std::uint32_t version = 0;
    r.Get(version);
    if (version != kFormatVersion) return Fail(error, "unknown file version"), nullptr;
    std::uint64_t hash = 0;
    r.Get(hash);
    // The file's name already carries the hash; comparing the stored one also catches a file that
    // was renamed or copied over another.
    if (hash != expectedHash) return Fail(error, "baked from other input"), nullptr;
    NavMeshBuildSettings s;
    std::int32_t agentTypeID = 0;
    std::uint32_t overrideVoxel = 0, payloadSize = 0;
    std::uint64_t checksum = 0;
    r.Get(agentTypeID);
    r.Get(s.agentRadius);
    r.Get(s.agentHeight);
    r.Get(s.agentSlope);
    r.Get(s.agentClimb);
    r.Get(s.minRegionArea);
    r.Get(s.voxelSize);
    r.Get(overrideVoxel);
    r.Get(payloadSize);
    r.Get(checksum);
    s.agentTypeID = agentTypeID;
    s.overrideVoxelSize = overrideVoxel != 0;
    for (float v : {s.agentRadius, s.agentHeight, s.agentSlope, s.agentClimb, s.minRegionArea, s.voxelSize})
        if (!Finite(v)) return Fail(error, "settings out of range"), nullptr;
    // Serialize writes only 0 or 1 here, so another value means the header was not written by it.
    if (overrideVoxel > 1) return Fail(error, "settings out of range"), nullptr;
    // Must match exactly, so both a truncated file and one with extra bytes at the end are
    // refused.
    if (bytes.size() - r.offset() != payloadSize) return Fail(error, "payload size disagrees with the file"), nullptr;
    auto payload = bytes.subspan(r.offset());
    if (Checksum(payload) != checksum) return Fail(error, "payload checksum mismatch"), nullptr;
    if (!ValidTile(payload, error)) return nullptr;
    return std::make_shared<NavMeshData>(s, hash, std::vector<unsigned char>(payload.begin(), payload.end()));
}

// Works in three steps: the header's counts are limited, the section offsets are derived from them
// and their sum compared with the tile's size, and only then are the sections read. The reads rely
// on the earlier steps, so the order matters.
bool NavMeshData::ValidTile(std::span<const unsigned char> tile, std::string* error) {
    if (tile.size() < sizeof(dtMeshHeader) || tile.size() > kMaxTileBytes) return Fail(error, "mesh size out of range");
    auto h = ReadAt<dtMeshHeader>(tile, 0);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return Fail(error, "mesh magic or version");
    // Low enough that 3 * vertCount in the loops below fits an int: 3 * 2^24 is 50,331,648.
    constexpr int kMaxCount = 1 << 24;
    for (int n : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount, h.detailTriCount,
                  h.bvNodeCount, h.offMeshConCount})
        if (n < 0 || n > kMaxCount) return Fail(error, "mesh count out of range");
    // The layout below has no section for off-mesh connections, and the polygon loop reads detail
    // mesh p for polygon p, so the two counts must agree.
    if (h.polyCount == 0 || h.offMeshConCount != 0 || h.detailMeshCount != h.polyCount)
        return Fail(error, "mesh counts inconsistent");
    for (float v : {h.walkableHeight, h.walkableRadius, h.walkableClimb, h.bvQuantFactor, h.bmin[0], h.bmin[1], h.bmin[2],
                    h.bmax[0], h.bmax[1], h.bmax[2]})
        if (!Finite(v)) return Fail(error, "mesh header value not finite");

    // Follows Detour's order of sections: header, vertices, polygons, links, detail meshes, detail
    // vertices, detail triangles, tree nodes. Detour finds them by the same sums when it loads a
    // tile, so a wrong count would shift every section after it. Links are only stepped over, as
    // their contents are not examined here.
    std::size_t at = Align4(sizeof(dtMeshHeader));
    const std::size_t vertsAt = at;
    at += Align4(sizeof(float) * 3 * h.vertCount);
    const std::size_t polysAt = at;
    at += Align4(sizeof(dtPoly) * h.polyCount);
    at += Align4(sizeof(dtLink) * h.maxLinkCount);
    const std::size_t detailMeshesAt = at;
    at += Align4(sizeof(dtPolyDetail) * h.detailMeshCount);
    const std::size_t detailVertsAt = at;
    at += Align4(sizeof(float) * 3 * h.detailVertCount);
    const std::size_t detailTrisAt = at;
    at += Align4(4 * static_cast<std::size_t>(h.detailTriCount));
    const std::size_t bvAt = at;
    at += Align4(sizeof(dtBVNode) * h.bvNodeCount);
    if (at != tile.size()) return Fail(error, "mesh size disagrees with its counts");

    for (int i = 0; i < 3 * h.vertCount; ++i)
        if (!Finite(ReadAt<float>(tile, vertsAt + sizeof(float) * i))) return Fail(error, "mesh vertex not finite");
    for (int i = 0; i < 3 * h.detailVertCount; ++i)
        if (!Finite(ReadAt<float>(tile, detailVertsAt + sizeof(float) * i))) return Fail(error, "mesh vertex not finite");
    for (int p = 0; p < h.polyCount; ++p) {
        auto poly = ReadAt<dtPoly>(tile, polysAt + sizeof(dtPoly) * p);
        // The upper limit is also the length of the polygon's fixed `verts` and `neis` arrays,
        // which the loop below indexes up to vertCount.
        if (poly.getType() != DT_POLYTYPE_GROUND || poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON)
            return Fail(error, "mesh polygon malformed");
        for (int j = 0; j < poly.vertCount; ++j) {
            if (poly.verts[j] >= h.vertCount) return Fail(error, "mesh polygon vertex out of range");
            unsigned short nei = poly.neis[j];
            // Neighbours are stored as polygon index plus one, with 0 for none. In a mesh of 10
            // polygons, 10 means polygon 9 and 11 is refused. Values with DT_EXT_LINK set describe
            // a tile border and hold no polygon index.
            if (!(nei & DT_EXT_LINK) && nei != 0 && nei - 1 >= h.polyCount) return Fail(error, "mesh neighbour out of range");
        }
        auto dm = ReadAt<dtPolyDetail>(tile, detailMeshesAt + sizeof(dtPolyDetail) * p);
        if (static_cast<int>(dm.vertBase) + dm.vertCount > h.detailVertCount ||
            static_cast<int>(dm.triBase) + dm.triCount > h.detailTriCount)
            return Fail(error, "mesh detail out of range");
        // Detail triangles number the polygon's own corners first and its extra detail vertices
        // after them. With 5 corners and 2 extras, 0 to 4 are corners, 5 and 6 are extras, and 7
        // is refused. Each triangle takes four bytes, of which the last holds edge flags and is
        // not an index.
        const int limit = poly.vertCount + dm.vertCount;
        for (int t = 0; t < dm.triCount; ++t)
            for (int k = 0; k < 3; ++k)
                if (tile[detailTrisAt + 4 * (static_cast<std::size_t>(dm.triBase) + t) + k] >= limit)
                    return Fail(error, "mesh detail index out of range");
    }
    for (int n = 0; n < h.bvNodeCount; ++n) {
        auto node = ReadAt<dtBVNode>(tile, bvAt + sizeof(dtBVNode) * n);
        // A node with i >= 0 is a leaf naming a polygon; a negative i says how many nodes to skip
        // when its box is missed. Node 4 with -6 jumps to 10, which in a tree of 10 nodes is just
        // the end and therefore allowed. The subtraction is done in long long because negating the
        // lowest int would overflow.
        if (node.i >= 0 ? node.i >= h.polyCount : static_cast<long long>(n) - node.i > h.bvNodeCount)
            return Fail(error, "mesh tree index out of range");
    }
    return true;
}

}  // namespace Platform::Navigation
