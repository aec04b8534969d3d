/*
 * Draws small UI scenes with the canvas renderer into an off-screen software surface and reads
 * pixels back to see what ended up on top, in what colour and from which texture. Each test builds
 * its objects under a root canvas, then draws; since a draw clears the surface first, a scene can
 * be changed and drawn again within one test. The texture tests also look at the renderer's
 * texture cache, whose upload count and size show when a texture is sent and when it is let go.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture2D.h"
#include "tests/platform/window/CanvasSurface.h"
#include "tests/testing/EngineFixture.h"

using namespace Platform::UI;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;

namespace {

// The engine's 2400 x 1080 Screen drawn at a tenth of its size.
constexpr int kCanvasSurfaceWidth = 240;
constexpr int kCanvasSurfaceHeight = 108;

class CanvasRendererTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        surface = std::make_unique<Orvik::Testing::CanvasSurface>(kCanvasSurfaceWidth, kCanvasSurfaceHeight);
    }
    // The surface owns the canvas renderer, so it goes first, while the engine and its objects
    // still exist.
    void TearDown() override {
        surface.reset();
        EngineFixture::TearDown();
    }

    static GameObject* Node(const std::string& name, GameObject* parent) {
        auto* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        go->AddComponent<RectTransform>();
        return go;
    }
    // Covers its parent's rectangle.
    static GameObject* Stretched(const std::string& name, GameObject* parent) {
        auto* go = Node(name, parent);
        auto* rect = go->GetComponent<RectTransform>();
        // With the anchors on the parent's corners, a size delta of zero means exactly the
        // parent's size.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        return go;
    }
    static Canvas* RootCanvas(const std::string& name, int order) {
        auto* canvas = Node(name, nullptr)->AddComponent<Canvas>();
        canvas->SetSortingOrder(order);
        return canvas;
    }
    static Image* Fill(const std::string& name, GameObject* parent, Color color) {
        auto* image = Stretched(name, parent)->AddComponent<Image>();
        image->color = color;
        return image;
    }

    // Draws a new frame on every call, so it shows changes made since the last one; pixel (120,
    // 54) is read.
    SDL_Color Centre() {
        surface->Draw(2400, 1080);
        return surface->Pixel(kCanvasSurfaceWidth / 2, kCanvasSurfaceHeight / 2);
    }

    std::unique_ptr<Orvik::Testing::CanvasSurface> surface;
};

// Blending and rounding may move a channel by a step or two, so each may be off by 2. Alpha is not
// compared.
void ExpectCanvasPixel(SDL_Color actual, int r, int g, int b, const std::string& what) {
    EXPECT_NEAR(actual.r, r, 2) << what;
    EXPECT_NEAR(actual.g, g, 2) << what;
    EXPECT_NEAR(actual.b, b, 2) << what;
}

TEST_F(CanvasRendererTest, CanvasesDrawInSortingOrderAndGraphicsInHierarchyOrder) {
    auto* low = RootCanvas("Low", 1);
    auto* high = RootCanvas("High", 5);
    Fill("Red", high->gameObject(), Color::red());
    Fill("Blue", low->gameObject(), Color::blue());
    ExpectCanvasPixel(Centre(), 255, 0, 0, "the higher sorting order on top");

    // Order 0 puts it below the other canvas, which has 1, though it was created later.
    high->SetSortingOrder(0);
    ExpectCanvasPixel(Centre(), 0, 0, 255, "orders swapped");

    // A nested canvas that sorts on its own leaves its parent's batch.
    auto* nested = Stretched("Nested", low->gameObject())->AddComponent<Canvas>();
    Fill("Green", nested->gameObject(), Color::green());
    ExpectCanvasPixel(Centre(), 0, 255, 0, "nested canvas in its parent's batch, drawn after the blue");
    // The override comes with an order of -1, below the roots' 0 and 1, so the blue covers the
    // green again.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(-1);
    ExpectCanvasPixel(Centre(), 0, 0, 255, "nested canvas sorted under both roots");

    // Within a canvas, later siblings draw over earlier ones; an inactive one draws nothing.
    auto* white = Fill("White", low->gameObject(), Color::white());
    ExpectCanvasPixel(Centre(), 255, 255, 255, "last sibling on top");
    white->transform()->SetAsFirstSibling();
    ExpectCanvasPixel(Centre(), 0, 0, 255, "moved under the blue");
    // The nested canvas and the white fill are children of this one and vanish with it, which
    // leaves the red of the other root.
    low->gameObject()->SetActive(false);
    ExpectCanvasPixel(Centre(), 255, 0, 0, "inactive canvas");
}

// One row of the group test: the red expected is 255 times the alphas that count times the tint's
// red. Two halves give 255 * 0.25 = 63.75, so 64; when the inner group ignores its parents, one
// half is left and gives 128.
struct CanvasGroupCase {
    const char* name;
    float outer;
    float inner;
    bool innerIgnoresParents;
    Color tint;
    int expectedRed;
};

TEST_F(CanvasRendererTest, CanvasGroupsMultiplyDownUntilOneIgnoresItsParents) {
    const CanvasGroupCase cases[] = {
        {"no groups", 1.0f, 1.0f, false, Color::white(), 255},
        {"both halve", 0.5f, 0.5f, false, Color::white(), 64},
        {"inner ignores the outer", 0.5f, 0.5f, true, Color::white(), 128},
        {"outer hides all", 0.0f, 1.0f, false, Color::white(), 0},
        {"tint times colour", 1.0f, 1.0f, false, Color(0.5f, 1.0f, 1.0f, 1.0f), 128},
    };
    for (const auto& c : cases) {
        auto* canvas = RootCanvas("Root", 0);
        auto* outer = Stretched("Outer", canvas->gameObject());
        outer->AddComponent<CanvasGroup>()->SetAlpha(c.outer);
        auto* inner = Stretched("Inner", outer);
        auto* group = inner->AddComponent<CanvasGroup>();
        group->SetAlpha(c.inner);
        group->ignoreParentGroups = c.innerIgnoresParents;
        auto* image = Fill("Red", inner, Color::red());
        // The image's own colour stays red; the tint is multiplied with it, so a red of 0.5 halves
        // the result.
        image->CrossFadeColor(c.tint);
        ExpectCanvasPixel(Centre(), c.expectedRed, 0, 0, c.name);
        // Removed at once, so that this case's canvas is not still drawn in the next one.
        GameObject::DestroyImmediate(canvas->gameObject());
    }
}

// A 4 x 2 texture: the left half red, the right half green; rows from the bottom up.
std::shared_ptr<Texture2D> CanvasHalvesTexture() {
    // Four bytes a texel in RGBA order, so the 4 x 2 texels need 32 bytes.
    auto texture = std::make_shared<Texture2D>(4, 2, TextureFormat::RGBA32, false);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) pixels.insert(pixels.end(), {std::uint8_t(x < 2 ? 255 : 0), std::uint8_t(x < 2 ? 0 : 255), 0, 255});
    texture->LoadRawTextureData(pixels);
    return texture;
}

TEST_F(CanvasRendererTest, ImagesShowTheirSpritesRectangleUploadedOnceAndDroppedWithTheTexture) {
    auto* canvas = RootCanvas("Root", 0);
    auto* image = Fill("Sprite", canvas->gameObject(), Color::white());
    auto texture = CanvasHalvesTexture();
    // The rectangle is in texels: x from 2 to 4 is the green half, and x from 0 to 2 the red one.
    image->SetSprite(Sprite::Create(texture, Platform::Math::Rect(2, 0, 2, 2), {0.5f, 0.5f}));
    ExpectCanvasPixel(Centre(), 0, 255, 0, "the right half of the texture");
    surface->Draw(2400, 1080);
    // A pixel near the corner is green too, so the sprite's rectangle is stretched over the image
    // and the red half does not show at the left.
    ExpectCanvasPixel(surface->Pixel(5, 5), 0, 255, 0, "the whole image shows the sprite's rectangle");
    EXPECT_EQ(surface->canvases().textures().uploads(), 1) << "drawn twice, uploaded once";

    image->SetSprite(Sprite::Create(texture, Platform::Math::Rect(0, 0, 2, 2), {0.5f, 0.5f}));
    ExpectCanvasPixel(Centre(), 255, 0, 0, "another rectangle of the same texture");
    EXPECT_EQ(surface->canvases().textures().uploads(), 1);

    // The sprite was made from the texture and may keep it alive, so the image lets go of the
    // sprite before the last reference here is dropped.
    image->SetSprite(nullptr);
    texture.reset();
    // Called for its draw alone: the cache is looked at after a frame has passed without the
    // texture.
    Centre();
    EXPECT_EQ(surface->canvases().textures().size(), 0) << "the texture was released";
}

TEST_F(CanvasRendererTest, RawImagesShowTheirWholeTextureUntilItIsDestroyed) {
    auto* canvas = RootCanvas("Root", 0);
    auto* raw = Stretched("Raw", canvas->gameObject())->AddComponent<RawImage>();
    raw->texture = CanvasHalvesTexture();
    surface->Draw(2400, 1080);
    ExpectCanvasPixel(surface->Pixel(10, 50), 255, 0, 0, "left");
    ExpectCanvasPixel(surface->Pixel(230, 50), 0, 255, 0, "right");
    // The image still points at the texture, so this is the case of a texture destroyed while in
    // use, not of one that was released.
    raw->texture->Destroy();
    surface->Draw(2400, 1080);
    EXPECT_EQ(surface->canvases().textures().size(), 0);
    ExpectCanvasPixel(surface->Pixel(10, 50), 255, 255, 255, "a destroyed texture leaves the plain colour");
}

}  // namespace
