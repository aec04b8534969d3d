/*
 * Checks where a dropped item comes to rest, given a character with an eye point and a floor of
 * limited size. One test has floor ahead and expects the item where a downward line from the eye
 * meets it. The other stands near the edge and expects the item at a fixed distance ahead, in a
 * direction that varies within limits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "src/battle/world/GameEnvironment.h"
#include "tests/battle/body/BodyTestStage.h"

namespace Orvik::Testing {
namespace {

// A survivor with its eye 1.6 above its feet on a floor that ends at z = 100.
class GameEnvironmentDropItemTest : public BodyStageFixture {
protected:
    void SetUp() override {
        BodyStageFixture::SetUp();
        environment = GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
    }
    Battle::CharacterBehaviour* Dropper(const Vector3& position, float yaw) {
        auto c = MakeSurvivor(position);
        // The yaw is applied to the character's object before the frame runs, so the eye follows
        // it as a child of the body.
        c.object->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
        auto* eye = GameObject::Create("Eye", c.body->transform());
        eye->transform()->SetLocalPosition({0, 1.6f, 0});
        c.body->eye = eye->transform();
        // The driver is stopped so that the frame below does not carry the character away from its
        // given position.
        c.driver->moving = false;
        RunFrames(1);
        return c.character;
    }
    Battle::GameEnvironment* environment = nullptr;
};

TEST_F(GameEnvironmentDropItemTest, TheItemLandsWhereTheEyeLooksDownAhead) {
    struct Case {
        const char* what;
        float yaw;
        Vector3 forward;
    };
    const Case cases[] = {{"facing ahead", 0, {0, 0, 1}}, {"turned right", 90, {1, 0, 0}}};
    for (const auto& c : cases) {
        auto* dropper = Dropper({0, 0, 0}, c.yaw);
        // Half a unit down for each unit ahead: the floor is met twice the eye's height ahead.
        const auto eye = dropper->Eye()->position();
        // With the eye at 1.6 the item lands 3.2 ahead: at z = 3.2 for yaw 0 and at x = 3.2 for
        // yaw 90.
        const auto expected = Vector3(eye.x, 0, eye.z) + c.forward * (2.0f * eye.y);
        const auto at = environment->DropItemPosition(dropper, 2.0f);
        EXPECT_NEAR((at - expected).magnitude(), 0.0f, 0.01f) << c.what << " " << at;
        // Each case starts at the same spot, so the previous character has to be gone first.
        Platform::Core::Object::Destroy(dropper->gameObject());
        RunFrames(1);
    }
}

TEST_F(GameEnvironmentDropItemTest, OverTheEdgeTheItemFallsTheLeastDistanceAheadWithinFifteenDegrees) {
    // From z = 99 the line of sight would come down at about z = 102.2, past the floor's end at
    // 100.
    auto* dropper = Dropper({0, 0, 99}, 0);
    // The direction may differ from call to call, so one sample would prove little.
    for (int i = 0; i < 20; ++i) {
        const auto at = environment->DropItemPosition(dropper, 2.0f);
        const auto offset = at - Vector3(0, 0, 99);
        EXPECT_NEAR(offset.magnitude(), 2.0f, 0.01f);
        EXPECT_NEAR(offset.y, 0.0f, 0.01f);
        // The angle away from straight ahead, in degrees and regardless of side. The extra 0.01
        // allows for rounding.
        EXPECT_LE(std::atan2(std::abs(offset.x), offset.z) * 180.0f / 3.14159265f, 15.01f);
    }
}

}  // namespace
}  // namespace Orvik::Testing
