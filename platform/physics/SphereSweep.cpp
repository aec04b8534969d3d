#include "platform/physics/SphereSweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Physics {

using Platform::Math::Quaternion;
using Platform::Math::Vector3;

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Sizes and scales as the collision world builds its shapes: non-finite numbers count as 0.
float SweepSize(float v) { return std::isfinite(v) ? std::fabs(v) : 0.0f; }

Vector3 SweepAxis(int i) { return i == 0 ? Vector3::right() : (i == 1 ? Vector3::up() : Vector3::forward()); }

float SweepComponent(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// First t >= 0 at which the ray o + t d (unit d) is within r of `c`; the ray starts outside.
bool SweepRaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float& t) {
    Vector3 m = o - c;
    float b = Vector3::Dot(m, d);
    if (b > 0) return false;  // moving away
    // The squared gap between the ray's closest approach and the surface, without the
    // cancellation of b * b - c for far origins.
    float h = r * r - (m - d * b).sqrMagnitude();
    if (h < 0) return false;
    t = std::max(0.0f, -b - std::sqrt(h));
    return true;
}

// First t >= 0 at which the ray is within r of the segment a + s u, s in [0, length] (unit u);
// `closest` is the segment's point nearest the sphere's centre then. The ray starts outside.
bool SweepRayCapsule(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& u, float length, float r,
                     float& t, Vector3& closest) {
    float best = kInfinity;
    Vector3 m = o - a;
    float mu = Vector3::Dot(m, u), du = Vector3::Dot(d, u);
    Vector3 mp = m - u * mu, dp = d - u * du;
    float aa = dp.sqrMagnitude();
    if (aa > 1e-12f) {
        float bb = Vector3::Dot(mp, dp);
        float h = r * r - (mp - dp * (bb / aa)).sqrMagnitude();
        if (h >= 0) {
            float ts = (-bb - std::sqrt(h * aa)) / aa;
            float s = mu + du * ts;
            if (ts >= 0 && s >= 0 && s <= length) {
                best = ts;
                closest = a + u * s;
            }
        }
    }
    for (float s : {0.0f, length}) {
        float ts;
        Vector3 c = a + u * s;
        if (SweepRaySphere(o, d, c, r, ts) && ts < best) {
            best = ts;
            closest = c;
        }
    }
    if (best == kInfinity) return false;
    t = best;
    return true;
}

// The moving sphere against a box of half extents h about the origin: the ray against the box
// grown by r. Where the ray enters the grown box's bounds tells which part it can meet: a face,
// the rounded edge there, or one of the three edges at a corner.
bool SweepBox(const Vector3& o, const Vector3& d, const Vector3& hv, float r, float maxDistance, float& t,
              Vector3& point, Vector3& normal) {
    const float h[3] = {hv.x, hv.y, hv.z};
    const float po[3] = {o.x, o.y, o.z}, pd[3] = {d.x, d.y, d.z};
    // Touching or inside at the start.
    float gap2 = 0;
    for (int i = 0; i < 3; ++i) {
        float out = std::fabs(po[i]) - h[i];
        if (out > 0) gap2 += out * out;
    }
    float reach = r + SphereSweep::kTouchTolerance;
    if (gap2 <= reach * reach) return false;

    float tMin = 0, tMax = maxDistance;
    int entry = -1;
    for (int i = 0; i < 3; ++i) {
        float e = h[i] + r;
        if (std::fabs(pd[i]) < 1e-12f) {
            if (std::fabs(po[i]) > e) return false;
            continue;
        }
        float t1 = (-e - po[i]) / pd[i], t2 = (e - po[i]) / pd[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tMin) {
            tMin = t1;
            entry = i;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    float p[3];
    for (int i = 0; i < 3; ++i) p[i] = po[i] + pd[i] * tMin;
    int outside = 0;
    bool out[3];
    for (int i = 0; i < 3; ++i) {
        out[i] = i == entry || std::fabs(p[i]) > h[i];
        outside += out[i];
    }
    if (outside <= 1) {
        if (entry < 0) return false;  // within the grown box's face slab: touching at the start
        t = tMin;
        float sign = p[entry] > 0 ? 1.0f : -1.0f;
        normal = SweepAxis(entry) * sign;
        Vector3 at = o + d * tMin;
        point = at - normal * r;
        return true;
    }
    // A box corner on the side of the entry point, and the edges leaving it along the axes where
    // the point is outside (an edge region has one such edge; a corner region three).
    float sign[3];
    for (int i = 0; i < 3; ++i) sign[i] = p[i] > 0 ? 1.0f : -1.0f;
    Vector3 corner(sign[0] * h[0], sign[1] * h[1], sign[2] * h[2]);
    float best = kInfinity;
    Vector3 bestClosest;
    for (int axis = 0; axis < 3; ++axis) {
        if (outside == 2 && out[axis]) continue;  // the edge runs along the one axis inside
        // From the corner at -h to +h along `axis`.
        Vector3 start = corner - SweepAxis(axis) * (sign[axis] * h[axis] + h[axis]);
        float te;
        Vector3 c;
        if (SweepRayCapsule(o, d, start, SweepAxis(axis), 2 * h[axis], r, te, c) && te < best) {
            best = te;
            bestClosest = c;
        }
    }
    if (!(best <= maxDistance)) return false;
    t = best;
    point = bestClosest;
    normal = (o + d * best - bestClosest).normalized();
    return true;
}

}  // namespace

bool SphereSweep::Handles(ColliderShape::Kind kind) {
    return kind == ColliderShape::Kind::Box || kind == ColliderShape::Kind::Sphere ||
           kind == ColliderShape::Kind::Capsule;
}

bool SphereSweep::Cast(const ColliderShape& shape, const Vector3& scale, const Vector3& position,
                       const Quaternion& rotation, const Vector3& origin, float radius, const Vector3& direction,
                       float maxDistance, Hit& hit) {
    Vector3 s(SweepSize(scale.x), SweepSize(scale.y), SweepSize(scale.z));
    Quaternion inv = Quaternion::Inverse(rotation);
    Vector3 o = inv * (origin - position);
    Vector3 d = inv * direction;
    float r = std::max(radius, 0.0f);
    float t = 0;
    Vector3 point, normal;
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 h = Vector3::Scale(Vector3(SweepSize(shape.size.x), SweepSize(shape.size.y),
                                               SweepSize(shape.size.z)), s) * 0.5f;
            if (!SweepBox(o, d, h, r, maxDistance, t, point, normal)) return false;
            break;
        }
        case ColliderShape::Kind::Sphere: {
            float own = SweepSize(shape.radius) * std::max({s.x, s.y, s.z});
            float reach = own + r + kTouchTolerance;
            if (o.sqrMagnitude() <= reach * reach) return false;
            if (!SweepRaySphere(o, d, Vector3::zero(), own + r, t) || !(t <= maxDistance)) return false;
            normal = (o + d * t).normalized();
            point = normal * own;
            break;
        }
        case ColliderShape::Kind::Capsule: {
            int dir = shape.direction >= 0 && shape.direction <= 2 ? shape.direction : 1;
            int a = (dir + 1) % 3, b = (dir + 2) % 3;
            float own = SweepSize(shape.radius) * std::max(SweepComponent(s, a), SweepComponent(s, b));
            float height = SweepSize(shape.height) * SweepComponent(s, dir);
            float half = std::max(0.0f, height * 0.5f - own);
            Vector3 axis = SweepAxis(dir);
            float w = std::clamp(Vector3::Dot(o, axis), -half, half);
            float reach = own + r + kTouchTolerance;
            if ((o - axis * w).sqrMagnitude() <= reach * reach) return false;
            Vector3 closest;
            if (!SweepRayCapsule(o, d, axis * -half, axis, 2 * half, own + r, t, closest) || !(t <= maxDistance))
                return false;
            normal = (o + d * t - closest).normalized();
            point = closest + normal * own;
            break;
        }
        default: return false;
    }
    hit.distance = t;
    hit.point = position + rotation * point;
    hit.normal = rotation * normal;
    return true;
}

}  // namespace Platform::Physics
