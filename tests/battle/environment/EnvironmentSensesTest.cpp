/*
 * Checks what an observer at the origin can hear and see, and how a pose is fitted to the ground.
 * Characters and walls are placed first, then frames are run, and noise levels are set right
 * before the query that reads them. The sensor query joins sight and hearing, which other tests
 * look at one by one. The last test calls a static method that changes both of its arguments in
 * place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/world/GameEnvironment.h"
#include "tests/battle/body/BodyTestStage.h"

namespace Orvik::Testing {
namespace {

using Platform::Math::Quaternion;

// An observer at the origin looking along +z with an eye (90°, 20 units) and an ear (90°, 15
// units), and characters placed around it; everyone initialised.
class EnvironmentSensesTest : public BodyStageFixture {
protected:
    void SetUp() override {
        BodyStageFixture::SetUp();
        environment = GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
        observer = Placed({0, 0.1f, 0});
        observer.body->eyeFieldOfView = std::make_shared<Battle::FieldOfView>();
        observer.body->earFieldOfView = std::make_shared<Battle::FieldOfView>();
        // Both fields share one angle and get no boost, so only their range differs. That lets a
        // test put someone between 15 and 20 units away, in reach of the eye alone.
        for (auto* fov : {observer.body->eyeFieldOfView.get(), observer.body->earFieldOfView.get()}) {
            fov->angle = 90.0f;
            fov->Boost = 0.0f;
        }
        observer.body->eyeFieldOfView->maxDistance = 20.0f;
        observer.body->earFieldOfView->maxDistance = 15.0f;
    }
    BodyTestCharacter Placed(const Vector3& position) {
        BodyTestCharacter c = MakeSurvivor(position);
        auto* eye = GameObject::Create("Eye", c.body->transform());
        eye->transform()->SetLocalPosition({0, 1.6f, 0});
        c.body->eye = eye->transform();
        c.driver->moving = false;
        c.character->SetInitialized(true);
        // Sensor results come back in registration order, so the order of Placed calls matters to
        // the expected lists.
        environment->Register(c.character);
        return c;
    }
    Battle::GameEnvironment* environment = nullptr;
    BodyTestCharacter observer;
};

TEST_F(EnvironmentSensesTest, NoiseIsHeardAboveTheThresholdWithinTheEarsAngleAndRangeThroughWalls) {
    struct Case {
        const char* what;
        Vector3 at;
        float noise;
        bool ignoreFov;
        bool heard;
    };
    // The threshold is exclusive: a noise of 0.1 isn't heard, 0.11 is. At 16 units even a noise of
    // 1 fails the ear's range of 15, and the flag lifts the angle limit for the character behind.
    const Case cases[] = {
        {"loud ahead", {0, 0.1f, 6}, 0.5f, false, true},
        {"exactly the threshold", {0, 0.1f, 6}, 0.1f, false, false},
        {"just above it", {0, 0.1f, 6}, 0.11f, false, true},
        {"beyond the ear's range", {0, 0.1f, 16}, 1.0f, false, false},
        {"behind", {0, 0.1f, -6}, 1.0f, false, false},
        {"behind, angle ignored", {0, 0.1f, -6}, 1.0f, true, true},
    };
    std::vector<BodyTestCharacter> targets;
    for (const Case& k : cases) targets.push_back(Placed(k.at));
    // Spans x from -2 to 2 at z = 3, between the observer and the targets at z = 6, so a true
    // result there means the wall doesn't stop the noise.
    BodyStageBox("Wall", {0, 1.5f, 3}, {4, 4, 0.2f});
    RunFrames(2);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        targets[i].character->SetNoiseLevel(cases[i].noise);
        EXPECT_EQ(environment->NoiseComing(observer.character, targets[i].character, 0.1f, cases[i].ignoreFov),
                  cases[i].heard)
            << cases[i].what;
    }
}

TEST_F(EnvironmentSensesTest, TheSensorKeepsWhatIsSeenOrHeardWithinTheLongerRange) {
    auto seen = Placed({1, 0.1f, 18});        // in sight, beyond the ear
    auto silentBehind = Placed({0, 0.1f, -5});
    auto noisyAhead = Placed({-1, 0.1f, 10});  // behind a wall, heard
    auto beyond = Placed({0, 0.1f, 25});       // in the eye's angle, out of every range
    // Covers x from -1.5 to -0.5 at z = 8. The line to `noisyAhead` crosses there at x = -0.8 and
    // is blocked; the line to `seen` passes at about x = 0.44 and stays clear.
    BodyStageBox("Wall", {-1, 1.5f, 8}, {1, 4, 0.2f});
    RunFrames(2);
    noisyAhead.character->SetNoiseLevel(0.5f);
    beyond.character->SetNoiseLevel(0.5f);
    silentBehind.character->SetNoiseLevel(0.0f);
    seen.character->SetNoiseLevel(0.0f);
    // The observer is loud as well, yet must not find itself.
    observer.character->SetNoiseLevel(1.0f);

    auto found = environment->FindCharactersBySensor(observer.character);
    EXPECT_EQ(found, (std::vector<Battle::CharacterBehaviour*>{seen.character, noisyAhead.character}));
    EXPECT_FALSE(environment->Visible(observer.character, noisyAhead.character, false)) << "heard, not seen";
}

TEST_F(EnvironmentSensesTest, AHiddenCharacterIsNotSeenEvenAtPointBlank) {
    auto close = Placed({0, 0.1f, 1});
    RunFrames(2);
    // Seen beforehand from the same spot, so the later failure to see it comes from hiding and not
    // from range or angle.
    ASSERT_TRUE(environment->Visible(observer.character, close.character, false));
    close.character->EnterStealthArea();
    close.character->SetMovement(Battle::CharacterMovement::Sneak);
    ASSERT_TRUE(close.character->IsStealth());
    EXPECT_FALSE(environment->Visible(observer.character, close.character, false));
    EXPECT_FALSE(environment->Visible(observer.character, close.character, true));
}

TEST_F(EnvironmentSensesTest, ProjectingToTheGroundKeepsTheFacingAndLeansOntoTheSlope) {
    auto* slope = BodyStageBox("Slope", {50, 2, 0}, {10, 1, 10});
    slope->transform()->SetRotation(Quaternion::Euler(-30, 0, 0));  // rising towards +z
    RunFrames(2);

    Vector3 position{3, 5, 3};
    Quaternion rotation = Quaternion::Euler(0, 90, 0);
    // The position drops from a height of 5 to the ground at 0, while the yaw of 90° stays.
    Battle::GameEnvironment::ProjectToGround(position, rotation);
    EXPECT_NEAR(position.y, 0.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(rotation, Quaternion::Euler(0, 90, 0)), 0.0f, 0.1f) << "level ground: unchanged";

    position = {50, 10, 0};
    rotation = Quaternion::Euler(0, 0, 0);
    Battle::GameEnvironment::ProjectToGround(position, rotation);
    // The slope's up direction, about (0, 0.87, -0.5). A pose facing +z that is leaned onto it
    // looks along about (0, 0.5, 0.87), which gives the signs checked below.
    const Vector3 normal = Quaternion::Euler(-30, 0, 0) * Vector3::up();
    EXPECT_GT(Vector3::Dot(rotation * Vector3::up(), normal), 0.999f) << "stands upright on the slope";
    const Vector3 forward = rotation * Vector3::forward();
    EXPECT_NEAR(forward.x, 0.0f, 1e-3f) << "still faces +z";
    EXPECT_GT(forward.z, 0.0f);
    EXPECT_GT(forward.y, 0.0f) << "leaning up the slope";

    position = {500, 5, 0};  // nothing below
    rotation = Quaternion::Euler(0, 45, 0);
    Battle::GameEnvironment::ProjectToGround(position, rotation);
    // With no ground to hit, the position is left as passed and not moved to some default height.
    EXPECT_EQ(position, (Vector3{500, 5, 0}));
    EXPECT_NEAR(Quaternion::Angle(rotation, Quaternion::Euler(0, 45, 0)), 0.0f, 0.01f);
}

}  // namespace
}  // namespace Orvik::Testing
