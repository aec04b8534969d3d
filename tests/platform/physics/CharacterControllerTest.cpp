/*
 * Moves a capsule character through floors, walls, steps, ramps and other colliders and checks
 * where it ends up, what it reports as touched and whether it counts as grounded. The fixture runs
 * one engine frame and settles the character; after that the tests call Move directly with no
 * frames in between, so each move must take effect at once. Obstacles are added to the settled
 * stage. Tests that loop over cases put the character back, settle it again and destroy the
 * obstacle before the next case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/CharacterController.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsStage.h"

namespace Orvik::Testing {
namespace {

using Phys::CollisionFlags;

// Keeps a copy of each contact reported to the character's object. The list also holds the
// contacts made while settling, so a test clears it or looks only at the last entry.
class ControllerHitLog : public Platform::Core::Behaviour {
public:
    std::vector<Phys::ControllerColliderHit> hits;
    void OnControllerColliderHit(const Phys::ControllerColliderHit& hit) override { hits.push_back(hit); }
};

// A floor with its top at y = 0 and a character (radius 0.5, height 2, feet at its position) on the
// "Character" layer, settled on the floor.
class CharacterControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StageBox("Floor", {0, -0.5f, 0}, {100, 1, 100});
        auto* go = StageObject("Character", {0, 0.5f, 0}, LayerMask::Character);
        controller = go->AddComponent<Phys::CharacterController>();
        // With a height of 2, a centre 1 above the object puts the capsule's bottom at the
        // object's position, which is why Feet can return that position.
        controller->SetCenter({0, 1, 0});
        hitLog = go->AddComponent<ControllerHitLog>();
        RunFrames(1);  // a frame's delta time for the measured velocity
        Settle();
    }
    void Settle() {
        // Ten moves of 0.2 cover a drop of up to 2, so the character must start less than that
        // above its ground.
        for (int i = 0; i < 10; ++i) controller->Move({0, -0.2f, 0});
    }
    Vector3 Feet() const { return controller->transform()->position(); }
    // `count` moves of `step`, with a little gravity, as a walking character makes.
    void Walk(const Vector3& step, int count, bool* alwaysGrounded = nullptr) {
        for (int i = 0; i < count; ++i) {
            controller->Move(step + Vector3(0, -0.02f, 0));
            // The flag is only ever cleared, so the caller has to start it at true.
            if (alwaysGrounded && !controller->isGrounded()) *alwaysGrounded = false;
        }
    }

    Phys::CharacterController* controller = nullptr;
    ControllerHitLog* hitLog = nullptr;
};

TEST_F(CharacterControllerTest, SettlesOnTheFloorGrounded) {
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_TRUE(Any(controller->collisionFlags() & CollisionFlags::Below));
    EXPECT_GE(Feet().y, 0);
    // The capsule may hover above the surface by up to its skin width.
    EXPECT_LE(Feet().y, controller->skinWidth() + 0.01f);
    ASSERT_FALSE(hitLog->hits.empty());
    EXPECT_EQ(NameOf(hitLog->hits.back().collider), "Floor");
    EXPECT_NEAR(hitLog->hits.back().normal.y, 1, 1e-3f);
    EXPECT_EQ(hitLog->hits.back().controller, controller);
}

TEST_F(CharacterControllerTest, AnOpenMoveGoesExactlyWhereAskedAndMeasuresVelocity) {
    Vector3 before = Feet();
    auto flags = controller->Move({0.25f, 0, 0.5f});
    // An exact comparison: with nothing in the way, the step is applied unaltered.
    EXPECT_EQ(Feet(), before + Vector3(0.25f, 0, 0.5f));
    EXPECT_TRUE(Any(flags & CollisionFlags::Below));  // still on the floor
    float dt = Platform::Core::Time::deltaTime();
    // Velocity is the distance really covered divided by the frame's delta time, which is why the
    // fixture has to run a frame first.
    EXPECT_NEAR(controller->velocity().x, 0.25f / dt, 1e-2f);
    EXPECT_NEAR(controller->velocity().z, 0.5f / dt, 1e-2f);
    // Below the minimum nothing moves.
    before = Feet();
    // The ignored move still counts as a measurement and sets the velocity to zero.
    EXPECT_EQ(controller->Move({0.0001f, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(Feet(), before);
    EXPECT_EQ(controller->velocity(), Vector3::zero());
}

TEST_F(CharacterControllerTest, WalksIntoAWallAndSlidesAlongIt) {
    StageBox("Wall", {0, 2, 3}, {40, 4, 1});  // its face at z = 2.5
    // Drops the contacts from settling.
    hitLog->hits.clear();
    bool sides = false;
    for (int i = 0; i < 60; ++i) {
        auto flags = controller->Move({0.1f, -0.02f, 0.1f});
        sides = sides || Any(flags & CollisionFlags::Sides);
        // The face is at 2.5 and the radius is 0.5, so the feet may not pass z = 2.
        ASSERT_LE(Feet().z, 2.0f + 1e-3f) << "through the wall at move " << i;
    }
    EXPECT_TRUE(sides);
    // 60 moves of 0.1 make 6 along x; the wall may cost less than half a unit of that.
    EXPECT_GT(Feet().x, 5.5f);  // kept moving along the wall
    EXPECT_GT(Feet().z, 1.8f);  // against it
    EXPECT_TRUE(controller->isGrounded());
    bool wallHit = false;
    for (const auto& hit : hitLog->hits)
        if (NameOf(hit.collider) == "Wall") {
            wallHit = true;
            // The normal points from the wall back at the character. Floor contacts are in the
            // same list, hence the check by name.
            EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
            EXPECT_NEAR(hit.point.z, 2.5f, 1e-2f);
        }
    EXPECT_TRUE(wallHit);
}

TEST_F(CharacterControllerTest, ClimbsAStepNoHigherThanItsStepOffset) {
    struct Case {
        float height;
        bool climbs;
    };
    // The step offset is left at its default, which must lie between 0.29 and 0.5 for these cases
    // to hold.
    for (auto c : {Case{0.2f, true}, Case{0.29f, true}, Case{0.5f, false}}) {
        auto* step = StageBox("Step", {0, c.height / 2, 4}, {4, c.height, 4});  // from z = 2 on
        // An earlier case may have left the character on top of its step, so each one starts over
        // from the floor.
        controller->transform()->SetPosition({0, 0.05f, 0});
        Settle();
        Walk({0, 0, 0.1f}, 50);
        if (c.climbs) {
            // 50 moves of 0.1 reach about z = 5 if the step is climbed. Otherwise the capsule
            // stops a radius short of the face, at 2 - 0.5 = 1.5.
            EXPECT_GT(Feet().z, 4) << c.height;
            EXPECT_NEAR(Feet().y, c.height, controller->skinWidth() + 0.02f) << c.height;
            EXPECT_TRUE(controller->isGrounded()) << c.height;
        } else {
            EXPECT_LE(Feet().z, 1.5f + 1e-3f) << c.height;
            EXPECT_LT(Feet().y, 0.15f) << c.height;
        }
        // Removed at once, so that it cannot stand in the way of the next case.
        Platform::Core::Object::DestroyImmediate(step->gameObject());
    }
}

TEST_F(CharacterControllerTest, StopsAtASlopeSteeperThanItsLimit) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (auto c : {Case{25, true}, Case{60, false}, Case{75, false}}) {
        // Height gained over a run of 4: about 1.87 at 25 degrees and 6.93 at 60.
        float rise = 4 * std::tan(c.degrees * 3.14159265f / 180);
        auto* ramp = StageMesh("Ramp", {0, 0, 2}, StageRampMesh(6, 4, rise));
        controller->transform()->SetPosition({0, 0.05f, 0});
        Settle();
        Walk({0, 0, 0.05f}, 100);
        if (c.climbs) {
            EXPECT_GT(Feet().y, 1.0f) << c.degrees;
        } else {
            // A little height is tolerated where the round bottom meets the slope, but no
            // climbing.
            EXPECT_LT(Feet().y, 0.35f) << c.degrees;
            EXPECT_LT(Feet().z, 2.0f) << c.degrees;
        }
        Platform::Core::Object::DestroyImmediate(ramp->gameObject());
    }
}

TEST_F(CharacterControllerTest, StaysGroundedWalkingDownARamp) {
    float rise = 8 * std::tan(20 * 3.14159265f / 180);
    StageMesh("Ramp", {0, 0, 0}, StageRampMesh(6, 8, rise));
    // The ramp is 8 * tan(20°) = 2.91 high at its end and about 2.73 at z = 7.5, so the character
    // starts just above the surface.
    controller->transform()->SetPosition({0, rise + 0.1f, 7.5f});
    Settle();
    ASSERT_TRUE(controller->isGrounded());
    bool grounded = true;
    // 70 moves of 0.1 lead from z = 7.5 to about 0.5, near the foot of the ramp.
    Walk({0, 0, -0.1f}, 70, &grounded);
    EXPECT_TRUE(grounded);
    EXPECT_LT(Feet().z, 0.6f);
    EXPECT_LT(Feet().y, 0.6f * std::tan(20 * 3.14159265f / 180) + controller->skinWidth() + 0.02f);
}

TEST_F(CharacterControllerTest, TheLayerMatrixDecidesWhatBlocks) {
    struct Case {
        const char* layer;
        bool blocks;
    };
    for (auto c : {Case{"Default", true}, Case{"Water", false}, Case{"Character Hit", false},
                   Case{"Character", true}}) {
        auto* block = StageBox("Block", {0, 1, 3}, {4, 2, 1}, LayerMask::NameToLayer(c.layer));
        controller->transform()->SetPosition({0, 0.05f, 0});
        Settle();
        Walk({0, 0, 0.1f}, 50);
        // The block's face is at z = 2.5 and an unhindered walk gets to about 5, so the position
        // tells whether it was blocked.
        EXPECT_EQ(Feet().z < 2.5f, c.blocks) << c.layer << " at " << Feet();
        Platform::Core::Object::DestroyImmediate(block->gameObject());
    }
}

TEST_F(CharacterControllerTest, ADisabledControllerNeitherMovesNorBlocks) {
    auto* other = StageObject("Other", {0, 0.05f, 3}, LayerMask::Character)->AddComponent<Phys::CharacterController>();
    other->SetCenter({0, 1, 0});
    // An enabled controller can be found by queries like a collider; the same ray must miss once
    // it is disabled.
    EXPECT_TRUE(Phys::Physics::Raycast({2, 1, 3}, Vector3::left(), 3, Phys::Physics::AllLayers));
    Walk({0, 0, 0.1f}, 40);
    // Two capsules of radius 0.5 touch when 1 apart, which stops this one at z = 2.
    EXPECT_LT(Feet().z, 2.1f);  // held by the other character

    other->SetEnabled(false);
    EXPECT_EQ(other->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(other->transform()->position(), Vector3(0, 0.05f, 3));
    EXPECT_FALSE(Phys::Physics::Raycast({2, 1, 3}, Vector3::left(), 3, Phys::Physics::AllLayers));
    Walk({0, 0, 0.1f}, 40);
    // Another 4 units from z = 2 lead right through the place of the disabled controller.
    EXPECT_GT(Feet().z, 5);
}

TEST_F(CharacterControllerTest, CollidersOnTheCharacterMoveWithIt) {
    // One around the controller on its object (it neither holds nor pushes its own controller), one
    // on a child, as the hit volumes are.
    auto* own = controller->gameObject()->AddComponent<Phys::SphereCollider>();
    own->SetCenter({0, 1, 0});
    // Wider than the capsule's 0.5, so a ray from outside meets this sphere before the controller.
    own->SetRadius(0.6f);
    auto* child = StageObject("Hit", {}, LayerMask::CharacterHit);
    child->transform()->SetParent(controller->transform(), false);
    child->transform()->SetLocalPosition({0, 5, 0});
    child->AddComponent<Phys::SphereCollider>();
    Phys::RaycastHit hit;
    for (int i = 0; i < 3; ++i) {
        controller->Move({1, -0.02f, 0});
        float x = Feet().x;
        EXPECT_NEAR(x, static_cast<float>(i + 1), 1e-4f);
        // Cast straight after the move with no frame in between: the colliders must already be at
        // their new places.
        ASSERT_TRUE(Phys::Physics::Raycast({x, 1, -5}, Vector3::forward(), hit, 10, LayerMask::GetMask("Character")));
        EXPECT_EQ(hit.collider, own);
        ASSERT_TRUE(Phys::Physics::Raycast({x, 5, -5}, Vector3::forward(), hit, 10, LayerMask::GetMask("Character Hit")));
        EXPECT_EQ(NameOf(hit.collider), "Hit");
    }
}

TEST_F(CharacterControllerTest, AnObstacleMovedIntoTheCapsulePushesItOut) {
    auto* block = StageBox("Door", {0, 1, 5}, {4, 2, 1});
    block->transform()->SetPosition({0, 1, 0.6f});  // overlaps the capsule by 0.4
    // The small downward move is enough to resolve the overlap along z.
    controller->Move({0, -0.02f, 0});
    // The block's near face is at 0.6 - 0.5 = 0.1, and the capsule has to clear it by its radius.
    EXPECT_LE(Feet().z, 0.1f - 0.5f + 1e-2f);
}

}  // namespace
}  // namespace Orvik::Testing
