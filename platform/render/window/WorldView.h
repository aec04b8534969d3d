#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/window/IWorldViewSource.h"
#include "platform/render/window/ScreenViewport.h"
#include "platform/render/window/WorldViewShape.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Platform::Render {

// The stage seen from above under the canvases: the shapes of its sources (world x to the right,
// world z up), centred on a source's focus (the local character) at a fixed zoom, or fitted into the
// Screen when no source gives one. Nothing is drawn unless a source says a stage is up. The view
// moves in whole window pixels, so that the sources' static shapes (the ground: most of what a
// software renderer fills) are drawn once into a picture a margin larger than the Screen and copied
// from it each frame; it is drawn again when the view zooms, moves past the margin, the window's
// size or the background changes, or a source's static version moves.
class WorldView {
public:
    // Pixels of the Screen a marker's diamond spans, and the share of the Screen kept as a margin.
    static constexpr float MarkerSize = 14.0f;
    static constexpr float Margin = 0.05f;
    // Shapes taken per frame from all sources together (a bound on what a broken source can cost).
    static constexpr std::size_t MaxShapes = 200'000;

    explicit WorldView(SDL_Renderer* renderer);
    ~WorldView();
    WorldView(const WorldView&) = delete;
    WorldView& operator=(const WorldView&) = delete;

    void AddSource(std::shared_ptr<IWorldViewSource> source);
    void RemoveSource(const IWorldViewSource* source);

    // `background` is what lies under the view (the picture of the static shapes is cleared to it).
    void Draw(const ScreenViewport& viewport, const Platform::Math::Color& background = Platform::Math::Color::black());
    // Shapes drawn by the last Draw (0 when the view was not drawn; shapes off the Screen are not
    // drawn; static ones count as drawn into the picture, which reaches a margin past the Screen).
    int drawnShapes() const { return drawnShapes_; }
    // Times the static shapes' picture was drawn (a copy of it costs far less).
    int staticRedraws() const { return staticRedraws_; }
    // Forgets the picture (the renderer lost its targets' contents).
    void Invalidate() { cacheValid_ = false; }

private:
    struct Bounds {
        float left, top, right, bottom;
    };
    void CollectStatic();
    void Project(const ScreenViewport& viewport);
    // Appends the shapes' triangles, drawn with the world-to-target offset (ox, oy), leaving out what
    // lies wholly outside `bounds`; returns how many were appended.
    int Append(const std::vector<WorldViewShape>& shapes, float ox, float oy, const Bounds& bounds, float scale);
    // Draws and clears what Append gathered.
    void Submit();
    // The static shapes: a copy from the picture, drawn again first when it does not hold the view.
    int DrawStatic(const ScreenViewport& viewport, const Platform::Math::Color& background, int x0, int y0, int x1, int y1);
    void AddTriangle(Platform::Math::Vector2 a, Platform::Math::Vector2 b, Platform::Math::Vector2 c, const Platform::Math::Color& color);
    void AddLine(Platform::Math::Vector2 a, Platform::Math::Vector2 b, float width, const Platform::Math::Color& color);
    void AddDisc(Platform::Math::Vector2 centre, float radius, const Platform::Math::Color& color);
    void AddRing(Platform::Math::Vector2 centre, float radius, float width, const Platform::Math::Color& color);
    void AddSector(Platform::Math::Vector2 centre, float radius, float share, const Platform::Math::Color& color);
    Platform::Math::Vector2 ToTarget(Platform::Math::Vector2 p, float ox, float oy) const {
        return {p.x * perMetre_ + ox, oy - p.y * perMetre_};
    }

    SDL_Renderer* renderer_;
    std::vector<std::shared_ptr<IWorldViewSource>> sources_;
    std::vector<WorldViewShape> shapes_;
    std::vector<WorldViewShape> staticShapes_;
    std::vector<std::pair<const IWorldViewSource*, std::uint64_t>> staticKey_, staticSeen_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawnShapes_ = 0;
    std::size_t opaqueIndices_ = 0;  // the leading indices of opaque fills
    // The projection of the current Draw: window = (x * perMetre + offsetX, offsetY - z * perMetre),
    // the offsets whole pixels.
    float perMetre_ = 1.0f;
    float offsetX_ = 0.0f, offsetY_ = 0.0f;
    // The static shapes' picture and the projection it was drawn with.
    SDL_Texture* cache_ = nullptr;
    bool cacheValid_ = false;
    bool cacheFailed_ = false;  // the renderer cannot draw into a texture: static shapes go straight
    int cacheWidth_ = 0, cacheHeight_ = 0;
    float cachePerMetre_ = 0.0f, cacheScale_ = 0.0f, cacheOffsetX_ = 0.0f, cacheOffsetY_ = 0.0f;
    Platform::Math::Color cacheBackground_;
    int cacheDrawn_ = 0;
    int staticRedraws_ = 0;
};

}  // namespace Platform::Render
