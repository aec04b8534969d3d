#include "tests/platform/navigation/NavigationFixture.h"

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBuilder.h"

namespace NavigationTesting {

using namespace Platform::Navigation;

std::vector<NavMeshBuildSource> Stage() {
    NavMeshBuildSource s;
    AddBox(s, {0, -1, 0}, {60, 0, 60});  // floor
    AddBox(s, {-1, 0, -1}, {61, 3, 0});  // outer walls
    AddBox(s, {-1, 0, 60}, {61, 3, 61});
    AddBox(s, {-1, 0, 0}, {0, 3, 60});
    AddBox(s, {60, 0, 0}, {61, 3, 60});
    AddBox(s, {29.5f, 0, 0}, {30.5f, 3, 45});  // dividing wall
    AddBox(s, {12, 0, 27}, {18, 2, 33});       // block
    AddBox(s, {45, 0, 45}, {55, 1.5f, 55});    // platform
    // Ramp: the slope from the floor at z 35 up to the platform's edge, with its two sides.
    AddQuad(s, {45, 0, 35}, {10, 0, 0}, {0, 1.5f, 10}, Vector3::up());
    // Pen: four walls round a patch of floor.
    AddBox(s, {8, 0, 44}, {18, 2, 44.5f});
    AddBox(s, {8, 0, 53.5f}, {18, 2, 54});
    AddBox(s, {8, 0, 44}, {8.5f, 2, 54});
    AddBox(s, {17.5f, 0, 44}, {18, 2, 54});
    return {s};
}

std::shared_ptr<const NavMeshData> StageMesh() {
    static std::shared_ptr<const NavMeshData> mesh = [] {
        auto sources = Stage();
        std::string error;
        auto data = NavMeshBuilder::BuildNavMeshData(NavMesh::GetSettingsByID(0), sources, &error);
        EXPECT_TRUE(data) << error;
        return data;
    }();
    return mesh;
}

void NavigationTest::SetUp() {
    EngineFixture::SetUp();
    ASSERT_TRUE(StageMesh());
    ASSERT_TRUE(NavMesh::AddNavMeshData(StageMesh()));
}

}  // namespace NavigationTesting
