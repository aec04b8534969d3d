/*
 * Checks when one character can see another or a point, using two survivors and boxes placed
 * between them. There are two queries: one tests the line to a given transform, the other also
 * applies the watcher's field of view and needs initialised characters. Passing true as the last
 * argument drops the angle from the second query but keeps range and walls. After boxes change, a
 * frame is run before asking again.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/world/GameEnvironment.h"
#include "tests/battle/body/BodyTestStage.h"

namespace Orvik::Testing {
namespace {

// Two survivors on the floor, 6 units apart along z, eyes at head height.
class GameEnvironmentSightTest : public BodyStageFixture {
protected:
    void SetUp() override {
        BodyStageFixture::SetUp();
        environment = GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
        watcher = MakeSurvivor({0, 0.1f, 0});
        watched = MakeSurvivor({0, 0.1f, 6});
        for (auto* c : {&watcher, &watched}) {
            auto* eye = GameObject::Create("Eye", c->body->transform());
            // With the body at 0.1 the eyes end up at a height of 1.7, which the boxes below are
            // meant to cross or stay under.
            eye->transform()->SetLocalPosition({0, 1.6f, 0});
            c->body->eye = eye->transform();
            // Keeps both standing still, so the distance of 6 and the line between the eyes hold
            // for the whole test.
            c->driver->moving = false;
        }
        RunFrames(2);
    }
    Battle::GameEnvironment* environment = nullptr;
    BodyTestCharacter watcher, watched;
};

TEST_F(GameEnvironmentSightTest, TheLineTestIsBlockedOnlyByDefaultColliders) {
    auto* target = watched.body->eye.get();
    // This query already answers for characters that were never marked initialised, unlike the one
    // between two characters.
    EXPECT_TRUE(environment->Visible(watcher.character, target, true));

    auto* glass = BodyStageBox("Glass", {0, 1.5f, 3}, {4, 4, 0.2f}, LayerMask::TransparentFX);
    RunFrames(1);
    EXPECT_TRUE(environment->Visible(watcher.character, target, true)) << "only the Default layer blocks";

    Platform::Core::Object::Destroy(glass->gameObject());
    BodyStageBox("Wall", {0, 1.5f, 3}, {4, 4, 0.2f});
    RunFrames(1);
    EXPECT_FALSE(environment->Visible(watcher.character, target, true));
}

TEST_F(GameEnvironmentSightTest, AWallBelowTheEyesDoesNotBlock) {
    // The box's top stays below the eyes' 1.7, so the line passes over it.
    BodyStageBox("LowWall", {0, 0.5f, 3}, {4, 1, 0.2f});
    RunFrames(1);
    EXPECT_TRUE(environment->Visible(watcher.character, watched.body->eye.get(), true));
}

TEST_F(GameEnvironmentSightTest, ACharacterSeesWhatIsInItsEyesAngleAndRangeWithNothingBetween) {
    // Makes sure there is a field of view to set up; the reference below stays valid because the
    // body keeps the shared pointer.
    if (!watcher.body->eyeFieldOfView) watcher.body->eyeFieldOfView = std::make_shared<Battle::FieldOfView>();
    auto& fov = *watcher.body->eyeFieldOfView;
    fov.angle = 90.0f;
    fov.maxDistance = 20.0f;
    fov.Boost = 0.0f;
    EXPECT_FALSE(environment->Visible(watcher.character, watched.character, false)) << "not initialised yet";
    watcher.character->SetInitialized(true);
    watched.character->SetInitialized(true);
    EXPECT_TRUE(environment->Visible(watcher.character, watched.character, false));

    // The other survivor stands along +z, so a half turn puts it directly behind the watcher, far
    // outside the 90 degrees.
    watcher.body->eye->SetLocalEulerAngles({0, 180, 0});  // looking away
    EXPECT_FALSE(environment->Visible(watcher.character, watched.character, false));
    EXPECT_TRUE(environment->Visible(watcher.character, watched.character, true));

    // The two stand 6 apart, so a range of 5 fails even with the angle ignored.
    fov.maxDistance = 5.0f;
    EXPECT_FALSE(environment->Visible(watcher.character, watched.character, true)) << "out of range";
    // The range is restored first, which leaves the wall as the one thing that can block the view.
    fov.maxDistance = 20.0f;
    BodyStageBox("Wall", {0, 1.5f, 3}, {4, 4, 0.2f});
    RunFrames(1);
    EXPECT_FALSE(environment->Visible(watcher.character, watched.character, true));
}

}  // namespace
}  // namespace Orvik::Testing
