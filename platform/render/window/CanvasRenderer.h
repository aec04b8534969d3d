#pragma once
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/render/window/ScreenViewport.h"
#include "platform/render/window/SpriteTextureCache.h"
#include "platform/render/window/SurfaceWriter.h"
#include "platform/ui/VertexHelper.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace Platform::Core {
class Component;
class Transform;
}
namespace Platform::UI {
class Canvas;
class Graphic;
}

namespace Platform::Render {

class TextRenderer;

// Draws the screen-space canvases: every enabled root canvas and every canvas that sorts on its own,
// lowest sorting order first (camera canvases under overlay ones), and within each its graphics in
// hierarchy order. A graphic's mesh is coloured by its tint and the alpha of the canvas groups above
// it; images show their sprite's texture, raw images theirs, texts go through the text renderer.
class CanvasRenderer {
public:
    // Texts through a TextRenderer on the default font library.
    explicit CanvasRenderer(SDL_Renderer* renderer);
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    void Draw(const ScreenViewport& viewport);

    // For a software renderer only: `target` gives, at each Draw, the surface the renderer draws
    // into, and plain rectangles and sprite copies are then written into its pixels directly
    // instead of through SDL's slower loops (texts and other meshes still go through SDL). An empty
    // function, a null surface or a format the writer does not take leaves everything to SDL.
    void SetDirectTarget(std::function<SDL_Surface*()> target);
    // Whether the last Draw wrote pixels directly.
    bool drewDirectly() const { return drewDirectly_; }

    SpriteTextureCache& textures() { return textures_; }
    // Graphics drawn by the last Draw (texts included, empty meshes not).
    int drawnGraphics() const { return drawnGraphics_; }

private:
    struct SortingCanvas {
        const Platform::UI::Canvas* canvas;
        int depth;
        int seen;
        bool overlay;
    };
    void Collect();
    void FindBatches(const Platform::Core::Transform* node, const Platform::UI::Canvas* root, int depth, int& seen);
    void DrawSubtree(const Platform::Core::Transform* node, float alpha, bool isCanvasRoot, const ScreenViewport& viewport);
    // What a component is to the renderer.
    enum class Kind { Other, Graphic, Image, RawImage, Text, Canvas, Group };
    Kind KindOf(const Platform::Core::Component& component);
    void DrawGraphic(const Platform::UI::Graphic& graphic, Kind kind, float alpha, const ScreenViewport& viewport);
    bool DrawAsRect(SDL_Texture* texture, const SpriteTextureCache::Texels* texels, const Platform::Math::Color& tint,
                    const UIDrawTransform& toWindow);
    // Before writing pixels: what SDL still holds queued is drawn first.
    void FlushSdl();

    SDL_Renderer* renderer_;
    SpriteTextureCache textures_;
    std::unique_ptr<TextRenderer> text_;
    // Kept between frames so drawing allocates nothing once they have grown.
    std::vector<SortingCanvas> canvases_;
    std::vector<const Platform::Core::Transform*> roots_;
    // By type_info object: comparing pointers, not names (which costs a string compare each).
    std::vector<std::pair<const std::type_info*, Kind>> kinds_;
    Platform::UI::VertexHelper mesh_;
    std::vector<SDL_Vertex> vertices_;
    int drawnGraphics_ = 0;
    std::function<SDL_Surface*()> target_;
    SurfaceWriter writer_;
    bool sdlPending_ = true;
    bool drewDirectly_ = false;
};

}  // namespace Platform::Render
