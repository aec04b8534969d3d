#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshData.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/NavMeshShapes.h"

namespace NavigationTesting {

using Platform::Math::Vector3;
using Platform::Navigation::NavMeshBuildSource;

using Orvik::Testing::NavMeshShapes::AddBox;
using Orvik::Testing::NavMeshShapes::AddQuad;

// The test stage, 60 x 60 with walls round it:
// - a wall along x = 30 from z = 0 to 45 (the way past it is the gap z 45..59),
// - a 6 x 6 block at x 12..18, z 27..33,
// - a platform 1.5 high at x 45..55, z 45..55 reached by a ramp from z 35 (floor) to z 45,
// - a walled pen at x 8..18, z 44..54 with floor inside and no way in.
std::vector<NavMeshBuildSource> Stage();

inline constexpr Vector3 kStageStart{5.0f, 0.0f, 5.0f};
inline constexpr Vector3 kOnPlatform{50.0f, 1.5f, 50.0f};
inline constexpr Vector3 kInPen{13.0f, 0.0f, 49.0f};

// The stage baked for the default agent type once per process (baking is the slow part).
std::shared_ptr<const Platform::Navigation::NavMeshData> StageMesh();

// An engine with the stage mesh loaded.
class NavigationTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override;
};

}  // namespace NavigationTesting
