/*
 * Resolves anchored rectangles into positions and sizes on demand, caching nothing: each query
 * climbs the parents and builds a Space on the way back down. A Space holds the pivot's world
 * position, the accumulated scale, and the rectangle in local units around the pivot. The climb
 * ends at a root canvas that takes its size from the screen, or at a parent without a
 * RectTransform. Setters work backwards from the same formulas and store only anchoredPosition_
 * and sizeDelta_.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

namespace Platform::UI {

using Platform::Math::Rect;
using Platform::Math::Vector2;
using Platform::Math::Vector3;

namespace {

Vector2 ScreenSize() {
    return {static_cast<float>(Platform::Core::Screen::width()), static_cast<float>(Platform::Core::Screen::height())};
}

// An axis scaled to zero has no inverse, so it yields 0 in place of an infinity or NaN.
Vector2 SafeDivide(const Vector2& a, const Vector2& b) {
    return {b.x != 0 ? a.x / b.x : 0.0f, b.y != 0 ? a.y / b.y : 0.0f};
}

Vector2 Lerp(const Vector2& a, const Vector2& b, const Vector2& t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }

// Moves the lower-left edges and holds the upper-right ones. With position 50, size 100 and pivot
// 0.5, the offsets are 0 and 100; setting the minimum to 20 gives size 80 and position 60, so the
// maximum stays 60 + 40 = 100.
void RectTransform::SetOffsetMin(const Vector2& value) {
    Vector2 offset = value - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (Vector2::one() - pivot_);
}

Vector2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2::one() - pivot_); }

void RectTransform::SetOffsetMax(const Vector2& value) {
    Vector2 offset = value - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
}

bool RectTransform::IsDrivenByCanvas() const {
    auto* canvas = GetComponent<Canvas>();
    // A nested, disabled or world-space canvas fails this test and is laid out by its own anchors.
    return canvas && canvas->enabled() && canvas->renderMode() != RenderMode::WorldSpace && canvas->isRootCanvas();
}

RectTransform* RectTransform::parentRectTransform() const {
    auto* t = transform();
    auto* parent = t ? t->parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

RectTransform::Space RectTransform::ParentSpace() const {
    Space space;
    // The parent's space carries its rectangle, so each level of the hierarchy is resolved once.
    if (auto* parentRect = parentRectTransform()) return parentRect->LocalSpace();
    if (auto* parent = transform() ? transform()->parent() : nullptr) {
        Vector3 position = parent->position();
        Vector3 scale = parent->lossyScale();
        space.offset = {position.x, position.y};
        space.scale = {scale.x, scale.y};
    }
    return space;
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // The pivot picks the point between the two anchors: for a parent from -400 to 400, anchors
    // 0.25 and 0.75 and pivot 0.5, the fraction is 0.5 and the reference is 0.
    return parentRect.min() + parentRect.size() * Lerp(anchorMin_, anchorMax_, pivot_);
}

RectTransform::Space RectTransform::LocalSpace() const {
    Space space;
    Vector2 size;
    if (IsDrivenByCanvas()) {
        float factor = GetComponent<Canvas>()->scaleFactor();
        space.offset = pivot_ * ScreenSize();
        space.scale = {factor, factor};
        // Dividing by the factor keeps the scaled result equal to the screen: 1920 pixels at
        // factor 2 become 960 units, and 960 * 2 covers 1920 again.
        size = factor > 0 ? ScreenSize() / factor : ScreenSize();
    } else {
        Space parent = ParentSpace();
        Vector2 localPosition = AnchorReference(parent.rect) + anchoredPosition_;
        Vector3 localScale = transform()->localScale();
        space.offset = parent.offset + parent.scale * localPosition;
        space.scale = parent.scale * Vector2(localScale.x, localScale.y);
        // The anchors' span takes its share of the parent and sizeDelta_ is added: a parent 800
        // wide with anchors 0 and 1 and a delta of -20 gives 780. With equal anchors the delta is
        // the size itself.
        size = parent.rect.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    }
    space.rect = {-pivot_ * size, size};
    return space;
}

Rect RectTransform::rect() const { return LocalSpace().rect; }

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentSpace().rect;
    int i = static_cast<int>(axis);
    // Solves LocalSpace's size formula for the delta: size 300 in a parent of 800 with a span of
    // 0.5 stores -100. The anchored position is untouched, so the rectangle grows or shrinks
    // around its pivot.
    sizeDelta_[i] = size - parent.size()[i] * (anchorMax_[i] - anchorMin_[i]);
}

Vector2 RectTransform::TransformPoint(const Vector2& local) const {
    Space space = LocalSpace();
    return space.offset + space.scale * local;
}

Vector2 RectTransform::InverseTransformPoint(const Vector2& world) const {
    Space space = LocalSpace();
    return SafeDivide(world - space.offset, space.scale);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Space space = LocalSpace();
    const Rect& r = space.rect;
    auto corner = [&space](float x, float y) {
        Vector2 w = space.offset + space.scale * Vector2(x, y);
        return Vector3(w.x, w.y, 0.0f);
    };
    return {corner(r.xMin(), r.yMin()), corner(r.xMin(), r.yMax()), corner(r.xMax(), r.yMax()),
            corner(r.xMax(), r.yMin())};
}

Vector2 RectTransform::localPosition() const {
    return AnchorReference(ParentSpace().rect) + anchoredPosition_;
}

void RectTransform::SetLocalPosition(const Vector2& value) {
    anchoredPosition_ = value - AnchorReference(ParentSpace().rect);
}

void RectTransform::SetPosition(const Vector2& world) {
    // LocalSpace takes a driven rectangle's place from the screen and ignores anchoredPosition_,
    // so storing one here would move nothing.
    if (IsDrivenByCanvas()) return;
    Space space = ParentSpace();
    SetLocalPosition(SafeDivide(world - space.offset, space.scale));
}

void RectTransform::SetParent(Platform::Core::Transform* parent, bool worldPositionStays) {
    if (!worldPositionStays) {
        transform()->SetParent(parent, false);
        return;
    }
    // Has to be read before reparenting, while the old parent still defines it. Only the pivot's
    // place is restored; where the anchors are apart, the size follows the new parent.
    Vector2 worldPivot = position();
    transform()->SetParent(parent, false);
    SetPosition(worldPivot);
}

}  // namespace Platform::UI
