/*
 * Bakes the stage through the disk cache and checks when a stored mesh is used, missed or
 * rejected. The file's path comes from the hash of settings and sources, so changed input leads to
 * another file, while a damaged file is found, refused and rebuilt. Two layers are attacked
 * separately: first the bytes of the file, then the mesh tile inside a file whose checksum is
 * right. The flags loadedFromCache and cacheRejected tell the outcomes apart: a plain miss sets
 * neither.
 */
#include <gtest/gtest.h>

#include <DetourNavMesh.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/core/Application.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBaker.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshCache.h"
#include "tests/platform/navigation/NavigationFixture.h"

using namespace Platform::Navigation;
using namespace NavigationTesting;
namespace fs = std::filesystem;

namespace {

using CacheBytes = std::vector<unsigned char>;

// Binary mode and stream buffer iterators keep the bytes as they are, with no newline translation
// or skipped whitespace. A file that cannot be opened reads as empty.
CacheBytes CacheReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return CacheBytes(std::istreambuf_iterator<char>(in), {});
}

// Truncating matters for the shortened cases: without it the tail of the longer old file could
// remain.
void CacheWriteFile(const std::string& path, const CacheBytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class CacheTest : public Orvik::Testing::EngineFixture {
protected:
    // The hash is worked out on each call from the present stage, so after a test changes its
    // sources this names a different file.
    std::string CachePath() const {
        return NavMeshCache().PathFor(NavMeshBuilder::SourceHash(NavMesh::GetSettingsByID(0), stage));
    }
    std::vector<NavMeshBuildSource> stage = Stage();
};

TEST_F(CacheTest, SecondBakeLoadsTheFileTheFirstWrote) {
    auto first = NavMeshBaker::Bake(stage);
    // There is one result for each registered agent type, and the first belongs to the default
    // type.
    ASSERT_EQ(first.size(), static_cast<std::size_t>(NavMesh::GetSettingsCount()));
    ASSERT_TRUE(first[0].data) << first[0].error;
    EXPECT_FALSE(first[0].loadedFromCache);
    // A file that does not exist is a miss and not a rejection, so the flag stays false on the
    // first bake.
    EXPECT_FALSE(first[0].cacheRejected);
    EXPECT_TRUE(NavMesh::HasNavMeshData(0));
    // Under the data folder, named by the hash.
    EXPECT_EQ(fs::path(CachePath()).parent_path(), fs::path(Platform::Core::Application::persistentDataPath()) / "navmesh");
    ASSERT_TRUE(fs::exists(CachePath()));

    // The loaded meshes are dropped first, so the path found further down can only come from the
    // second bake.
    NavMesh::RemoveAllNavMeshData();
    auto second = NavMeshBaker::Bake(stage);
    ASSERT_TRUE(second[0].data);
    EXPECT_TRUE(second[0].loadedFromCache);
    // The tile that comes back from disk is the same byte for byte as the one that was built.
    EXPECT_EQ(second[0].data->tile(), first[0].data->tile());
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath(kStageStart, kOnPlatform, NavMesh::AllAreas, path));

    // Other input is another file.
    stage[0].vertices[0].y -= 0.5f;
    auto changed = NavMeshBaker::BakeOne(NavMesh::GetSettingsByID(0), stage);
    EXPECT_FALSE(changed.loadedFromCache);
    // The changed stage hashes to a new name, so the old file is not even looked at and nothing is
    // rejected.
    EXPECT_FALSE(changed.cacheRejected);
}

struct CacheCorruptionCase {
    const char* name;
    std::function<void(CacheBytes&)> spoil;
};

TEST_F(CacheTest, DamagedFileIsRebuiltAndReplaced) {
    auto good = NavMeshBaker::BakeOne(NavMesh::GetSettingsByID(0), stage);
    ASSERT_TRUE(good.data);
    const CacheBytes intact = CacheReadFile(CachePath());
    // The spoilers write at fixed offsets up to byte 51 and cut the file at 60, so it has to be
    // longer than that. The flipped byte at size / 2 + 30 also stays inside: for 101 bytes it is
    // byte 80.
    ASSERT_GT(intact.size(), 100u);
    const CacheCorruptionCase cases[] = {
        {"empty", [](CacheBytes& b) { b.clear(); }},
        {"cut short", [](CacheBytes& b) { b.resize(b.size() / 2); }},
        {"header only", [](CacheBytes& b) { b.resize(60); }},
        {"trailing bytes", [](CacheBytes& b) { b.insert(b.end(), 16, 0); }},
        {"wrong magic", [](CacheBytes& b) { b[0] = 'X'; }},
        {"other version", [](CacheBytes& b) { b[4] = 99; }},
        {"other hash", [](CacheBytes& b) { b[8] ^= 1; }},
        {"radius not a number", [](CacheBytes& b) { std::memset(&b[20], 0xff, 4); }},
        {"payload size too large", [](CacheBytes& b) { std::memset(&b[48], 0x7f, 4); }},
        {"flipped payload byte", [](CacheBytes& b) { b[b.size() / 2 + 30] ^= 0x40; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the intact bytes, so damage does not add up.
        CacheBytes spoiled = intact;
        c.spoil(spoiled);
        CacheWriteFile(CachePath(), spoiled);
        std::string why;
        // This direct load has to come before the bake below, which writes a good file over the
        // damaged one.
        EXPECT_FALSE(NavMeshCache().Load(good.data->sourceHash(), &why));
        EXPECT_FALSE(why.empty());
        auto again = NavMeshBaker::BakeOne(NavMesh::GetSettingsByID(0), stage);
        ASSERT_TRUE(again.data) << again.error;
        EXPECT_FALSE(again.loadedFromCache);
        // The rejection is reported even though the bake succeeds, so a damaged file can be told
        // from a missing one.
        EXPECT_TRUE(again.cacheRejected);
        EXPECT_EQ(CacheReadFile(CachePath()), intact) << "the rebuild replaces the file";
    }
}

// The checksum only catches accidents: a file whose checksum fits but whose mesh indexes outside
// itself must still never reach the mesh code.
TEST_F(CacheTest, StructurallyUnsoundMeshIsRefusedEvenWithAValidChecksum) {
    auto data = StageMesh();
    ASSERT_TRUE(data);
    struct TileCase {
        const char* name;
        std::function<void(CacheBytes&)> spoil;
    };
    // A Detour tile begins with its header, followed by the vertices and then the polygons, so the
    // bytes can be edited in place through Detour's own types.
    auto header = [](CacheBytes& t) { return reinterpret_cast<dtMeshHeader*>(t.data()); };
    auto firstPoly = [&](CacheBytes& t) {
        auto* h = header(t);
        // Finds the first polygon by stepping over header and vertices, each rounded up to a
        // multiple of 4 as Detour lays them out: 5 bytes would take up 8, and 8 stay 8.
        std::size_t at = ((sizeof(dtMeshHeader) + 3) & ~3u) + ((sizeof(float) * 3 * h->vertCount + 3) & ~3u);
        return reinterpret_cast<dtPoly*>(t.data() + at);
    };
    // Each case damages one field. Valid vertex indices run from 0 to vertCount - 1, so vertCount
    // itself is the smallest index that lies outside.
    const TileCase cases[] = {
        {"vertex index past the vertices", [&](CacheBytes& t) { firstPoly(t)->verts[0] = static_cast<unsigned short>(header(t)->vertCount); }},
        {"neighbour past the polygons", [&](CacheBytes& t) { firstPoly(t)->neis[0] = static_cast<unsigned short>(header(t)->polyCount + 5); }},
        {"too many polygon vertices", [&](CacheBytes& t) { firstPoly(t)->vertCount = DT_VERTS_PER_POLYGON + 1; }},
        {"counts larger than the data", [&](CacheBytes& t) { header(t)->vertCount += 100; }},
        {"negative count", [&](CacheBytes& t) { header(t)->detailTriCount = -1; }},
        {"off-mesh links", [&](CacheBytes& t) { header(t)->offMeshConCount = 1; }},
        {"wrong mesh magic", [&](CacheBytes& t) { header(t)->magic = 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CacheBytes tile = data->tile();
        c.spoil(tile);
        // The tile is wrapped as it is and serialized again, which gives the damaged bytes a
        // fitting checksum. What refuses them must then be the check of the structure.
        NavMeshData tampered(data->settings(), data->sourceHash(), tile);
        std::string why;
        EXPECT_FALSE(NavMeshData::Deserialize(tampered.Serialize(), data->sourceHash(), &why));
        EXPECT_FALSE(why.empty());
        // Adding the data directly bypasses Deserialize, so this way in needs its own refusal.
        EXPECT_FALSE(NavMesh::AddNavMeshData(std::make_shared<NavMeshData>(tampered)));
    }
    // The undamaged tile passes the same route, which shows that the cases above failed because of
    // their damage. The argument for the reason may be left out.
    auto roundTrip = NavMeshData::Deserialize(data->Serialize(), data->sourceHash());
    ASSERT_TRUE(roundTrip);
    EXPECT_EQ(roundTrip->tile(), data->tile());
    EXPECT_EQ(roundTrip->agentTypeID(), data->agentTypeID());
    EXPECT_FLOAT_EQ(roundTrip->settings().agentRadius, data->settings().agentRadius);
}

TEST_F(CacheTest, BakeMakesAMeshForEveryAgentType) {
    NavMeshBuildSettings small;
    small.agentRadius = 0.3f;
    small.agentHeight = 1.2f;
    auto type = NavMesh::CreateSettings("Small", small);
    auto results = NavMeshBaker::Bake(stage);
    // Removed before the first assertion, because a failed ASSERT leaves the test at once and the
    // extra type would stay registered.
    NavMesh::RemoveSettings(type.agentTypeID);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].agentTypeID, 0);
    EXPECT_EQ(results[1].agentTypeID, type.agentTypeID);
    EXPECT_TRUE(NavMesh::HasNavMeshData(0));
    // The baked mesh stays loaded although its agent type has been removed from the settings.
    EXPECT_TRUE(NavMesh::HasNavMeshData(type.agentTypeID));
    // The triangles are the same, but the hash covers the settings too, so the two types do not
    // share a cache file.
    EXPECT_NE(results[0].data->sourceHash(), results[1].data->sourceHash());
}

}  // namespace
