/*
 * Draws the same scenes twice, once with the canvas renderer writing into the surface itself and
 * once through SDL, and compares the two pixel by pixel. SDL's picture is the reference, so no
 * expected colours are written down. A case lists fills and sprites; Build turns it into a canvas
 * with a coloured background and a group that can be faded. The cases cross edges, overlap, scale,
 * tint and fade, and run on several pixel formats.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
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

// The engine's 2400 x 1080 Screen at a tenth of its size: 10 Screen units a pixel.
constexpr int kDirectWidth = 240;
constexpr int kDirectHeight = 108;
// The most a channel may differ between the two ways of drawing, as their blending can round
// differently.
constexpr int kDirectTolerance = 2;

// A graphic of a scene: a plain fill, or a sprite of the test texture (its rectangle in texels).
struct DirectItem {
    Vector2 centre;  // from the Screen's centre
    Vector2 size;
    Color color;
    // A width of 0 means a plain fill; Add makes a sprite only for a width above 0.
    Platform::Math::Rect sprite{0, 0, 0, 0};
};

struct DirectCase {
    const char* name;
    std::vector<DirectItem> items;
    // The alpha of the group around the items; the background lies outside it and does not fade.
    float groupAlpha = 1.0f;
};

// 64 x 64 texels of every colour and alpha step, opaque and clear ones among them.
std::shared_ptr<Texture2D> DirectTexture() {
    auto texture = std::make_shared<Texture2D>(64, 64, TextureFormat::RGBA32, false);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The order matters: columns divisible by 4 become opaque, then rows divisible by 9
            // become clear, even in those columns. Texel (4, 1) gets 255 and texel (4, 9) gets 0,
            // while (1, 1) keeps 37 + 11 = 48.
            int alpha = (x * 37 + y * 11) % 256;
            if (x % 4 == 0) alpha = 255;
            if (y % 9 == 0) alpha = 0;
            // The first two stay within a byte for 0 to 63: red ends at 252 and green at 3. The
            // product for blue does not, so it is cut to its low byte.
            pixels.insert(pixels.end(), {std::uint8_t(x * 4), std::uint8_t(255 - y * 4), std::uint8_t((x * y) & 255), std::uint8_t(alpha)});
        }
    texture->LoadRawTextureData(pixels);
    return texture;
}

class DirectPixelsTest : public Orvik::Testing::EngineFixture {
protected:
    // Returns the canvas object, which holds the whole scene, so destroying it removes everything
    // built here.
    GameObject* Build(const DirectCase& c) {
        auto* canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Canvas>();
        // Under everything, so blending shows against a colour rather than black.
        Add(canvasObject, {{0, 0}, {2400, 1080}, Color(0.3f, 0.5f, 0.7f, 1.0f)});
        // Created after the background, so the group's items are drawn over it.
        auto* group = GameObject::Create("Group", canvasObject->transform());
        group->AddComponent<RectTransform>();
        group->AddComponent<CanvasGroup>()->SetAlpha(c.groupAlpha);
        for (const auto& item : c.items) Add(group, item);
        return canvasObject;
    }
    void Add(GameObject* parent, const DirectItem& item) {
        auto* go = GameObject::Create("Item", parent->transform());
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetSizeDelta(item.size);
        rect->SetAnchoredPosition(item.centre);
        auto* image = go->AddComponent<Image>();
        image->color = item.color;
        if (item.sprite.width > 0) image->SetSprite(Sprite::Create(texture, item.sprite, {0.5f, 0.5f}));
    }

    // Made once for the test and shared by its sprites.
    std::shared_ptr<Texture2D> texture = DirectTexture();
};

// Every pixel of `actual` within the tolerance of `expected`; reports the first that is not.
void ExpectDirectSame(const Orvik::Testing::CanvasSurface& actual, const Orvik::Testing::CanvasSurface& expected,
                      const std::string& what) {
    // Loops over the size of `actual`, so `expected` must be at least as large; alpha is compared
    // as well.
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            SDL_Color a = actual.Pixel(x, y), e = expected.Pixel(x, y);
            if (std::abs(a.r - e.r) > kDirectTolerance || std::abs(a.g - e.g) > kDirectTolerance ||
                std::abs(a.b - e.b) > kDirectTolerance || std::abs(a.a - e.a) > kDirectTolerance) {
                ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") is " << int(a.r) << "," << int(a.g) << ","
                              << int(a.b) << "," << int(a.a) << ", SDL draws " << int(e.r) << "," << int(e.g) << ","
                              << int(e.b) << "," << int(e.a);
                // One differing pixel is enough to fail; going on could print thousands of lines
                // for one wrong scene.
                return;
            }
        }
}

// Pixels away from the background colour.
int DirectCovered(const Orvik::Testing::CanvasSurface& surface) {
    int covered = 0;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) {
            SDL_Color p = surface.Pixel(x, y);
            // 77, 128 and 179 are the background's 0.3, 0.5 and 0.7 of 255, rounded; one channel
            // more than 3 away counts the pixel as covered.
            if (std::abs(p.r - 77) > 3 || std::abs(p.g - 128) > 3 || std::abs(p.b - 179) > 3) ++covered;
        }
    return covered;
}

TEST_F(DirectPixelsTest, WrittenPixelsMatchSdlsOwnDrawing) {
    // Positions are in Screen units, ten to a pixel. The first fill reaches from -1350 to -950 and
    // the Screen begins at -1200, so 15 pixel columns are cut off. The unscaled sprite is 160
    // units wide, 16 pixels for 16 texels, while the enlarged one spreads 5 texels over 60 pixels.
    const DirectCase cases[] = {
        {"opaque fills crossing every edge",
         {{{-1150, 0}, {400, 300}, Color(1, 0, 0, 1)},
          {{0, 500}, {300, 300}, Color(0, 1, 0, 1)},
          {{1150, -500}, {500, 400}, Color(0.2f, 0.4f, 1, 1)},
          {{-1200, 540}, {90, 90}, Color(1, 1, 0, 1)}}},
        {"translucent fills over each other",
         {{{-200, 0}, {900, 700}, Color(1, 0, 0, 0.3f)},
          {{0, 100}, {900, 700}, Color(0, 1, 0.5f, 0.55f)},
          {{200, -100}, {900, 700}, Color(0.9f, 0.8f, 0.1f, 0.8f)},
          {{1100, 500}, {600, 400}, Color(1, 1, 1, 0.5f)}}},
        {"fills under a faded group", {{{0, 0}, {1200, 600}, Color(1, 0.2f, 0.6f, 1)}}, 0.45f},
        {"tinted translucent sprite scaled up", {{{0, 0}, {600, 500}, Color(1, 0.5f, 0.25f, 0.7f), {8, 8, 5, 4}}}},
        {"sprite scaled down", {{{-300, 0}, {300, 200}, Color(1, 1, 1, 1), {0, 0, 64, 64}}}},
        {"unscaled sprite", {{{310, 210}, {160, 160}, Color(1, 1, 1, 1), {16, 16, 16, 16}}}},
        {"sprites crossing the edges, scaled and tinted",
         {{{-1100, 450}, {700, 500}, Color(0.5f, 1, 1, 0.9f), {0, 0, 8, 8}},
          {{1150, -480}, {430, 370}, Color(1, 1, 1, 0.6f), {20, 30, 40, 30}},
          {{0, -560}, {300, 170}, Color(1, 1, 1, 1), {3, 5, 7, 33}}}},
        {"sprites under a faded group", {{{0, 0}, {2000, 900}, Color(0.8f, 0.9f, 1, 1), {0, 0, 64, 64}}}, 0.6f},
    };
    // Different channel orders, with and without alpha; where a format has no alpha, both surfaces
    // read back as 255.
    const Uint32 formats[] = {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_BGR888};
    for (const auto& c : cases) {
        GameObject* scene = Build(c);
        for (Uint32 format : formats) {
            std::string what = std::string(c.name) + " on " + SDL_GetPixelFormatName(format);
            Orvik::Testing::CanvasSurface direct(kDirectWidth, kDirectHeight, true, format);
            Orvik::Testing::CanvasSurface sdl(kDirectWidth, kDirectHeight, false, format);
            direct.Draw(2400, 1080);
            sdl.Draw(2400, 1080);
            // Without these two checks the comparison could pass because both surfaces were drawn
            // the same way.
            EXPECT_TRUE(direct.canvases().drewDirectly()) << what;
            EXPECT_FALSE(sdl.canvases().drewDirectly()) << what;
            ExpectDirectSame(direct, sdl, what);
            // Two surfaces that show nothing but the background would match as well, so something
            // must have been drawn.
            EXPECT_GT(DirectCovered(sdl), 0) << what << ": the scene draws over the background";
        }
        GameObject::DestroyImmediate(scene);
    }
}

TEST_F(DirectPixelsTest, SurfacesWithoutByteChannelsAreLeftToSdl) {
    Build({"one fill", {{{0, 0}, {600, 400}, Color(1, 0, 0, 0.5f)}}});
    // Ten bits a channel in one, and 5, 6 and 5 bits in the other. The surface asks for direct
    // writing, and the renderer must decline. Pixels are not read back, as Pixel steps four bytes
    // at a time and RGB565 has two a pixel.
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB2101010, SDL_PIXELFORMAT_RGB565}) {
        Orvik::Testing::CanvasSurface other(kDirectWidth, kDirectHeight, true, format);
        other.Draw(2400, 1080);
        EXPECT_FALSE(other.canvases().drewDirectly()) << SDL_GetPixelFormatName(format);
    }
}

}  // namespace
