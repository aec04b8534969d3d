/*
 * Checks how a terrain turns a world position into the name of its strongest ground layer, and how
 * the weight map behind that answer is written, read and clipped. The tests start from the same
 * two-layer map, attached to a component that is also the active terrain.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Terrain.h"
#include "platform/physics/TerrainData.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Platform::Core::GameObject;
using Platform::Physics::Terrain;
using Platform::Physics::TerrainData;

// A 100 m × 100 m terrain at (-50, 0, -50) with grass everywhere but sand in its +x half.
class TerrainTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        data = std::make_shared<TerrainData>();
        data->size = {100, 10, 100};
        data->SetTerrainLayers({{"Grass"}, {"Sand"}});
        data->SetAlphamapResolution(4);
        TerrainData::Alphamap sand{2, 4, 2, {}};
        // Only columns 2 and 3 are written: 2 × 4 cells with two weights each make 16 values.
        // Layers and resolution are set beforehand, because a write has to match them.
        for (int i = 0; i < 8; ++i) sand.values.insert(sand.values.end(), {0.2f, 0.8f});
        ASSERT_TRUE(data->SetAlphamaps(2, 0, sand));
        auto* go = GameObject::Create("Terrain");
        go->transform()->SetPosition({-50, 0, -50});
        terrain = go->AddComponent<Terrain>();
        terrain->terrainData = data;
    }
    std::shared_ptr<TerrainData> data;
    Terrain* terrain = nullptr;
};

TEST_F(TerrainTest, DominantLayerByWorldPosition) {
    struct Case {
        Platform::Math::Vector3 at;
        const char* layer;
    };
    // Cells are 25 m wide, so x = -1 lies 49 m in, in column 1, and x = 1 lies in column 2. Points
    // off the terrain take the nearest edge's layer.
    for (const Case& c : {Case{{-40, 0, 0}, "Grass"}, Case{{40, 0, 0}, "Sand"}, Case{{-1, 0, 49}, "Grass"},
                          Case{{1, 0, -49}, "Sand"}, Case{{500, 0, 500}, "Sand"}, Case{{-500, 0, 0}, "Grass"}}) {
        SCOPED_TRACE(c.layer);
        EXPECT_EQ(terrain->DominantLayerName(c.at), c.layer);
    }
}

TEST_F(TerrainTest, AlphamapsAreClippedToTheMap) {
    auto all = data->GetAlphamaps(0, 0, 4, 4);
    ASSERT_EQ(all.width, 4);
    ASSERT_EQ(all.layers, 2);
    // Indices are row, column, layer. Column 0 was not written, so the first layer still has full
    // weight there.
    EXPECT_FLOAT_EQ(all.At(1, 0, 0), 1.0f);
    EXPECT_FLOAT_EQ(all.At(1, 3, 1), 0.8f);
    // A 10 × 10 window from cell (3, 3) keeps only the map's last cell.
    auto clipped = data->GetAlphamaps(3, 3, 10, 10);
    EXPECT_EQ(clipped.width, 1);
    EXPECT_EQ(clipped.height, 1);
    EXPECT_TRUE(data->GetAlphamaps(4, 0, 1, 1).values.empty());
    EXPECT_TRUE(data->GetAlphamaps(0, 0, -3, 2).values.empty());
}

TEST_F(TerrainTest, MalformedWritesAreRefusedOrBounded) {
    TerrainData::Alphamap wrongLayers{1, 1, 3, {0, 0, 1}};
    EXPECT_FALSE(data->SetAlphamaps(0, 0, wrongLayers));
    TerrainData::Alphamap shortValues{2, 2, 2, {1, 0}};
    EXPECT_FALSE(data->SetAlphamaps(0, 0, shortValues));
    // Out-of-range weights are clamped; cells off the map are dropped.
    TerrainData::Alphamap loud{2, 1, 2, {5, -1, 0, 1}};
    // Column 3 takes (5, -1) as (1, 0); the second cell would be column 4, off the map, yet the
    // write succeeds.
    EXPECT_TRUE(data->SetAlphamaps(3, 0, loud));
    auto cell = data->GetAlphamaps(3, 0, 1, 1);
    EXPECT_FLOAT_EQ(cell.At(0, 0, 0), 1.0f);
    EXPECT_FLOAT_EQ(cell.At(0, 0, 1), 0.0f);
    data->SetAlphamapResolution(1 << 20);
    EXPECT_EQ(data->alphamapResolution(), TerrainData::kMaxAlphamapResolution);
}

TEST_F(TerrainTest, ActiveTerrainFollowsEnabling) {
    EXPECT_EQ(Terrain::activeTerrain(), terrain);
    terrain->SetEnabled(false);
    EXPECT_EQ(Terrain::activeTerrain(), nullptr);
    terrain->terrainData = nullptr;
    terrain->SetEnabled(true);
    EXPECT_EQ(Terrain::activeTerrain(), terrain);
    EXPECT_EQ(terrain->DominantLayerName({0, 0, 0}), "");
}

}  // namespace
