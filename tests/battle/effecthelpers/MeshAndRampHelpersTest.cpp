/*
 * Runs a noise sampler, a gradient ramp component and a mesh vertex writer on simulated frames and
 * checks what they leave behind. The component tests follow one path: build an object, set the
 * component's public fields, let `RunFrames` drive it, then read the result from the material,
 * texture or mesh it wrote to. Fields go in before the first frame, since the component picks its
 * mesh or materials up from them once frames run. Much of the checking is about sharing: a ramp
 * must reach every user of a shared material, while a mesh given to the writer through a filter
 * must stay unchanged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/effects/Gradient.h"
#include "platform/effects/MeshFilter.h"
#include "platform/effects/PerlinNoise.h"
#include "platform/effects/Texture2D.h"
#include "platform/effects/VertexMesh.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "src/battle/hud/effecthelpers/GradationMap.h"
#include "src/battle/hud/effecthelpers/OverwriteMeshVtxData.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Orvik::Qo::ColorBlendType;
using Orvik::Qo::GradationMap;
using Orvik::Qo::OverwriteMeshVtxData;
using Platform::Core::GameObject;
using Platform::Effects::TextureWrapMode;
using Platform::Effects::VertexMesh;
using Platform::Math::Color;
using Platform::Math::Vector4;

class MeshAndRampHelpersTest : public Orvik::Testing::EngineFixture {
protected:
    // A writer on a new object whose mesh filter shows `mesh`, copying it.
    static OverwriteMeshVtxData* Writer(const std::shared_ptr<VertexMesh>& mesh, Platform::Effects::MeshFilter** filterOut) {
        // The same mesh goes into the filter and into `replaceMesh`, so a test can later tell a
        // copy from the original by comparing the filter's mesh with the one it passed in.
        auto* object = GameObject::Create("Effect");
        auto* filter = object->AddComponent<Platform::Effects::MeshFilter>();
        filter->SetSharedMesh(mesh);
        auto* writer = object->AddComponent<OverwriteMeshVtxData>();
        writer->replaceMesh = mesh;
        writer->meshFilter = filter;
        // The flag is set before any frame runs. A copy is still made and shown with it on, as the
        // blending test below checks.
        writer->dontReplaceMesh = true;
        *filterOut = filter;
        return writer;
    }
};

// Compares channel by channel with a small tolerance, because the values come out of float
// arithmetic. The checks don't abort, so one run reports each wrong channel, and `what` tells
// which pixel or vertex it was.
void MeshRampExpectColor(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

// The vertices all share one default position: the tests look at colours and UVs, so only the
// vertex count matters. `SetColors` runs even for an empty list, which is why tests compare
// `colorWrites()` with another reading and not with a fixed number.
std::shared_ptr<VertexMesh> MeshRampMesh(int vertices, std::vector<Color> colors = {}) {
    auto mesh = std::make_shared<VertexMesh>("Quad", std::vector<Platform::Math::Vector3>(static_cast<std::size_t>(vertices)));
    mesh->SetColors(std::move(colors));
    return mesh;
}

TEST_F(MeshAndRampHelpersTest, PerlinNoiseStaysWithinZeroAndOne) {
    // Each bound starts at the opposite end of the range, so the first sample within it replaces
    // both.
    float low = 1, high = 0;
    // x runs from -69.2 to about 69.0 in steps of 0.173, crossing many lattice cells on both sides
    // of zero and landing at varying places inside them. The y rows add negative, fractional and
    // larger values.
    for (int i = -400; i < 400; ++i)
        for (float y : {-3.7f, 0.25f, 0.5f, 12.9f, 300.1f}) {
            const float v = Platform::Effects::PerlinNoise::Sample(static_cast<float>(i) * 0.173f, y);
            low = std::min(low, v);
            high = std::max(high, v);
        }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    // A sampler that returned a constant 0.5 would pass the two range checks above; these two
    // demand a real spread.
    EXPECT_LT(low, 0.35f) << "it varies";
    EXPECT_GT(high, 0.65f);
    // Gradient noise is zero at whole coordinates, which becomes 0.5 once the result is mapped to
    // the range 0 to 1.
    EXPECT_FLOAT_EQ(Platform::Effects::PerlinNoise::Sample(3, -7), 0.5f);
    // A float this large has no fractional part, so it counts as a whole coordinate. It is also
    // far outside the range of an int.
    EXPECT_FLOAT_EQ(Platform::Effects::PerlinNoise::Sample(1e30f, 2), 0.5f) << "far inputs land on the lattice";
}

// The ramp samples the gradient at x / (width − 1), takes the wrap mode, and goes to the shared
// materials chosen by `materialNos`: every renderer sharing them sees it, the others keep theirs.
TEST_F(MeshAndRampHelpersTest, TheRampGoesToTheChosenSharedMaterials) {
    auto chosen = std::make_shared<Platform::Render::Material>("Effect");
    auto skipped = std::make_shared<Platform::Render::Material>("Effect");
    auto beyond = std::make_shared<Platform::Render::Material>("Effect");
    auto* object = GameObject::Create("Effect");
    auto* renderer = object->AddComponent<Platform::Render::MeshRenderer>();
    renderer->SetSharedMaterials({chosen, skipped, beyond});
    auto* other = GameObject::Create("Other")->AddComponent<Platform::Render::MeshRenderer>();
    // This renderer has no ramp component of its own; it can only get the texture through the
    // material it shares.
    other->SetSharedMaterial(chosen);
    auto* ramp = object->AddComponent<GradationMap>();
    ramp->textureW = 5;
    ramp->texWrapMode = TextureWrapMode::Clamp;
    // Colour rises from black to white while alpha falls from 1 to 0, so the colour at t is (t, t,
    // t, 1 - t) and a mix-up of colour and alpha keys would show.
    ramp->gradient.SetKeys({{Color::black(), 0}, {Color::white(), 1}}, {{1, 0}, {0, 1}});
    // Two entries for three materials: index 0 is chosen, index 1 is refused, and index 2 has no
    // entry, which must count as not chosen.
    ramp->materialNos = {true, false};
    RunFrames(1);

    auto texture = ramp->get2DTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 5);
    EXPECT_EQ(texture->height(), 1);
    EXPECT_EQ(texture->wrapMode, TextureWrapMode::Clamp);
    for (int x = 0; x < 5; ++x) {
        // Dividing by 4, the width less one, puts the last pixel exactly on the end key. Pixel 1
        // has t = 0.25 and so expects (0.25, 0.25, 0.25, 0.75).
        const float t = static_cast<float>(x) / 4;
        MeshRampExpectColor(texture->GetUploadedPixel(x, 0), {t, t, t, 1 - t}, "ramp pixel");
    }
    const int id = Platform::Render::Shader::PropertyToID("_RampMap");
    EXPECT_EQ(chosen->GetTexture(id), texture);
    EXPECT_EQ(other->sharedMaterial()->GetTexture(id), texture) << "shared materials are the assets";
    EXPECT_EQ(skipped->GetTexture(id), nullptr);
    EXPECT_EQ(beyond->GetTexture(id), nullptr) << "beyond the list";

    // Removing the ramp's object must not take the shared material away from the other renderer.
    GameObject::Destroy(object);
    RunFrames(1);
    EXPECT_EQ(other->sharedMaterial(), chosen);
}

TEST_F(MeshAndRampHelpersTest, ARampOfOnePixelTakesTheGradientStart) {
    auto* ramp = GameObject::Create("Effect")->AddComponent<GradationMap>();
    // With a width of 1 the usual x / (width - 1) would be 0 / 0, so this width needs its own
    // answer: the start of the gradient. The alpha key list is empty too, and the pixel must still
    // match red in its alpha.
    ramp->textureW = 1;
    ramp->gradient.SetKeys({{Color::red(), 0}, {Color::blue(), 1}}, {});
    RunFrames(1);
    ASSERT_TRUE(ramp->get2DTexture());
    MeshRampExpectColor(ramp->get2DTexture()->GetUploadedPixel(0, 0), Color::red(), "one pixel");
}

// The writer copies the mesh once, gives the copy to the filter and rewrites its colours and UV
// channels 1 and 2 every frame.
TEST_F(MeshAndRampHelpersTest, TheWriterBlendsTheVertexColourIntoACopy) {
    struct Case {
        ColorBlendType blend;
        Color expected0, expected1;
    };
    // The channels of `base0` differ so that a swap shows, and white in `base1` makes Multiply
    // give the plain tint.
    const Color base0{0.2f, 0.4f, 0.6f, 0.5f};
    const Color base1{1, 1, 1, 1};
    const Color tint{0.5f, 0.25f, 0, 1};
    // For vertex 0, Multiply gives (0.1, 0.1, 0, 0.5) and Add gives (0.7, 0.65, 0.6, 1.5). Sums
    // above 1 are expected as they are, without clamping.
    for (const Case& c : {Case{ColorBlendType::Replace, tint, tint}, Case{ColorBlendType::Multiply, base0 * tint, base1 * tint},
                          Case{ColorBlendType::Add, base0 + tint, base1 + tint}}) {
        auto original = MeshRampMesh(2, {base0, base1});
        Platform::Effects::MeshFilter* filter = nullptr;
        auto* writer = Writer(original, &filter);
        auto* object = writer->gameObject();
        writer->colorBlendType = c.blend;
        writer->vertexColor = tint;
        // The eight values from here on are all different, so the UV checks below also fix the
        // order in which they are packed into channels 1 and 2.
        writer->screenColor = 1;
        writer->emission = 2;
        writer->gradationU = 3;
        writer->cameraZOffset = 4;
        writer->mainUVOffset = {5, 6};
        writer->distortionUVOffset = {7, 8};
        // The blend must start from the original colours each time. If it took its own output as
        // the base, two Multiply passes would bring vertex 0's red to 0.05 instead of 0.1.
        RunFrames(2);

        auto copy = VertexMesh::Of(filter->sharedMesh());
        ASSERT_TRUE(copy);
        EXPECT_NE(copy, original) << "the writer works on a copy";
        MeshRampExpectColor(original->colors()[0], base0, "the original is untouched");
        ASSERT_EQ(copy->colors().size(), 2u);
        MeshRampExpectColor(copy->colors()[0], c.expected0, "vertex 0");
        MeshRampExpectColor(copy->colors()[1], c.expected1, "vertex 1");
        EXPECT_EQ(copy->GetUVs(1), std::vector<Vector4>(2, Vector4(1, 2, 3, 4)));
        EXPECT_EQ(copy->GetUVs(2), std::vector<Vector4>(2, Vector4(5, 6, 7, 8)));
        const int writes = copy->colorWrites();
        RunFrames(1);
        EXPECT_EQ(copy->colorWrites(), writes + 1) << "every frame";
        // The object goes before the next blend mode is tried, so no earlier writer is still at
        // work then.
        GameObject::Destroy(object);
        RunFrames(1);
    }
}

TEST_F(MeshAndRampHelpersTest, TheWriterLeavesAMeshOfOneVertexOrAnUnreadableMeshAlone) {
    for (bool readable : {true, false}) {
        // Each round breaks just one condition: first a readable mesh with a single vertex, then
        // three vertices that can't be read.
        auto original = MeshRampMesh(readable ? 1 : 3, readable ? std::vector<Color>{Color::red()} : std::vector<Color>{});
        original->SetReadable(readable);
        Platform::Effects::MeshFilter* filter = nullptr;
        auto* object = Writer(original, &filter)->gameObject();
        RunFrames(2);
        auto shown = VertexMesh::Of(filter->sharedMesh());
        ASSERT_TRUE(shown);
        // Equal counters mean no extra write, whether the filter shows the original or a copy.
        EXPECT_EQ(shown->colorWrites(), original->colorWrites()) << (readable ? "one vertex" : "unreadable");
        EXPECT_TRUE(shown->GetUVs(1).empty());
        GameObject::Destroy(object);
        RunFrames(1);
    }
}

// A skinned renderer shows a mesh of its own with more vertices than the copy made from
// `replaceMesh`: the base colours the copy gave run out, and the rest count as transparent black
// instead of being read past their end.
TEST_F(MeshAndRampHelpersTest, MultiplyAndAddReadMissingBaseColoursAsTransparentBlack) {
    // Replace is left out because its result doesn't depend on the base colours.
    for (ColorBlendType blend : {ColorBlendType::Multiply, ColorBlendType::Add}) {
        auto* object = GameObject::Create("Effect");
        auto* skinned = object->AddComponent<Platform::Render::SkinnedMeshRenderer>();
        auto shown = MeshRampMesh(4, std::vector<Color>(4, Color::white()));
        skinned->SetSharedMesh(shown);
        auto* writer = object->AddComponent<OverwriteMeshVtxData>();
        writer->replaceMesh = MeshRampMesh(2, {Color::white(), Color::white()});
        // No mesh filter is assigned here, so the writer has to take its target from the skinned
        // renderer.
        writer->skinMeshRender = skinned;
        writer->dontReplaceMesh = true;
        writer->colorBlendType = blend;
        writer->vertexColor = {0.5f, 0.5f, 0.5f, 1};
        RunFrames(2);
        // Confirms the mismatch the test depends on: two base colours against four shown vertices.
        ASSERT_EQ(writer->m_colors.size(), 2u);
        ASSERT_EQ(writer->m_mesh, shown) << "the renderer's own mesh is the one written";
        ASSERT_EQ(shown->colors().size(), 4u);
        // White times the tint is the tint; white plus the tint is 1.5 per colour channel with
        // alpha 2. Against a missing base of all zeros, Multiply gives zero and Add gives the tint
        // alone.
        const Color withBase = blend == ColorBlendType::Multiply ? Color{0.5f, 0.5f, 0.5f, 1} : Color{1.5f, 1.5f, 1.5f, 2};
        const Color withoutBase = blend == ColorBlendType::Multiply ? Color::clear() : Color{0.5f, 0.5f, 0.5f, 1};
        MeshRampExpectColor(shown->colors()[1], withBase, "a vertex with a base colour");
        MeshRampExpectColor(shown->colors()[2], withoutBase, "a vertex beyond the base colours");
        MeshRampExpectColor(shown->colors()[3], withoutBase, "the last vertex");
        GameObject::Destroy(object);
        RunFrames(1);
    }
}

TEST_F(MeshAndRampHelpersTest, FindAndReturnPutTheOriginalMeshBack) {
    auto original = MeshRampMesh(3);
    auto* object = GameObject::Create("Effect");
    auto* filter = object->AddComponent<Platform::Effects::MeshFilter>();
    filter->SetSharedMesh(original);
    auto* writer = object->AddComponent<OverwriteMeshVtxData>();
    writer->dontReplaceMesh = true;
    // Called by hand before any frame, with `replaceMesh` and `meshFilter` unset: it has to find
    // both on the writer's own object.
    writer->FindAndReplaceMesh();
    EXPECT_EQ(writer->replaceMesh, original);
    EXPECT_EQ(writer->meshFilter.get(), filter);
    RunFrames(2);
    EXPECT_NE(filter->sharedMesh(), original);
    // Undoes the swap and also clears the writer's references, so it no longer holds the mesh or
    // the filter.
    writer->ReturnReplaceMesh();
    EXPECT_EQ(filter->sharedMesh(), original);
    EXPECT_FALSE(writer->replaceMesh);
    EXPECT_FALSE(writer->m_mesh);
    EXPECT_EQ(writer->meshFilter.get(), nullptr);
}

}  // namespace
