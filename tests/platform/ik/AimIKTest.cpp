/*
 * Drives the AimIK solver through whole engine frames on a small bone chain and measures how far
 * the gun, or a single bone, ends up from the point aimed at. The fixture builds the chain and its
 * target once per test; a test then moves the target or sets IKPosition, runs frames and reads
 * rotations back. Results appear only after RunFrames, because solving is part of the frame. The
 * tests cover accuracy, clamping, blending, holding a pose, order against a controller and copying
 * of the whole object.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ik/AimIK.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Platform::IK;
using Platform::Core::GameObject;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

// A spine of three bones standing up the y axis with a gun on the top one, aiming along its z.
class AimIKTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = GameObject::Create("Body");
        Transform* parent = root->transform();
        for (int i = 0; i < 3; ++i) {
            auto* bone = GameObject::Create("Spine" + std::to_string(i), parent)->transform();
            // The bones end up at heights 1.0, 1.3 and 1.6, since each local position is added to
            // that of the parent made in the previous round.
            bone->SetLocalPosition(Vector3(0, i == 0 ? 1.0f : 0.3f, 0));
            spine.push_back(bone);
            parent = bone;
        }
        gun = GameObject::Create("Gun", parent)->transform();
        gun->SetLocalPosition(Vector3(0.3f, 0.2f, 0.4f));
        aim = root->AddComponent<AimIK>();
        aim->solver.transform = gun;
        aim->solver.SetBones(spine, 1.0f);
        // SetBones has to come first, as it fills the list indexed here. Unequal weights make the
        // chain reach the target through uneven shares of the turn.
        aim->solver.bones[0].weight = 0.3f;
        aim->solver.bones[1].weight = 0.6f;
        // A clamp weight of zero leaves the turn unrestricted, which the target behind the body,
        // at z = -4, needs.
        aim->solver.clampWeight = 0;
        targetObject = GameObject::Create("Target")->transform();
        aim->solver.target = targetObject;
    }
    // Measured from where the gun is after the solve: bending the spine moves the gun, so a
    // direction taken beforehand would give a wrong angle.
    float AimedAngleTo(const Vector3& point) const {
        return Vector3::Angle(gun->rotation() * Vector3::forward(), point - gun->position());
    }

    GameObject* root = nullptr;
    std::vector<Transform*> spine;
    Transform* gun = nullptr;
    Transform* targetObject = nullptr;
    AimIK* aim = nullptr;
};

TEST_F(AimIKTest, TurnsTheChainOntoTheTargetWithinOneDegree) {
    const std::vector<Vector3> targets = {
        {0, 1.5f, 10}, {5, 1.5f, 5}, {-8, 3, 1}, {0, 6, 2}, {2, -1, 3}, {-3, 1.5f, -4}, {0.5f, 1.8f, 1.2f},
    };
    for (const auto& point : targets) {
        // Straightening the spine first makes every target start from the same pose instead of
        // from the previous solution.
        for (auto* bone : spine) bone->SetLocalRotation(Quaternion::identity());
        targetObject->SetPosition(point);
        RunFrames(1);
        EXPECT_LE(AimedAngleTo(point), 1.0f) << point;
        EXPECT_LE(aim->solver.GetAngle(), 1.0f) << point;
        // With a target set, the solver takes its position over into IKPosition.
        EXPECT_EQ(aim->solver.IKPosition, point);
    }
}

TEST_F(AimIKTest, AimsAtIKPositionWithoutTargetAndAlongAnyAxis) {
    // The target has to go, or its position would replace the IKPosition set below.
    aim->solver.target = nullptr;
    aim->solver.axis = Vector3(1, 0, 0);
    aim->solver.SetIKPosition(Vector3(-4, 2, 6));
    RunFrames(1);
    EXPECT_LE(Vector3::Angle(gun->rotation() * Vector3::right(), Vector3(-4, 2, 6) - gun->position()), 1.0f);
}

TEST_F(AimIKTest, ClampWeightHoldsTheAimNearTheAnimatedOne) {
    // target 150 degrees round from the animated aim (+z), clamp weight, degrees turned
    const std::vector<std::tuple<float, float>> cases = {{0.0f, 150.0f}, {0.5f, 90.0f}, {0.75f, 45.0f}, {1.0f, 0.0f}};
    // With one bone that is also the aimed transform, the bone's own turn is the whole result and
    // can be compared with the table. The expected turns fit a limit of 180 * (1 - clampWeight)
    // degrees: 0.75 allows 45, while 0 allows 180 and so the full 150.
    aim->solver.SetBones({spine[2]});
    aim->solver.transform = spine[2];
    for (const auto& [clamp, turned] : cases) {
        spine[2]->SetLocalRotation(Quaternion::identity());
        aim->solver.clampWeight = clamp;
        Vector3 dir = Quaternion::AngleAxis(150, Vector3::up()) * Vector3::forward();
        targetObject->SetPosition(spine[2]->position() + dir * 5);
        RunFrames(1);
        EXPECT_NEAR(Vector3::Angle(spine[2]->forward(), Vector3::forward()), turned, 1.0f) << clamp;
    }
}

TEST_F(AimIKTest, PositionWeightBlendsAndDoesNotCreepOverFrames) {
    aim->solver.SetBones({spine[2]});
    aim->solver.transform = spine[2];
    targetObject->SetPosition(spine[2]->position() + Vector3(5, 0, 0));
    aim->solver.SetIKPositionWeight(0.5f);
    // The target is 90 degrees away, so half weight gives 45. If a frame started from the previous
    // result, five frames would give 45, 67.5, 78.75 and so on towards 90.
    RunFrames(5);
    EXPECT_NEAR(Vector3::Angle(spine[2]->forward(), Vector3::forward()), 45.0f, 0.5f);
    // Without weight the bone returns to its animated pose rather than keeping the last solved
    // one.
    aim->solver.SetIKPositionWeight(0);
    RunFrames(1);
    EXPECT_NEAR(Vector3::Angle(spine[2]->forward(), Vector3::forward()), 0.0f, 0.01f);
    aim->solver.SetIKPositionWeight(3);  // clamped to 1
    EXPECT_FLOAT_EQ(aim->solver.GetIKPositionWeight(), 1.0f);
}

TEST_F(AimIKTest, HoldReappliesTheLastSolvedRotations) {
    targetObject->SetPosition(Vector3(4, 2, 4));
    RunFrames(1);
    std::vector<Quaternion> solved;
    for (auto* bone : spine) solved.push_back(bone->localRotation());

    aim->solver.hold = true;
    // The target moves while hold is on; the pose must stay, and the new place counts once hold is
    // released below.
    targetObject->SetPosition(Vector3(-4, 2, -1));
    RunFrames(2);
    for (std::size_t i = 0; i < spine.size(); ++i) EXPECT_EQ(spine[i]->localRotation(), solved[i]) << i;
    // Something re-posing the bones in between (an animation) is overruled too.
    spine[0]->SetLocalRotation(Quaternion::Euler(0, 30, 0));
    RunFrames(1);
    EXPECT_EQ(spine[0]->localRotation(), solved[0]);

    aim->solver.hold = false;
    RunFrames(1);
    EXPECT_LE(AimedAngleTo(Vector3(-4, 2, -1)), 1.0f);
}

// Sets the aim weight and target in its late update, as a character's animation controller does.
class AimIKTestController : public Platform::Core::Behaviour {
public:
    AimIK* aim = nullptr;
    Vector3 focus;
    // This order places the controller's late update ahead of the solver's, whatever order the two
    // were created in.
    int ExecutionOrder() const override { return Platform::Core::ExecutionOrder::ControllerIK; }

protected:
    void LateUpdate() override {
        aim->solver.SetIKPositionWeight(1);
        aim->solver.SetIKPosition(focus);
    }
};

TEST_F(AimIKTest, SolvesAfterTheControllersOfTheSameFrame) {
    aim->solver.target = nullptr;
    // If the solver ran first it would still see weight zero in this frame and leave the gun
    // pointing along +z.
    aim->solver.SetIKPositionWeight(0);
    // Added after the solver, so creation order alone would run it later.
    auto* controller = GameObject::Create("Controller")->AddComponent<AimIKTestController>();
    controller->aim = aim;
    controller->focus = Vector3(6, 0, 3);
    RunFrames(1);
    EXPECT_LE(AimedAngleTo(Vector3(6, 0, 3)), 1.0f);
}

TEST_F(AimIKTest, CopiedSolverTurnsTheCopiedBones) {
    auto* copy = Platform::Core::Instantiate(root);
    auto* copiedAim = copy->GetComponent<AimIK>();
    ASSERT_NE(copiedAim, nullptr);
    // References to transforms inside the copied hierarchy must point at the copies, or the copy's
    // solver would turn the bones of the original.
    EXPECT_EQ(copiedAim->solver.transform, copy->transform()->Find("Spine0/Spine1/Spine2/Gun"));
    EXPECT_EQ(copiedAim->solver.bones[0].transform, copy->transform()->Find("Spine0"));
    EXPECT_EQ(copiedAim->solver.target.get(), targetObject);  // outside the copy: kept
}

}  // namespace
