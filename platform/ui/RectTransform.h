#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform::Core {
class Transform;
}

namespace Platform::UI {

// The rectangle of a UI object, beside its Transform. It is laid out in its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of itself), an anchored position (pivot to
// anchor reference point) and a size delta (size beyond what the anchors span). The Transform's
// local scale applies; its local position and rotation do not: the rectangle holds the position.
//
// World space here means screen pixels from the bottom-left corner for everything under a
// screen-space root canvas, whose rectangle is driven to cover the screen.
class RectTransform : public Platform::Core::Component {
public:
    using Vector2 = Platform::Math::Vector2;
    using Vector3 = Platform::Math::Vector3;
    using Rect = Platform::Math::Rect;

    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value) { anchorMin_ = value; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value) { anchorMax_ = value; }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& value) { pivot_ = value; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Vector2& value) { anchoredPosition_ = value; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value) { sizeDelta_ = value; }

    // The lower-left and upper-right corners relative to the anchor corners.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // In local space: the origin is the pivot.
    Rect rect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Layout is computed whenever it is read; kept for callers that ask for it at once.
    void ForceUpdateRectTransforms() const {}

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    Vector2 TransformPoint(const Vector2& local) const;
    Vector2 InverseTransformPoint(const Vector2& world) const;

    // The pivot in the parent's local space (what a transform calls its local position), and in
    // world space; setting either moves the anchored position.
    Vector2 localPosition() const;
    void SetLocalPosition(const Vector2& value);
    Vector2 position() const { return TransformPoint(Vector2::zero()); }
    void SetPosition(const Vector2& world);

    // Reparents the object; with worldPositionStays the pivot keeps its world position (anchors and
    // size delta are kept, the anchored position changes).
    void SetParent(Platform::Core::Transform* parent, bool worldPositionStays = true);

    RectTransform* parentRectTransform() const;
    // True while a screen-space root canvas on this object drives the rectangle.
    bool IsDrivenByCanvas() const;

private:
    struct Space {
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
        Rect rect;
    };
    // world = offset + scale * local, for this rectangle's local space, and the rectangle itself.
    Space LocalSpace() const;
    // The space and rectangle this one is laid out in (the parent's own).
    Space ParentSpace() const;
    Vector2 AnchorReference(const Rect& parentRect) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace Platform::UI
