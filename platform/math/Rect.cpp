/*
 * Implements the non-inline parts of an axis-aligned rectangle: edge setters, containment and
 * overlap tests, and printing. The max edges are not stored but computed as position plus extent,
 * so moving a min edge must rewrite the extent too. Inverted rects are handled either by mirrored
 * comparisons or by flipping copies first.
 */
#include "platform/math/Rect.h"

#include <cstdio>
#include <ostream>

namespace Platform::Math {

namespace {

// The same area with non-negative width and height.
Rect OrderMinMax(Rect rect) {
    if (rect.width < 0.0f) {
        // The position moves before the sign flips: x 5 with width -3 becomes x 2 with width 3.
        rect.x += rect.width;
        rect.width = -rect.width;
    }
    if (rect.height < 0.0f) {
        rect.y += rect.height;
        rect.height = -rect.height;
    }
    return rect;
}

}  // namespace

void Rect::SetXMin(float value) {
    // xMax() depends on x, so it is read before x changes: x 2, width 4 and value 3 give width 3.
    float oldXMax = xMax();
    x = value;
    width = oldXMax - x;
}

void Rect::SetYMin(float value) {
    float oldYMax = yMax();
    y = value;
    height = oldYMax - y;
}

void Rect::Set(float newX, float newY, float newWidth, float newHeight) {
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
}

bool Rect::Contains(const Vector2& point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Contains(const Vector3& point, bool allowInverse) const {
    if (!allowInverse) return Contains(point);
    // A negative extent still takes its xMin/yMin edge in and its xMax/yMax edge out.
    bool inX = width < 0.0f ? (point.x <= xMin() && point.x > xMax()) : (point.x >= xMin() && point.x < xMax());
    bool inY = height < 0.0f ? (point.y <= yMin() && point.y > yMax()) : (point.y >= yMin() && point.y < yMax());
    return inX && inY;
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    // The plain test relies on min edges lying below max edges, so both rects are normalised as
    // copies first.
    return OrderMinMax(*this).Overlaps(OrderMinMax(other));
}

std::string Rect::ToString() const {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", x, y, width, height);
    return buffer;
}

std::ostream& operator<<(std::ostream& os, const Rect& r) { return os << r.ToString(); }

}  // namespace Platform::Math
