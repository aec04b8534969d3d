#include "platform/render/window/CanvasRenderer.h"

#include <SDL.h>

#include <algorithm>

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

int Depth(const Transform* t) {
    int depth = 0;
    for (auto* p = t->parent(); p; p = p->parent()) ++depth;
    return depth;
}

// A canvas that sorts on its own and so starts its own batch.
bool SortsAlone(const GameObject& go) {
    for (const auto& c : go.components())
        if (auto* canvas = dynamic_cast<const Canvas*>(c.get()); canvas && canvas->enabled() && canvas->overrideSorting())
            return true;
    return false;
}

// The alpha the object's own groups give, from what its parents gave.
float GroupAlpha(const GameObject& go, float inherited) {
    float alpha = inherited;
    for (const auto& c : go.components()) {
        auto* group = dynamic_cast<const CanvasGroup*>(c.get());
        if (!group || !group->enabled()) continue;
        alpha = (group->ignoreParentGroups ? 1.0f : alpha) * group->alpha();
    }
    return alpha;
}

// The alpha at `node` counting every group from it to the top, stopping at one that ignores parents.
float AlphaAbove(const Transform* node) {
    float alpha = 1.0f;
    for (auto* t = node; t; t = t->parent()) {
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

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), text_(std::make_unique<TextRenderer>(renderer)) {}

CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::Collect() {
    canvases_.clear();
    int seen = 0;
    for (auto* graphic : Platform::UI::Graphic::ActiveGraphics()) {
        auto* canvas = graphic->canvas();
        if (!canvas) continue;
        const Canvas* sorting = canvas->sortingCanvas();
        if (sorting->rootCanvas()->renderMode() == Platform::UI::RenderMode::WorldSpace) continue;
        bool known = std::any_of(canvases_.begin(), canvases_.end(), [&](const SortingCanvas& s) { return s.canvas == sorting; });
        if (!known) canvases_.push_back({sorting, Depth(sorting->transform()), seen++});
    }
    std::sort(canvases_.begin(), canvases_.end(), [](const SortingCanvas& a, const SortingCanvas& b) {
        bool aOverlay = a.canvas->rootCanvas()->renderMode() == Platform::UI::RenderMode::ScreenSpaceOverlay;
        bool bOverlay = b.canvas->rootCanvas()->renderMode() == Platform::UI::RenderMode::ScreenSpaceOverlay;
        if (aOverlay != bOverlay) return !aOverlay;
        if (a.canvas->sortingOrder() != b.canvas->sortingOrder()) return a.canvas->sortingOrder() < b.canvas->sortingOrder();
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.seen < b.seen;
    });
}

void CanvasRenderer::Draw(const ScreenViewport& viewport) {
    drawnGraphics_ = 0;
    textures_.Purge();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Collect();
    for (const auto& entry : canvases_) {
        const Transform* node = entry.canvas->transform();
        if (!node->gameObject()->activeInHierarchy()) continue;
        DrawSubtree(node, AlphaAbove(node), true, viewport);
    }
}

void CanvasRenderer::DrawSubtree(const Transform* node, float alpha, bool isCanvasRoot, const ScreenViewport& viewport) {
    const GameObject& go = *node->gameObject();
    if (!go.activeInHierarchy()) return;
    if (!isCanvasRoot) {
        // Drawn in its own place in the sorting order.
        if (SortsAlone(go)) return;
        alpha = GroupAlpha(go, alpha);
    }
    for (const auto& c : go.components()) {
        auto* graphic = dynamic_cast<const Platform::UI::Graphic*>(c.get());
        if (graphic && graphic->enabled()) DrawGraphic(*graphic, alpha, viewport);
    }
    for (int i = 0; i < node->childCount(); ++i) DrawSubtree(node->GetChild(i), alpha, false, viewport);
}

void CanvasRenderer::DrawGraphic(const Platform::UI::Graphic& graphic, float alpha, const ScreenViewport& viewport) {
    auto* rect = graphic.rectTransform();
    if (!rect) return;
    Platform::Math::Color tint = graphic.tintColor();
    tint.a *= alpha;
    if (tint.a <= 0.0f) return;
    // World = offset + scale * local under a screen-space canvas.
    Platform::Math::Vector2 origin = rect->TransformPoint({0, 0});
    Platform::Math::Vector2 unit = rect->TransformPoint({1, 1}) - origin;
    UIDrawTransform toWindow = viewport.ToWindow(origin, unit);

    if (auto* text = dynamic_cast<const Platform::UI::Text*>(&graphic)) {
        text_->Draw(*text, toWindow, tint);
        ++drawnGraphics_;
        return;
    }
    mesh_.Clear();
    graphic.BuildMesh(mesh_);
    if (mesh_.currentIndexCount() == 0) return;

    SDL_Texture* texture = nullptr;
    if (auto* image = dynamic_cast<const Platform::UI::Image*>(&graphic)) {
        if (auto sprite = image->loadedSprite(); sprite && sprite->texture()) texture = textures_.Get(sprite->texture());
    } else if (auto* raw = dynamic_cast<const Platform::UI::RawImage*>(&graphic)) {
        texture = textures_.Get(raw->texture);
    }

    const auto& source = mesh_.vertices();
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
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++drawnGraphics_;
}

}  // namespace Platform::Render
