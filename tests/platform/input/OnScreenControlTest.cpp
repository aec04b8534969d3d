/*
 * Checks that on-screen controls write to the virtual gamepad and put it back to rest when they
 * are let go. A probe component sends values straight to the control its path names, while the
 * stick is driven by hand-made pointer events. The tests then read the result from
 * Gamepad::Virtual().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/input/Gamepad.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/input/onscreen/OnScreenControl.h"
#include "platform/input/onscreen/OnScreenStick.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Platform::Input::Gamepad;
using Platform::Input::GamepadButton;
using Platform::Input::OnScreenControl;
using Platform::Input::OnScreenStick;
using Platform::Math::Vector2;
using Platform::UI::PointerEventData;

// The least on-screen control: a test says what it sends.
class OnScreenProbe : public OnScreenControl {
public:
    std::string path;
    // One overload for each kind of control, a number for buttons and a vector for sticks.
    void Send(float value) { SendValueToControl(value); }
    void Send(Vector2 value) { SendValueToControl(value); }

protected:
    std::string controlPathInternal() const override { return path; }
    void SetControlPathInternal(const std::string& value) override { path = value; }
};

class OnScreenControlTest : public Orvik::Testing::UiFixture {
protected:
    // The object is inactive while it is put together, so the path is already set when the
    // component becomes active and looks up its control.
    OnScreenProbe* Probe(const std::string& path) {
        auto* go = Platform::Core::GameObject::Create("Probe");
        go->SetActive(false);
        auto* probe = go->AddComponent<OnScreenProbe>();
        probe->path = path;
        go->SetActive(true);
        return probe;
    }
};

TEST_F(OnScreenControlTest, AControlWritesItsPathOnTheVirtualGamepadAndRestsWhenLetGo) {
    auto* probe = Probe("<Gamepad>/buttonSouth");
    auto& south = Gamepad::Virtual().button(GamepadButton::South);
    // Compares addresses: the probe must hold the virtual pad's own button, not a copy with the
    // same name.
    ASSERT_EQ(probe->control(), &south);
    probe->Send(1.0f);
    EXPECT_TRUE(south.isPressed());
    EXPECT_EQ(Gamepad::current(), &Gamepad::Virtual());

    // Pointed elsewhere while held: the old control rests, the new one is written from now on.
    probe->SetControlPath("<Gamepad>/buttonEast");
    EXPECT_FALSE(south.isPressed());
    probe->Send(1.0f);
    EXPECT_TRUE(Gamepad::Virtual().button(GamepadButton::East).isPressed());

    // Disabling a held control both releases the button and drops the link to it.
    probe->SetEnabled(false);
    EXPECT_FALSE(Gamepad::Virtual().button(GamepadButton::East).isPressed());
    EXPECT_EQ(probe->control(), nullptr);
}

TEST_F(OnScreenControlTest, APathThatNamesNoVirtualControlDrivesNothing) {
    // An empty path, another device, an unknown control and a wildcard device: none of them may
    // resolve, and sending must then do nothing.
    for (const std::string path : {"", "<Keyboard>/space", "<Gamepad>/nothing", "*/buttonSouth"}) {
        auto* probe = Probe(path);
        EXPECT_EQ(probe->control(), nullptr) << path;
        probe->Send(1.0f);
    }
    for (const auto& button : Gamepad::Virtual().buttons()) EXPECT_FALSE(button->isPressed()) << button->path();
    // A value of the other kind than the control is dropped.
    auto* probe = Probe("<Gamepad>/leftStick");
    probe->Send(1.0f);
    EXPECT_EQ(Gamepad::Virtual().leftStick().ReadValue(), Vector2());
    probe->Send(Vector2(0.25f, -0.5f));
    EXPECT_EQ(Gamepad::Virtual().leftStick().ReadValue(), Vector2(0.25f, -0.5f));
}

TEST_F(OnScreenControlTest, AStickFollowsADragWithinItsRangeAndGoesBackOnRelease) {
    auto* canvas = RootCanvas("Canvas", 0);
    // The last argument is the handle's rest position, which has to come back after the release.
    auto* go = Node("Stick", canvas->transform(), {100, 100}, {-900, -300});
    go->SetActive(false);
    auto* stick = go->AddComponent<OnScreenStick>();
    stick->SetControlPath("<Gamepad>/leftStick");
    stick->movementRange = 50;
    go->SetActive(true);
    RunFrames(1);
    auto* rect = go->GetComponent<Platform::UI::RectTransform>();
    auto& control = Gamepad::Virtual().leftStick();

    PointerEventData data;
    data.position = {300, 240};
    stick->OnPointerDown(data);
    struct Case {
        Vector2 pointer, handle, value;
    };
    // The handle moves by the pointer's offset from the press at (300, 240), cut to the range of
    // 50, and the value is that offset divided by 50. The pointer at (300, 200) is 40 below, so
    // the handle goes to -340 and the value to -0.8.
    const Case cases[] = {
        {{325, 240}, {-875, -300}, {0.5f, 0}},
        {{300, 200}, {-900, -340}, {0, -0.8f}},
        {{400, 240}, {-850, -300}, {1, 0}},  // beyond the range: held at its edge
        {{300, 240}, {-900, -300}, {0, 0}},
    };
    for (const auto& c : cases) {
        data.position = c.pointer;
        stick->OnDrag(data);
        EXPECT_NEAR(rect->anchoredPosition().x, c.handle.x, 1e-3);
        EXPECT_NEAR(rect->anchoredPosition().y, c.handle.y, 1e-3);
        EXPECT_NEAR(control.ReadValue().x, c.value.x, 1e-5);
        EXPECT_NEAR(control.ReadValue().y, c.value.y, 1e-5);
    }
    // The offset (40, 30) is exactly 50 long, so the range is met on a diagonal too and the
    // magnitude is 1.
    data.position = {340, 270};
    stick->OnDrag(data);
    EXPECT_NEAR(control.ReadValue().magnitude(), 0.8f * 1.25f, 1e-5);
    stick->OnPointerUp(data);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(-900, -300));
    EXPECT_EQ(control.ReadValue(), Vector2());

    // A drag without a press moves nothing.
    data.position = {325, 240};
    // The release ended the press, so this drag has no start point to measure from and the stick
    // stays at rest.
    stick->OnDrag(data);
    EXPECT_EQ(control.ReadValue(), Vector2());
}

}  // namespace
