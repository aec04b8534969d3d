/*
 * Paints layer weights onto a small terrain and checks which physics attribute is read at a given
 * spot. Make builds the terrain and its attribute component from the weights of two neighbouring
 * cells, and Get turns a map coordinate into a cell, picks its heaviest layer and looks that
 * layer's name up in attributeMap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/Terrain.h"
#include "platform/physics/TerrainData.h"
#include "src/battle/world/TerrainPhysicsAttribute.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Physics::TerrainData;

// A terrain of three layers on a 2 × 2 map whose first row carries the weights of each case.
class TerrainAttributeTest : public EngineFixture {
protected:
    Battle::TerrainPhysicsAttribute* Make(std::vector<float> left, std::vector<float> right) {
        auto data = std::make_shared<TerrainData>();
        data->SetTerrainLayers({{"Grass"}, {"Sand"}, {"Stone"}});
        data->SetAlphamapResolution(2);
        // Covers two cells across, one row and three layers. The values run cell by cell: three
        // weights for the left cell, then three for the right.
        TerrainData::Alphamap map{2, 1, 3, {}};
        map.values = left;
        map.values.insert(map.values.end(), right.begin(), right.end());
        EXPECT_TRUE(data->SetAlphamaps(0, 0, map));
        auto* go = Platform::Core::GameObject::Create("Terrain");
        go->SetActive(false);
        auto* terrain = go->AddComponent<Platform::Physics::Terrain>();
        terrain->terrainData = data;
        auto* attribute = go->AddComponent<Battle::TerrainPhysicsAttribute>();
        attribute->terrain = terrain;
        attribute->attributeMap = {{"Grass", PhysicsAttributeType::Grass}, {"Sand", PhysicsAttributeType::Sand}};
        // Stone is left out of the map above on purpose; this call has to add it, and the test
        // expects the added entry to read Animal.
        attribute->AddMissingLayers();
        go->SetActive(true);
        return attribute;
    }
};

TEST_F(TerrainAttributeTest, TheFirstHeaviestLayerAtTheHitCellNamesTheMaterial) {
    struct TerrainCase {
        const char* name;
        std::vector<float> left;
        float u;
        PhysicsAttributeType type;
    };
    const std::vector<TerrainCase> cases{
        {"sand heaviest", {0.2f, 0.7f, 0.1f}, 0.25f, PhysicsAttributeType::Sand},
        {"all zero reads the first layer", {0, 0, 0}, 0.25f, PhysicsAttributeType::Grass},
        {"a tie keeps the first", {0.5f, 0.5f, 0}, 0.25f, PhysicsAttributeType::Grass},
        {"a layer the settings added reads Animal", {0, 0, 1}, 0.25f, PhysicsAttributeType::Animal},
        {"the other cell", {1, 0, 0}, 0.75f, PhysicsAttributeType::Sand},
        {"the far edge reads the last cell", {1, 0, 0}, 1.0f, PhysicsAttributeType::Sand},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The right cell is pure sand in each case. With two cells, u = 0.25 falls in cell 0 and
        // 0.75 in cell 1, while 1.0 gives index 2, one past the end, and must be held to cell 1. v
        // = 0.25 stays in the painted first row.
        auto* attribute = Make(c.left, {0, 1, 0});
        EXPECT_EQ(attribute->Get({c.u, 0.25f}), c.type);
        EXPECT_EQ(attribute->attributeMap.count("Stone"), 1u);
    }
}

}  // namespace
}  // namespace Orvik::Testing
