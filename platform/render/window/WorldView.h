#pragma once
#include <memory>
#include <vector>

#include "platform/render/window/IWorldViewSource.h"
#include "platform/render/window/ScreenViewport.h"
#include "platform/render/window/WorldViewShape.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace Platform::Render {

// The stage seen from above under the canvases: the shapes of its sources (world x to the right,
// world z up), centred on a source's focus (the local character) at a fixed zoom, or fitted into the
// Screen when no source gives one. Nothing is drawn unless a source says a stage is up.
class WorldView {
public:
    // Pixels of the Screen a marker's diamond spans, and the share of the Screen kept as a margin.
    static constexpr float MarkerSize = 14.0f;
    static constexpr float Margin = 0.05f;
    // Shapes taken per frame from all sources together (a bound on what a broken source can cost).
    static constexpr std::size_t MaxShapes = 200'000;

    explicit WorldView(SDL_Renderer* renderer);

    void AddSource(std::shared_ptr<IWorldViewSource> source);
    void RemoveSource(const IWorldViewSource* source);

    void Draw(const ScreenViewport& viewport);
    // Shapes drawn by the last Draw (0 when the view was not drawn; shapes off the Screen are not drawn).
    int drawnShapes() const { return drawnShapes_; }

private:
    void Project(const ScreenViewport& viewport);
    void AddTriangle(Platform::Math::Vector2 a, Platform::Math::Vector2 b, Platform::Math::Vector2 c, const Platform::Math::Color& color);
    void AddLine(Platform::Math::Vector2 a, Platform::Math::Vector2 b, float width, const Platform::Math::Color& color);
    void AddDisc(Platform::Math::Vector2 centre, float radius, const Platform::Math::Color& color);
    void AddRing(Platform::Math::Vector2 centre, float radius, float width, const Platform::Math::Color& color);
    void AddSector(Platform::Math::Vector2 centre, float radius, float share, const Platform::Math::Color& color);
    Platform::Math::Vector2 ToWindow(Platform::Math::Vector2 p) const {
        return {windowCentreX_ + (p.x - centreX_) * perMetre_, windowCentreY_ - (p.y - centreY_) * perMetre_};
    }

    SDL_Renderer* renderer_;
    std::vector<std::shared_ptr<IWorldViewSource>> sources_;
    std::vector<WorldViewShape> shapes_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawnShapes_ = 0;
    std::size_t opaqueIndices_ = 0;  // the leading indices of opaque fills
    // The projection of the current Draw.
    float perMetre_ = 1.0f;
    float centreX_ = 0.0f, centreY_ = 0.0f;
    float windowCentreX_ = 0.0f, windowCentreY_ = 0.0f;
};

}  // namespace Platform::Render
