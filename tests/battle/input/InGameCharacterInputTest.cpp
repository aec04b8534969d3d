/*
 * Covers the record of a character's current input: copying and clearing it, taking over a
 * received record, turning the stick into a world direction, and recoil. The record does not hold
 * the aiming pad; it finds it through the battle's input view, so tests that need a pad build a
 * view first and the others run without one. Recoil has two separate effects, a lasting kick on
 * the pad and a passing aim offset kept by the record. The offset depends on time, which the tests
 * advance by running frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/battle/hud/ControllerInputData.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/skill/RecoilParameter.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::ButtonActionType;
using Battle::InGameCharacterInput;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

class InGameCharacterInputTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        owner = Platform::Core::GameObject::Create("Character")->AddComponent<Battle::CharacterBehaviour>();
        // A record of its own, pointing at the character but separate from the character's current
        // input.
        input = std::make_unique<InGameCharacterInput>(owner);
    }
    void TearDown() override {
        // The record goes first because it holds a pointer to the character, which belongs to the
        // engine being torn down.
        input.reset();
        EngineFixture::TearDown();
    }
    // The battle's input view with its aiming pad at the given aim.
    Battle::AimingPad* MakePad(float pitch, float yaw) {
        auto* object = Platform::Core::GameObject::Create("InGameInputView");
        auto* view = object->AddComponent<Battle::InGameInputView>();
        auto* pad = Platform::Core::GameObject::Create("AimingPad", object->transform())->AddComponent<Battle::AimingPad>();
        // This link is what the record follows to reach the pad; the pad is never handed to the
        // record itself.
        view->aimingPad = pad;
        pad->SetPitch(pitch);
        pad->SetYaw(yaw);
        return pad;
    }
    // A record whose every field differs from a new one.
    void FillInGameInput(InGameCharacterInput& record) {
        record.Pitch = 10.0f;
        record.Yaw = 20.0f;
        record.LStickX = 0.3f;
        record.LStickY = -0.4f;
        record.Aiming = true;
        record.Position = {1.0f, 2.0f, 3.0f};
        record.Velocity = {4.0f, 5.0f, 6.0f};
        record.Movement = 1;
        // A quarter turn about the y axis: sin 45 and cos 45 degrees are both 0.7071068.
        record.Rotation = {0.0f, 0.7071068f, 0.0f, 0.7071068f};
        record.Grounded = true;
        record.Buttons.Bits = ButtonActionType::Jump | ButtonActionType::BehindLook;
    }

    Battle::CharacterBehaviour* owner = nullptr;
    std::unique_ptr<InGameCharacterInput> input;
};

TEST_F(InGameCharacterInputTest, ANewRecordIsEmptyAndApplyTakesTheControlsButNeverThePose) {
    EXPECT_EQ(input->characterBehaviour, owner);
    EXPECT_EQ(input->Buttons.Bits, ButtonActionType::None);
    EXPECT_FALSE(input->Aiming);
    EXPECT_EQ(input->Position, Vector3::zero());

    // Filled beforehand so that a value Apply leaves alone can be told from one it overwrites.
    FillInGameInput(*input);
    Battle::ControllerInputData data;
    data.LStick = {-1.0f, 0.5f};
    data.Pitch = -30.0f;
    data.Yaw = 270.0f;
    data.Aiming = false;
    data.Movement = 2;
    data.Grounded = false;
    // Far from the filled pose, so copying position or velocity by mistake could not go unnoticed.
    data.Position = {90.0f, 91.0f, 92.0f};
    data.Velocity = {93.0f, 94.0f, 95.0f};
    data.Rotation = Quaternion::identity();
    data.ButtonBits = ButtonActionType::Mimic | ButtonActionType::Attack;
    input->Apply(data);

    EXPECT_EQ(input->LStick(), Platform::Math::Vector2(-1.0f, 0.5f));
    EXPECT_EQ(input->Pitch, -30.0f);
    EXPECT_EQ(input->Yaw, 270.0f);
    EXPECT_FALSE(input->Aiming);
    // Movement and Grounded count as controls here and are taken over; position, velocity and
    // rotation are not.
    EXPECT_EQ(input->Movement, 2);
    EXPECT_FALSE(input->Grounded);
    EXPECT_TRUE(input->Buttons.MimicPressed());
    // Jump was held before and is absent from the data: the buttons are replaced, not merged.
    EXPECT_FALSE(input->Buttons.JumpPressed());
    EXPECT_EQ(input->Position, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(input->Velocity, Vector3(4.0f, 5.0f, 6.0f));
    EXPECT_EQ(input->Rotation, Quaternion(0.0f, 0.7071068f, 0.0f, 0.7071068f));
}

TEST_F(InGameCharacterInputTest, SetAndCloneCopyEveryValueButACloneKeepsItsOwnButtons) {
    FillInGameInput(*input);
    auto clone = input->Clone();
    EXPECT_EQ(clone->characterBehaviour, owner);
    // Shared buttons would let a change to the clone reach the source; clearing the clone below
    // shows that it does not.
    EXPECT_NE(&clone->Buttons, &input->Buttons);
    clone->ClearButtons();
    EXPECT_TRUE(input->Buttons.JumpPressed());

    // Unlike Clone, Set leaves the owner alone: this copy starts without one and still has none
    // afterwards.
    InGameCharacterInput copy(nullptr);
    auto* buttons = &copy.Buttons;
    copy.Set(*input);
    EXPECT_EQ(copy.characterBehaviour, nullptr);
    EXPECT_EQ(&copy.Buttons, buttons);
    EXPECT_EQ(copy.Buttons.Bits, input->Buttons.Bits);
    EXPECT_EQ(copy.Pitch, 10.0f);
    EXPECT_EQ(copy.Yaw, 20.0f);
    EXPECT_EQ(copy.LStick(), Platform::Math::Vector2(0.3f, -0.4f));
    EXPECT_TRUE(copy.Aiming);
    EXPECT_EQ(copy.Position, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(copy.Velocity, Vector3(4.0f, 5.0f, 6.0f));
    EXPECT_EQ(copy.Movement, 1);
    EXPECT_EQ(copy.Rotation, input->Rotation);
    EXPECT_TRUE(copy.Grounded);
}

// Drops what the player is holding down but keeps the view direction, the movement mode and the
// pose, so a reset does not turn or move the character.
TEST_F(InGameCharacterInputTest, ResetClearsButtonsAimingAndStickOnly) {
    FillInGameInput(*input);
    input->Reset();
    EXPECT_EQ(input->Buttons.Bits, ButtonActionType::None);
    EXPECT_FALSE(input->Aiming);
    EXPECT_EQ(input->LStick(), Platform::Math::Vector2(0.0f, 0.0f));
    EXPECT_EQ(input->Pitch, 10.0f);
    EXPECT_EQ(input->Yaw, 20.0f);
    EXPECT_EQ(input->Movement, 1);
    EXPECT_EQ(input->Position, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(input->Velocity, Vector3(4.0f, 5.0f, 6.0f));
    EXPECT_EQ(input->Rotation, Quaternion(0.0f, 0.7071068f, 0.0f, 0.7071068f));
    EXPECT_TRUE(input->Grounded);
}

// Yaw in degrees, stick x to the right and y ahead, and the expected direction on the ground
// plane.
struct InGameInputForwardCase {
    float yaw, stickX, stickY;
    Vector3 forward;
};

// The result is (x cos yaw + y sin yaw, 0, y cos yaw - x sin yaw). At yaw 90 a stick pushed right,
// (1, 0), gives (0, 0, -1). The length of the stick is kept, not normalised: half a push gives
// half a vector, and a centred stick gives zero.
TEST_F(InGameCharacterInputTest, ForwardIsTheStickTurnedByTheYaw) {
    const InGameInputForwardCase cases[] = {
        {0.0f, 0.0f, 1.0f, {0.0f, 0.0f, 1.0f}},
        {90.0f, 0.0f, 1.0f, {1.0f, 0.0f, 0.0f}},
        {90.0f, 1.0f, 0.0f, {0.0f, 0.0f, -1.0f}},
        {180.0f, 1.0f, 0.0f, {-1.0f, 0.0f, 0.0f}},
        {-90.0f, 0.0f, 0.5f, {-0.5f, 0.0f, 0.0f}},
        {45.0f, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " stick " << c.stickX << "," << c.stickY);
        input->Yaw = c.yaw;
        input->LStickX = c.stickX;
        input->LStickY = c.stickY;
        auto forward = input->Forward();
        EXPECT_NEAR(forward.x, c.forward.x, 1e-5f);
        EXPECT_NEAR(forward.y, c.forward.y, 1e-5f);
        EXPECT_NEAR(forward.z, c.forward.z, 1e-5f);
    }
}

TEST_F(InGameCharacterInputTest, RecoilKicksTheAimingPadUpAndSidewaysWithinItsRange) {
    auto* pad = MakePad(5.0f, 100.0f);
    EXPECT_EQ(input->AimingPad(), pad);
    // A fixed seed makes the 200 random kicks the same on each run.
    Platform::Math::Random::InitState(7);
    bool left = false, right = false;
    for (int shot = 1; shot <= 200; ++shot) {
        // Sideways kicks add up on the pad, so each one is measured against the yaw just before
        // its shot.
        float yaw = pad->Yaw();
        input->Recoil({2.0f, 3.0f});
        // Up is negative pitch, and this part is not random: 2 per shot takes 5 down to -395 after
        // 200 shots.
        EXPECT_FLOAT_EQ(pad->Pitch(), 5.0f - 2.0f * static_cast<float>(shot));
        float kick = pad->Yaw() - yaw;
        // The slack covers rounding when two accumulated yaws are subtracted.
        EXPECT_GE(kick, -3.0f - 1e-4f);
        EXPECT_LE(kick, 3.0f + 1e-4f);
        // Kicks of more than 1 either way are looked for, so tiny values around zero would not
        // count as going both ways.
        left = left || kick < -1.0f;
        right = right || kick > 1.0f;
    }
    EXPECT_TRUE(left && right) << "the sideways kick goes both ways";
    // Unclamped and unwrapped: the pad's own drags keep its ranges.
    EXPECT_LT(pad->Pitch(), pad->pitchRange.x);

    pad->SetYaw(100.0f);
    // A sideways range of 0 leaves no room for chance, so the yaw must stay exactly the same.
    input->Recoil({1.0f, 0.0f});
    EXPECT_EQ(pad->Yaw(), 100.0f);
}

TEST_F(InGameCharacterInputTest, TheRecoilAimOffsetFollowsTheCurveOverThePeriodAndThenEnds) {
    // The kicks are 0 and no pad exists in this test; the offset runs all the same. The curve is
    // read at elapsed time divided by the period of 0.5 s, and its value becomes a negative,
    // upward pitch. After 3 frames, 0.05 s, that is curve time 0.1 on the rise to 4 at 0.25, so
    // 1.6 and a pitch of -1.6; after 15 frames it is 0.5, giving 4 x 0.5 / 0.75 = 8/3.
    Battle::RecoilParameter recoil{0.0f, 0.0f, Platform::Animation::AnimationCurve({{0.0f, 0.0f}, {0.25f, 4.0f}, {1.0f, 0.0f}}),
                                   0.5f};
    EXPECT_EQ(input->RecoilAimOffset(), Platform::Math::Vector2(0.0f, 0.0f)) << "no shot yet";
    // Frames of 1/60 s after the shot, and the offset's pitch then.
    const struct {
        int frames;
        float pitch;
    } cases[] = {{0, 0.0f}, {3, -1.6f}, {6, -3.2f}, {15, -8.0f / 3.0f}, {24, -16.0f / 15.0f}, {30, 0.0f}, {60, 0.0f}};
    input->Recoil(recoil);
    int ran = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        // The table counts frames from the shot, so only the difference to the previous row is
        // run.
        RunFrames(c.frames - ran);
        ran = c.frames;
        EXPECT_EQ(input->RecoilAimOffset().x, 0.0f);
        EXPECT_NEAR(input->RecoilAimOffset().y, c.pitch, 1e-3f);
    }

    // A later shot starts the offset over; without a period there is none.
    input->Recoil(recoil);
    RunFrames(6);
    // 6 frames after the new shot, as in the first run; an offset still timed from the old shot
    // would be over by now.
    EXPECT_NEAR(input->RecoilAimOffset().y, -3.2f, 1e-3f);
    // With no period to divide by, the shot gives a zero offset and also ends the one still
    // running.
    recoil.recoilPeriod = 0.0f;
    input->Recoil(recoil);
    EXPECT_EQ(input->RecoilAimOffset(), Platform::Math::Vector2(0.0f, 0.0f));
}

TEST_F(InGameCharacterInputTest, FocusAndTheTouchFlagGoThroughThePadAndNothingHappensWithoutOne) {
    // No input view: nothing to kick, nothing to focus.
    input->Recoil({2.0f, 3.0f});
    input->Focus();
    EXPECT_EQ(input->AimingPad(), nullptr);
    EXPECT_FALSE(input->AimingPadTouching());

    // The pad was asked for and missing a moment ago, yet it is found now: a failed lookup is not
    // remembered.
    auto* pad = MakePad(0.0f, 0.0f);
    pad->focusedSensitivityScale = 0.4f;
    input->Focus();
    EXPECT_FLOAT_EQ(pad->SensitivityScale(), 0.4f);
    input->Unfocus();
    EXPECT_FLOAT_EQ(pad->SensitivityScale(), 1.0f);
    Platform::UI::PointerEventData press;
    // The press goes to the pad itself; the record just reports the pad's state.
    pad->OnPointerDown(press);
    EXPECT_TRUE(input->AimingPadTouching());
}

}  // namespace
}  // namespace Orvik::Testing
