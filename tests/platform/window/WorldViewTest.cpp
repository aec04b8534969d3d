/*
 * Draws WorldView through SDL renderers and reads the pixels back. Fake sources give it shapes in
 * two ways: through Collect on every draw, or through CollectStatic under a version number, which
 * the view keeps as a picture. One test checks when the sources are drawn and where their shapes
 * land. The other runs two views side by side, one with the ground static and one with it given
 * each frame, and compares their pixels while counting how often the picture is drawn again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/render/window/ScreenViewport.h"
#include "platform/render/window/WorldView.h"
#include "tests/platform/window/CanvasSurface.h"

using Platform::Math::Color;
using Platform::Render::WorldViewShape;

namespace {

// Collect adds its shapes whether or not the stage is up and reports the stage through its result
// alone, so holding the shapes back is left to the view.
class WorldViewFakeSource : public Platform::Render::IWorldViewSource {
public:
    bool stageUp = false;
    std::vector<WorldViewShape> shown;
    // Given as static shapes while `version` is not 0.
    std::vector<WorldViewShape> still;
    // Nothing here ties the number to `still`: a test that changes the static shapes has to change
    // the version itself, or the view has no sign of it.
    std::uint64_t version = 0;
    bool Collect(std::vector<WorldViewShape>& shapes) override {
        shapes.insert(shapes.end(), shown.begin(), shown.end());
        return stageUp;
    }
    std::uint64_t staticVersion() const override { return version; }
    void CollectStatic(std::vector<WorldViewShape>& shapes) override { shapes.insert(shapes.end(), still.begin(), still.end()); }
};

// The point's second coordinate is world z. The radius of 1 counts in the fit, so a disc at x = 10
// stretches the span to 11.
WorldViewShape WorldViewDisc(float x, float z, Color color) {
    WorldViewShape s;
    s.kind = WorldViewShape::Kind::Circle;
    s.a = {x, z};
    s.radius = 1.0f;
    s.color = color;
    return s;
}

TEST(WorldViewTest, DrawsItsSourcesFromAboveFittedIntoTheScreenOnlyWhileAStageIsUp) {
    Orvik::Testing::CanvasSurface surface(240, 108);
    Platform::Render::WorldView view(surface.renderer());
    auto colliders = std::make_shared<WorldViewFakeSource>();
    colliders->shown = {WorldViewDisc(10, 0, Color::red()), WorldViewDisc(-10, 0, Color::blue())};
    auto stage = std::make_shared<WorldViewFakeSource>();
    stage->shown = {WorldViewDisc(0, 5, Color::green())};
    view.AddSource(colliders);
    auto viewport = Platform::Render::ScreenViewport::Fit(2400, 1080, 240, 108);

    surface.Clear();
    view.Draw(viewport);
    EXPECT_EQ(view.drawnShapes(), 0) << "colliders alone are no stage";

    view.AddSource(stage);
    stage->stageUp = true;
    // One source with a stage is enough to bring the others' shapes in as well: the stage's single
    // disc and the colliders' two make the 3 expected.
    view.Draw(viewport);
    // SDL may hold draw calls back in a batch, so they are pushed out before pixels are read.
    SDL_RenderFlush(surface.renderer());
    EXPECT_EQ(view.drawnShapes(), 3);
    // The shapes span x -11..11 and z -1..6: 9.8 pixels a metre about (0, 2.5) at the surface's middle.
    auto red = surface.Pixel(218, 78), blue = surface.Pixel(22, 78), green = surface.Pixel(120, 30);
    // Red at x = 10 lies at 120 + 10 * 9.8 = 218, and z = 0 is 2.5 m below the middle, at 54 +
    // 24.5, about 78. Green at z = 5 lies as far above it, at about 30.
    EXPECT_EQ(red.r, 255) << "world x runs to the right";
    EXPECT_EQ(blue.b, 255);
    EXPECT_EQ(green.g, 255) << "world z runs up";
    EXPECT_EQ(surface.Pixel(120, 78).r + surface.Pixel(120, 78).g + surface.Pixel(120, 78).b, 0) << "nothing between them";

    // The colliders' source stays in the view, so the count of 0 shows that the stage is asked for
    // anew on each draw and not remembered.
    view.RemoveSource(stage.get());
    surface.Clear();
    view.Draw(viewport);
    EXPECT_EQ(view.drawnShapes(), 0);
}

// A checkered ground of opaque triangles with translucent walls, the stage's static part.
std::vector<WorldViewShape> WorldViewGround() {
    std::vector<WorldViewShape> ground;
    // 20 x 20 cells of 1.5 m cover -15..15 on both axes, 800 triangles in all.
    for (int x = -10; x < 10; ++x)
        for (int z = -10; z < 10; ++z) {
            // An odd negative sum leaves -1, which also counts as true, so the pattern runs on
            // unbroken through zero.
            Color c = (x + z) % 2 ? Color(0.1f, 0.2f, 0.3f, 1.0f) : Color(0.3f, 0.25f, 0.1f, 1.0f);
            WorldViewShape s;
            s.kind = WorldViewShape::Kind::Fill;
            s.a = {1.5f * static_cast<float>(x), 1.5f * static_cast<float>(z)};
            s.b = s.a + Platform::Math::Vector2{1.5f, 0};
            s.c = s.a + Platform::Math::Vector2{1.5f, 1.5f};
            s.color = c;
            ground.push_back(s);
            // The old c becomes b before c is overwritten. Both triangles then share the diagonal
            // from a, and together they fill the cell.
            s.b = s.c;
            s.c = s.a + Platform::Math::Vector2{0, 1.5f};
            ground.push_back(s);
        }
    WorldViewShape wall;
    wall.kind = WorldViewShape::Kind::Outline;
    wall.a = {-4, -3};
    wall.b = {5, -3};
    wall.c = {5, -2.5f};
    wall.color = Color(0.7f, 0.7f, 0.8f, 0.6f);
    // Added last, so that the pop_back in the test below takes away this wall and leaves the
    // ground whole.
    ground.push_back(wall);
    return ground;
}

// The ground through the view's picture must look as it does drawn straight each frame: the same
// view, once with the ground static and once with it given every frame, compared pixel by pixel while
// the focus moves by fractions of a pixel, whole pixels and past the picture's margin, and zooms.
TEST(WorldViewTest, TheGroundsPictureLooksAsTheGroundDrawnStraightAndIsDrawnAgainOnlyWhenTheViewLeavesIt) {
    Orvik::Testing::CanvasSurface cachedSurface(240, 108), straightSurface(240, 108);
    Platform::Render::WorldView cached(cachedSurface.renderer()), straight(straightSurface.renderer());
    auto stage = std::make_shared<WorldViewFakeSource>(), plain = std::make_shared<WorldViewFakeSource>();
    stage->stageUp = plain->stageUp = true;
    stage->still = WorldViewGround();
    stage->version = 1;
    plain->shown = WorldViewGround();
    cached.AddSource(stage);
    straight.AddSource(plain);
    const Color background(0.2f, 0.0f, 0.4f, 1.0f);
    auto viewport = Platform::Render::ScreenViewport::Fit(2400, 1080, 240, 108);

    struct Step {
        float x, z, halfHeight;
        bool redraws;
        const char* what;
    };
    // At 108 pixels for 2 x 8 m, 6.75 pixels a metre; the margin is 27 pixels (4 m).
    const Step steps[] = {
        {0.0f, 0.0f, 8.0f, true, "the first frame draws the picture"},
        {0.05f, 0.0f, 8.0f, false, "a third of a pixel"},
        {0.3f, 0.1f, 8.0f, false, "two pixels"},
        {-3.0f, 2.0f, 8.0f, false, "within the margin"},
        {5.0f, 0.0f, 8.0f, true, "past the margin"},
        {5.0f, 0.0f, 6.0f, true, "zoomed"},
        {30.0f, 30.0f, 6.0f, true, "off the ground"},
    };
    // Expected count over the whole test, since staticRedraws is never reset: 1 after the first
    // four steps, then 2, 3 and 4, and 7 at the end.
    int redraws = 0;
    for (const auto& step : steps) {
        WorldViewShape focus;
        focus.kind = WorldViewShape::Kind::Focus;
        // The picture was drawn about (0, 0). Moving to (-3, 2) shifts it by 20.25 and 13.5
        // pixels, inside the margin of 27, while x = 5 shifts it by 33.75 and needs a new one.
        focus.a = {step.x, step.z};
        // The radius of a focus is half the visible height in metres, so going from 8 to 6 changes
        // the scale from 6.75 to 9 pixels a metre.
        focus.radius = step.halfHeight;
        // The focus goes in as a shape of the frame, not a static one, so moving it leaves the
        // version at 1 and any redraw comes from the view's own decision.
        stage->shown = {focus};
        plain->shown = WorldViewGround();
        plain->shown.push_back(focus);
        for (auto* surface : {&cachedSurface, &straightSurface}) {
            SDL_SetRenderDrawBlendMode(surface->renderer(), SDL_BLENDMODE_NONE);
            // The same colour as `background` in bytes: 0.2 * 255 = 51 and 0.4 * 255 = 102. With
            // another colour the pixels beside the ground could differ between the picture and the
            // straight drawing.
            SDL_SetRenderDrawColor(surface->renderer(), 51, 0, 102, 255);
            SDL_RenderClear(surface->renderer());
        }
        cached.Draw(viewport, background);
        straight.Draw(viewport, background);
        SDL_RenderFlush(cachedSurface.renderer());
        SDL_RenderFlush(straightSurface.renderer());
        if (step.redraws) ++redraws;
        EXPECT_EQ(cached.staticRedraws(), redraws) << step.what;
        int differing = 0;
        for (int y = 0; y < 108; ++y)
            for (int x = 0; x < 240; ++x) {
                auto a = cachedSurface.Pixel(x, y), b = straightSurface.Pixel(x, y);
                // A pixel counts once a channel is off by more than 2 of 255, which leaves room
                // for rounding in the blending but not for a shifted tile edge.
                if (std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2) ++differing;
            }
        EXPECT_EQ(differing, 0) << step.what;
    }

    // A new version of the static shapes is drawn again, as is another background.
    stage->still.pop_back();
    stage->version = 2;
    cached.Draw(viewport, background);
    EXPECT_EQ(cached.staticRedraws(), ++redraws) << "a new version";
    cached.Draw(viewport, Color::black());
    EXPECT_EQ(cached.staticRedraws(), ++redraws) << "another background";
    cached.Draw(viewport, Color::black());
    EXPECT_EQ(cached.staticRedraws(), redraws) << "nothing changed";
    // Version, background and focus are all as they were, so the redraw that follows can come from
    // this call alone.
    cached.Invalidate();
    cached.Draw(viewport, Color::black());
    EXPECT_EQ(cached.staticRedraws(), ++redraws) << "the renderer lost it";
}

}  // namespace
