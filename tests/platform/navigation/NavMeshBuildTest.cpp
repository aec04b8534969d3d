/*
 * Turns triangle sources into navigation mesh data and checks the result, the hash that identifies
 * the input, the refusal of bad input, and the lookup of areas and agent types. The tests use no
 * fixture: builder and settings are called directly. Stage() supplies valid sources, and most
 * tests copy them, change one thing and compare with the unchanged outcome.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "tests/platform/navigation/NavigationFixture.h"

using namespace Platform::Navigation;
using namespace NavigationTesting;

namespace {

TEST(NavMeshBuildTest, StageBakesIntoOneMeshOfTheDefaultAgentType) {
    auto data = StageMesh();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->agentTypeID(), 0);
    EXPECT_GT(data->polygonCount(), 4);
    // The data carries the hash of the settings and triangles it was built from, so it can be
    // matched to its input without building again.
    EXPECT_EQ(data->sourceHash(), NavMeshBuilder::SourceHash(NavMesh::GetSettingsByID(0), Stage()));
}

TEST(NavMeshBuildTest, SourceHashFollowsTrianglesAndSettings) {
    auto settings = NavMesh::GetSettingsByID(0);
    auto stage = Stage();
    const auto base = NavMeshBuilder::SourceHash(settings, stage);
    // A second, separately made stage gives the same hash, so the hash depends on content and not
    // on addresses or on the order of calls.
    EXPECT_EQ(NavMeshBuilder::SourceHash(settings, Stage()), base);
    auto moved = stage;
    // A shift of 0.001 in a single coordinate has to show, as does a changed area or radius below.
    // Otherwise a mesh built for other input could pass for this one.
    moved[0].vertices[3].x += 0.001f;
    EXPECT_NE(NavMeshBuilder::SourceHash(settings, moved), base);
    auto otherArea = stage;
    otherArea[0].area = 2;
    EXPECT_NE(NavMeshBuilder::SourceHash(settings, otherArea), base);
    auto wider = settings;
    wider.agentRadius = 0.6f;
    EXPECT_NE(NavMeshBuilder::SourceHash(wider, stage), base);
}

// One way to break valid input. The spoiler is a plain function pointer, so the lambdas in the
// table cannot capture; what they change comes in through the two references.
struct BuildInputCase {
    const char* name;
    void (*spoil)(NavMeshBuildSettings&, std::vector<NavMeshBuildSource>&);
};

const BuildInputCase kBuildInputCases[] = {
    {"index past the vertices", [](auto&, auto& s) { s[0].indices[4] = static_cast<int>(s[0].vertices.size()); }},
    {"negative index", [](auto&, auto& s) { s[0].indices[0] = -1; }},
    {"index count not a multiple of three", [](auto&, auto& s) { s[0].indices.pop_back(); }},
    {"vertex not finite", [](auto&, auto& s) { s[0].vertices[2].y = std::numeric_limits<float>::quiet_NaN(); }},
    {"vertex too far out", [](auto&, auto& s) { s[0].vertices[2].x = 1.0e7f; }},
    {"area out of range", [](auto&, auto& s) { s[0].area = NavMeshBuilder::kMaxAreas; }},
    {"negative area", [](auto&, auto& s) { s[0].area = -1; }},
    {"zero radius", [](auto& st, auto&) { st.agentRadius = 0; }},
    {"slope of a wall", [](auto& st, auto&) { st.agentSlope = 90; }},
    {"climb above the height", [](auto& st, auto&) { st.agentClimb = st.agentHeight + 1; }},
    {"voxel too small", [](auto& st, auto&) {
         st.overrideVoxelSize = true;
         st.voxelSize = 0.001f;
     }},
    {"grid too large for the voxel", [](auto& st, auto& s) {
         st.overrideVoxelSize = true;
         st.voxelSize = 0.02f;  // 60 / 0.02 = 3000 cells a side
         (void)s;
     }},
    {"no triangles", [](auto&, auto& s) { s.clear(); }},
    {"nothing walkable", [](auto&, auto& s) {
         s.assign(1, {});
         // The quad runs 10 along x and 3 up y, so it stands upright. Its triangles are well
         // formed, but there is no floor to walk on, which must fail like the malformed input
         // does.
         AddQuad(s[0], {0, 0, 0}, {10, 0, 0}, {0, 3, 0}, Vector3::back());
     }},
    {"only an obstacle", [](auto&, auto& s) { s[0].area = NavMesh::GetAreaFromName("Not Walkable"); }},
};

TEST(NavMeshBuildTest, BadInputIsRefusedWithAReason) {
    for (const auto& c : kBuildInputCases) {
        SCOPED_TRACE(c.name);
        // Settings and sources are made afresh for each case, so the damage of one does not reach
        // the next.
        auto settings = NavMesh::GetSettingsByID(0);
        auto sources = Stage();
        c.spoil(settings, sources);
        std::string error;
        EXPECT_FALSE(NavMeshBuilder::BuildNavMeshData(settings, sources, &error));
        // A refusal comes with a text, so a caller can report why there is no mesh.
        EXPECT_FALSE(error.empty());
    }
}

TEST(NavMeshBuildTest, AreasAndAgentTypesByName) {
    EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavMesh::GetAreaFromName("Not Walkable"), 1);
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
    // Names are case-sensitive, and an unknown one gives -1. Check for that before using the
    // result as a shift count for an area mask.
    EXPECT_EQ(NavMesh::GetAreaFromName("walkable"), -1);
    // As a mask, -1 has each bit set. It is the same number as the failed name lookup above, so
    // the two must not be mixed up.
    EXPECT_EQ(NavMesh::AllAreas, -1);

    ASSERT_GE(NavMesh::GetSettingsCount(), 1);
    EXPECT_EQ(NavMesh::GetSettingsByIndex(0).agentTypeID, 0);
    EXPECT_EQ(NavMesh::GetSettingsNameFromID(0), "Humanoid");
    // A bad index or unknown id does not fail loudly: it gives settings whose agentTypeID is -1,
    // which the caller has to check.
    EXPECT_EQ(NavMesh::GetSettingsByIndex(-1).agentTypeID, -1);
    EXPECT_EQ(NavMesh::GetSettingsByIndex(NavMesh::GetSettingsCount()).agentTypeID, -1);
    EXPECT_EQ(NavMesh::GetSettingsByID(12345).agentTypeID, -1);
    EXPECT_EQ(NavMesh::GetSettingsNameFromID(12345), "");

    NavMeshBuildSettings big;
    big.agentRadius = 1.5f;
    big.agentTypeID = 0;  // ignored: a fresh id is given
    // Counting from the present number keeps the test independent of how many types are registered
    // already.
    const int before = NavMesh::GetSettingsCount();
    auto created = NavMesh::CreateSettings("Large", big);
    EXPECT_NE(created.agentTypeID, 0);
    EXPECT_EQ(NavMesh::GetSettingsCount(), before + 1);
    EXPECT_EQ(NavMesh::GetSettingsNameFromID(created.agentTypeID), "Large");
    EXPECT_FLOAT_EQ(NavMesh::GetSettingsByID(created.agentTypeID).agentRadius, 1.5f);
    NavMesh::RemoveSettings(created.agentTypeID);
    NavMesh::RemoveSettings(0);  // the default type stays
    // The count is back where it began: the new type is gone, and the attempt to remove type 0 had
    // no effect. Had it worked, the count would be one lower.
    EXPECT_EQ(NavMesh::GetSettingsCount(), before);
    EXPECT_EQ(NavMesh::GetSettingsNameFromID(0), "Humanoid");
}

}  // namespace
