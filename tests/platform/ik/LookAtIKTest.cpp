/*
 * Checks how the LookAtIK solver shares a turn between spine, head and eyes, and how clamp and
 * position weights limit it. The fixture stacks chest, head and eye on a body and gives the solver
 * just the head; tests add the spine or eyes they need. Points to look at are placed by angle
 * around the head, and turns are measured against world forward after frames have run.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ik/LookAtIK.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Platform::IK;
using Platform::Core::GameObject;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

class LookAtIKTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* body = GameObject::Create("Body");
        chest = GameObject::Create("Chest", body->transform())->transform();
        chest->SetLocalPosition(Vector3(0, 1.2f, 0));
        head = GameObject::Create("Head", chest)->transform();
        head->SetLocalPosition(Vector3(0, 0.4f, 0));
        eye = GameObject::Create("Eye", head)->transform();
        eye->SetLocalPosition(Vector3(0.03f, 0.05f, 0.08f));
        look = body->AddComponent<LookAtIK>();
        look->solver.head = head;
    }
    // Uses the head's current position, so it has to be called before a solve that might move the
    // head.
    Vector3 PointAt(float degrees, float distance = 5) const {
        return head->position() + Quaternion::AngleAxis(degrees, Vector3::up()) * Vector3::forward() * distance;
    }
    float HeadTurn() const { return Vector3::Angle(head->forward(), Vector3::forward()); }

    Transform* chest = nullptr;
    Transform* head = nullptr;
    Transform* eye = nullptr;
    LookAtIK* look = nullptr;
};

TEST_F(LookAtIKTest, TurnsTheHeadWithinItsClamp) {
    // target angle from the forward, clamp weight, position weight, head turn
    const std::vector<std::tuple<float, float, float, float>> cases = {
        {60, 0.5f, 1, 60}, {150, 0.5f, 1, 90}, {150, 0, 1, 150}, {-120, 0.75f, 1, 45},
        {80, 1, 1, 0},     {60, 0.5f, 0, 0},   {60, 0, 0.5f, 30},
    };
    // The clamp allows 180 * (1 - clamp) degrees and the weight then scales the turn: -120 at
    // clamp 0.75 is cut to 45, and 60 at weight 0.5 becomes 30.
    for (const auto& [angle, clamp, weight, turn] : cases) {
        head->SetLocalRotation(Quaternion::identity());
        look->solver.clampWeight = clamp;
        look->solver.SetIKPositionWeight(weight);
        look->solver.SetIKPosition(PointAt(angle));
        // A second frame shows that partial weight does not build up; otherwise 30 would grow to
        // 45.
        RunFrames(2);
        EXPECT_NEAR(HeadTurn(), turn, 1.0f) << angle << " clamp " << clamp << " weight " << weight;
    }
}

TEST_F(LookAtIKTest, SpineTakesItsShareAndTheHeadStillLooksAtTheTarget) {
    look->solver.spine = {{chest, 1.0f}};
    look->solver.bodyWeight = 0.5f;
    look->solver.clampWeight = 0;
    Vector3 point = PointAt(80, 6);
    look->solver.SetIKPosition(point);
    RunFrames(1);
    float chestTurn = Vector3::Angle(chest->forward(), Vector3::forward());
    // The chest takes bodyWeight's half of the 80 degrees, and the head makes up the remaining 40.
    EXPECT_NEAR(chestTurn, 40, 2.0f);
    EXPECT_LE(look->solver.GetAngle(), 1.5f);
}

TEST_F(LookAtIKTest, EyesFollowTheTargetPastTheHeadsClamp) {
    look->solver.eyes = {eye};
    look->solver.headWeight = 0;  // the head stays; only the eyes turn, within their own clamp
    look->solver.clampWeightEyes = 0.75f;
    look->solver.SetIKPosition(PointAt(30));
    RunFrames(1);
    EXPECT_NEAR(HeadTurn(), 0, 0.01f);
    // Taken from the eye's own position, as its offset from the head changes the direction to a
    // near point.
    EXPECT_LE(Vector3::Angle(eye->forward(), look->solver.IKPosition - eye->position()), 1.0f);
    look->solver.SetIKPosition(PointAt(90));
    RunFrames(1);
    // Clamp weight 0.75 allows 45 degrees, so the eye stops halfway to the point at 90.
    EXPECT_NEAR(Vector3::Angle(eye->forward(), Vector3::forward()), 45, 1.0f);
}

}  // namespace
