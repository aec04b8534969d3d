/*
 * Checks how a character and the battle's input view are packed into the record that is sent to
 * peers. Buttons and stick come from the view, the aim from its pad, or from the character's own
 * input when there is no view, and the pose from the character's transform. The fixture gives
 * these sources different values, so an assertion also tells which one was read. A recoil offset
 * still running is added while packing and is not stored in the pad.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/skill/RecoilParameter.h"
#include "platform/input/ScriptedInputBackend.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::ButtonActionType;
using Battle::NetworkCharacter;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

// A character at a known pose and the battle's input view with every button but Offensive pressed.
class NetworkCharacterInputTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* object = Platform::Core::GameObject::Create("Character");
        object->transform()->SetPositionAndRotation({1.0f, 2.0f, 3.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
        character = object->AddComponent<Battle::CharacterBehaviour>();
        // The character's own aim differs from the pad's -15 and 200 below; 7 and 8 should appear
        // in a record only when no view is given.
        character->CurrentInput().Pitch = 7.0f;
        character->CurrentInput().Yaw = 8.0f;
        auto* viewObject = Platform::Core::GameObject::Create("InGameInputView");
        view = viewObject->AddComponent<Battle::InGameInputView>();
        pad = Platform::Core::GameObject::Create("AimingPad", viewObject->transform())->AddComponent<Battle::AimingPad>();
        view->aimingPad = pad;
        pad->SetPitch(-15.0f);
        pad->SetYaw(200.0f);
        // The tests expect Movement 2 after this one toggle.
        view->ToggleMovement();
        view->Show();
        auto input = Platform::Input::ScriptedInputBackend::Install();
        input->GamepadConnect();
        // The stick moves before the frame runs and the buttons are pressed after it; the tests
        // pack without running another frame first.
        input->MoveGamepadStick(Platform::Input::GamepadStick::Left, {0.25f, -0.5f});
        RunFrames(1);
        // The mask includes Offensive, so its absence from the record is the work of the packing.
        view->SetPressed(ButtonActionType::All, true);
    }

    Battle::CharacterBehaviour* character = nullptr;
    Battle::InGameInputView* view = nullptr;
    Battle::AimingPad* pad = nullptr;
};

TEST_F(NetworkCharacterInputTest, EveryPressedActionButOffensiveAndThePoseGoIntoTheRecord) {
    auto data = NetworkCharacter::PackInput(*character, view);
    // Bit 21 is taken out of the 25: 33554431 - 2097152 = 31457279.
    EXPECT_EQ(data.ButtonBits, ButtonActionType::All & ~ButtonActionType::Offensive);
    EXPECT_EQ(data.LStick, Platform::Math::Vector2(0.25f, -0.5f));
    // The pad's aim, not the 7 the character's input holds.
    EXPECT_EQ(data.Pitch, -15.0f);
    EXPECT_EQ(data.Yaw, 200.0f);
    EXPECT_EQ(data.Movement, 2);
    EXPECT_EQ(data.Position, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(data.Rotation, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // No body: nothing aims, nothing stands.
    EXPECT_FALSE(data.Aiming);
    EXPECT_FALSE(data.AimIKEnabled);
    EXPECT_FALSE(data.Grounded);
}

TEST_F(NetworkCharacterInputTest, WithTheViewsInputOffNoButtonOrStickTravelsYetAimAndPoseDo) {
    // The buttons are still pressed and the stick still pushed from SetUp, so the empty values
    // below come from the switch alone.
    view->EnableInput(false);
    auto data = NetworkCharacter::PackInput(*character, view);
    EXPECT_EQ(data.ButtonBits, ButtonActionType::None);
    EXPECT_EQ(data.LStick, Platform::Math::Vector2(0.0f, 0.0f));
    // Aim, movement mode and pose do not depend on the switch, so peers keep seeing where the
    // character stands and looks.
    EXPECT_EQ(data.Pitch, -15.0f);
    EXPECT_EQ(data.Yaw, 200.0f);
    EXPECT_EQ(data.Movement, 2);
    EXPECT_EQ(data.Position, Vector3(1.0f, 2.0f, 3.0f));

    // Without a view at all the aim stays the character's own.
    auto alone = NetworkCharacter::PackInput(*character, nullptr);
    // No view means no buttons, and the missing pad is replaced by the aim set in SetUp.
    EXPECT_EQ(alone.ButtonBits, ButtonActionType::None);
    EXPECT_EQ(alone.Pitch, 7.0f);
    EXPECT_EQ(alone.Yaw, 8.0f);
    EXPECT_EQ(alone.Position, Vector3(1.0f, 2.0f, 3.0f));
}

// A shot's recoil kicks the pad for good and, for its period, the sent aim a little further up.
TEST_F(NetworkCharacterInputTest, TheRecoilsPassingAimOffsetRidesOnTheSentPitchUntilItsPeriodEnds) {
    // A kick of 1, no sideways range, and a curve that stays at 2 for a period of 0.25 s, which is
    // 15 frames.
    Battle::RecoilParameter recoil{1.0f, 0.0f, Platform::Animation::AnimationCurve::Constant(0.0f, 1.0f, 2.0f), 0.25f};
    character->CurrentInput().Recoil(recoil);
    // -15 - 1: the pad takes the lasting kick and knows nothing of the offset.
    EXPECT_EQ(pad->Pitch(), -16.0f);
    // The pad's -16 with the offset's 2 further up.
    EXPECT_NEAR(NetworkCharacter::PackInput(*character, view).Pitch, -18.0f, 1e-4f);
    // One frame more than the period, so the offset has ended and the kick alone remains.
    RunFrames(16);
    EXPECT_NEAR(NetworkCharacter::PackInput(*character, view).Pitch, -16.0f, 1e-4f);
}

// Each of the 24 flags lands on its own bit, so a peer reads the button that was pressed.
TEST_F(NetworkCharacterInputTest, EachPressedButtonAloneSetsOnlyItsOwnBit) {
    // The list leaves out Offensive, which is tried alone at the end.
    const std::vector<ButtonActionType> buttons{
        ButtonActionType::Jump,           ButtonActionType::Attack,          ButtonActionType::Rise,
        ButtonActionType::Fall,           ButtonActionType::Possess,         ButtonActionType::Skill,
        ButtonActionType::Movement,       ButtonActionType::Inventory,       ButtonActionType::Contextual,
        ButtonActionType::Close,          ButtonActionType::LeftCursorMove,  ButtonActionType::UpCursorMove,
        ButtonActionType::DownCursorMove, ButtonActionType::RightCursorMove, ButtonActionType::Focus,
        ButtonActionType::DropItem,       ButtonActionType::Sensing,         ButtonActionType::Immortal,
        ButtonActionType::ReleaseImmortal, ButtonActionType::Mimic,          ButtonActionType::ReleaseMimic,
        ButtonActionType::ReleasePossession, ButtonActionType::BehindLook,   ButtonActionType::Call};
    for (auto button : buttons) {
        // SetUp pressed everything and each round leaves one button held, so all are released
        // first.
        view->SetPressed(ButtonActionType::All, false);
        view->SetPressed(button, true);
        // The whole set is compared, so a second bit set by mistake fails too; the message gives
        // the flag's number.
        EXPECT_EQ(NetworkCharacter::PackInput(*character, view).ButtonBits, button) << static_cast<std::int32_t>(button);
    }
    view->SetPressed(ButtonActionType::All, false);
    // Pressed alone, Offensive leaves the record empty: it is dropped, not turned into another
    // action's bit.
    view->SetPressed(ButtonActionType::Offensive, true);
    EXPECT_EQ(NetworkCharacter::PackInput(*character, view).ButtonBits, ButtonActionType::None);
}

}  // namespace
}  // namespace Orvik::Testing
