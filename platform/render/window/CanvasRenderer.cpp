/*
 * Turns the active UI hierarchies into SDL draw calls, or into direct pixel writes on a surface.
 * Draw gathers the canvases into a sorted list, then walks each one's subtree, carrying the group
 * alpha down and handing enabled graphics to DrawGraphic. There a mesh is built into the shared
 * mesh_, tried as a plain rectangle and otherwise sent as triangles, while texts take their own
 * renderer. SDL queues its calls and the direct writer does not, so sdlPending_ records whether a
 * flush must come before the next direct write to keep later graphics on top.
 */
#include "platform/render/window/CanvasRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/render/text/TextRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform::Render {
namespace {

using Platform::Core::GameObject;
using Platform::Core::Transform;
using Platform::UI::Canvas;
using Platform::UI::CanvasGroup;

// The alpha at `node` counting every group from it to the top, stopping at one that ignores parents.
float AlphaAbove(const Transform* node) {
    float alpha = 1.0f;
    for (auto* t = node; t; t = t->parent()) {
        // A flag rather than an immediate exit, so the other enabled groups on the same object
        // still count: 0.5 with the flag beside 0.8 gives 0.4, and the parents are left out.
        bool stop = false;
        for (const auto& c : t->gameObject()->components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->enabled()) continue;
            alpha *= group->alpha();
            if (group->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return alpha;
}

// Clamped first, because a product of colours may leave 0 to 1 and would not fit a byte. Adding
// 0.5 rounds to the nearest value, so 0.5 gives 128 rather than 127.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

bool SameColor(const Platform::Math::Color& a, const Platform::Math::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), text_(std::make_unique<TextRenderer>(renderer)) {}

// Defined here, where TextRenderer is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
CanvasRenderer::~CanvasRenderer() = default;

// Starts from the active graphics, so a hierarchy without one is not walked at all. One counter
// runs through all the roots and numbers the canvases in the order they are met.
void CanvasRenderer::Collect() {
    canvases_.clear();
    roots_.clear();
    // The hierarchies graphics live in; each is searched once for its batches.
    for (auto* graphic : Platform::UI::Graphic::ActiveGraphics()) {
        const Transform* root = graphic->transform()->root();
        if (std::find(roots_.begin(), roots_.end(), root) == roots_.end()) roots_.push_back(root);
    }
    int seen = 0;
    for (const Transform* root : roots_) FindBatches(root, nullptr, 0, seen);
    // An overlay canvas of order 0 still comes after a camera canvas of order 10. Since std::sort
    // does not keep equal elements in order, the unique seen number settles the remaining ties and
    // keeps the order from depending on the sort.
    std::sort(canvases_.begin(), canvases_.end(), [](const SortingCanvas& a, const SortingCanvas& b) {
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.canvas->sortingOrder() != b.canvas->sortingOrder()) return a.canvas->sortingOrder() < b.canvas->sortingOrder();
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.seen < b.seen;
    });
}

// While root is null no enabled canvas has been met on the way down. The first one becomes the
// root, and below it only canvases that override sorting get an entry; the others are drawn as
// part of the subtree around them. A nested entry takes its overlay flag from the root's render
// mode, not its own.
void CanvasRenderer::FindBatches(const Transform* node, const Canvas* root, int depth, int& seen) {
    const GameObject& go = *node->gameObject();
    if (!go.activeInHierarchy()) return;
    for (const auto& c : go.components()) {
        if (KindOf(*c) != Kind::Canvas) continue;
        auto* canvas = static_cast<const Canvas*>(c.get());
        if (!canvas->enabled()) continue;
        if (!root) {
            // A root canvas: world-space ones are not drawn here, nor anything under them.
            if (canvas->renderMode() == Platform::UI::RenderMode::WorldSpace) return;
            root = canvas;
            canvases_.push_back({canvas, depth, seen++, canvas->renderMode() == Platform::UI::RenderMode::ScreenSpaceOverlay});
        } else if (canvas->overrideSorting() && canvas != root) {
            canvases_.push_back({canvas, depth, seen++, root->renderMode() == Platform::UI::RenderMode::ScreenSpaceOverlay});
        }
        // Only the first enabled canvas of an object counts.
        break;
    }
    for (int i = 0; i < node->childCount(); ++i) FindBatches(node->GetChild(i), root, depth + 1, seen);
}

void CanvasRenderer::SetDirectTarget(std::function<SDL_Surface*()> target) {
    target_ = std::move(target);
    // Direct copies read a sprite's pixels from memory, so the cache is told to keep them as long
    // as there is a target.
    textures_.SetKeepTexels(static_cast<bool>(target_));
}

// Needed before each direct write, or queued SDL draws would land later, on top of it. The flag
// lets a run of direct writes pay for one flush.
void CanvasRenderer::FlushSdl() {
    if (!sdlPending_) return;
    SDL_RenderFlush(renderer_);
    sdlPending_ = false;
}

void CanvasRenderer::Draw(const ScreenViewport& viewport) {
    drawnGraphics_ = 0;
    textures_.Purge();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Whatever the caller drew before is still queued.
    sdlPending_ = true;
    drewDirectly_ = false;
    // The surface is asked for at each Draw because it can be replaced between frames, as a
    // window's is after a resize.
    if (target_) writer_.Begin(renderer_, target_());
    Collect();
    for (const auto& entry : canvases_) {
        const Transform* node = entry.canvas->transform();
        if (!node->gameObject()->activeInHierarchy()) continue;
        // AlphaAbove already includes the groups on the canvas's own object, so the walk is told
        // it is at the root and skips them; otherwise they would count twice. The same flag keeps
        // a canvas that overrides sorting from being skipped at its own entry.
        DrawSubtree(node, AlphaAbove(node), true, viewport);
    }
    writer_.End();
}

CanvasRenderer::Kind CanvasRenderer::KindOf(const Platform::Core::Component& component) {
    // By type, once per type: a walk of dynamic casts for every component of every object each
    // frame costs more than the drawing of plain rectangles.
    // A type seen through two type_info objects (one per shared library) just gets two entries.
    const std::type_info* type = &typeid(component);
    for (const auto& [known, kind] : kinds_)
        if (known == type) return kind;
    Kind kind = Kind::Other;
    // Text, Image and RawImage are graphics too, so they are tested before Graphic, which would
    // otherwise claim them. The static casts in the drawing code rely on the kind found here.
    if (dynamic_cast<const Platform::UI::Text*>(&component))
        kind = Kind::Text;
    else if (dynamic_cast<const Platform::UI::Image*>(&component))
        kind = Kind::Image;
    else if (dynamic_cast<const Platform::UI::RawImage*>(&component))
        kind = Kind::RawImage;
    else if (dynamic_cast<const Platform::UI::Graphic*>(&component))
        kind = Kind::Graphic;
    else if (dynamic_cast<const Canvas*>(&component))
        kind = Kind::Canvas;
    else if (dynamic_cast<const CanvasGroup*>(&component))
        kind = Kind::Group;
    kinds_.emplace_back(type, kind);
    return kind;
}

void CanvasRenderer::DrawSubtree(const Transform* node, float alpha, bool isCanvasRoot, const ScreenViewport& viewport) {
    const GameObject& go = *node->gameObject();
    if (!go.activeInHierarchy()) return;
    const auto& components = go.components();
    if (!isCanvasRoot) {
        // A pass of its own before the drawing, so a group applies to graphics listed before it on
        // the same object. With 0.5 from above, a group of 0.8 gives 0.4, or 0.8 if it ignores its
        // parents.
        for (const auto& c : components) {
            Kind kind = KindOf(*c);
            if (kind == Kind::Canvas) {
                auto* canvas = static_cast<const Canvas*>(c.get());
                // Drawn in its own place in the sorting order.
                if (canvas->enabled() && canvas->overrideSorting()) return;
            } else if (kind == Kind::Group) {
                auto* group = static_cast<const CanvasGroup*>(c.get());
                if (group->enabled()) alpha = (group->ignoreParentGroups ? 1.0f : alpha) * group->alpha();
            }
        }
    }
    for (const auto& c : components) {
        Kind kind = KindOf(*c);
        if (kind == Kind::Other || kind == Kind::Canvas || kind == Kind::Group) continue;
        auto* graphic = static_cast<const Platform::UI::Graphic*>(c.get());
        if (graphic->enabled()) DrawGraphic(*graphic, kind, alpha, viewport);
    }
    // Children come after the object's own graphics and so cover them. Alpha is passed by value,
    // so one child's groups do not reach its siblings.
    for (int i = 0; i < node->childCount(); ++i) DrawSubtree(node->GetChild(i), alpha, false, viewport);
}

// Works on the mesh DrawGraphic has just built. True means the graphic is dealt with, even if
// nothing was visible; false is returned before anything is drawn, so the caller can still send
// the triangles.
bool CanvasRenderer::DrawAsRect(SDL_Texture* texture, const SpriteTextureCache::Texels* texels, const Platform::Math::Color& tint,
                                const UIDrawTransform& toWindow) {
    // A one-colour, axis-aligned quad (most images) is a rectangle fill or a texture copy, which
    // renderers do much faster than triangles; anything else goes as geometry.
    const auto& v = mesh_.vertices();
    const auto& i = mesh_.indices();
    if (v.size() != 4 || i.size() != 6) return false;
    if (!(i[0] == 0 && i[1] == 1 && i[2] == 2 && i[3] == 2 && i[4] == 3 && i[5] == 0)) return false;
    // Corners bottom-left, top-left, top-right, bottom-right, as the meshes lay them.
    if (v[0].position.x != v[1].position.x || v[2].position.x != v[3].position.x || v[0].position.y != v[3].position.y ||
        v[1].position.y != v[2].position.y)
        return false;
    for (int k = 1; k < 4; ++k)
        if (!SameColor(v[k].color, v[0].color)) return false;
    if (texture) {
        if (v[0].uv.x != v[1].uv.x || v[2].uv.x != v[3].uv.x || v[0].uv.y != v[3].uv.y || v[1].uv.y != v[2].uv.y) return false;
    }
    auto a = toWindow.Apply(v[1].position);  // top-left on the window
    auto b = toWindow.Apply(v[3].position);  // bottom-right
    if (a.x > b.x || a.y > b.y) return false;  // mirrored: leave it to the geometry
    // Snapped to whole pixels: a renderer truncates, and a rectangle meant to reach the window's
    // edge would stop a pixel short of it.
    float left = std::round(a.x), top = std::round(a.y);
    // The size comes from the two rounded edges, so rectangles sharing an edge meet without gap or
    // overlap: 10.4 to 20.6 becomes left 10 and width 11, and a neighbour starting at 20.6 begins
    // at 21.
    SDL_FRect dest{left, top, std::round(b.x) - left, std::round(b.y) - top};
    // A sliver such as 10.1 to 10.4 rounds to no width and is dropped here.
    if (dest.w <= 0 || dest.h <= 0) return true;
    Platform::Math::Color c = v[0].color * tint;
    // Far outside any window a rectangle is left to SDL rather than to integer pixels.
    constexpr float kDirectLimit = 1 << 24;
    bool direct = writer_.active() && std::fabs(left) < kDirectLimit && std::fabs(top) < kDirectLimit &&
                  dest.w < kDirectLimit && dest.h < kDirectLimit;
    SurfaceWriter::Rect pixels{0, 0, 0, 0};
    if (direct) pixels = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(dest.w), static_cast<int>(dest.h)};
    if (!texture) {
        Uint8 alpha = ToByte(c.a);
        if (direct) {
            FlushSdl();
            writer_.Fill(pixels, ToByte(c.r), ToByte(c.g), ToByte(c.b), alpha);
            drewDirectly_ = true;
            return true;
        }
        sdlPending_ = true;
        // Opaque fills overwrite, which costs a software renderer far less than blending.
        SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), alpha);
        SDL_RenderFillRectF(renderer_, &dest);
        return true;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Mesh v runs bottom up and SDL rows top down, hence the flip. On a texture 64 high, v from
    // 0.5 to 1 gives v0 = 0 and v1 = 0.5, so source rows 0 to 31.
    float u0 = v[1].uv.x, u1 = v[3].uv.x, v0 = 1.0f - v[1].uv.y, v1 = 1.0f - v[3].uv.y;
    if (u0 > u1 || v0 > v1) return false;
    SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(w))), static_cast<int>(std::lround(v0 * static_cast<float>(h))),
                 static_cast<int>(std::lround((u1 - u0) * static_cast<float>(w))),
                 static_cast<int>(std::lround((v1 - v0) * static_cast<float>(h)))};
    // A source under half a texel wide or high rounds to nothing, so it goes to the triangles,
    // which take exact coordinates.
    if (src.w <= 0 || src.h <= 0) return false;
    // The writer reads the kept pixels by plain offsets, so the source must lie wholly inside
    // them; otherwise SDL does the copy.
    if (direct && texels && src.x >= 0 && src.y >= 0 && src.x + src.w <= texels->width && src.y + src.h <= texels->height) {
        FlushSdl();
        writer_.Copy(texels->pixels.data(), texels->width, {src.x, src.y, src.w, src.h}, pixels, ToByte(c.r), ToByte(c.g),
                     ToByte(c.b), ToByte(c.a));
        drewDirectly_ = true;
        return true;
    }
    sdlPending_ = true;
    SDL_SetTextureColorMod(texture, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    SDL_SetTextureAlphaMod(texture, ToByte(c.a));
    SDL_RenderCopyF(renderer_, texture, &src, &dest);
    // The texture belongs to the cache and may be drawn again, so its tint is not left behind.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void CanvasRenderer::DrawGraphic(const Platform::UI::Graphic& graphic, Kind kind, float alpha, const ScreenViewport& viewport) {
    auto* rect = graphic.rectTransform();
    if (!rect) return;
    Platform::Math::Color tint = graphic.tintColor();
    // Group alpha goes into the tint, so fills, copies, vertices and texts take it from one place.
    tint.a *= alpha;
    if (tint.a <= 0.0f) return;
    // World = offset + scale * local under a screen-space canvas.
    Platform::Math::Vector2 origin = rect->TransformPoint({0, 0});
    Platform::Math::Vector2 unit = rect->TransformPoint({1, 1}) - origin;
    UIDrawTransform toWindow = viewport.ToWindow(origin, unit);

    if (kind == Kind::Text) {
        sdlPending_ = true;
        text_->Draw(static_cast<const Platform::UI::Text&>(graphic), toWindow, tint);
        ++drawnGraphics_;
        return;
    }
    mesh_.Clear();
    graphic.BuildMesh(mesh_);
    if (mesh_.currentIndexCount() == 0) return;

    // Stays null for an image without a loaded sprite texture and for other graphics, which are
    // then drawn in plain colour.
    SDL_Texture* texture = nullptr;
    const SpriteTextureCache::Texels* texels = nullptr;
    if (kind == Kind::Image) {
        auto& image = static_cast<const Platform::UI::Image&>(graphic);
        if (auto sprite = image.loadedSprite(); sprite && sprite->texture()) texture = textures_.Get(sprite->texture(), texels);
    } else if (kind == Kind::RawImage) {
        texture = textures_.Get(static_cast<const Platform::UI::RawImage&>(graphic).texture, texels);
    }

    const auto& source = mesh_.vertices();
    if (DrawAsRect(texture, texels, tint, toWindow)) {
        ++drawnGraphics_;
        return;
    }
    // The mesh's indices are handed to SDL unchanged, so vertices_ must match its vertices in
    // number and order.
    vertices_.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const auto& v = source[i];
        auto p = toWindow.Apply(v.position);
        Platform::Math::Color c = v.color * tint;
        vertices_[i].position = {p.x, p.y};
        vertices_[i].color = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        // Texture rows run top down in SDL.
        vertices_[i].tex_coord = {v.uv.x, 1.0f - v.uv.y};
    }
    const auto& indices = mesh_.indices();
    sdlPending_ = true;
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++drawnGraphics_;
}

}  // namespace Platform::Render
