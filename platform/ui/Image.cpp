#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/RectTransform.h"

namespace Platform::UI {
namespace {

using Platform::Math::Rect;
using Platform::Math::Vector2;

constexpr float kImagePi = 3.14159265358979f;

// The sprite's rectangle as fractions of its texture (the whole texture without one).
Rect SpriteUv(const Sprite* sprite) {
    if (!sprite || !sprite->texture()) return Rect(0, 0, 1, 1);
    auto w = static_cast<float>(sprite->texture()->width());
    auto h = static_cast<float>(sprite->texture()->height());
    const Rect& r = sprite->rect();
    return Rect(r.x / w, r.y / h, r.width / w, r.height / h);
}

// The uv of a point of `rect`, mapping the rectangle onto `uv`.
Vector2 UvAt(const Rect& rect, const Rect& uv, Vector2 p) {
    float fx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0.0f;
    float fy = rect.height != 0 ? (p.y - rect.y) / rect.height : 0.0f;
    return {uv.x + fx * uv.width, uv.y + fy * uv.height};
}

void AddQuad(VertexHelper& mesh, const Rect& rect, const Rect& uv, const Platform::Math::Color& color) {
    int first = mesh.currentVertCount();
    mesh.AddVert({{rect.xMin(), rect.yMin()}, color, {uv.xMin(), uv.yMin()}});
    mesh.AddVert({{rect.xMin(), rect.yMax()}, color, {uv.xMin(), uv.yMax()}});
    mesh.AddVert({{rect.xMax(), rect.yMax()}, color, {uv.xMax(), uv.yMax()}});
    mesh.AddVert({{rect.xMax(), rect.yMin()}, color, {uv.xMax(), uv.yMin()}});
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first + 2, first + 3, first);
}

// Where a ray from `centre` (inside or on the rectangle) in direction `angle` leaves it.
Vector2 RayExit(const Rect& rect, Vector2 centre, float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    if (std::fabs(dx) < 1e-6f) dx = 0;
    if (std::fabs(dy) < 1e-6f) dy = 0;
    float t = std::numeric_limits<float>::infinity();
    if (dx > 0) t = std::min(t, (rect.xMax() - centre.x) / dx);
    if (dx < 0) t = std::min(t, (rect.xMin() - centre.x) / dx);
    if (dy > 0) t = std::min(t, (rect.yMax() - centre.y) / dy);
    if (dy < 0) t = std::min(t, (rect.yMin() - centre.y) / dy);
    if (!std::isfinite(t)) t = 0;
    return {centre.x + dx * t, centre.y + dy * t};
}

}  // namespace

void Image::SetSprite(std::shared_ptr<const Sprite> value) {
    sprite = value ? value->name() : std::string();
    loadedSprite_ = std::move(value);
}

std::shared_ptr<const Sprite> Image::loadedSprite() const {
    if (!loadedSprite_ || loadedSprite_->name() != sprite) return nullptr;
    return loadedSprite_;
}

void Image::SetFillAmount(float value) { fillAmount_ = std::clamp(value, 0.0f, 1.0f); }

bool Image::Raycast(const Vector2& screenPoint) const {
    if (!Graphic::Raycast(screenPoint)) return false;
    return alphaHitTestMinimumThreshold <= 0.0f || AlphaHit(screenPoint);
}

bool Image::AlphaHit(const Vector2& screenPoint) const {
    auto shown = loadedSprite();
    if (!shown || !shown->texture()) return true;
    const auto& texture = *shown->texture();
    if (texture.GetRawTextureData().empty()) return true;
    auto* rt = rectTransform();
    if (!rt) return true;
    // The point's place on the rectangle maps onto the sprite's rectangle, as the quad draws it.
    Rect rect = rt->rect();
    Vector2 local = rt->InverseTransformPoint(screenPoint);
    float fx = rect.width != 0 ? std::clamp((local.x - rect.x) / rect.width, 0.0f, 1.0f) : 0.0f;
    float fy = rect.height != 0 ? std::clamp((local.y - rect.y) / rect.height, 0.0f, 1.0f) : 0.0f;
    const Rect& source = shown->rect();
    // The far edge belongs to the last pixel row and column.
    int px = std::clamp(static_cast<int>(std::floor(source.x + fx * source.width)), static_cast<int>(source.x),
                        static_cast<int>(std::ceil(source.xMax())) - 1);
    int py = std::clamp(static_cast<int>(std::floor(source.y + fy * source.height)), static_cast<int>(source.y),
                        static_cast<int>(std::ceil(source.yMax())) - 1);
    return texture.GetPixel(px, py).a >= alphaHitTestMinimumThreshold;
}

void Image::OnPopulateMesh(VertexHelper& mesh) const {
    mesh.Clear();
    auto* rt = rectTransform();
    if (!rt) return;
    Rect rect = rt->rect();
    auto shown = loadedSprite();
    Rect uv = SpriteUv(shown.get());
    if (type == Type::Filled)
        AddFilled(mesh, rect, uv);
    else
        AddQuad(mesh, rect, uv, color);
}

void Image::AddFilled(VertexHelper& mesh, const Rect& rect, const Rect& uv) const {
    if (fillAmount_ <= 0.0f) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        // From the left edge, or from the bottom.
        Rect part = rect, partUv = uv;
        if (fillMethod == FillMethod::Horizontal) {
            part.width *= fillAmount_;
            partUv.width *= fillAmount_;
        } else {
            part.height *= fillAmount_;
            partUv.height *= fillAmount_;
        }
        AddQuad(mesh, part, partUv, color);
        return;
    }
    // Radial fills sweep clockwise: a quarter about the bottom-left corner from the left edge, a
    // half about the bottom edge's middle from the left, a whole turn about the centre from the bottom.
    Vector2 centre;
    float start = 0, sweep = 0;
    switch (fillMethod) {
        case FillMethod::Radial90:
            centre = {rect.xMin(), rect.yMin()};
            start = kImagePi / 2;
            sweep = kImagePi / 2;
            break;
        case FillMethod::Radial180:
            centre = {rect.x + rect.width / 2, rect.yMin()};
            start = kImagePi;
            sweep = kImagePi;
            break;
        default:
            centre = {rect.x + rect.width / 2, rect.y + rect.height / 2};
            start = -kImagePi / 2;
            sweep = 2 * kImagePi;
            break;
    }
    float end = start - sweep * fillAmount_;
    // The boundary points along the sweep: where it starts and ends and every corner between, so
    // each fan triangle lies along one edge.
    float angles[6];
    int count = 0;
    angles[count++] = start;
    Vector2 corners[4] = {{rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()}, {rect.xMax(), rect.yMax()}, {rect.xMax(), rect.yMin()}};
    float between[4];
    int betweenCount = 0;
    for (const auto& c : corners) {
        float dx = c.x - centre.x, dy = c.y - centre.y;
        if (std::fabs(dx) < 1e-6f && std::fabs(dy) < 1e-6f) continue;
        float a = std::atan2(dy, dx);
        // Into the sweep's range (start - 2 pi, start].
        while (a > start) a -= 2 * kImagePi;
        while (a <= start - 2 * kImagePi) a += 2 * kImagePi;
        if (a < start - 1e-5f && a > end + 1e-5f) between[betweenCount++] = a;
    }
    std::sort(between, between + betweenCount, [](float x, float y) { return x > y; });
    for (int i = 0; i < betweenCount; ++i) angles[count++] = between[i];
    angles[count++] = end;

    int first = mesh.currentVertCount();
    mesh.AddVert({centre, color, UvAt(rect, uv, centre)});
    for (int i = 0; i < count; ++i) {
        Vector2 p = RayExit(rect, centre, angles[i]);
        mesh.AddVert({p, color, UvAt(rect, uv, p)});
    }
    for (int i = 1; i < count; ++i) mesh.AddTriangle(first, first + i, first + i + 1);
}

}  // namespace Platform::UI
