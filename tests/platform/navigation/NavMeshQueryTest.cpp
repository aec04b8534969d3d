/*
 * Asks the loaded meshes for paths and nearest points and checks the answers against independent
 * measures: a grid search for path lengths, and the known walls of the stage for positions.
 * Queries come in two forms, one with an area mask and one with a filter that also names an agent
 * type. The later tests load further meshes, with another area or a wider agent, to show how mask
 * and type narrow the answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <queue>
#include <vector>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "tests/platform/navigation/NavigationFixture.h"
#include "tests/testing/NavMeshGridSearch.h"

using namespace Platform::Navigation;
using namespace NavigationTesting;

namespace {

using QueryTest = NavigationTest;

TEST_F(QueryTest, PathAcrossTheStageIsAsShortAsAGridSearchOverTheSameMesh) {
    const Orvik::Testing::NavMeshGridSearch grid(0, 0, 60, 60);
    // Guards the reference itself: a grid that found hardly any floor would make the comparisons
    // below worthless.
    ASSERT_GT(grid.walkableCells(), grid.cells() / 2);
    struct Leg {
        Vector3 from, to;
    };
    const Leg legs[] = {
        {kStageStart, kOnPlatform},             // round the dividing wall and up the ramp
        {{10, 0, 20}, {20, 0, 40}},             // past the block
        {{25, 0, 10}, {35, 0, 10}},             // the long way round the wall
    };
    for (const auto& leg : legs) {
        SCOPED_TRACE(testing::Message() << leg.from << " -> " << leg.to);
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(leg.from, leg.to, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
        ASSERT_GE(path.corners().size(), 2u);
        // Corners lie on the mesh and the requested points need not, so up to 0.6 between them is
        // accepted.
        EXPECT_LT(Vector3::Distance(path.corners().front(), leg.from), 0.6f);
        EXPECT_LT(Vector3::Distance(path.corners().back(), leg.to), 0.6f);
        const float gridLength = grid.ShortestPath(leg.from, leg.to);
        // If the grid found no way, its length would be infinite, and so would the tolerance
        // below, which would then prove nothing.
        ASSERT_TRUE(std::isfinite(gridLength));
        EXPECT_NEAR(path.Length(), gridLength, 0.1f * gridLength);
        // Rules out a line through the obstacles: from (25, 0, 10) to (35, 0, 10) it is 10 long,
        // so the path must be longer than 10.1.
        EXPECT_GT(path.Length(), Vector3::Distance(leg.from, leg.to) * 1.01f) << "the way is not straight";
    }
}

TEST_F(QueryTest, UnreachableTargetGivesAPartialPathToTheNearestReachablePoint) {
    NavMeshPath path;
    // The call returns true for a partial path as well, so a caller who needs to arrive has to
    // look at the status.
    ASSERT_TRUE(NavMesh::CalculatePath(kStageStart, kInPen, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners().empty());
    const auto end = path.corners().back();
    EXPECT_GT(Vector3::Distance(end, kInPen), 4.0f);  // outside the pen's walls
    // The end must not lie in the square from x 8 to 18 and z 44 to 54, so the route did not slip
    // in through the pen's walls.
    EXPECT_FALSE(end.x > 8 && end.x < 18 && end.z > 44 && end.z < 54);
}

TEST_F(QueryTest, PathFailsWhereAnEndIsOffTheMesh) {
    const Vector3 offMesh[] = {{30, 3.2f, 20}, {-20, 0, 5}, {5, 30, 5}};  // on the wall, outside, high above
    for (const auto& p : offMesh) {
        SCOPED_TRACE(testing::Message() << p);
        NavMeshPath path;
        EXPECT_FALSE(NavMesh::CalculatePath(kStageStart, p, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
        EXPECT_TRUE(path.corners().empty());
        // The bad point is now the start instead of the target, and the other overload is used, so
        // both ends and both forms are covered.
        EXPECT_FALSE(NavMesh::CalculatePath(p, kStageStart, NavMeshQueryFilter{}, path));
    }
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath(kStageStart, kOnPlatform, NavMeshQueryFilter{7, NavMesh::AllAreas}, path))
        << "no mesh for that agent type";
}

// One sampling query and whether it should find anything. The mask has one bit per area, so 0
// allows none.
struct QuerySampleCase {
    const char* name;
    Vector3 source;
    float maxDistance;
    int areaMask;
    bool found;
};

TEST_F(QueryTest, SamplePositionSnapsToTheNearestPointWithinReach) {
    const int walkable = 1 << NavMesh::GetAreaFromName("Walkable");
    // The wall cases follow from the geometry: the mesh ends near x = 29, so from (30, 0.5, 20)
    // the nearest point is about 1.12 away. A reach of 1.5 finds it, and 0.5 does not.
    const QuerySampleCase cases[] = {
        {"beside the dividing wall", {29.4f, 0.3f, 20}, 1.0f, walkable, true},
        {"inside the dividing wall", {30, 0.5f, 20}, 1.5f, NavMesh::AllAreas, true},
        {"inside the wall, reach too short", {30, 0.5f, 20}, 0.5f, NavMesh::AllAreas, false},
        {"above the floor", {20, 0.8f, 10}, 1.0f, walkable, true},
        {"far above the floor", {20, 8, 10}, 1.0f, walkable, false},
        {"areas that are not there", {20, 0, 10}, 1.0f, 1 << NavMesh::GetAreaFromName("Jump"), false},
        {"no areas", {20, 0, 10}, 1.0f, 0, false},
        {"outside the stage", {-5, 0, 10}, 2.0f, walkable, false},
        {"negative reach", {20, 0, 10}, -1.0f, walkable, false},
        {"not a number", {std::numeric_limits<float>::quiet_NaN(), 0, 10}, 1.0f, walkable, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        ASSERT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance, c.areaMask), c.found);
        EXPECT_EQ(hit.hit, c.found);
        // The remaining checks describe a found point and make no sense for a miss.
        if (!c.found) continue;
        EXPECT_LE(hit.distance, c.maxDistance);
        EXPECT_NEAR(hit.distance, Vector3::Distance(hit.position, c.source), 1e-4f);
        // The mask tells the area that was hit, not the one asked for: a query with AllAreas still
        // reports just the walkable bit.
        EXPECT_EQ(hit.mask, walkable);
        EXPECT_NEAR(hit.position.y, 0.0f, 0.1f);
        EXPECT_GT(hit.normal.y, 0.99f);
        // The floor beside a wall keeps the agent's radius from it.
        if (c.source.x > 29) EXPECT_LT(hit.position.x, 29.5f - 0.4f);
        NavMeshHit viaFilter;
        EXPECT_TRUE(NavMesh::SamplePosition(c.source, viaFilter, c.maxDistance, NavMeshQueryFilter{0, c.areaMask}));
        EXPECT_EQ(viaFilter.position, hit.position);
    }
}

TEST_F(QueryTest, SourcesOfAnotherAreaAreFilteredByMask) {
    auto stage = Stage();
    NavMeshBuildSource jump;
    // The slab is 0.1 high and covers the floor from x 40 to 50 and z 5 to 15, so this part of the
    // stage becomes a different area.
    AddBox(jump, {40, 0, 5}, {50, 0.1f, 15});  // a flat slab marked "Jump"
    jump.area = NavMesh::GetAreaFromName("Jump");
    stage.push_back(jump);
    std::string error;
    auto data = NavMeshBuilder::BuildNavMeshData(NavMesh::GetSettingsByID(0), stage, &error);
    ASSERT_TRUE(data) << error;
    // The new data has the agent type of the mesh already loaded and takes its place. Otherwise
    // the walkable-only sample below would still find the old floor under the slab.
    ASSERT_TRUE(NavMesh::AddNavMeshData(data));

    const int walkableOnly = 1 << NavMesh::GetAreaFromName("Walkable");
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({45, 0.1f, 10}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << NavMesh::GetAreaFromName("Jump"));
    EXPECT_FALSE(NavMesh::SamplePosition({45, 0.1f, 10}, hit, 0.5f, walkableOnly));

    // Across the slab, or round it when it may not be used.
    NavMeshPath across, around;
    ASSERT_TRUE(NavMesh::CalculatePath({45, 0, 3}, {45, 0, 17}, NavMesh::AllAreas, across));
    ASSERT_TRUE(NavMesh::CalculatePath({45, 0, 3}, {45, 0, 17}, walkableOnly, around));
    EXPECT_EQ(around.status(), NavMeshPathStatus::PathComplete);
    // Straight across is 14 long, from z = 3 to z = 17. The way round by the corners at x = 40 is
    // at least about 20.8, well over the 2 units of difference asked for.
    EXPECT_LT(across.Length(), 14.5f);
    EXPECT_GT(around.Length(), across.Length() + 2.0f);
}

TEST_F(QueryTest, EachAgentTypeHasItsOwnMesh) {
    NavMeshBuildSettings wide;
    wide.agentRadius = 1.5f;
    auto type = NavMesh::CreateSettings("Wide", wide);
    auto data = NavMeshBuilder::BuildNavMeshData(type, Stage());
    // The type is removed before any assertion can end the test early. The built data keeps its
    // type id, and the queries below still find its mesh by it.
    NavMesh::RemoveSettings(type.agentTypeID);
    ASSERT_TRUE(data);
    ASSERT_TRUE(NavMesh::AddNavMeshData(data));
    EXPECT_TRUE(NavMesh::HasNavMeshData(0));
    EXPECT_TRUE(NavMesh::HasNavMeshData(type.agentTypeID));

    NavMeshHit narrow, broad;
    ASSERT_TRUE(NavMesh::SamplePosition({29.4f, 0, 20}, narrow, 3.0f, NavMeshQueryFilter{0, NavMesh::AllAreas}));
    ASSERT_TRUE(NavMesh::SamplePosition({29.4f, 0, 20}, broad, 3.0f, NavMeshQueryFilter{type.agentTypeID, NavMesh::AllAreas}));
    // The wall's face is at x = 29.5 and each mesh ends one agent radius before it: 29.5 - 1.5 =
    // 28 for the wide type, and 29 for the default one.
    EXPECT_NEAR(narrow.position.x, 29.0f, 0.2f);
    EXPECT_NEAR(broad.position.x, 28.0f, 0.2f);
    // The mask form takes the nearest over every mesh.
    NavMeshHit any;
    ASSERT_TRUE(NavMesh::SamplePosition({29.4f, 0, 20}, any, 3.0f, NavMesh::AllAreas));
    // From x = 29.4 the default mesh is about 0.4 away and the wide one about 1.4, so the default
    // point wins.
    EXPECT_EQ(any.position, narrow.position);

    NavMesh::RemoveAllNavMeshData();
    EXPECT_FALSE(NavMesh::HasNavMeshData(0));
    // With no mesh loaded, a query fails quietly by returning false, even at a spot that was floor
    // before.
    EXPECT_FALSE(NavMesh::SamplePosition({20, 0, 10}, any, 1.0f, NavMesh::AllAreas));
}

}  // namespace
