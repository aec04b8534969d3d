/*
 * Steers a floating body with made-up input and checks its speed, height, grounding, events and
 * facing, both in flight and in the quiet mode in which it walks. MoveOnce makes a single move
 * with a chosen time step, so the expected velocity can be worked out exactly. Moves runs many
 * fixed steps of 0.02 s for what takes time, such as climbing, landing and walking, and the driver
 * records heights and vertical speeds along the way. Buttons, stick and yaw stay in the input
 * until a test changes them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "src/battle/character/CharacterMovement.h"
#include "tests/battle/floating/FloatingTestStage.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterMovement;
using Battle::MobFloaterCharacterBody;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

// The body's speed fields are in km/h and its Velocity in m/s: 50 becomes 13.89 and 100 becomes
// 27.78.
constexpr float FlightKmh = 0.2777778f;

class FloatingFlightTest : public FloatingStageFixture {
protected:
    // One move of `dt` outside the fixed steps.
    void MoveOnce(FloatingTestCharacter& c, float dt, float heightLimit = 1000.0f, Vector3 normal = Vector3::up()) {
        // The ground normal is passed in, so a test can pretend a slope without building one. The
        // default limit of 1000 is far above the heights used here.
        c.body->Move(*c.input, normal, heightLimit, dt);
    }
    static float HorizontalSpeed(const Vector3& v) { return Vector3{v.x, 0, v.z}.magnitude(); }
    // The camera target's own direction in the world, which can differ from where the body faces.
    static Vector3 CameraForward(const FloatingTestCharacter& c) { return c.cameraTarget->rotation() * Vector3::forward(); }
};

TEST_F(FloatingFlightTest, ANewBodyHasTheFlightDefaultsAndItsNavigationSpeedFollowsTheMode) {
    auto flying = MakeFloater({0, 10, 0});
    const auto& b = *flying.body;
    EXPECT_FALSE(b.quietable);
    EXPECT_FLOAT_EQ(b.quietGravity, 20);
    EXPECT_FLOAT_EQ(b.horizontalSpeed, 50);
    EXPECT_FLOAT_EQ(b.upSpeed, 50);
    EXPECT_FLOAT_EQ(b.downSpeed, 100);
    EXPECT_FLOAT_EQ(b.upAcceleration, 3);
    EXPECT_FLOAT_EQ(b.downAcceleration, 5);
    EXPECT_FALSE(b.Quiet());
    EXPECT_NEAR(b.NavMeshAgentSpeed(), 13.89f, 0.005f);
    // The navigation speed stays at 50 km/h in flight; the same scale of 0.5 does halve it for the
    // quiet body below.
    flying.body->SetMovementSpeedScale(0.5f);
    EXPECT_NEAR(b.NavMeshAgentSpeed(), 13.89f, 0.005f) << "flight ignores the speed scale";
    EXPECT_FLOAT_EQ(b.WalkSpeed(), b.runAbility.walkSpeed);

    // The flag is set in the set-up callback, because it decides the mode in which the body
    // starts.
    auto settled = MakeFloater({5, 0, 0}, [](MobFloaterCharacterBody& body) { body.quietable = true; });
    EXPECT_TRUE(settled.body->Quiet()) << "a quietable body starts settled";
    settled.body->runAbility.MovementSpeedScale = 0.5f;
    EXPECT_NEAR(settled.body->NavMeshAgentSpeed(), settled.body->runAbility.runSpeed * FlightKmh * 0.5f, 1e-4f);
}

TEST_F(FloatingFlightTest, TheStickSteersTheFlightAtTwentyPerSecond) {
    auto c = MakeFloater({0, 30, 0});
    struct Case {
        float dt;
        float stick;
        bool reversed;
        Vector3 expected;
    };
    const float full = 50 * FlightKmh;
    // A move covers a share of 20 * dt of the way to the wanted speed, at most all of it. 0.05 s
    // gives exactly 1 and 0.1 s is capped at 1, so both reach 13.89; 0.02 s gives 0.4, or 5.56.
    // Half the stick halves the wanted speed to 6.94.
    for (const Case& k : {Case{0.05f, 1, false, {full, 0, 0}}, Case{0.1f, 1, false, {full, 0, 0}},
                          Case{0.02f, 1, false, {full * 0.4f, 0, 0}}, Case{0.05f, 0.5f, false, {full * 0.5f, 0, 0}},
                          Case{0.05f, 1, true, {-full, 0, 0}}}) {
        c.body->Velocity = Vector3::zero();
        c.body->ReverseHorizontalMovement = k.reversed;
        // With the camera yaw at 90, pushing the stick forward means +x, so an answer that ignored
        // the yaw would show up in z.
        c.input->Yaw = 90;
        c.input->LStickY = k.stick;
        MoveOnce(c, k.dt);
        EXPECT_NEAR(c.body->Velocity.x, k.expected.x, 0.01f) << "dt " << k.dt << " stick " << k.stick;
        EXPECT_NEAR(c.body->Velocity.y, 0, 1e-4f);
        EXPECT_NEAR(c.body->Velocity.z, 0, 1e-4f);
    }
}

TEST_F(FloatingFlightTest, TheVerticalSpeedComesFromTheFirstButtonCaseThatApplies) {
    // 30 above the floor: no ground within the fall ray; water 5 below is not ground either.
    auto* water = FloatingStageBox("Water", {0, 24.5f, 0}, {10, 1, 10});
    water->gameObject()->SetLayer(Platform::Core::LayerMask::Water);
    auto c = MakeFloater({0, 30, 0});
    // Two steps of smoothing follow each other. Rising: 13.89 * 0.06 = 0.833 is the new target and
    // 0.4 of it is taken, 0.333. Falling: -27.78 * 0.1 = -2.78, of which 0.4 is -1.11.
    const float rise = 50 * FlightKmh * (3 * 0.02f) * 0.4f;   // towards the rise speed at 3/s, then at 20/s
    const float fall = -100 * FlightKmh * (5 * 0.02f) * 0.4f;  // towards the fall speed at 5/s, then at 20/s
    // Hovering from 5 aims at 5 * 0.6 = 3 and goes 0.4 of the way there, to 4.2. When grounded,
    // the target is worked out from -0.1 instead, giving -0.06, and from a speed of 0 the move
    // reaches -0.024.
    struct Case {
        const char* name;
        bool rise, fall, grounded;
        float heightLimit, startSpeed, expected;
    };
    for (const Case& k : {Case{"rise below the limit", true, false, false, 1000, 0, rise},
                          Case{"rise and fall below the limit: rise wins", true, true, false, 1000, 0, rise},
                          Case{"rise at the limit hovers", true, false, false, 30, 0, 0},
                          Case{"rise and fall at the limit falls", true, true, false, 30, 0, fall},
                          Case{"fall with no ground below", false, true, false, 1000, 0, fall},
                          Case{"hover decays", false, false, false, 1000, 5, 5 + (5 * 0.6f - 5) * 0.4f},
                          Case{"hover while grounded decays from -0.1", false, false, true, 1000, 0, -0.1f * 0.6f * 0.4f}}) {
        // Put back each time, since a move shifts the body. The skin width is added on top of 30,
        // so the cases with a limit of 30 do not start below it.
        c.object->transform()->SetPosition({0, 30 + c.controller->skinWidth(), 0});
        c.body->Velocity = {0, k.startSpeed, 0};
        // The state the tick before would have left, which the hovering rule reads.
        c.body->SetGrounded(k.grounded);
        c.input->Buttons.SetRisePressed(k.rise);
        c.input->Buttons.SetFallPressed(k.fall);
        MoveOnce(c, 0.02f, k.heightLimit);
        EXPECT_NEAR(c.body->Velocity.y, k.expected, 1e-4f) << k.name;
    }
}

TEST_F(FloatingFlightTest, RisingStopsAtTheHeightLimit) {
    auto c = MakeFloater({0, 2, 0});
    c.driver->heightLimit = 8;
    c.input->Buttons.SetRisePressed(true);
    Moves(c, 250);  // 5 s
    const float top = *std::max_element(c.driver->heights.begin(), c.driver->heights.end());
    EXPECT_GT(top, 8.0f);
    // At the limit the body hovers, which keeps 0.84 of its speed per step (5 to 4.2 above). Even
    // the full 13.89 m/s then carries it about 13.89 * 0.02 * 0.84 / 0.16 = 1.5 further, plus the
    // step that crosses the limit.
    EXPECT_LT(top, 8.0f + 2.5f) << "only the speed it had carries it past";
    Moves(c, 100);
    // Entry 249 is the height after the first 250 steps. The list has grown by 100 since, so its
    // last entry would compare the height with itself.
    EXPECT_NEAR(c.Position().y, c.driver->heights[249], 0.05f) << "no further climb";
    EXPECT_NEAR(c.body->Velocity.y, 0, 0.05f);

    // At the limit with fall held too, it sinks.
    c.input->Buttons.SetFallPressed(true);
    Moves(c, 10);
    EXPECT_LT(c.body->Velocity.y, -1.0f);
}

TEST_F(FloatingFlightTest, FallingOverGroundSlowsDownAndRestsJustAboveIt) {
    auto c = MakeFloater({0, 5, 0});
    c.input->Buttons.SetFallPressed(true);
    // f = -27.78 and ground 5 below: 1 + (f - 1) * sqrt(5 / 20).
    MoveOnce(c, 0.05f);
    EXPECT_NEAR(c.body->Velocity.y, 1 + (-100 * FlightKmh - 1) * 0.5f, 0.01f);
    EXPECT_NEAR(c.body->Velocity.y, -13.39f, 0.01f);

    Moves(c, 150);  // 3 s
    const auto& heights = c.driver->heights;
    const auto& speeds = c.driver->verticalSpeeds;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        EXPECT_GE(heights[i], -0.01f) << "never through the floor";
        // By the formula above the target at a height of 0.3 is 1 - 28.78 * sqrt(0.3 / 20) = -2.5;
        // the bound of -4 leaves room for the speed lagging behind it.
        if (heights[i] < 0.3f) EXPECT_GT(speeds[i], -4.0f) << "slowed down near the ground, step " << i;
    }
    // The target speed passes zero where sqrt(h / 20) = 1 / 28.78, at a height of about 0.024, and
    // points up below that. So the body comes to rest just over the floor.
    EXPECT_LT(c.Position().y, 0.2f);
    EXPECT_NEAR(c.body->Velocity.y, 0, 1.0f);
}

TEST_F(FloatingFlightTest, AQuietableBodySettlesWalksAndLiftsOnRise) {
    auto c = MakeFloater({0, 1.5f, 0}, [](MobFloaterCharacterBody& body) { body.quietable = true; });
    std::vector<bool> quiet;
    c.body->OnQuietChanged().Subscribe([&](bool value) { quiet.push_back(value); });
    int quietMoves = 0, moves = 0;
    c.body->OnQuietMove().Subscribe([&](const Vector3&) { ++quietMoves; });
    c.body->OnMove().Subscribe([&](const Vector3&) { ++moves; });

    Moves(c, 60);  // falls by its quiet gravity and lands
    EXPECT_TRUE(c.body->IsGrounded());
    EXPECT_NEAR(c.Position().y, 0, 0.1f);
    // The body was quiet during the whole drop, so landing adds no further change to the list.
    EXPECT_EQ(quiet, std::vector<bool>{true});

    c.body->SetMovement(CharacterMovement::Run);
    c.input->LStickY = 1;
    Moves(c, 100);
    EXPECT_NEAR(HorizontalSpeed(c.body->Velocity), c.body->runAbility.runSpeed * FlightKmh, 0.05f) << "walks with its run ability";
    // The small downward speed of a grounded body, the same -0.1 the hovering rule starts from.
    EXPECT_NEAR(c.body->Velocity.y, -0.1f, 1e-5f);
    EXPECT_GT(c.Position().z, 5.0f);
    EXPECT_GT(quietMoves, 90);
    // Quiet moves and flight moves have separate events, so a walk must leave this count at zero.
    EXPECT_EQ(moves, 0);

    // Rise in a tick where it is grounded leaves it flying.
    c.input->LStickY = 0;
    c.input->Buttons.SetRisePressed(true);
    Moves(c, 1);
    EXPECT_TRUE(c.body->IsGrounded());
    EXPECT_FALSE(c.body->Quiet());
    // Let go, it sinks onto the ground again and is quiet in that very tick.
    c.input->Buttons.SetRisePressed(false);
    Moves(c, 1);
    EXPECT_TRUE(c.body->IsGrounded());
    EXPECT_TRUE(c.body->Quiet());
    // One entry per change: lifting off the quiet mode and settling again add one each, and the
    // ticks in between add none.
    EXPECT_EQ(quiet, (std::vector<bool>{true, false, true}));

    c.input->Buttons.SetRisePressed(true);
    Moves(c, 60);
    EXPECT_GT(c.Position().y, 1.0f) << "lifted";
    EXPECT_FALSE(c.body->Quiet());
    // Below the full 60 steps, so a few ticks may pass without a flight move being reported.
    EXPECT_GT(moves, 50);
}

TEST_F(FloatingFlightTest, GroundSteeperThanTheSlopeLimitIsNotGround) {
    auto c = MakeFloater({0, 0.3f, 0}, [](MobFloaterCharacterBody& body) { body.quietable = true; });
    // Real contact with the floor first, so that in the cases below the normal alone decides about
    // being grounded.
    Moves(c, 30);
    ASSERT_TRUE(c.controller->isGrounded());
    struct Case {
        Vector3 normal;
        float angle;
        bool grounded;
    };
    const float limit = c.controller->slopeLimit();
    // Leans the up vector by the given angle, so its angle to up is the slope angle expected back.
    auto tilted = [](float degrees) { return Quaternion::AngleAxis(degrees, Vector3::right()) * Vector3::up(); };
    // The slopes are taken from the controller's own limit, 1 degree under and 5 over. A zero
    // normal counts as flat ground, and {0, 3, 0} shows that the length of the normal does not
    // matter.
    for (const Case& k : {Case{Vector3::up(), 0, true}, Case{tilted(limit - 1), limit - 1, true},
                          Case{tilted(limit + 5), limit + 5, false}, Case{Vector3::zero(), 0, true},
                          Case{Vector3{0, 3, 0}, 0, true}}) {
        MoveOnce(c, 0.02f, 1000, k.normal);
        EXPECT_NEAR(c.body->SlopeAngle(), k.angle, 0.01f);
        EXPECT_EQ(c.body->IsGrounded(), k.grounded) << k.angle;
        EXPECT_EQ(c.body->Grounded, k.grounded);
        // The steep case leaves the body ungrounded; without this the next case would start in the
        // air state.
        c.body->SetGrounded(true);  // as the last settled tick left it
    }
}

TEST_F(FloatingFlightTest, AMoveEndsWithIdleOrMoveInTheBodysFrame) {
    auto c = MakeFloater({0, 30, 0});
    std::vector<Vector3> moved;
    int idles = 0;
    c.body->OnMove().Subscribe([&](const Vector3& v) { moved.push_back(v); });
    c.body->OnIdle().Subscribe([&](auto) { ++idles; });
    // A move of no time leaves the velocity as set.
    c.body->Velocity = {0.09f, 0, 0};
    MoveOnce(c, 0);
    EXPECT_EQ(idles, 1);
    EXPECT_TRUE(moved.empty());
    // 0.09 was idle and 0.1 already counts as a move, so the boundary lies between them with 0.1
    // on the moving side.
    c.body->Velocity = {0.1f, 0, 0};
    MoveOnce(c, 0);
    EXPECT_EQ(idles, 1);
    ASSERT_EQ(moved.size(), 1u);

    // The rotation, the input yaw and the target direction all agree on +x, so the move has no
    // reason to turn the body and the frame of the event is known. The world velocity {2, 1, 0}
    // becomes {0, 1, 2}, with the height unchanged.
    c.object->transform()->SetRotation(Quaternion::AngleAxis(90, Vector3::up()));
    c.input->Yaw = 90;
    c.body->TargetForward = Vector3::right();
    c.body->Velocity = {2, 1, 0};
    MoveOnce(c, 0);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_NEAR(Vector3::Distance(moved[1], {0, 1, 2}), 0, 1e-4f) << "world +x is the turned body's forward";
}

TEST_F(FloatingFlightTest, ItTurnsToTheMovementOrTheAimAndTheCameraFollowsTheYaw) {
    auto c = MakeFloater({0, 30, 0});
    auto facing = [&] { return c.object->transform()->rotation() * Vector3::forward(); };
    struct Case {
        const char* name;
        bool doNotMove;
        float yaw, stickX;
        bool aiming, behindLook;
        Vector3 facing;
        float cameraYaw;
    };
    // The cases depend on their order, as each starts from the facing the last one left: the
    // second keeps the right of the first, and the last two keep the back that aiming set. Behind
    // look adds half a turn to the camera, 30 + 180 = 210, while the body keeps its facing;
    // standing still leaves the camera at 30.
    for (const Case& k : {Case{"the stick turns it", false, 0, 1, false, false, Vector3::right(), 0},
                          Case{"at rest it keeps its direction", false, 0, 0, false, false, Vector3::right(), 0},
                          Case{"aiming faces the camera yaw", false, 180, 1, true, false, Vector3::back(), 180},
                          Case{"behind look turns the camera on a move", false, 30, 0, false, true, Vector3::back(), 210},
                          Case{"standing still ignores the stick and the behind look", true, 30, -1, false, true,
                               Vector3::back(), 30}}) {
        c.input->Yaw = k.yaw;
        c.input->LStickX = k.stickX;
        c.input->Aiming = k.aiming;
        c.input->Buttons.SetBehindLookPressed(k.behindLook);
        if (k.doNotMove) c.body->DoNotMove(*c.input, Vector3::up(), 0.05f);
        else MoveOnce(c, 0.05f);
        EXPECT_NEAR(Vector3::Distance(facing(), k.facing), 0, 1e-3f) << k.name;
        // The angle from +z towards +x in degrees, counted like the input's yaw.
        float yaw = std::atan2(CameraForward(c).x, CameraForward(c).z) * 57.29578f;
        // atan2 stays within -180 to 180, so a camera at 210 reads as -150. The remainder folds
        // the difference of -360 to 0.
        EXPECT_NEAR(std::remainder(yaw - k.cameraYaw, 360.0f), 0, 0.01f) << k.name;
    }
    Vector3 before = c.body->Velocity;
    c.input->LStickX = 1;
    c.body->DoNotMove(*c.input, Vector3::up(), 0.05f);
    // Compared exactly and not within a tolerance: the velocity must not be touched at all, even
    // with the stick pushed.
    EXPECT_EQ(c.body->Velocity, before) << "standing still moves nothing";
}

}  // namespace
}  // namespace Orvik::Testing
