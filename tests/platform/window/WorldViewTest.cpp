#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/window/ScreenViewport.h"
#include "platform/render/window/WorldView.h"
#include "tests/platform/window/CanvasSurface.h"

using Platform::Math::Color;
using Platform::Render::WorldViewShape;

namespace {

class WorldViewFakeSource : public Platform::Render::IWorldViewSource {
public:
    bool stageUp = false;
    std::vector<WorldViewShape> shown;
    bool Collect(std::vector<WorldViewShape>& shapes) override {
        shapes.insert(shapes.end(), shown.begin(), shown.end());
        return stageUp;
    }
};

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
    view.Draw(viewport);
    SDL_RenderFlush(surface.renderer());
    EXPECT_EQ(view.drawnShapes(), 3);
    // The shapes span x -11..11 and z -1..6: 9.8 pixels a metre about (0, 2.5) at the surface's middle.
    auto red = surface.Pixel(218, 78), blue = surface.Pixel(22, 78), green = surface.Pixel(120, 30);
    EXPECT_EQ(red.r, 255) << "world x runs to the right";
    EXPECT_EQ(blue.b, 255);
    EXPECT_EQ(green.g, 255) << "world z runs up";
    EXPECT_EQ(surface.Pixel(120, 78).r + surface.Pixel(120, 78).g + surface.Pixel(120, 78).b, 0) << "nothing between them";

    view.RemoveSource(stage.get());
    surface.Clear();
    view.Draw(viewport);
    EXPECT_EQ(view.drawnShapes(), 0);
}

}  // namespace
