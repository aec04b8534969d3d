// Shape building, closest points and tessellation of collider shapes.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/Mesh.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace Platform::Physics {
namespace {

constexpr float kPi = 3.14159265358979f;

// Sizes and scales: non-finite numbers count as 0, so a bad value makes an empty shape rather
// than poison the broadphase.
float Size(float v) { return std::isfinite(v) ? std::fabs(v) : 0.0f; }
// Mirrored scales measure like positive ones: (-2, 1, 1) becomes (2, 1, 1).
Vector3 Abs(const Vector3& v) { return {Size(v.x), Size(v.y), Size(v.z)}; }

// Any index other than 0 or 1 reads z, so a direction must already be within 0..2.
float Axis(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

Vector3 AxisVector(int i) { return i == 0 ? Vector3::right() : (i == 1 ? Vector3::up() : Vector3::forward()); }

// Radius and full height of a round shape along `direction`, scaled.
std::pair<float, float> RoundDims(const ColliderShape& d, const Vector3& scale) {
    Vector3 s = Abs(scale);
    // The two axes across the shape. The larger of their scales widens the radius, which keeps the
    // cross-section round. With direction 1, scale (2, 3, 1), radius 0.5 and height 2, the result
    // is radius 1 and height 6. The height may come out below two radii, so capsule code clamps
    // the straight part itself.
    int a = (d.direction + 1) % 3, b = (d.direction + 2) % 3;
    float radius = Size(d.radius) * std::max(Axis(s, a), Axis(s, b));
    float height = Size(d.height) * Axis(s, d.direction);
    return {radius, height};
}

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // A segment without length would divide by zero below. A capsule no taller than its two caps
    // gets here, and so behaves as a sphere.
    if (len2 < 1e-12f) return a;
    // The clamp keeps the projection between the ends. From (0, -1, 0) to (0, 1, 0) with p at (3,
    // 0.5, 0), t is 3 / 4 and the answer (0, 0.5, 0).
    float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Real-Time Collision Detection's closest point on a triangle.
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    // The corner and edge regions are ruled out one after another, and the later formulas rely on
    // the earlier returns. Here p lies behind both edges that leave a, so a is nearest.
    if (d1 <= 0 && d2 <= 0) return a;
    Vector3 bp = p - b;
    float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    // Nearest to edge ab: d1 and -d3 measure how far p lies along it from either end. With a at
    // the origin, b (4, 0, 0), c (0, 4, 0) and p (1, -1, 0), d1 is 4 and d3 is -12, so the
    // fraction is 4 / 16 and the answer (1, 0, 0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Only a projection inside the face gets this far; va, vb and vc are then the unnormalised
    // barycentric weights of a, b and c.
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Appends to the caller's lists through references, placing shape-space points in the world on the
// way in. Both lists must outlive the sink.
struct TriangleSink {
    std::vector<Vector3>& vertices;
    std::vector<int>& indices;
    Vector3 position;
    Quaternion rotation;
    int Add(const Vector3& local) {
        vertices.push_back(position + rotation * local);
        // The index counts from the start of the caller's list, so shapes tessellated one after
        // another can share it.
        return static_cast<int>(vertices.size()) - 1;
    }
    void Tri(int a, int b, int c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    // A quad a-b-c-d listed clockwise seen from its front.
    void Quad(int a, int b, int c, int d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
};

// Maps (u, v, w) with w along the shape's axis to the object's axes.
Vector3 AlongAxis(int direction, float u, float v, float w) {
    // Each case is a cyclic shift of the components, which is what keeps the handedness; direction
    // 1 turns (1, 2, 3) into (2, 3, 1).
    switch (direction) {
        case 0: return {w, u, v};
        case 2: return {u, v, w};
        default: return {v, w, u};
    }
}

// Smallest t >= 0 with |p + t d|^2 = r^2 in the plane orthogonal to `axis` (an infinite cylinder);
// false when the ray runs along the axis or misses.
bool RayInfiniteCylinder(const Vector3& p, const Vector3& d, const Vector3& axis, float r, float& t) {
    // Dropping the parts along the axis leaves a ray against a circle. The shortened direction is
    // no longer a unit vector, hence the division by a.
    Vector3 pp = p - axis * Vector3::Dot(p, axis);
    Vector3 dp = d - axis * Vector3::Dot(d, axis);
    float a = dp.sqrMagnitude();
    if (a < 1e-12f) return false;
    // Half the usual linear coefficient, so the factors 2 and 4 vanish from the root formula. With
    // p (-3, 0, 0), d (1, 0, 0), axis y and r = 1: a = 1, b = -3, c = 8, disc = 1 and t = 2.
    float b = Vector3::Dot(pp, dp);
    float c = pp.sqrMagnitude() - r * r;
    float disc = b * b - a * c;
    if (disc < 0) return false;
    // Only the near root is tried. It is negative when the ray starts within the radius, and the
    // answer is then false: from there a ray can enter a finite shape only through its ends, which
    // the callers test separately.
    t = (-b - std::sqrt(disc)) / a;
    return t >= 0;
}

// Needs a unit direction, because the quadratic's leading coefficient is taken as 1. As with the
// cylinder, a ray that starts inside gets false.
bool RaySphere(const Vector3& p, const Vector3& d, const Vector3& center, float r, float& t) {
    Vector3 m = p - center;
    float b = Vector3::Dot(m, d);
    float c = m.sqrMagnitude() - r * r;
    float disc = b * b - c;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

}  // namespace

// Casts a ray at a box, sphere, capsule or cylinder analytically. The ray is turned into the
// shape's unrotated frame, where lengths are unchanged, so the distance found there holds in the
// world and only the normal is turned back. `direction` must be a unit vector. A ray that starts
// inside the shape misses it, and the outputs are written only on a hit.
bool RayPrimitive(const ColliderShape& d, const Vector3& scale, const Vector3& position, const Quaternion& rotation,
                  const Vector3& origin, const Vector3& direction, float maxDistance, float& distance, Vector3& normal) {
    Vector3 s = Abs(scale);
    Quaternion inv = Quaternion::Inverse(rotation);
    Vector3 p = inv * (origin - position);
    Vector3 dir = inv * direction;
    float best = std::numeric_limits<float>::infinity();
    Vector3 n;
    switch (d.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 h = Vector3::Scale(Abs(d.size), s) * 0.5f;
            if (std::fabs(p.x) <= h.x && std::fabs(p.y) <= h.y && std::fabs(p.z) <= h.z) return false;
            float tNear = -std::numeric_limits<float>::infinity(), tFar = std::numeric_limits<float>::infinity();
            int axis = -1;
            // Slab test: the ray is inside the box between the latest entry and the earliest exit
            // over the three axes. For half extents of 1, origin (-3, 0.5, 0) and direction (1, 0,
            // 0), x gives 2 and 4, y and z are parallel, and the hit is at 2 with normal (-1, 0,
            // 0).
            for (int i = 0; i < 3; ++i) {
                float o = Axis(p, i), v = Axis(dir, i), e = Axis(h, i);
                // A ray parallel to this slab never crosses its planes: it is either outside for
                // good or unconstrained by this axis.
                if (std::fabs(v) < 1e-12f) {
                    if (std::fabs(o) > e) return false;
                    continue;
                }
                float t1 = (-e - o) / v, t2 = (e - o) / v;
                if (t1 > t2) std::swap(t1, t2);
                if (t1 > tNear) {
                    tNear = t1;
                    // The axis entered last is the face that is hit, and gives the normal below.
                    axis = i;
                }
                tFar = std::min(tFar, t2);
                if (tNear > tFar) return false;
            }
            // No axis means the direction was zero; a negative entry means the box lies behind the
            // origin.
            if (axis < 0 || tNear < 0) return false;
            best = tNear;
            n = AxisVector(axis) * (Axis(dir, axis) > 0 ? -1.0f : 1.0f);
            break;
        }
        case ColliderShape::Kind::Sphere: {
            float r = std::max(0.0f, d.radius) * std::max({s.x, s.y, s.z});
            if (p.sqrMagnitude() <= r * r) return false;
            float t;
            if (!RaySphere(p, dir, Vector3::zero(), r, t)) return false;
            best = t;
            n = (p + dir * t).normalized();
            break;
        }
        case ColliderShape::Kind::Capsule: {
            auto [r, h] = RoundDims(d, scale);
            // Half the length of the straight part: radius 0.5 and height 2 give 0.5.
            float half = std::max(0.0f, h * 0.5f - r);
            Vector3 axis = AxisVector(d.direction);
            if ((p - ClosestOnSegment(axis * -half, axis * half, p)).sqrMagnitude() <= r * r) return false;
            float t;
            // The cylinder is infinite, so its hit counts only on the straight part; beyond that
            // the end spheres decide.
            if (RayInfiniteCylinder(p, dir, axis, r, t) && std::fabs(Vector3::Dot(p + dir * t, axis)) <= half) {
                best = t;
                Vector3 q = p + dir * t;
                n = (q - axis * Vector3::Dot(q, axis)).normalized();
            }
            // The spheres lie within the capsule, so one can never be met before the capsule's
            // true surface, and keeping the smallest distance gives the right part.
            for (float sign : {-1.0f, 1.0f}) {
                Vector3 c = axis * (sign * half);
                if (RaySphere(p, dir, c, r, t) && t < best) {
                    best = t;
                    n = (p + dir * t - c).normalized();
                }
            }
            break;
        }
        case ColliderShape::Kind::Cylinder: {
            auto [r, h] = RoundDims(d, scale);
            float hh = h * 0.5f;
            Vector3 axis = AxisVector(d.direction);
            float w = Vector3::Dot(p, axis);
            if (std::fabs(w) <= hh && (p - axis * w).sqrMagnitude() <= r * r) return false;
            float t;
            if (RayInfiniteCylinder(p, dir, axis, r, t) && std::fabs(Vector3::Dot(p + dir * t, axis)) <= hh) {
                best = t;
                Vector3 q = p + dir * t;
                n = (q - axis * Vector3::Dot(q, axis)).normalized();
            }
            float dw = Vector3::Dot(dir, axis);
            // A ray square to the axis never crosses the planes of the caps, and would divide by
            // zero.
            if (std::fabs(dw) > 1e-12f)
                for (float sign : {-1.0f, 1.0f}) {
                    // Where the ray meets this cap's plane. With hh = 1, w = 3 and dw = -1 the
                    // lower cap gives 4 and the upper 2; the nearer replaces the other, so the
                    // order of the signs does not matter.
                    float tc = (sign * hh - w) / dw;
                    if (tc < 0 || tc >= best) continue;
                    Vector3 q = p + dir * tc;
                    if ((q - axis * Vector3::Dot(q, axis)).sqrMagnitude() <= r * r) {
                        best = tc;
                        n = axis * sign;
                    }
                }
            break;
        }
        // Triangle meshes are handled by RayMesh.
        case ColliderShape::Kind::Mesh: return false;
    }
    // The negated comparison turns NaN into a miss too. A capsule or cylinder that was not met
    // still has best at infinity, which exceeds any finite maxDistance.
    if (!(best <= maxDistance)) return false;
    distance = best;
    normal = rotation * n;
    return true;
}

// Casts a ray at a mesh's triangles from their front side only. The tree proposes candidates and
// processNode keeps the nearest; the outputs are written only on a hit.
bool RayMesh(const ColliderEntry& e, const Vector3& origin, const Vector3& direction, float maxDistance,
             float& distance, Vector3& normal, int& triangle) {
    auto* mesh = dynamic_cast<btBvhTriangleMeshShape*>(e.built.shape.get());
    // A mesh without triangles was built as an empty shape, so the cast fails and the ray misses.
    if (!mesh || !mesh->getOptimizedBvh()) return false;
    const btTransform& pose = e.object.getWorldTransform();
    Vector3 from = FromBt(pose.invXform(ToBt(origin)));
    // The transpose of a rotation is its inverse. The pose carries no scale, so distances along
    // the ray stay world distances.
    Vector3 dir = FromBt(pose.getBasis().transpose() * ToBt(direction));
    // Our own triangle copy and test: the tree walk is Bullet's, the rest skips its per-triangle
    // locking and callbacks.
    struct Callback : btNodeOverlapCallback {
        const BuiltShape* built;
        Vector3 scale, from, dir;
        float best;
        int triangle = -1;
        Vector3 normal;
        Vector3 Vertex(int i) const {
            // Vertices are stored as three consecutive floats; the scale is applied here because
            // the copy is unscaled.
            size_t k = 3 * static_cast<size_t>(i);
            return Vector3::Scale({built->vertices[k], built->vertices[k + 1], built->vertices[k + 2]}, scale);
        }
        void processNode(int, int index) override {
            size_t k = 3 * static_cast<size_t>(index);
            Vector3 a = Vertex(built->indices[k]), b = Vertex(built->indices[k + 1]), c = Vertex(built->indices[k + 2]);
            Vector3 e1 = b - a, e2 = c - a;
            Vector3 n = Vector3::Cross(e1, e2);
            // A triangle with no area has a zero normal and is dropped here as well.
            if (Vector3::Dot(n, dir) >= 0) return;  // seen from behind or edge on
            Vector3 pv = Vector3::Cross(dir, e2);
            float det = Vector3::Dot(e1, pv);
            if (std::fabs(det) < 1e-12f) return;
            float inv = 1 / det;
            Vector3 tv = from - a;
            // u and v are the hit's barycentric coordinates along e1 and e2; outside 0..1, or with
            // a sum above 1, the ray passes beside the triangle.
            float u = Vector3::Dot(tv, pv) * inv;
            if (u < 0 || u > 1) return;
            Vector3 qv = Vector3::Cross(tv, e1);
            float v = Vector3::Dot(dir, qv) * inv;
            if (v < 0 || u + v > 1) return;
            float t = Vector3::Dot(e2, qv) * inv;
            // best starts at maxDistance, so a hit at exactly that distance is discarded, and of
            // equal hits the first one visited stays.
            if (t < 0 || t >= best) return;
            best = t;
            triangle = index;
            // Left unnormalised, as a nearer triangle may replace it; the winner is normalised
            // once after the walk.
            normal = n;
        }
    } cb;
    cb.built = &e.built;
    cb.scale = FromBt(mesh->getLocalScaling());
    cb.from = from;
    cb.dir = dir;
    cb.best = maxDistance;
    mesh->getOptimizedBvh()->reportRayOverlappingNodex(&cb, ToBt(from), ToBt(from + dir * maxDistance));
    if (cb.triangle < 0) return false;
    distance = cb.best;
    normal = FromBt(pose.getBasis() * ToBt(cb.normal.normalized()));
    triangle = cb.triangle;
    return true;
}

// Tells whether a sphere reaches a collider. Solid shapes count as touched when the centre is
// inside, since the closest point is then the centre itself. A mesh is only a surface: a sphere
// floating within a closed one without reaching a triangle does not touch it.
bool SphereTouches(const ColliderEntry& e, const Vector3& center, float radius) {
    constexpr float kTolerance = 1e-4f;
    // The tolerance lets a sphere that just rests on a surface count despite rounding: radius 0.5
    // still touches at a distance of 0.50005.
    float reach = radius + kTolerance;
    if (e.desc.kind != ColliderShape::Kind::Mesh) {
        Vector3 c = ClosestPointOnShape(e.desc, e.scale, e.position, e.rotation, center);
        return (c - center).sqrMagnitude() <= reach * reach;
    }
    auto* mesh = dynamic_cast<btBvhTriangleMeshShape*>(e.built.shape.get());
    if (!mesh || !mesh->getOptimizedBvh()) return false;
    // The tree is in the object's rotated frame at its scale; the triangles come from our own copy
    // of the mesh, which is cheaper than the mesh interface's per-triangle locking.
    const btTransform& pose = e.object.getWorldTransform();
    Vector3 local = FromBt(pose.invXform(ToBt(center)));
    struct Callback : btNodeOverlapCallback {
        const BuiltShape* built;
        Vector3 scale;
        Vector3 center;
        float reach2 = 0;
        bool touches = false;
        Vector3 Vertex(int i) const {
            size_t k = 3 * static_cast<size_t>(i);
            return Vector3::Scale({built->vertices[k], built->vertices[k + 1], built->vertices[k + 2]}, scale);
        }
        void processNode(int, int triangle) override {
            // The callback cannot stop the tree walk, so once a triangle is touched the remaining
            // ones are passed over cheaply.
            if (touches) return;
            size_t k = 3 * static_cast<size_t>(triangle);
            Vector3 c = ClosestOnTriangle(center, Vertex(built->indices[k]), Vertex(built->indices[k + 1]),
                                          Vertex(built->indices[k + 2]));
            touches = (c - center).sqrMagnitude() <= reach2;
        }
    } cb;
    cb.built = &e.built;
    cb.scale = FromBt(mesh->getLocalScaling());
    cb.center = local;
    cb.reach2 = reach * reach;
    // The box encloses the sphere, so no reachable triangle is left out; those near its corners
    // fail the exact distance test.
    btVector3 extent(reach, reach, reach);
    mesh->getOptimizedBvh()->reportAabbOverlappingNodex(&cb, ToBt(local) - extent, ToBt(local) + extent);
    return cb.touches;
}

// Builds the Bullet shape for a description at a given scale, and the offset of its centre. For a
// mesh the result also owns the arrays that the shape reads, so it has to be kept whole for as
// long as the shape is in use.
BuiltShape BuildShape(const ColliderShape& d, const Vector3& scale) {
    BuiltShape out;
    Vector3 s = Abs(scale);
    switch (d.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 half = Vector3::Scale(Abs(d.size), s) * 0.5f;
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            box->setMargin(0);  // exact corners: rays and contacts see the box as sized
            out.shape = std::move(box);
            break;
        }
        case ColliderShape::Kind::Sphere: {
            float r = Size(d.radius) * std::max({s.x, s.y, s.z});
            out.shape = std::make_unique<btSphereShape>(r);
            break;
        }
        case ColliderShape::Kind::Capsule: {
            auto [r, h] = RoundDims(d, scale);
            // Bullet's capsule takes the length between the cap centres, not the full height:
            // height 2 with radius 0.5 gives 1.
            float between = std::max(0.0f, h - 2 * r);
            if (d.direction == 0) out.shape = std::make_unique<btCapsuleShapeX>(r, between);
            else if (d.direction == 2) out.shape = std::make_unique<btCapsuleShapeZ>(r, between);
            else out.shape = std::make_unique<btCapsuleShape>(r, between);
            break;
        }
        case ColliderShape::Kind::Cylinder: {
            auto [r, h] = RoundDims(d, scale);
            // Half extents follow the object's axes, so direction 0 gives (h / 2, r, r), matching
            // the class chosen below.
            btVector3 half = ToBt(AlongAxis(d.direction, r, r, h * 0.5f));
            std::unique_ptr<btConvexInternalShape> cyl;
            if (d.direction == 0) cyl = std::make_unique<btCylinderShapeX>(half);
            else if (d.direction == 2) cyl = std::make_unique<btCylinderShapeZ>(half);
            else cyl = std::make_unique<btCylinderShape>(half);
            cyl->setMargin(0);
            out.shape = std::move(cyl);
            break;
        }
        case ColliderShape::Kind::Mesh: {
            if (!d.mesh || d.mesh->triangleCount() == 0 || d.mesh->vertices().empty()) {
                // An empty shape rather than null, so out.shape is set here as in the other cases.
                out.shape = std::make_unique<btEmptyShape>();
                break;
            }
            const auto& verts = d.mesh->vertices();
            out.vertices.reserve(verts.size() * 3);
            for (const auto& v : verts) {
                out.vertices.push_back(v.x);
                out.vertices.push_back(v.y);
                out.vertices.push_back(v.z);
            }
            out.indices = d.mesh->triangles();
            // Bullet refers to these buffers instead of copying them: neither vector may be
            // resized or freed while the shape exists, and both must be complete before this
            // point.
            out.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(out.indices.size() / 3), out.indices.data(), 3 * static_cast<int>(sizeof(int)),
                static_cast<int>(verts.size()), out.vertices.data(), 3 * static_cast<int>(sizeof(float)));
            // The two flags ask for quantised tree bounds and for the tree to be built now, which
            // RayMesh and SphereTouches need.
            auto mesh = std::make_unique<btBvhTriangleMeshShape>(out.meshInterface.get(), true, true);
            // Scaling makes Bullet rebuild the tree; at unit scale the one just built already
            // fits.
            if (s != Vector3::one()) mesh->setLocalScaling(ToBt(s));
            out.shape = std::move(mesh);
            return out;  // a mesh has no centre
        }
    }
    // Uses the signed scale, so mirroring an object moves the centre to the other side: centre (1,
    // 0, 0) at scale (-2, 1, 1) lies at (-2, 0, 0).
    out.offset = Vector3::Scale(d.center, scale);
    if (!std::isfinite(out.offset.x) || !std::isfinite(out.offset.y) || !std::isfinite(out.offset.z))
        out.offset = Vector3::zero();
    return out;
}

// Works in the shape's own frame for the solid kinds and in world space for meshes. A point inside
// a solid is returned exactly as given, without a trip through the rotation that could round it.
Vector3 ClosestPointOnShape(const ColliderShape& d, const Vector3& scale, const Vector3& position,
                            const Quaternion& rotation, const Vector3& point) {
    Vector3 s = Abs(scale);
    Quaternion inv = Quaternion::Inverse(rotation);
    if (d.kind == ColliderShape::Kind::Mesh) {
        if (!d.mesh) return position;
        const auto& v = d.mesh->vertices();
        const auto& t = d.mesh->triangles();
        auto world = [&](int i) { return position + rotation * Vector3::Scale(v[static_cast<size_t>(i)], scale); };
        Vector3 best = position;
        float bestDist = std::numeric_limits<float>::infinity();
        // Tests the triangles one by one, so the cost grows with the mesh. An incomplete triple at
        // the end is ignored, and a mesh without triangles answers the object's position.
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            Vector3 c = ClosestOnTriangle(point, world(t[i]), world(t[i + 1]), world(t[i + 2]));
            float dist = (c - point).sqrMagnitude();
            if (dist < bestDist) {
                bestDist = dist;
                best = c;
            }
        }
        return best;
    }
    Vector3 center = position + rotation * Vector3::Scale(d.center, scale);
    Vector3 local = inv * (point - center);
    switch (d.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 half = Vector3::Scale(Abs(d.size), s) * 0.5f;
            // Clamping moves only the coordinates that stick out: with half extents of 1, (3, 0.5,
            // 0) becomes (1, 0.5, 0). Nothing changed means the point is inside.
            Vector3 c{std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                      std::clamp(local.z, -half.z, half.z)};
            return c == local ? point : center + rotation * c;
        }
        case ColliderShape::Kind::Sphere: {
            float r = std::max(0.0f, d.radius) * std::max({s.x, s.y, s.z});
            float len = local.magnitude();
            // Also covers a point at the very centre, so the division below never sees a zero
            // length.
            if (len <= r) return point;
            return center + rotation * (local * (r / len));
        }
        case ColliderShape::Kind::Capsule: {
            auto [r, h] = RoundDims(d, scale);
            float half = std::max(0.0f, h * 0.5f - r);
            Vector3 axis = AxisVector(d.direction);
            // The capsule is the set of points within r of this segment, so the answer lies r away
            // from q towards the point.
            Vector3 q = ClosestOnSegment(axis * -half, axis * half, local);
            Vector3 dq = local - q;
            float len = dq.magnitude();
            if (len <= r) return point;
            return center + rotation * (q + dq * (r / len));
        }
        case ColliderShape::Kind::Cylinder: {
            auto [r, h] = RoundDims(d, scale);
            Vector3 axis = AxisVector(d.direction);
            float w = Vector3::Dot(local, axis);
            Vector3 radial = local - axis * w;
            float rl = radial.magnitude();
            bool inside = std::fabs(w) <= h * 0.5f && rl <= r;
            if (inside) return point;
            // Height and radius are limited separately, which puts a point beyond both on the rim:
            // with r = 1, h = 2 and axis y, (3, 4, 0) becomes (1, 1, 0).
            float cw = std::clamp(w, -h * 0.5f, h * 0.5f);
            Vector3 cr = rl > r ? radial * (r / rl) : radial;
            return center + rotation * (axis * cw + cr);
        }
        case ColliderShape::Kind::Mesh: break;
    }
    return point;
}

// Appends a shape's world-space triangles to the caller's lists without clearing them. Round
// shapes are approximated with twelve segments, their vertices lying on the true surface.
void TessellateShape(const ColliderShape& d, const Vector3& scale, const Vector3& position,
                     const Quaternion& rotation, std::vector<Vector3>& vertices, std::vector<int>& indices) {
    Vector3 s = Abs(scale);
    if (d.kind == ColliderShape::Kind::Mesh) {
        if (!d.mesh) return;
        // Mesh indices start at 0, so they are shifted past what the list already holds: after 10
        // vertices, index 2 becomes 12.
        int base = static_cast<int>(vertices.size());
        for (const auto& v : d.mesh->vertices()) vertices.push_back(position + rotation * Vector3::Scale(v, scale));
        for (int i : d.mesh->triangles()) indices.push_back(base + i);
        return;
    }
    TriangleSink sink{vertices, indices, position + rotation * Vector3::Scale(d.center, scale), rotation};
    switch (d.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 h = Vector3::Scale(Abs(d.size), s) * 0.5f;
            int v[8];
            // The bits of the index choose the signs of x, y and z: corner 5 (binary 101) is +x,
            // -y, +z. The faces below depend on this numbering.
            for (int i = 0; i < 8; ++i)
                v[i] = sink.Add({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
            // Each face clockwise seen from outside.
            sink.Quad(v[2], v[6], v[7], v[3]);  // +y
            sink.Quad(v[0], v[1], v[5], v[4]);  // -y
            sink.Quad(v[1], v[3], v[7], v[5]);  // +x
            sink.Quad(v[0], v[4], v[6], v[2]);  // -x
            sink.Quad(v[4], v[5], v[7], v[6]);  // +z
            sink.Quad(v[0], v[2], v[3], v[1]);  // -z
            break;
        }
        case ColliderShape::Kind::Sphere:
        case ColliderShape::Kind::Capsule: {
            float r;
            float half = 0;
            int dir = 1;
            if (d.kind == ColliderShape::Kind::Sphere) {
                r = std::max(0.0f, d.radius) * std::max({s.x, s.y, s.z});
            } else {
                auto dims = RoundDims(d, scale);
                r = dims.first;
                half = std::max(0.0f, dims.second * 0.5f - r);
                dir = d.direction;
            }
            constexpr int kSegments = 12, kRings = 6;  // rings per hemisphere
            std::vector<std::vector<int>> rows;
            auto ring = [&](float w, float rr) {
                std::vector<int> row;
                for (int i = 0; i < kSegments; ++i) {
                    float a = 2 * kPi * static_cast<float>(i) / kSegments;
                    row.push_back(sink.Add(AlongAxis(dir, rr * std::cos(a), rr * std::sin(a), w)));
                }
                rows.push_back(std::move(row));
            };
            // Rows are added from the bottom pole to the top one; the stitching below relies on
            // neighbouring rows being adjacent in `rows`.
            int bottom = sink.Add(AlongAxis(dir, 0, 0, -half - r));
            for (int k = 1; k <= kRings; ++k) {
                // Runs from -75 degrees up to 0 in steps of 15, so the last ring is the lower
                // equator.
                float phi = -kPi / 2 + kPi / 2 * static_cast<float>(k) / kRings;
                ring(-half + r * std::sin(phi), r * std::cos(phi));
            }
            // A sphere's two equators are one ring.
            for (int k = half > 0 ? 0 : 1; k < kRings; ++k) {
                // Runs up to 75 degrees, from 0 for a capsule with a straight part and from 15
                // otherwise. That makes 12 rings or 11, and with the poles 146 or 134 vertices.
                float phi = kPi / 2 * static_cast<float>(k) / kRings;
                ring(half + r * std::sin(phi), r * std::cos(phi));
            }
            int top = sink.Add(AlongAxis(dir, 0, 0, half + r));
            // AlongAxis keeps handedness for every axis, so one winding serves all.
            auto windTri = [&](int a, int b, int c) {
                Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
                // The shape is convex, so the direction from its centre to the triangle's middle
                // points outwards and shows whether two corners must be swapped.
                Vector3 out = (vertices[a] + vertices[b] + vertices[c]) * (1.0f / 3) - sink.position;
                if (Vector3::Dot(n, out) >= 0) sink.Tri(a, b, c);
                else sink.Tri(a, c, b);
            };
            for (int i = 0; i < kSegments; ++i) windTri(bottom, rows.front()[i], rows.front()[(i + 1) % kSegments]);
            for (size_t k = 0; k + 1 < rows.size(); ++k)
                for (int i = 0; i < kSegments; ++i) {
                    // The last segment wraps round to the first vertex of the ring, closing the
                    // surface without duplicate vertices.
                    int j = (i + 1) % kSegments;
                    windTri(rows[k][i], rows[k][j], rows[k + 1][j]);
                    windTri(rows[k][i], rows[k + 1][j], rows[k + 1][i]);
                }
            for (int i = 0; i < kSegments; ++i) windTri(top, rows.back()[i], rows.back()[(i + 1) % kSegments]);
            break;
        }
        case ColliderShape::Kind::Cylinder: {
            auto [r, h] = RoundDims(d, scale);
            constexpr int kSegments = 12;
            // The caps and the side share the two rings, which makes 26 vertices and 48 triangles
            // in all.
            int bottomCenter = sink.Add(AlongAxis(d.direction, 0, 0, -h / 2));
            int topCenter = sink.Add(AlongAxis(d.direction, 0, 0, h / 2));
            int lo[kSegments], hi[kSegments];
            for (int i = 0; i < kSegments; ++i) {
                float a = 2 * kPi * static_cast<float>(i) / kSegments;
                lo[i] = sink.Add(AlongAxis(d.direction, r * std::cos(a), r * std::sin(a), -h / 2));
                hi[i] = sink.Add(AlongAxis(d.direction, r * std::cos(a), r * std::sin(a), h / 2));
            }
            auto windTri = [&](int a, int b, int c, const Vector3& outward) {
                Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
                if (Vector3::Dot(n, outward) >= 0) sink.Tri(a, b, c);
                else sink.Tri(a, c, b);
            };
            // The vertices are already in world space, so the outward directions compared with
            // them must be too.
            Vector3 axis = rotation * AxisVector(d.direction);
            for (int i = 0; i < kSegments; ++i) {
                int j = (i + 1) % kSegments;
                windTri(bottomCenter, lo[i], lo[j], -axis);
                windTri(topCenter, hi[i], hi[j], axis);
                // From the bottom centre to the middle of the lower edge: straight out from the
                // axis, and so outward for both triangles of this side panel.
                Vector3 out = (vertices[lo[i]] + vertices[lo[j]]) * 0.5f - vertices[bottomCenter];
                windTri(lo[i], lo[j], hi[j], out);
                windTri(lo[i], hi[j], hi[i], out);
            }
            break;
        }
        case ColliderShape::Kind::Mesh: break;
    }
}

}  // namespace Platform::Physics
