#pragma once
#include <iosfwd>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform::Math {

// An axis-aligned rectangle: position (x, y) is its minimum corner, width and height its extent.
// Contains takes the min edges in and the max edges out; == is exact.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Setting a min edge keeps the max edge where it is (and the reverse), as in the engine.
    void SetXMin(float value);
    void SetYMin(float value);
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }
    void SetMin(const Vector2& value) { SetXMin(value.x); SetYMin(value.y); }
    void SetMax(const Vector2& value) { SetXMax(value.x); SetYMax(value.y); }
    void SetPosition(const Vector2& value) { x = value.x; y = value.y; }
    void SetSize(const Vector2& value) { width = value.x; height = value.y; }
    // Moves the rect, keeping its size.
    void SetCenter(const Vector2& value) { x = value.x - width / 2.0f; y = value.y - height / 2.0f; }
    void Set(float newX, float newY, float newWidth, float newHeight);

    // xMin <= p.x < xMax and yMin <= p.y < yMax. With allowInverse, a negative width or height
    // is read as the rect spanning the other way (xMin, its larger edge then, is still the one taken in).
    bool Contains(const Vector2& point) const;
    bool Contains(const Vector3& point) const { return Contains(Vector2(point.x, point.y)); }
    bool Contains(const Vector3& point, bool allowInverse) const;
    // True when the interiors intersect (touching edges do not overlap).
    bool Overlaps(const Rect& other) const;
    bool Overlaps(const Rect& other, bool allowInverse) const;
    std::string ToString() const;  // "(x:0.00, y:0.00, width:0.00, height:0.00)"
};

constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
std::ostream& operator<<(std::ostream& os, const Rect& r);

}  // namespace Platform::Math
