/*
 * Checks what a battle character can see and sense, using small cases with numbers worked out by
 * hand. The sight tests move one target around one eye and ask for angle and range separately, or
 * gather colliders around the eye in a single query. The sensing tests leave eye and target
 * unused: one adds and removes range multipliers, the other drives a timer with frames run at 60
 * to the second. Object creation and frames come from the engine fixture, so its SetUp has to run
 * before the eye and target are made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/character/SensingSkill.h"
#include "src/battle/character/SensingTimer.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::FieldOfView;
using Platform::Core::GameObject;
using Platform::Math::Vector3;

constexpr float kFovDegToRad = 3.14159265f / 180.0f;

// An eye at the origin looking along +z, and a target object to move around it.
class FieldOfViewTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eye = GameObject::Create("Eye")->transform();
        target = GameObject::Create("Target")->transform();
    }
    // A point `distance` away, `degrees` to the right of straight ahead, `height` above the eye.
    void PlaceTarget(float degrees, float distance, float height) {
        // The distance is measured on the level, so a height makes the straight line to the target
        // longer. For example 30 degrees, distance 5 and height 0.5 give the position (2.5, 0.5,
        // 4.33).
        target->SetPosition({distance * std::sin(degrees * kFovDegToRad), height, distance * std::cos(degrees * kFovDegToRad)});
    }

    Platform::Core::Transform* eye = nullptr;
    Platform::Core::Transform* target = nullptr;
};

TEST_F(FieldOfViewTest, RangeGrowsWithTheBoostAndIsStrict) {
    struct Case {
        const char* what;
        float distance, boost;
        bool inRange;
    };
    // The range runs from 20 without boost to 40 at full boost, and half boost gives 30. A target
    // exactly at 20 is out, so the comparison is strict. Boost 7 still sees 39.9 because it is
    // clamped to 1.
    const Case cases[] = {
        {"25 ahead, no boost", 25, 0, false},
        {"25 ahead, full boost", 25, 1, true},
        {"exactly at the unboosted range", 20, 0, false},
        {"just inside", 19.9f, 0, true},
        {"boost above 1 reads as 1", 39.9f, 7, true},
        {"half boost: range 30", 31, 0.5f, false},
    };
    FieldOfView fov;
    for (const auto& c : cases) {
        PlaceTarget(0, c.distance, 0);
        fov.Boost = c.boost;
        // The target stays straight ahead in these cases, so the angle test must pass even where
        // the range test fails. This shows that InAngle ignores distance.
        EXPECT_TRUE(fov.InAngle(*eye, *target)) << c.what;
        EXPECT_EQ(fov.InRange(*eye, *target), c.inRange) << c.what;
    }
    fov.Boost = 0.5f;
    EXPECT_FLOAT_EQ(fov.CurrentRange(), 30);
    EXPECT_FLOAT_EQ(fov.CurrentAngle(), 225);
    // A negative boost is clamped to 0 and cannot shrink the range below 20.
    fov.Boost = -1;
    EXPECT_FLOAT_EQ(fov.CurrentRange(), 20);
}

TEST_F(FieldOfViewTest, HorizontalAngleJudgesLevelTargetsByDirectionAlone) {
    struct Case {
        const char* what;
        float degrees, distance, height;
        bool horizontal, inAngle;
    };
    // The rows at distance 2 and height 5 look up by about 68 degrees, which is outside the cone
    // in both modes. At distance 20 the same height is about 14 degrees and passes. The rows at 30
    // degrees pass in both modes, while 50 degrees to the side at eye level is refused.
    const Case cases[] = {
        {"50 to the side at eye level", 50, 5, 0, true, false},
        {"30 to the side, 0.5 above", 30, 5, 0.5f, true, true},
        {"ahead but 5 above at 2", 0, 2, 5, true, false},
        {"ahead, 5 above at 20: inside the cone", 0, 20, 5, true, true},
        {"plain cone: 30 to the side, 0.5 above", 30, 5, 0.5f, false, true},
        {"plain cone: ahead, 5 above at 2", 0, 2, 5, false, false},
        {"plain cone: behind", 180, 5, 0, false, false},
    };
    for (const auto& c : cases) {
        FieldOfView fov;
        fov.isHorizontal = c.horizontal;
        PlaceTarget(c.degrees, c.distance, c.height);
        EXPECT_EQ(fov.InAngle(*eye, *target), c.inAngle) << c.what;
    }
}

TEST_F(FieldOfViewTest, OverlappedStaysWithinTheUnboostedRangeAndAngle) {
    auto sphereAt = [](const std::string& name, const Vector3& at) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->SetLayer(Platform::Core::LayerMask::Character);
        return go->AddComponent<Platform::Physics::SphereCollider>();
    };
    auto* near = sphereAt("Near", {0, 0, 10});
    sphereAt("Far", {0, 0, 30});     // in the boosted range only
    sphereAt("Behind", {0, 0, -10});  // in range, out of the angle
    FieldOfView fov;
    // Full boost would let InRange accept the sphere at 30, so its absence from the result shows
    // that Overlapped keeps to the unboosted range of 20.
    fov.Boost = 1;
    // The full-boost angle is narrowed so that the sphere behind the eye stays out of view at
    // Boost 1 too.
    fov.boostedAngle = 90;
    RunFrames(1);
    auto seen = fov.Overlapped(*eye, Platform::Core::LayerMask::GetMask("Character"));
    // Asserted, not expected, because the next line reads element 0.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], near);
}

TEST_F(FieldOfViewTest, SensingRangeMultipliersAddTheirExcess) {
    Battle::SensingSkill skill;
    EXPECT_FLOAT_EQ(skill.SensingRange(), 100);
    skill.AddRangeMultiplier(1, 1.5f);
    skill.AddRangeMultiplier(2, 1.2f);
    // The parts above 1 are summed: 100 * (1 + 0.5 + 0.2) = 170. Multiplying the factors would
    // give 180.
    EXPECT_FLOAT_EQ(skill.SensingRange(), 170);
    skill.AddRangeMultiplier(1, 3.0f);  // the first multiplier of an id stays
    // Id 9 was never added, and removing it must change nothing. Had the 3.0 replaced the 1.5 of
    // id 1, the range would now be 320.
    skill.RemoveRangeMultiplier(9);
    EXPECT_FLOAT_EQ(skill.SensingRange(), 170);
    skill.RemoveRangeMultiplier(2);
    EXPECT_FLOAT_EQ(skill.SensingRange(), 150);
}

TEST_F(FieldOfViewTest, SensingTimerRunsFrameByFrameAndRestarts) {
    Battle::SensingTimer timer;
    // A timer that was never started already reads as finished.
    EXPECT_FLOAT_EQ(timer.Progress(), timer.MaxProgress());
    timer.Start(10);
    EXPECT_FLOAT_EQ(timer.Progress(), 0);
    RunFrames(300);  // 5 s
    EXPECT_NEAR(timer.Progress(), 0.5f, 0.01f);
    // Starting again halfway drops the elapsed 5 s, so 60 frames later the progress is 1 / 10 and
    // not 6 / 10.
    timer.Start(10);
    EXPECT_FLOAT_EQ(timer.Progress(), 0);
    RunFrames(60);
    EXPECT_NEAR(timer.Progress(), 0.1f, 0.01f);
    // This makes 11 s of a 10 s run, and the progress stops at 1.
    RunFrames(600);
    EXPECT_FLOAT_EQ(timer.Progress(), 1);

    // A zero duration still reads 0 right after the start and is complete after one frame, with no
    // division by zero showing in the result.
    timer.Start(0);
    EXPECT_FLOAT_EQ(timer.Progress(), 0);
    RunFrames(1);
    EXPECT_FLOAT_EQ(timer.Progress(), 1);

    timer.Start(10);
    RunFrames(60);
    timer.Dispose();
    // Disposing stops the timer where it stands, here about 0.1, and the progress can still be
    // read afterwards.
    float kept = timer.Progress();
    RunFrames(60);
    EXPECT_FLOAT_EQ(timer.Progress(), kept);
}

}  // namespace
}  // namespace Orvik::Testing
