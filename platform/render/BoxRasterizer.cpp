#include "platform/render/BoxRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/math/Mathf.h"

namespace Platform::Render {

using Platform::Math::Color;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

namespace {

// Corner i of a box has x from bit 0, y from bit 1, z from bit 2 (0 = min, 1 = max).
struct Face {
    int corners[4];
    Vector3 normal;
};
constexpr Face kFaces[6] = {
    {{0, 2, 6, 4}, {-1, 0, 0}}, {{1, 3, 7, 5}, {1, 0, 0}},  {{0, 1, 5, 4}, {0, -1, 0}},
    {{2, 3, 7, 6}, {0, 1, 0}},  {{0, 1, 3, 2}, {0, 0, -1}}, {{4, 5, 7, 6}, {0, 0, 1}},
};

std::uint8_t UNormByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

std::uint8_t SNormByte(float v) {
    const auto s = static_cast<std::int8_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 127.0f));
    return static_cast<std::uint8_t>(s);
}

float Edge(float ax, float ay, float bx, float by, float px, float py) { return (bx - ax) * (py - ay) - (by - ay) * (px - ax); }

}  // namespace

BoxRasterizer::BoxRasterizer(const RasterView& view, const RasterTarget& target)
    : view_(view),
      target_(target),
      toView_(Quaternion::Inverse(view.rotation)),
      tanHalf_(std::tan(std::clamp(view.fieldOfView, 1e-3f, 179.0f) * 0.5f * Platform::Math::Mathf::Deg2Rad)),
      aspect_(target.height > 0 ? static_cast<float>(target.width) / static_cast<float>(target.height) : 1.0f) {}

void BoxRasterizer::Encode(const Color& colour, std::uint8_t (&pixel)[4]) const {
    const float channels[4] = {colour.r, colour.g, colour.b, colour.a};
    for (int i = 0; i < 4; ++i) pixel[i] = target_.encoding == PixelEncoding::SNorm ? SNormByte(channels[i]) : UNormByte(channels[i]);
}

void BoxRasterizer::Clear(const Color& colour) {
    if (!target_.rgba || target_.width <= 0 || target_.height <= 0) return;
    std::uint8_t pixel[4];
    Encode(colour, pixel);
    const std::size_t count = static_cast<std::size_t>(target_.width) * static_cast<std::size_t>(target_.height);
    for (std::size_t i = 0; i < count; ++i) std::copy(pixel, pixel + 4, target_.rgba + i * 4);
    if (target_.depth) std::fill(target_.depth, target_.depth + count, view_.farClip);
}

Vector3 BoxRasterizer::ToView(const Vector3& world) const { return toView_ * (world - view_.position); }

bool BoxRasterizer::Culled(const Vector3 (&corners)[8]) const {
    const float kx = tanHalf_ * aspect_, ky = tanHalf_;
    // Outside when every corner lies beyond the same plane of the frustum.
    const auto allBeyond = [&](auto beyond) {
        return std::all_of(std::begin(corners), std::end(corners), beyond);
    };
    return allBeyond([&](const Vector3& c) { return c.z < view_.nearClip; }) ||
           allBeyond([&](const Vector3& c) { return c.z > view_.farClip; }) ||
           allBeyond([&](const Vector3& c) { return c.x > c.z * kx; }) ||
           allBeyond([&](const Vector3& c) { return c.x < -c.z * kx; }) ||
           allBeyond([&](const Vector3& c) { return c.y > c.z * ky; }) ||
           allBeyond([&](const Vector3& c) { return c.y < -c.z * ky; });
}

bool BoxRasterizer::DrawBox(const Bounds& worldBox, const Color& colour) {
    if (!target_.rgba || target_.width <= 0 || target_.height <= 0) return false;
    const Vector3 lo = worldBox.min(), hi = worldBox.max();
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i)
        corners[i] = ToView({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
    if (Culled(corners)) return false;
    for (const auto& face : kFaces) {
        const Vector3 normal = toView_ * face.normal;
        Vector3 quad[4];
        Vector3 centre{0, 0, 0};
        for (int i = 0; i < 4; ++i) {
            quad[i] = corners[face.corners[i]];
            centre = centre + quad[i] * 0.25f;
        }
        // Faces turned from the eye are hidden by the ones turned to it.
        if (Vector3::Dot(normal, centre) >= 0.0f) continue;
        const float light = Ambient + (1.0f - Ambient) * std::max(0.0f, -normal.z);
        std::uint8_t pixel[4];
        Encode(Color(colour.r * light, colour.g * light, colour.b * light, colour.a), pixel);
        DrawFace(quad, pixel);
    }
    return true;
}

void BoxRasterizer::DrawFace(const Vector3 (&quad)[4], const std::uint8_t (&pixel)[4]) {
    // Clip against the near plane: a quad gives at most five corners.
    Vector3 clipped[5];
    int count = 0;
    const float nearZ = view_.nearClip;
    for (int i = 0; i < 4; ++i) {
        const Vector3& a = quad[i];
        const Vector3& b = quad[(i + 1) % 4];
        const bool aIn = a.z >= nearZ, bIn = b.z >= nearZ;
        if (aIn) clipped[count++] = a;
        if (aIn != bIn && count < 5) {
            const float t = (nearZ - a.z) / (b.z - a.z);
            clipped[count++] = a + (b - a) * t;
        }
    }
    if (count < 3) return;
    const float kx = tanHalf_ * aspect_, ky = tanHalf_;
    const float w = static_cast<float>(target_.width), h = static_cast<float>(target_.height);
    ScreenVertex screen[5];
    for (int i = 0; i < count; ++i) {
        const Vector3& v = clipped[i];
        const float z = std::max(v.z, nearZ);
        screen[i] = {(v.x / (z * kx) + 1.0f) * 0.5f * w, (v.y / (z * ky) + 1.0f) * 0.5f * h, 1.0f / z};
    }
    for (int i = 1; i + 1 < count; ++i) DrawTriangle(screen[0], screen[i], screen[i + 1], pixel);
}

void BoxRasterizer::DrawTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const std::uint8_t (&pixel)[4]) {
    const float area = Edge(a.x, a.y, b.x, b.y, c.x, c.y);
    if (std::fabs(area) < 1e-8f) return;
    const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    const int x0 = std::max(0, static_cast<int>(std::floor(std::max(minX, -1.0f))));
    const int x1 = std::min(target_.width - 1, static_cast<int>(std::ceil(std::min(maxX, static_cast<float>(target_.width)))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::max(minY, -1.0f))));
    const int y1 = std::min(target_.height - 1, static_cast<int>(std::ceil(std::min(maxY, static_cast<float>(target_.height)))));
    if (x0 > x1 || y0 > y1) return;
    const float inverseArea = 1.0f / area;
    const float farZ = view_.farClip;
    for (int y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        std::uint8_t* row = target_.rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(target_.width) * 4;
        float* depthRow = target_.depth ? target_.depth + static_cast<std::size_t>(y) * static_cast<std::size_t>(target_.width) : nullptr;
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float w0 = Edge(b.x, b.y, c.x, c.y, px, py) * inverseArea;
            const float w1 = Edge(c.x, c.y, a.x, a.y, px, py) * inverseArea;
            const float w2 = 1.0f - w0 - w1;
            if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
            const float invZ = w0 * a.invZ + w1 * b.invZ + w2 * c.invZ;
            if (invZ <= 0.0f) continue;
            const float z = 1.0f / invZ;
            if (z > farZ) continue;
            if (depthRow) {
                if (z >= depthRow[x]) continue;
                depthRow[x] = z;
            }
            std::copy(pixel, pixel + 4, row + static_cast<std::size_t>(x) * 4);
        }
    }
}

}  // namespace Platform::Render
