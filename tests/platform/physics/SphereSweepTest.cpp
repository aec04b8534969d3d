/*
 * Checks a sphere sweep over boxes, spheres and capsules against two independent answers: the gap
 * measured by the closest-point code, and Bullet's own convex sweep. The random test puts each
 * cast through all three, settling first whether there is a hit and then where the sphere stops.
 * Casts too close to the line between hit and miss are left out of the yes-or-no comparison. A
 * second test pins limits, overlapping starts and exact contacts with distances worked by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/SphereSweep.h"

namespace Orvik::Testing {
namespace {

using Platform::Math::Quaternion;
using Platform::Math::Vector3;
namespace Phys = Platform::Physics;
using Kind = Phys::ColliderShape::Kind;

// A shape placed in the world: the pose of its object, whose centre offset the sweep is given
// already applied, as the collision world does.
struct SweepPlacedShape {
    const char* what;
    Phys::ColliderShape shape;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    // The offset is scaled in the shape's own axes before it is turned. For the unevenly scaled
    // sphere, (0, 1, 0) under scale (1, 3, 2) becomes (0, 3, 0), and only then is rotated by 40
    // degrees about z.
    Vector3 Centre() const { return position + rotation * Vector3::Scale(shape.center, scale); }
};

Phys::ColliderShape SweepShape(Kind kind, const Vector3& size, float radius, float height, int direction,
                               const Vector3& center = {}) {
    Phys::ColliderShape s;
    s.kind = kind;
    s.size = size;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    s.center = center;
    return s;
}

std::vector<SweepPlacedShape> SweepShapes() {
    return {
        {"unit box", SweepShape(Kind::Box, {1, 1, 1}, 0, 0, 1), {0, 0, 0}, Quaternion::identity(), {1, 1, 1}},
        {"turned, scaled and offset box", SweepShape(Kind::Box, {2, 0.5f, 3}, 0, 0, 1, {0.3f, -0.2f, 0.5f}),
         {1, 2, -1}, Quaternion::Euler(30, 50, -20), {1.5f, 2, 0.7f}},
        {"thin wall", SweepShape(Kind::Box, {6, 3, 0.1f}, 0, 0, 1), {0, 1.5f, 0}, Quaternion::Euler(0, 35, 0),
         {1, 1, 1}},
        {"flat box of no height", SweepShape(Kind::Box, {2, 0, 2}, 0, 0, 1), {0, 0, 0}, Quaternion::Euler(10, 0, 5),
         {1, 1, 1}},
        {"sphere", SweepShape(Kind::Sphere, {}, 0.8f, 0, 1), {0.5f, 0, 0}, Quaternion::identity(), {1, 1, 1}},
        {"sphere scaled unevenly", SweepShape(Kind::Sphere, {}, 0.5f, 0, 1, {0, 1, 0}), {0, 0, 0},
         Quaternion::Euler(0, 0, 40), {1, 3, 2}},
        {"upright capsule", SweepShape(Kind::Capsule, {}, 0.4f, 1.8f, 1), {0, 0.9f, 0}, Quaternion::identity(),
         {1, 1, 1}},
        {"turned capsule along x", SweepShape(Kind::Capsule, {}, 0.3f, 2.5f, 0, {0.2f, 0, 0}), {0, 1, 2},
         Quaternion::Euler(20, 70, 10), {2, 1, 1.5f}},
        {"capsule along z", SweepShape(Kind::Capsule, {}, 0.5f, 3, 2), {-1, 0, 0}, Quaternion::Euler(0, 0, 90),
         {1, 1, 1}},
        {"capsule shorter than its width", SweepShape(Kind::Capsule, {}, 0.6f, 0.5f, 1), {0, 0, 0},
         Quaternion::Euler(45, 0, 0), {1, 1, 1}},
    };
}

// Distance from a point to the shape (0 inside), by the library's closest-point code.
float SweepGap(const SweepPlacedShape& s, const Vector3& p) {
    // The object's position goes in here, not Centre(), since the shape still carries its offset;
    // passing the centre would count the offset twice.
    return (Phys::ClosestPointOnShape(s.shape, s.scale, s.position, Quaternion::Normalize(s.rotation), p) - p)
        .magnitude();
}

// Least gap between the swept sphere's centre and the shape over the cast: the gap is convex
// along a line, so a ternary search finds it.
float SweepLeastGap(const SweepPlacedShape& s, const Vector3& o, const Vector3& d, float length) {
    // Each step keeps two thirds of the interval, so 60 steps shrink a 20-unit cast to about
    // 5e-10, far below the tolerances used here. Equal gaps move lo, which loses nothing: on a
    // convex curve a least value then lies between a and b.
    float lo = 0, hi = length;
    for (int i = 0; i < 60; ++i) {
        float a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        if (SweepGap(s, o + d * a) < SweepGap(s, o + d * b)) hi = b;
        else lo = a;
    }
    return SweepGap(s, o + d * ((lo + hi) / 2));
}

struct SweepReference {
    bool hit = false;
    float distance = 0;
    Vector3 point, normal;
};

// Bullet's own sweep of the same sphere against the shape as the collision world builds it.
SweepReference SweepByBullet(const SweepPlacedShape& s, const Vector3& origin, float radius, const Vector3& dir,
                             float length) {
    // The collision object keeps only a raw pointer to the shape, so built is declared first and
    // outlives it.
    Phys::BuiltShape built = Phys::BuildShape(s.shape, s.scale);
    btCollisionObject object;
    object.setCollisionShape(built.shape.get());
    Quaternion q = Quaternion::Normalize(s.rotation);
    // BuildShape was given the scale, so its offset is only rotated here, unlike the one in
    // Centre().
    object.setWorldTransform(btTransform(Phys::ToBt(q), Phys::ToBt(s.position + q * built.offset)));
    struct Callback : btCollisionWorld::ConvexResultCallback {
        SweepReference best;
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool inWorld) override {
            // A contact at fraction zero means the sphere already touches at the start. Returning
            // the old fraction leaves both the result and the search limit as they were.
            if (r.m_hitFraction <= 0) return m_closestHitFraction;
            btVector3 n = inWorld ? r.m_hitNormalLocal
                                  : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            m_closestHitFraction = r.m_hitFraction;
            best = {true, r.m_hitFraction, Phys::FromBt(r.m_hitPointLocal), Phys::FromBt(n.safeNormalize())};
            return r.m_hitFraction;
        }
    } cb;
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), Phys::ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), Phys::ToBt(origin + dir * length));
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &object, object.getCollisionShape(),
                                        object.getWorldTransform(), cb, 0);
    // Until here distance holds a fraction of the cast: 0.25 of 20 units becomes 5.
    cb.best.distance *= length;
    return cb.best;
}

std::string SweepDescribe(const SweepPlacedShape& s, const Vector3& o, float r, const Vector3& d) {
    std::ostringstream out;
    out << s.what << ": from " << o << " radius " << r << " along " << d;
    return out.str();
}

TEST(SphereSweepTest, MatchesBulletsSweepOnRandomCasts) {
    constexpr float kLength = 20;
    constexpr float kNear = 1e-3f;      // what both sweeps may disagree on: a grazing pass, a touching start
    constexpr float kTolerance = 1e-3f;
    std::mt19937 rng(37);
    std::uniform_real_distribution<float> unit(-1, 1);
    std::uniform_real_distribution<float> radii(0.02f, 3);
    std::uniform_real_distribution<float> far(1, 12);
    auto randomDirection = [&] {
        Vector3 v;
        // Points outside the unit ball are drawn again, which keeps directions even instead of
        // crowding them towards the cube's corners. Points closer than 0.1 to the origin normalise
        // poorly and are dropped too.
        do v = {unit(rng), unit(rng), unit(rng)};
        while (v.sqrMagnitude() < 0.01f || v.sqrMagnitude() > 1);
        return v.normalized();
    };
    for (const auto& s : SweepShapes()) {
        Vector3 centre = s.Centre();
        Quaternion q = Quaternion::Normalize(s.rotation);
        int hits = 0, compared = 0;
        for (int i = 0; i < 600; ++i) {
            float r = radii(rng);
            // The sphere's surface starts 1 to 12 units from the centre, so with the larger shapes
            // some casts begin in contact; those take the early exit below.
            Vector3 origin = centre + randomDirection() * (far(rng) + r);
            // Aimed near the shape, so that most casts hit and many graze.
            Vector3 aim = centre + Vector3(unit(rng), unit(rng), unit(rng)) * (1.5f + r);
            Vector3 d = (aim - origin).normalized();
            std::string what = SweepDescribe(s, origin, r, d);

            Phys::SphereSweep::Hit mine;
            bool hit = Phys::SphereSweep::Cast(s.shape, s.scale, centre, q, origin, r, d, kLength, mine);
            SweepReference theirs = SweepByBullet(s, origin, r, d, kLength);
            // Both gaps run from the sphere's surface: a centre 0.9 from the shape with radius 0.5
            // has a gap of 0.4, and a negative gap means overlap.
            float startGap = SweepGap(s, origin) - r;
            float leastGap = SweepLeastGap(s, origin, d, kLength) - r;
            // Within 0.002 of grazing or of a touching start, rounding may tip either sweep, so
            // hit or miss is not compared. A hit in this band still has its contact checked.
            bool borderline = std::fabs(leastGap) < 2 * kNear || startGap < 2 * kNear;
            if (startGap <= Phys::SphereSweep::kTouchTolerance) {
                EXPECT_FALSE(hit) << what << ": starts touching";
                continue;
            }
            if (!borderline) {
                ASSERT_EQ(hit, leastGap < 0) << what << " least gap " << leastGap;
                ASSERT_EQ(hit, theirs.hit) << what << " least gap " << leastGap;
            }
            if (!hit) continue;
            ++hits;
            // Where it stops, the sphere touches the shape at the point, along the normal.
            Vector3 at = origin + d * mine.distance;
            EXPECT_NEAR(SweepGap(s, at), r, kTolerance) << what;
            Vector3 expectedPoint = Phys::ClosestPointOnShape(s.shape, s.scale, s.position, q, at);
            EXPECT_NEAR((mine.point - expectedPoint).magnitude(), 0, kTolerance) << what;
            EXPECT_NEAR((mine.normal - (at - mine.point).normalized()).magnitude(), 0, kTolerance) << what;
            EXPECT_NEAR(mine.normal.magnitude(), 1, 1e-4f) << what;
            if (!theirs.hit) continue;
            // Bullet stops within 1e-3 of the surface, further back the more the cast grazes it.
            float facing = -Vector3::Dot(mine.normal, d);
            // facing is the cosine between the motion and the reversed normal. Under 0.2, about 78
            // degrees off, the allowance kNear / facing would pass 0.005 and the comparison would
            // say little.
            if (facing < 0.2f) continue;
            ++compared;
            EXPECT_NEAR(mine.distance, theirs.distance, kTolerance + kNear / facing) << what;
            EXPECT_NEAR((mine.point - theirs.point).magnitude(), 0, kTolerance + kNear / facing) << what;
            // Shifting the centre turns the normal by about the shift over the radius, so small
            // spheres get more room: radius 0.02 met head-on allows 0.001 + 0.001 / 0.02 = 0.051.
            EXPECT_NEAR((mine.normal - theirs.normal).magnitude(), 0, kTolerance + kNear / facing / r) << what;
        }
        // The random casts did reach the shape's faces, edges and ends.
        EXPECT_GT(hits, 100) << s.what;
        EXPECT_GT(compared, 50) << s.what;
    }
}

// The shapes sit unscaled and unturned at the origin, so the expected numbers follow from their
// sizes: the box has faces at plus and minus 1, and the capsule's height of 2 includes its round
// ends.
TEST(SphereSweepTest, StopsAtItsLimitAndSkipsWhatItStartsIn) {
    Phys::ColliderShape box = SweepShape(Kind::Box, {2, 2, 2}, 0, 0, 1);
    Phys::ColliderShape capsule = SweepShape(Kind::Capsule, {}, 0.5f, 2, 1);
    // Same measures as the capsule: if it were swept, the cast at its side would stop at 5 - 0.5 -
    // 0.5 = 4.
    Phys::ColliderShape cylinder = SweepShape(Kind::Cylinder, {}, 0.5f, 2, 1);
    struct Case {
        const char* what;
        const Phys::ColliderShape* shape;
        Vector3 origin;
        float radius;
        Vector3 direction;
        float maxDistance;
        bool hit;
        float distance;
        Vector3 point, normal;
    };
    // Face: the centre stops at z = -1.5, so 5 - 1.5 = 3.5, and a limit of exactly 3.5 still
    // counts as a hit. Edge and corner: the centre starts 5 and 6 units away along the diagonal,
    // less radius 1, giving 4 and 5. Passing beside: 1.6 - 0.5 = 1.1 clears the face at 1. Capsule
    // end: 5 - 1 - 0.5 = 3.5.
    const Case cases[] = {
        {"face", &box, {0, 0, -5}, 0.5f, {0, 0, 1}, 10, true, 3.5f, {0, 0, -1}, {0, 0, -1}},
        {"just out of reach", &box, {0, 0, -5}, 0.5f, {0, 0, 1}, 3.4f, false, 0, {}, {}},
        {"exactly at reach", &box, {0, 0, -5}, 0.5f, {0, 0, 1}, 3.5f, true, 3.5f, {0, 0, -1}, {0, 0, -1}},
        {"edge", &box, {1 + 5 / std::sqrt(2.0f), 0.2f, 1 + 5 / std::sqrt(2.0f)}, 1, Vector3(-1, 0, -1).normalized(),
         10, true, 4, {1, 0.2f, 1}, Vector3(1, 0, 1).normalized()},
        {"corner", &box, Vector3(1, 1, 1) * (1 + 6 / std::sqrt(3.0f)), 1, Vector3(-1, -1, -1).normalized(), 10, true,
         5, {1, 1, 1}, Vector3(1, 1, 1).normalized()},
        {"passes beside", &box, {1.6f, 0, -5}, 0.5f, {0, 0, 1}, 10, false, 0, {}, {}},
        {"grows into the face", &box, {0, 0, -1.5f}, 0.6f, {0, 0, 1}, 10, false, 0, {}, {}},
        {"inside, leaving", &box, {0, 0, 0}, 0.1f, {1, 0, 0}, 10, false, 0, {}, {}},
        {"moving away", &box, {0, 0, -5}, 0.5f, {0, 0, -1}, 10, false, 0, {}, {}},
        {"capsule end", &capsule, {0, 5, 0}, 0.5f, {0, -1, 0}, 10, true, 3.5f, {0, 1, 0}, {0, 1, 0}},
        {"capsule side", &capsule, {5, 0.3f, 0}, 0.5f, {-1, 0, 0}, 10, true, 4, {0.5f, 0.3f, 0}, {1, 0, 0}},
        {"a cylinder is not swept here", &cylinder, {5, 0, 0}, 0.5f, {-1, 0, 0}, 10, false, 0, {}, {}},
    };
    for (const auto& c : cases) {
        Phys::SphereSweep::Hit hit;
        bool found = Phys::SphereSweep::Cast(*c.shape, {1, 1, 1}, {}, Quaternion::identity(), c.origin, c.radius,
                                             c.direction, c.maxDistance, hit);
        ASSERT_EQ(found, c.hit) << c.what << " at " << hit.distance;
        if (!found) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
        EXPECT_NEAR((hit.point - c.point).magnitude(), 0, 1e-4f) << c.what << ": " << hit.point;
        EXPECT_NEAR((hit.normal - c.normal).magnitude(), 0, 1e-4f) << c.what << ": " << hit.normal;
    }
}

}  // namespace
}  // namespace Orvik::Testing
