/*
 * Checks the physics queries against a small fixed stage whose distances, contact points and
 * normals can be worked out by hand. The fixture builds the stage afresh for every test, and most
 * tests run tables of cases against it, identifying colliders by the names of their objects.
 * Queries that fill a caller's buffer also report through the world how many results did not fit.
 * Transforms and collider states are changed without running frames, so a query must always see
 * the current state. The last test needs no stage and covers layer names and masks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "tests/platform/physics/PhysicsStage.h"

namespace Orvik::Testing {
namespace {

using Phys::Physics;
using QTI = Phys::QueryTriggerInteraction;

// In world units, for each component. Sphere casts and penetration are compared with a looser
// 5e-3.
constexpr float kQueryTolerance = 2e-3f;

// Compares each axis separately, so a failure shows which one is off; the text names the case.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kQueryTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kQueryTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kQueryTolerance) << what;
}

// A 40 x 40 mesh ground, a wall, a pillar, shallow water, a trigger zone, a box on "Ignore Raycast",
// a character capsule and a cylinder drum.
class PhysicsQueryTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Spans -20..20 in x and z at height 0.
        ground = StageMesh("Ground", {0, 0, 0}, StageQuadMesh(40));
        // Spans x -5..5, y 0..2 and z 4.5..5.5; most expected distances are measured to the face
        // at z = 4.5.
        wall = StageBox("Wall", {0, 1, 5}, {10, 2, 1});
        pillar = StageSphere("Pillar", {5, 1, 0}, 1);
        // Spans x -7..-3 and z -2..2 with its top at y = 0.5.
        water = StageBox("Water", {-5, 0.25f, 0}, {4, 0.5f, 4}, LayerMask::Water);
        // The last argument makes it a trigger. It spans z -6..-4, in line with the hidden box and
        // the wall.
        zone = StageBox("Zone", {0, 1, -5}, {2, 2, 2}, LayerMask::Default, true);
        // Spans z -2.5..-1.5, between the zone and the wall.
        hidden = StageBox("Hidden", {0, 1, -2}, {1, 1, 1}, LayerMask::IgnoreRaycast);
        // Keeps the default capsule size; the expected values below rely on a radius of 0.5 and a
        // height of 2.
        mob = StageObject("Mob", {-5, 1, 5}, LayerMask::Character)->AddComponent<Phys::CapsuleCollider>();
        // Only the radius is set. The cases expect its top at y = 2, so the default height must be
        // 2.
        drum = StageObject("Drum", {8, 1, 5})->AddComponent<Phys::CylinderCollider>();
        drum->SetRadius(0.5f);
    }

    Phys::MeshCollider* ground = nullptr;
    Phys::BoxCollider* wall = nullptr;
    Phys::SphereCollider* pillar = nullptr;
    Phys::BoxCollider* water = nullptr;
    Phys::BoxCollider* zone = nullptr;
    Phys::BoxCollider* hidden = nullptr;
    Phys::CapsuleCollider* mob = nullptr;
    Phys::CylinderCollider* drum = nullptr;
};

TEST_F(PhysicsQueryTest, ARayFindsTheNearestColliderOnItsMask) {
    // Distance and normal are compared only when a hit is expected.
    struct Case {
        const char* what;
        Vector3 origin, direction;
        float maxDistance;
        int mask;
        QTI triggers;
        const char* hit;  // nullptr: no hit
        float distance;
        Vector3 normal;
    };
    // The default mask leaves out the "Ignore Raycast" layer, so the hidden box shows up only with
    // every layer.
    const int all = Physics::AllLayers, def = Physics::DefaultRaycastLayers;
    // From z = -8 the ray meets the zone after 2, the hidden box after 5.5 and the wall after
    // 12.5; mask and trigger setting decide which one is nearest. The diagonal ray covers 19.5
    // along both x and z to reach the wall's face at (4.5, 4.5), so its length is 19.5 * sqrt(2).
    // The ground's triangles are hit from above only.
    const Case cases[] = {
        {"wall face", {0, 1, 0}, {0, 0, 1}, 100, def, QTI::UseGlobal, "Wall", 4.5f, {0, 0, -1}},
        {"unnormalised direction", {0, 1, 0}, {0, 0, 7}, 100, def, QTI::UseGlobal, "Wall", 4.5f, {0, 0, -1}},
        {"sphere", {0, 1, 0}, {1, 0, 0}, 100, def, QTI::UseGlobal, "Pillar", 4, {-1, 0, 0}},
        {"mesh ground", {0, 5, 0}, {0, -1, 0}, 100, def, QTI::UseGlobal, "Ground", 5, {0, 1, 0}},
        {"mesh from behind", {0, -1, 0}, {0, 1, 0}, 100, all, QTI::UseGlobal, nullptr, 0, {}},
        {"water not on the mask", {-5, 5, 0}, {0, -1, 0}, 100, LayerMask::GetMask("Default"), QTI::UseGlobal,
         "Ground", 5, {0, 1, 0}},
        {"water by name", {-5, 5, 0}, {0, -1, 0}, 100, LayerMask::GetMask("Water"), QTI::UseGlobal, "Water", 4.5f,
         {0, 1, 0}},
        {"trigger and ignore-raycast skipped", {0, 1, -8}, {0, 0, 1}, 100, def, QTI::UseGlobal, "Wall", 12.5f,
         {0, 0, -1}},
        {"trigger asked for", {0, 1, -8}, {0, 0, 1}, 100, def, QTI::Collide, "Zone", 2, {0, 0, -1}},
        {"every layer", {0, 1, -8}, {0, 0, 1}, 100, all, QTI::Ignore, "Hidden", 5.5f, {0, 0, -1}},
        {"short of the wall", {0, 1, 0}, {0, 0, 1}, 4, def, QTI::UseGlobal, nullptr, 0, {}},
        {"no limit", {0, 1, 0}, {0, 0, 1}, Physics::Infinity, def, QTI::UseGlobal, "Wall", 4.5f, {0, 0, -1}},
        {"capsule on the character layer", {-5, 1, 0}, {0, 0, 1}, 100, LayerMask::GetMask("Character"),
         QTI::UseGlobal, "Mob", 4.5f, {0, 0, -1}},
        {"cylinder side", {8, 1, 8}, {0, 0, -1}, 100, def, QTI::UseGlobal, "Drum", 2.5f, {0, 0, 1}},
        {"cylinder top", {8, 4, 5}, {0, -1, 0}, 100, def, QTI::UseGlobal, "Drum", 2, {0, 1, 0}},
        {"from outside the stage", {0, 1, -100}, {0, 0, 1}, 200, def, QTI::UseGlobal, "Wall", 104.5f, {0, 0, -1}},
        {"diagonal across the stage", {-15, 1, -15}, {1, 0, 1}, 100, def, QTI::UseGlobal, "Wall",
         19.5f * std::sqrt(2.0f), {0, 0, -1}},
        {"zero direction", {0, 1, 0}, {0, 0, 0}, 100, all, QTI::Collide, nullptr, 0, {}},
        {"nothing on the mask", {0, 1, 0}, {0, 0, 1}, 100, 0, QTI::Collide, nullptr, 0, {}},
    };
    for (const auto& c : cases) {
        Phys::RaycastHit hit;
        bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
        // The overload without a hit result must give the same verdict.
        EXPECT_EQ(found, Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers)) << c.what;
        // Fatal on a mismatch, because the checks below read through the hit collider.
        ASSERT_EQ(found, c.hit != nullptr) << c.what << ": hit " << NameOf(hit.collider);
        if (!found) continue;
        EXPECT_EQ(NameOf(hit.collider), c.hit) << c.what;
        EXPECT_EQ(hit.transform, hit.collider->transform()) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, kQueryTolerance) << c.what;
        ExpectNear(hit.normal, c.normal, c.what);
        // Distance is in world units whatever the direction's length: {0, 0, 7} still reaches the
        // wall at 4.5.
        ExpectNear(hit.point, c.origin + c.direction.normalized() * c.distance, c.what);
    }
}

TEST_F(PhysicsQueryTest, AMeshHitReportsItsTriangleAndUv) {
    // The uv runs from 0 to 1 across the 40 wide ground, so x = 10 gives (10 + 20) / 40 = 0.75 and
    // z = -10 gives 0.25.
    struct Case {
        Vector3 at;
        Vector2 uv;
        int triangle;
    };
    for (auto c : {Case{{10, 0, -10}, {0.75f, 0.25f}, 1}, Case{{-10, 0, 10}, {0.25f, 0.75f}, 0},
                   Case{{0, 0, 0}, {0.5f, 0.5f}, -2}}) {
        Phys::RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.at + Vector3(0, 3, 0), Vector3::down(), hit)) << c.at;
        EXPECT_EQ(hit.collider, ground);
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, kQueryTolerance) << c.at;
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, kQueryTolerance) << c.at;
        // A negative expectation marks the centre, where the ray meets both triangles and either
        // index is right.
        if (c.triangle >= 0) EXPECT_EQ(hit.triangleIndex, c.triangle) << c.at;
        else EXPECT_TRUE(hit.triangleIndex == 0 || hit.triangleIndex == 1) << c.at;  // on the shared edge
    }
    Phys::RaycastHit primitive;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward(), primitive));
    // Boxes and other primitives report -1, which cannot be mistaken for triangle 0.
    EXPECT_EQ(primitive.triangleIndex, -1);
    EXPECT_EQ(primitive.textureCoord, Vector2(0, 0));
}

TEST_F(PhysicsQueryTest, RaycastNonAllocFillsTheBufferAndCountsWhatDidNotFit) {
    auto& world = Phys::PhysicsWorld::Current();
    // Compared as a set, because the buffer's order is not part of what is checked.
    const std::set<std::string> expected{"Zone", "Hidden", "Wall"};
    const std::map<std::string, float> distances{{"Zone", 2}, {"Hidden", 5.5f}, {"Wall", 12.5f}};
    std::array<Phys::RaycastHit, 8> buffer;
    int n = Physics::RaycastNonAlloc({0, 1, -8}, Vector3::forward(), buffer, 100, Physics::AllLayers, QTI::Collide);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(world.lastDroppedResults(), 0);
    std::set<std::string> names;
    for (int i = 0; i < n; ++i) {
        names.insert(NameOf(buffer[i].collider));
        // Looking up an unexpected name throws, so a wrong collider cannot slip past the distance
        // check.
        EXPECT_NEAR(buffer[i].distance, distances.at(NameOf(buffer[i].collider)), kQueryTolerance);
    }
    EXPECT_EQ(names, expected);

    // The same buffer, reused through a smaller window: the rest is dropped and counted.
    long long before = world.totalDroppedResults();
    // The buffer has eight slots, but the query is given only two of them for its three hits.
    n = Physics::RaycastNonAlloc({0, 1, -8}, Vector3::forward(), std::span(buffer).first(2), 100, Physics::AllLayers,
                                 QTI::Collide);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(world.lastDroppedResults(), 1);
    // The total keeps growing over queries, so only the difference counts; the last count belongs
    // to a single query.
    EXPECT_EQ(world.totalDroppedResults(), before + 1);
    // Which two hits are kept is left open, but they must be different colliders of the expected
    // three.
    EXPECT_NE(buffer[0].collider, buffer[1].collider);
    for (int i = 0; i < n; ++i) EXPECT_TRUE(expected.count(NameOf(buffer[i].collider)));
}

TEST_F(PhysicsQueryTest, AColliderRaycastSeesOnlyThatCollider) {
    Phys::RaycastHit hit;
    // Through the trigger and the hidden box, whatever the layers.
    ASSERT_TRUE(wall->Raycast({0, 1, -8}, Vector3::forward(), hit, 100));
    EXPECT_EQ(hit.collider, wall);
    // From z = -8 to the face at 4.5, with the zone and the hidden box ignored on the way.
    EXPECT_NEAR(hit.distance, 12.5f, kQueryTolerance);
    ASSERT_TRUE(water->Raycast({-5, 5, 0}, Vector3::down(), hit, 100));
    EXPECT_NEAR(hit.point.y, 0.5f, kQueryTolerance);
    // A trigger answers its own raycast without being asked for through a trigger setting.
    EXPECT_TRUE(zone->Raycast({0, 1, -8}, Vector3::forward(), hit, 100));
    EXPECT_FALSE(wall->Raycast({0, 1, 0}, Vector3::back(), hit, 100));
    // The face is 4.5 away, beyond the limit of 4.
    EXPECT_FALSE(wall->Raycast({0, 1, 0}, Vector3::forward(), hit, 4));
    ASSERT_TRUE(ground->Raycast({10, 1, -10}, Vector3::down(), hit, 2));
    // A ray against a single mesh collider fills in the uv as well.
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, kQueryTolerance);
}

TEST_F(PhysicsQueryTest, ASphereCastHitsWhatARayWouldMiss) {
    struct Case {
        const char* what;
        Vector3 origin;
        float radius;
        Vector3 direction;
        const char* hit;
        float distance;
        Vector3 point;
    };
    // The sphere's centre moves along z = 1.5 and touches once it is 1 + 0.6 = 1.6 from the
    // pillar's centre. That leaves sqrt(1.6² - 1.5²) = 0.557 in x, so it has travelled about
    // 4.443.
    const float beside = 5 - std::sqrt(1.6f * 1.6f - 1.5f * 1.5f);
    // Head-on distances are the ray's minus the radius: 4.5 - 0.5 = 4 for the wall. Beside the
    // pillar, the contact lies 1 / 1.6 of the way between the two centres, so its z is 1.5 / 1.6 =
    // 0.9375. A radius of 0.4 reaches only 1.4 from the pillar's centre and passes.
    const Case cases[] = {
        {"wall", {0, 1, 0}, 0.5f, {0, 0, 1}, "Wall", 4, {0, 1, 4.5f}},
        {"beside the pillar", {0, 1, 1.5f}, 0.6f, {1, 0, 0}, "Pillar", beside, {5 - 1.0f / 1.6f * std::sqrt(0.31f), 1, 0.9375f}},
        {"a thin sphere passes the pillar", {0, 1, 1.5f}, 0.4f, {1, 0, 0}, nullptr, 0, {}},
        {"the drum", {8, 1, 2}, 0.2f, {0, 0, 1}, "Drum", 2.3f, {8, 1, 4.5f}},
        {"the mob's side", {-9, 1, 5}, 0.3f, {1, 0, 0}, "Mob", 3.2f, {-5.5f, 1, 5}},
        {"down onto the ground", {-10, 3, 10}, 0.5f, {0, -1, 0}, "Ground", 2.5f, {-10, 0, 10}},
        {"a turned, scaled box off its centre", {10.5f, 1, -18}, 0.5f, {0, 0, 1}, "Crate", 7, {10.5f, 1, -10.5f}},
    };
    auto* crate = StageBox("Crate", {12, 1, -10}, {1, 1, 1});
    // Scaling by 2 makes this offset 1 and the half turn reverses it, so the box is centred at x =
    // 11 and spans 10..12. If either step were ignored, the expected hit at x = 10.5 would change
    // or vanish.
    crate->SetCenter({0.5f, 0, 0});
    crate->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    crate->transform()->SetLocalScale({2, 1, 1});
    for (const auto& c : cases) {
        Phys::RaycastHit hit;
        bool found = Physics::SphereCast(c.origin, c.radius, c.direction, hit, 20, Physics::DefaultRaycastLayers);
        ASSERT_EQ(found, c.hit != nullptr) << c.what << ": " << NameOf(hit.collider);
        if (!found) continue;
        EXPECT_EQ(NameOf(hit.collider), c.hit) << c.what;
        // The travelled distance of the sphere's centre, not the distance to the contact point.
        EXPECT_NEAR(hit.distance, c.distance, 5e-3f) << c.what;
        EXPECT_NEAR(hit.point.x, c.point.x, 5e-3f) << c.what;
        EXPECT_NEAR(hit.point.z, c.point.z, 5e-3f) << c.what;
    }
    // The line of the cast beside the pillar, without a radius: it passes 1.5 from the centre of a
    // pillar of radius 1.
    EXPECT_FALSE(Physics::Raycast({0, 1, 1.5f}, Vector3::right(), 20));

    std::array<Phys::RaycastHit, 4> hits;
    int n = Physics::SphereCastNonAlloc({0, 1, -8}, 0.3f, Vector3::forward(), hits, 100, Physics::AllLayers,
                                        QTI::Collide);
    std::set<std::string> names;
    for (int i = 0; i < n; ++i) names.insert(NameOf(hits[i].collider));
    EXPECT_EQ(names, (std::set<std::string>{"Zone", "Hidden", "Wall"}));

    // Starting in the pillar: the single cast does not see it, the buffered one reports it at 0.
    Phys::RaycastHit single;
    EXPECT_FALSE(Physics::SphereCast({5, 1, 0.5f}, 0.2f, Vector3::back(), single, 3));
    n = Physics::SphereCastNonAlloc({5, 1, 0.5f}, 0.2f, Vector3::back(), hits, 3);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(hits[0].collider, pillar);
    EXPECT_EQ(hits[0].distance, 0);
    // A sphere that overlaps at the start has no contact point to give, so the point is zero and
    // the normal simply opposes the cast direction.
    EXPECT_EQ(hits[0].point, Vector3::zero());
    EXPECT_EQ(hits[0].normal, Vector3::forward());
}

TEST_F(PhysicsQueryTest, OverlapsKeepTheFirstCollidersAndCountTheRest) {
    std::vector<Phys::SphereCollider*> crowd;
    // Twelve spheres of radius 0.1, set 0.3 apart from x = 10 to 13.3.
    for (int i = 0; i < 12; ++i)
        crowd.push_back(StageSphere("Crowd" + std::to_string(i), {10 + 0.3f * static_cast<float>(i), 1, 10}, 0.1f,
                                    LayerMask::Character));
    auto& world = Phys::PhysicsWorld::Current();
    std::array<Phys::Collider*, 10> buffer{};
    // Reaches x 8.5..14.5 and so touches all twelve; ten fit the buffer and two are counted as
    // dropped.
    int n = Physics::OverlapSphereNonAlloc({11.5f, 1, 10}, 3, buffer, LayerMask::GetMask("Character"));
    ASSERT_EQ(n, 10);
    EXPECT_EQ(world.lastDroppedResults(), 2);
    for (int i = 0; i < n; ++i) EXPECT_EQ(buffer[i], crowd[i]) << i;  // in the order they were made

    // The sphere touches only what is within its radius, not just within its bounding box.
    n = Physics::OverlapSphereNonAlloc({10, 1, 10}, 0.45f, buffer, LayerMask::GetMask("Character"));
    // The reach is 0.45 + 0.1 = 0.55, which takes in the spheres at 10 and 10.3 but not the one at
    // 10.6.
    EXPECT_EQ(n, 2);
    // The count from the crowded query does not linger: a query whose results all fit sets it back
    // to 0.
    EXPECT_EQ(world.lastDroppedResults(), 0);
    // A small sphere wholly inside a solid collider still counts as overlapping.
    n = Physics::OverlapSphereNonAlloc({5, 1, 0}, 0.1f, buffer);  // inside the pillar
    ASSERT_EQ(n, 1);
    EXPECT_EQ(buffer[0], pillar);
    // The mesh ground: touched by its triangles, not by its bounding box.
    n = Physics::OverlapSphereNonAlloc({3, 0.2f, 3}, 0.3f, buffer, LayerMask::GetMask("Default"));
    // At y = 0.2 with radius 0.3 the sphere dips below the ground; at y = 0.5, as checked next, it
    // ends 0.2 above it.
    ASSERT_EQ(n, 1);
    EXPECT_EQ(buffer[0], ground);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({3, 0.5f, 3}, 0.3f, buffer, LayerMask::GetMask("Default")), 0);
    // Triggers only when asked.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 1, -5}, 0.5f, buffer), 0);
    // The same sphere as the line before, which finds nothing, now with triggers included.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 1, -5}, 0.5f, buffer, Physics::AllLayers, QTI::Collide), 1);
}

TEST_F(PhysicsQueryTest, AnOrientedBoxOverlapsAlongItsRotatedAxes) {
    Vector3 center{20, 1, 20};
    Quaternion turn = Quaternion::Euler(0, 45, 0);
    // One sphere is 1.4 out along the box's long axis and the other as far along its thin one.
    auto* along = StageSphere("Along", center + (turn * Vector3::right()) * 1.4f, 0.2f);
    StageSphere("Across", center + (turn * Vector3::forward()) * 1.4f, 0.2f);
    std::array<Phys::Collider*, 4> buffer{};
    // The sizes are half extents: 2 reaches the sphere at 1.4, whereas half of 2 would stop short
    // of its edge at 1.2. Along the thin axis, 0.1 plus the radius 0.2 falls far short of 1.4.
    int n = Physics::OverlapBoxNonAlloc(center, {2, 0.5f, 0.1f}, buffer, turn);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(buffer[0], along);
    // Without the turn both spheres are about 0.99 off in z, outside the thin box.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc(center, {2, 0.5f, 0.1f}, buffer), 0);
}

TEST_F(PhysicsQueryTest, ClosestPointsOfEachShape) {
    auto* scaled = StageBox("Scaled", {30, 0, 0}, {1, 1, 1});
    // The unit box now spans x 29..31, so the closest point to x = 35 is at 31.
    scaled->transform()->SetLocalScale({2, 1, 1});
    struct Case {
        const char* what;
        const Phys::Collider* collider;
        Vector3 point, expected;
    };
    // For boxes each axis is limited on its own: {10, 5, 0} becomes {5, 2, 4.5}. A point inside
    // comes back unchanged. The cylinder limits the distance from its axis and the height
    // separately, so a point beyond both lands on the rim.
    const Case cases[] = {
        {"box face", wall, {0, 1, 0}, {0, 1, 4.5f}},
        {"box corner", wall, {10, 5, 0}, {5, 2, 4.5f}},
        {"inside a box", wall, {1, 1, 5}, {1, 1, 5}},
        {"sphere", pillar, {8, 1, 0}, {6, 1, 0}},
        {"capsule cap", mob, {-5, 5, 5}, {-5, 2, 5}},
        {"capsule side", mob, {-3, 1, 5}, {-4.5f, 1, 5}},
        {"cylinder end", drum, {8, 5, 5}, {8, 2, 5}},
        {"cylinder side", drum, {10, 1.5f, 5}, {8.5f, 1.5f, 5}},
        {"cylinder rim", drum, {10, 3, 5}, {8.5f, 2, 5}},
        {"mesh", ground, {3, 2, 4}, {3, 0, 4}},
        {"scaled box", scaled, {35, 0, 0}, {31, 0, 0}},
    };
    // The wall of the last check keeps its place on the stage; the pose is passed in, and its half
    // length of 5 then ends at z = 5.
    for (const auto& c : cases) ExpectNear(c.collider->ClosestPoint(c.point), c.expected, c.what);
    // At another pose: the wall turned a quarter about y at the origin runs along z.
    ExpectNear(Physics::ClosestPoint({0, 0, 8}, wall, {0, 0, 0}, Quaternion::Euler(0, 90, 0)), {0, 0, 5}, "posed");
}

TEST_F(PhysicsQueryTest, PenetrationPushesTheFirstColliderOut) {
    // The direction is the way the first collider must move, and the distance is how far, to end
    // the overlap.
    struct Case {
        const char* what;
        Vector3 sphereAt;
        bool overlaps;
        Vector3 direction;
        float distance;
    };
    // The wall placed at the origin spans x -5..5, y -1..1, z -0.5..0.5; the pillar has radius 1.
    const Case cases[] = {
        {"from the front", {0, 0, -1.2f}, true, {0, 0, -1}, 0.3f},
        {"from above", {2, 1.5f, 0}, true, {0, 1, 0}, 0.5f},
        {"apart", {0, 0, -2}, false, {}, 0},
    };
    // In front, the sphere reaches z = -0.2 past a face at -0.5, a depth of 0.3. From above, it
    // reaches down to 0.5 below a top at 1, a depth of 0.5.
    for (const auto& c : cases) {
        Vector3 direction;
        // Starts at a value no case expects, so the 0 for separate shapes must have been written
        // by the call.
        float distance = -1;
        // Both poses come from the arguments; where the colliders stand on the stage plays no
        // part.
        bool overlaps = Physics::ComputePenetration(pillar, c.sphereAt, Quaternion::identity(), wall, {0, 0, 0},
                                                    Quaternion::identity(), direction, distance);
        ASSERT_EQ(overlaps, c.overlaps) << c.what;
        if (!overlaps) {
            EXPECT_EQ(distance, 0) << c.what;
            continue;
        }
        ExpectNear(direction, c.direction, c.what);
        EXPECT_NEAR(distance, c.distance, 5e-3f) << c.what;
    }
}

TEST_F(PhysicsQueryTest, TheWorldFollowsTransformsAndStates) {
    Phys::RaycastHit hit;
    wall->transform()->SetPosition({0, 1, 8});
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward(), hit, 100));
    // The centre at 8 minus half the depth of 1. With the depth of 3 set below, it becomes 8 - 1.5
    // = 6.5.
    EXPECT_NEAR(hit.distance, 7.5f, kQueryTolerance);
    wall->SetSize({10, 2, 3});
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward(), hit, 100));
    EXPECT_NEAR(hit.distance, 6.5f, kQueryTolerance);
    auto b = wall->bounds();
    ExpectNear(b.center, {0, 1, 8}, "bounds centre");
    ExpectNear(b.size(), {10, 2, 3}, "bounds size");

    // Numbers that are no place or size leave the collider out, not the world broken.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    wall->transform()->SetPosition({nan, 1, 8});
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vector3::forward(), 100));
    // The pillar is still found, so a collider without a valid place does not disturb the others.
    EXPECT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::right(), 100));
    wall->transform()->SetPosition({0, 1, 8});
    wall->SetSize({nan, 2, 3});  // no width
    EXPECT_FALSE(Physics::Raycast({0.5f, 1, 0}, Vector3::forward(), 100));
    wall->SetSize({10, 2, 3});
    // A valid size brings the collider back without it being created again.
    EXPECT_TRUE(Physics::Raycast({0.5f, 1, 0}, Vector3::forward(), 100));
    // Mesh data is stricter than transforms and sizes: the bad number is refused on entry with an
    // exception.
    EXPECT_THROW(Phys::Mesh().SetVertices({{nan, 0, 0}}), std::invalid_argument);

    wall->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vector3::forward(), 100));
    wall->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward(), 100));
    // Deactivating the object hides its collider just as disabling the collider itself does.
    wall->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vector3::forward(), 100));
    wall->gameObject()->SetActive(true);
    // A child follows its parent.
    auto* parent = StageObject("Parent", {0, 0, 0});
    // The parent is still at the origin, so the wall stays at z = 8 until the parent moves.
    wall->transform()->SetParent(parent->transform());
    parent->transform()->SetPosition({0, 0, 2});
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward(), hit, 100));
    // The parent's shift puts the wall's centre at 10, and half its depth of 3 brings the face to
    // 8.5.
    EXPECT_NEAR(hit.distance, 8.5f, kQueryTolerance);
    // Destroying the parent takes its children along, so the wall pointer must not be used after
    // this.
    Platform::Core::Object::DestroyImmediate(parent);
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vector3::forward(), 100));
}

TEST(PhysicsLayerMaskTest, LayersAreNamedAndMasksComeFromNames) {
    struct Case {
        const char* name;
        int layer;
    };
    // Each name and number is checked in both directions; the numbers are bit positions in a mask.
    for (auto c : {Case{"Default", 0}, Case{"TransparentFX", 1}, Case{"Ignore Raycast", 2}, Case{"Water", 4},
                   Case{"UI", 5}, Case{"Character", 8}, Case{"Flying Character", 9}, Case{"Character Hit", 10},
                   Case{"Silhouette", 11}, Case{"XRay", 12}}) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name) << c.name;
    }
    // Names are case sensitive, and an unknown one gives -1.
    EXPECT_EQ(LayerMask::NameToLayer("character"), -1);
    // An unnamed layer and a number beyond the 32 bits of a mask both give an empty name.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask("Character", "Flying Character"), (1 << 8) | (1 << 9));
    // A name that is no layer adds no bit instead of spoiling the mask.
    EXPECT_EQ(LayerMask::GetMask("Character Hit", "Nothing"), 1 << 10);
    EXPECT_EQ(LayerMask::GetMask(), 0);
}

}  // namespace
}  // namespace Orvik::Testing
