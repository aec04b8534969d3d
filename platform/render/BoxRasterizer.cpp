/*
 * Draws solid, shaded axis-aligned boxes into a pixel buffer on the CPU. DrawBox turns a box's
 * eight corners into view space, drops the box when it is culled, and passes the faces turned to
 * the eye to DrawFace, which clips and projects them; FillPolygon then writes the pixels row by
 * row. A depth buffer, where the target has one, is shared by the boxes, so Clear must run before
 * the first box of a picture. Colours overwrite, alpha included, and are not blended.
 */
#include "platform/render/BoxRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

#include "platform/math/Mathf.h"

namespace Platform::Render {

using Platform::Math::Color;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

namespace {

// Corner i of a box has x from bit 0, y from bit 1, z from bit 2 (0 = min, 1 = max).
struct Face {
    // Listed around the edge of the face, neighbours differing in one bit, because DrawFace clips
    // along the edge from each corner to the next.
    int corners[4];
    Vector3 normal;
};
// The winding differs between faces, so facing is judged by the normal, and FillPolygon accepts
// either sign of area.
constexpr Face kFaces[6] = {
    {{0, 2, 6, 4}, {-1, 0, 0}}, {{1, 3, 7, 5}, {1, 0, 0}},  {{0, 1, 5, 4}, {0, -1, 0}},
    {{2, 3, 7, 6}, {0, 1, 0}},  {{0, 1, 3, 2}, {0, 0, -1}}, {{4, 5, 7, 6}, {0, 0, 1}},
};

std::uint8_t UNormByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// -1 becomes -127, stored as byte 129; -128 is never produced.
std::uint8_t SNormByte(float v) {
    const auto s = static_cast<std::int8_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 127.0f));
    return static_cast<std::uint8_t>(s);
}

}  // namespace

// The field of view is the vertical angle in degrees; the clamp keeps its half tangent finite and
// above zero, as DrawFace divides by it.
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
    std::uint32_t colourBytes;
    std::memcpy(&colourBytes, pixel, 4);
    for (std::size_t i = 0; i < count; ++i) std::memcpy(target_.rgba + i * 4, &colourBytes, 4);
    // Inverse depths: 0 is infinitely far, so anything drawn comes nearer.
    if (target_.depth) std::fill(target_.depth, target_.depth + count, 0.0f);
}

Vector3 BoxRasterizer::ToView(const Vector3& world) const { return toView_ * (world - view_.position); }

// At depth z the view reaches z * ky up and down and z * kx to the sides. A box near a corner of
// the frustum may pass though it is invisible, which costs time but draws nothing wrong.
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

// True means the box was not culled, not that a pixel changed: nearer boxes may hide it.
bool BoxRasterizer::DrawBox(const Bounds& worldBox, const Color& colour) {
    if (!target_.rgba || target_.width <= 0 || target_.height <= 0) return false;
    const Vector3 lo = worldBox.min(), hi = worldBox.max();
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i)
        corners[i] = ToView({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
    if (Culled(corners)) return false;
    for (const auto& face : kFaces) {
        // The rotation alone carries a normal over, since directions have no position.
        const Vector3 normal = toView_ * face.normal;
        Vector3 quad[4];
        Vector3 centre{0, 0, 0};
        for (int i = 0; i < 4; ++i) {
            quad[i] = corners[face.corners[i]];
            centre = centre + quad[i] * 0.25f;
        }
        // Faces turned from the eye are hidden by the ones turned to it.
        if (Vector3::Dot(normal, centre) >= 0.0f) continue;
        // A face seen head-on has normal.z -1 and gets full colour; one at -0.5 gets Ambient plus
        // half of the rest.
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
    // Clipping comes before the projection, which divides by z. One corner behind the plane leaves
    // three and adds two crossings, hence five.
    int count = 0;
    const float nearZ = view_.nearClip;
    for (int i = 0; i < 4; ++i) {
        const Vector3& a = quad[i];
        const Vector3& b = quad[(i + 1) % 4];
        const bool aIn = a.z >= nearZ, bIn = b.z >= nearZ;
        if (aIn) clipped[count++] = a;
        if (aIn != bIn && count < 5) {
            // The two ends lie on different sides, so the divisor is not zero. With near 1, a.z
            // 0.5 and b.z 2, t is 1/3.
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
        // Rounding may put a clipped corner slightly in front of the near plane.
        const float z = std::max(v.z, nearZ);
        // Maps -1..1 to the target's width and height, so x = 0 lands at w / 2. A larger view y
        // goes to a later row.
        screen[i] = {(v.x / (z * kx) + 1.0f) * 0.5f * w, (v.y / (z * ky) + 1.0f) * 0.5f * h, 1.0f / z};
    }
    FillPolygon(screen, count, pixel);
}

void BoxRasterizer::FillPolygon(const ScreenVertex* v, int count, const std::uint8_t (&pixel)[4]) {
    // The inverse depth is linear across the screen: invZ = a x + b y + c, from the fan's widest
    // triangle (the polygon is flat and convex).
    float bestDet = 0.0f;
    int best = -1;
    for (int i = 1; i + 1 < count; ++i) {
        // Twice the signed area of the triangle v[0], v[i], v[i + 1]; the largest one loses least
        // to rounding in the divisions below.
        const float det = (v[i].x - v[0].x) * (v[i + 1].y - v[0].y) - (v[i + 1].x - v[0].x) * (v[i].y - v[0].y);
        if (std::fabs(det) > std::fabs(bestDet)) {
            bestDet = det;
            best = i;
        }
    }
    // An edge-on polygon has next to no area, and dividing by it would give useless slopes.
    if (best < 0 || std::fabs(bestDet) < 1e-6f) return;
    const ScreenVertex &p0 = v[0], &p1 = v[best], &p2 = v[best + 1];
    // Cramer's rule on the differences from p0 gives the slopes; c then makes the plane pass
    // through p0.
    const float a = ((p1.invZ - p0.invZ) * (p2.y - p0.y) - (p2.invZ - p0.invZ) * (p1.y - p0.y)) / bestDet;
    const float b = ((p1.x - p0.x) * (p2.invZ - p0.invZ) - (p2.x - p0.x) * (p1.invZ - p0.invZ)) / bestDet;
    const float c = p0.invZ - a * p0.x - b * p0.y;

    float minY = v[0].y, maxY = v[0].y;
    for (int i = 1; i < count; ++i) {
        minY = std::min(minY, v[i].y);
        maxY = std::max(maxY, v[i].y);
    }
    // Rows whose pixel centres lie within the polygon's height.
    const int y0 = std::max(0, static_cast<int>(std::ceil(std::max(minY, -1.0f) - 0.5f)));
    // A pixel centre sits at y + 0.5, so heights 2.2 to 4.7 cover rows 2 to 4. Limiting maxY
    // before the cast keeps a corner far past the last row from overflowing the int.
    const int y1 = std::min(target_.height - 1, static_cast<int>(std::floor(std::min(maxY, static_cast<float>(target_.height) + 1.0f) - 0.5f)));
    const float farthestInvZ = 1.0f / view_.farClip;
    std::uint32_t colour;
    std::memcpy(&colour, pixel, 4);
    for (int y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        // A convex polygon meets a row in one span, so the smallest and largest crossings bound it
        // whatever the winding.
        for (int i = 0; i < count; ++i) {
            const ScreenVertex& e0 = v[i];
            const ScreenVertex& e1 = v[(i + 1) % count];
            const float lo = std::min(e0.y, e1.y), hi = std::max(e0.y, e1.y);
            // A level edge would divide by zero; its ends also belong to its neighbours, which
            // supply them.
            if (py < lo || py > hi || hi - lo < 1e-12f) continue;
            const float x = e0.x + (py - e0.y) * (e1.x - e0.x) / (e1.y - e0.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right) continue;
        const int x0 = std::max(0, static_cast<int>(std::ceil(std::max(left, -1.0f) - 0.5f)));
        const int x1 = std::min(target_.width - 1, static_cast<int>(std::floor(std::min(right, static_cast<float>(target_.width) + 1.0f) - 0.5f)));
        if (x0 > x1) continue;
        std::uint8_t* row = target_.rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(target_.width) * 4;
        float* depthRow = target_.depth ? target_.depth + static_cast<std::size_t>(y) * static_cast<std::size_t>(target_.width) : nullptr;
        // Adds the half pixel in x once per row, so the loops below get the depth at pixel centres
        // from a whole x.
        const float rowInvZ = b * py + c + a * 0.5f;
        // Branch-free, so the compiler runs the span several pixels at a time. Nearer means a larger
        // inverse depth; beyond the far plane nothing is drawn.
        if (depthRow) {
            for (int x = x0; x <= x1; ++x) {
                const float depth = a * static_cast<float>(x) + rowInvZ;
                // With the far plane at 100 the floor is 0.01; a pixel at distance 4 (0.25) beats
                // a stored 0.1. Equal depths keep what was drawn first.
                const bool pass = (depth > depthRow[x]) & (depth >= farthestInvZ);
                depthRow[x] = pass ? depth : depthRow[x];
                std::uint32_t shown;
                std::memcpy(&shown, row + static_cast<std::size_t>(x) * 4, 4);
                shown = pass ? colour : shown;
                std::memcpy(row + static_cast<std::size_t>(x) * 4, &shown, 4);
            }
        } else {
            for (int x = x0; x <= x1; ++x) {
                // Without a depth buffer a later box covers an earlier one, so the drawing order
                // decides what is seen.
                if (a * static_cast<float>(x) + rowInvZ < farthestInvZ) continue;
                std::memcpy(row + static_cast<std::size_t>(x) * 4, &colour, 4);
            }
        }
    }
}

}  // namespace Platform::Render
