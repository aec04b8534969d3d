/*
 * Renders simple cubes through a camera into a texture and reads pixels back to see what was
 * drawn. The fixture owns the texture together with the camera, and a test adds cubes, runs a
 * frame and compares colours with the clear colour. This covers visibility, depth order, released
 * textures, the signed format and the accepted depth sizes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderTexture.h"
#include "tests/testing/EngineFixture.h"

namespace Platform::UI {
namespace {

using Platform::Math::Color;
using Platform::Math::Vector3;

// A camera at the origin looking along +z into a 64 x 64 texture with depth, cleared to blue.
class CameraTargetRendererTest : public Orvik::Testing::EngineFixture {
protected:
    // The target is assigned before any frame runs, so the first frame of a test already draws
    // into it.
    void SetUp() override {
        EngineFixture::SetUp();
        camera = Platform::Core::GameObject::Create("BoothCamera")->AddComponent<Camera>();
        camera->backgroundColor = kClear;
        texture = std::make_shared<RenderTexture>(64, 64, 8, GraphicsFormat::R8G8B8A8_UNorm);
        camera->targetTexture = texture;
    }

    // Builds a cube of the given colour, with its bounds set by hand. Each cube gets its own
    // material, so colouring one leaves the others alone.
    Platform::Render::MeshRenderer* Cube(const std::string& name, Vector3 position, Color colour, int layer = 0) {
        auto* go = Platform::Core::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->SetLayer(layer);
        auto* renderer = go->AddComponent<Platform::Render::MeshRenderer>();
        renderer->localBounds = Platform::Render::Bounds({0, 0, 0}, {1, 1, 1});
        auto material = std::make_shared<Platform::Render::Material>("Orvik/Character");
        material->SetColor("_Color", colour);
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    // Allows 0.01 a channel, since eight bits store steps of 1/255, about 0.004. Alpha is not
    // compared.
    static void ExpectColour(const Color& actual, const Color& expected, const std::string& where) {
        EXPECT_NEAR(actual.r, expected.r, 0.01f) << where;
        EXPECT_NEAR(actual.g, expected.g, 0.01f) << where;
        EXPECT_NEAR(actual.b, expected.b, 0.01f) << where;
    }

    void ExpectOnlyClear() {
        // Samples the centre, two opposite corners and one point between, enough to catch a cube
        // drawn where none should be.
        for (auto [x, y] : {std::pair{32, 32}, {0, 0}, {63, 63}, {10, 50}}) ExpectColour(texture->GetPixel(x, y), kClear, "pixel");
    }

    static constexpr Color kClear{0.0f, 0.0f, 1.0f, 1.0f};
    Camera* camera = nullptr;
    std::shared_ptr<RenderTexture> texture;
};

TEST_F(CameraTargetRendererTest, ACubeInFrontFillsTheCentreAndLeavesTheCornersClear) {
    Cube("Red", {0, 0, 5}, Color::red());
    RunFrames(1);
    ExpectColour(texture->GetPixel(32, 32), Color::red(), "centre");
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}}) ExpectColour(texture->GetPixel(x, y), kClear, "corner");
}

TEST_F(CameraTargetRendererTest, WhatTheCameraMustNotSeeLeavesOnlyTheClearColour) {
    struct Case {
        const char* name;
        Vector3 position;
        int layer;
        int cullingMask;
    };
    // Each case breaks one condition. A mask of -1 has every layer bit set, while ~(1 << 3) clears
    // only bit 3, the layer of that cube. At x = 40 and z = 5 the cube lies about 83 degrees off
    // the camera's axis.
    for (const auto& c : {Case{"behind the camera", {0, 0, -5}, 0, -1}, Case{"outside the culling mask", {0, 0, 5}, 3, ~(1 << 3)},
                          Case{"beyond the far plane", {0, 0, 1500}, 0, -1}, Case{"off to the side", {40, 0, 5}, 0, -1}}) {
        SCOPED_TRACE(c.name);
        auto* cube = Cube(c.name, c.position, Color::red(), c.layer);
        camera->cullingMask = c.cullingMask;
        RunFrames(1);
        ExpectOnlyClear();
        // The cube is removed and a frame run before the next case, so that no case sees the cube
        // of another.
        Platform::Core::Object::Destroy(cube->gameObject());
        RunFrames(1);
    }
}

TEST_F(CameraTargetRendererTest, OfTwoCubesTheNearerWinsWhicheverCameFirst) {
    Cube("Near", {0, 0, 3}, Color::green());
    Cube("Far", {0, 0, 6}, Color::red());
    RunFrames(1);
    ExpectColour(texture->GetPixel(32, 32), Color::green(), "near first");
    // Recreating the near cube puts it after the far one in creation order. Green must win both
    // times, so depth decides and not the order of drawing.
    Platform::Core::Object::Destroy(Platform::Core::GameObject::Find("Near"));
    Cube("Near again", {0, 0, 3}, Color::green());
    RunFrames(2);
    ExpectColour(texture->GetPixel(32, 32), Color::green(), "near last");
}

TEST_F(CameraTargetRendererTest, AReleasedTextureStaysUntouched) {
    Cube("Red", {0, 0, 5}, Color::red());
    RunFrames(1);
    texture->Release();
    // Read after Release, so that only the frames that follow could change it.
    const auto version = texture->contentVersion();
    RunFrames(2);
    EXPECT_TRUE(texture->GetRawTextureData().empty());
    EXPECT_EQ(texture->contentVersion(), version);
}

TEST_F(CameraTargetRendererTest, ColoursReadBackAsDrawnOnlyInTheUnsignedFormat) {
    Cube("Red", {0, 0, 5}, Color::red());
    texture = std::make_shared<RenderTexture>(64, 64, 8, GraphicsFormat::R8G8B8A8_SNorm);
    // The camera has to be given the new texture; replacing the fixture's pointer alone would
    // leave it drawing into the old one.
    camera->targetTexture = texture;
    RunFrames(1);
    // A signed eight-bit channel holds 1.0 as 127, and 127 / 255 is about 0.5, so full red read as
    // unsigned falls below this bound.
    EXPECT_LT(texture->GetPixel(32, 32).r, 0.6f);
}

TEST_F(CameraTargetRendererTest, OnlyTheDepthsTheFormatKnowsAreAccepted) {
    for (int depth : {0, 8, 16, 24}) EXPECT_NO_THROW(RenderTexture(4, 4, depth, GraphicsFormat::R8G8B8A8_UNorm)) << depth;
    // Sizes outside the four known ones are refused by the constructor, the negative one included.
    for (int depth : {-8, 4, 32}) EXPECT_THROW(RenderTexture(4, 4, depth, GraphicsFormat::R8G8B8A8_UNorm), std::invalid_argument) << depth;
}

}  // namespace
}  // namespace Platform::UI
