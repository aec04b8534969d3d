/*
 * Checks a water surface's ripple map: the size of its render texture, the update passes queued
 * each frame, and where a touch puts a ripple. Water builds a surface with its collider, renderer
 * and generator, and RunFrames then moves the engine on. Touches are made after a frame has run,
 * so they join a zone list that already has the propagating zone at its head.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Mesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SystemInfo.h"
#include "src/battle/hud/RippleGenerator.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Orvik::Battle::RippleGenerator;
using Platform::Core::GameObject;
using Platform::Math::Vector3;
using Platform::Render::RenderTextureFormat;

// Touches are handed in by the test, as the physics world would each fixed step.
class RippleGeneratorProbe : public RippleGenerator {
public:
    void Touch(Platform::Physics::Collider* other) { OnTriggerStay(other); }
};

// A flat water surface of `width` × `length` metres from the origin along +x and +z, uv along them;
// a half surface keeps only the triangle on the side of x <= z.
class RippleGeneratorTest : public Orvik::Testing::EngineFixture {
protected:
    // Returns with the texture already created: the size test reads it without running a frame.
    // Each call replaces `renderer`, so that field belongs to the latest surface.
    RippleGeneratorProbe* Water(float width, float length, int perUnit = 64, bool half = false) {
        auto mesh = std::make_shared<Platform::Physics::Mesh>();
        mesh->SetVertices({{0, 0, 0}, {0, 0, length}, {width, 0, length}, {width, 0, 0}});
        if (half) {
            mesh->SetTriangles({0, 1, 2});
        } else {
            mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        }
        mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        auto* go = GameObject::Create("Water");
        // Held inactive while the collider, renderer and resolution are assigned, so that start-up
        // work run on activation finds them set.
        go->SetActive(false);
        auto* collider = go->AddComponent<Platform::Physics::MeshCollider>();
        collider->SetSharedMesh(mesh);
        renderer = go->AddComponent<Platform::Render::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<Platform::Render::Material>("Water"));
        auto* generator = go->AddComponent<RippleGeneratorProbe>();
        generator->targetCollider = collider;
        generator->targetRenderer = renderer;
        generator->textureResolutionPerUnit = perUnit;
        go->SetActive(true);
        return generator;
    }

    Platform::Physics::Collider* Wader(const Vector3& at) {
        auto* box = GameObject::Create("Wader")->AddComponent<Platform::Physics::BoxCollider>();
        box->transform()->SetPosition(at);
        return box;
    }

    void TearDown() override {
        // The support flags are global; left changed, a later test expecting ARGB32 would get the
        // Default format.
        Platform::Render::SystemInfo::ResetSupport();
        EngineFixture::TearDown();
    }

    Platform::Render::MeshRenderer* renderer = nullptr;
};

TEST_F(RippleGeneratorTest, TextureSizeFollowsTheSurfaceRoundingHalfToEven) {
    struct Case {
        float width, length;
        int perUnit, expectedWidth, expectedHeight;
    };
    // Size is metres times texels per metre: 10 × 64 = 640 and 4 × 64 = 256. Halves go to the even
    // neighbour, 2.5 to 2 and 3.5 to 4. 1000 × 64 = 64000 is capped at 8192, while the short side
    // keeps its 64.
    for (const Case& c : {Case{10, 4, 64, 640, 256}, Case{2.5f, 3.5f, 1, 2, 4}, Case{1000, 1, 64, 8192, 64}}) {
        auto* water = Water(c.width, c.length, c.perUnit);
        ASSERT_NE(water->Texture(), nullptr);
        EXPECT_EQ(water->Texture()->width(), c.expectedWidth) << c.width;
        EXPECT_EQ(water->Texture()->height(), c.expectedHeight) << c.length;
        EXPECT_TRUE(water->Texture()->doubleBuffered);
        EXPECT_EQ(water->Texture()->format(), RenderTextureFormat::ARGB32);
        EXPECT_EQ(renderer->material()->GetTexture("_RippleMap"), water->Texture());
    }
    Platform::Render::SystemInfo::SetRenderTextureFormatSupported(RenderTextureFormat::ARGB32, false);
    EXPECT_EQ(Water(1, 1)->Texture()->format(), RenderTextureFormat::Default);
}

TEST_F(RippleGeneratorTest, EachFrameUpdatesOnceInitialisingFirstThenPropagating) {
    auto* water = Water(10, 4);
    RunFrames(2);
    const auto& texture = *water->Texture();
    ASSERT_EQ(texture.updateCount(), 2);
    const auto& first = texture.updates()[0].zones;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].passIndex, water->initializeRipplePassIndex);
    EXPECT_EQ(first[1].passIndex, water->updateRipplePassIndex);
    // The texture is double buffered, so a swap is needed for the propagating pass of the same
    // update to read what was just initialised.
    EXPECT_TRUE(first[0].needSwap);
    const auto& second = texture.updates()[1].zones;
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].passIndex, water->updateRipplePassIndex);
    EXPECT_EQ(second[0].updateZoneSize, (Vector3{1, 1, 0}));
}

TEST_F(RippleGeneratorTest, ATouchAddsARippleAtTheFlippedUvOncePerInterval) {
    auto* water = Water(10, 4);
    auto* wader = Wader({2.5f, 0.2f, 1});
    RunFrames(1);
    water->Touch(wader);
    ASSERT_EQ(water->UpdateZones().size(), 2u);
    const auto& ripple = water->UpdateZones()[1];
    EXPECT_EQ(ripple.passIndex, water->createRipplePassIndex);
    // u = 2.5 / 10 = 0.25, and v is flipped: 1 - 1 / 4 = 0.75.
    EXPECT_NEAR(ripple.updateZoneCenter.x, 0.25f, 1e-4f);
    EXPECT_NEAR(ripple.updateZoneCenter.y, 0.75f, 1e-4f);
    // A ripple spans ten texels each way, so its uv size differs by axis: about 0.016 across and
    // 0.039 along.
    EXPECT_NEAR(ripple.updateZoneSize.x, 10.0f / 640.0f, 1e-6f);
    EXPECT_NEAR(ripple.updateZoneSize.y, 10.0f / 256.0f, 1e-6f);

    // Touching every frame: one ripple per 0.1 s interval.
    int ripples = 0;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        water->Touch(wader);
        // Entry zero is the propagating zone, so the rest are new ripples. Thirty frames at 60 a
        // second last 0.5 s, room for four or five intervals depending on how the frames meet the
        // 0.1 s mark.
        ripples += static_cast<int>(water->UpdateZones().size()) - 1;
    }
    EXPECT_GE(ripples, 4);
    EXPECT_LE(ripples, 5);
}

TEST_F(RippleGeneratorTest, ATouchWhereTheRayMissesTheSurfaceMakesNoRipple) {
    // The half surface lacks the triangle where x > z, so (3.5, 0.5) lies over the gap and (0.5,
    // 3.5) over water. No frame runs between the two touches, so a miss must not use up the
    // interval.
    auto* water = Water(4, 4, 64, true);
    RunFrames(1);
    water->Touch(Wader({3.5f, 0, 0.5f}));
    EXPECT_EQ(water->UpdateZones().size(), 1u);
    water->Touch(Wader({0.5f, 0, 3.5f}));
    EXPECT_EQ(water->UpdateZones().size(), 2u);
}

}  // namespace
