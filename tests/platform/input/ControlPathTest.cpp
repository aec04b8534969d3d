/*
 * Checks the path language that names input controls, such as a layout in angle brackets followed
 * by control names, with wildcards. Paths are resolved against real device objects in three ways:
 * searching for buttons, looking up one control and matching a known control. The devices are
 * built directly, so no engine or input backend takes part.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Gamepad.h"
#include "platform/input/InputControlPath.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"

namespace {

using Platform::Input::ButtonControl;
using Platform::Input::Gamepad;
using Platform::Input::InputControlPath;
using Platform::Input::InputDevice;
using Platform::Input::Keyboard;
using Platform::Input::Mouse;

// The controls of a device a path finds, as their paths below the device.
std::vector<std::string> ControlPathFound(const InputDevice& device, const std::string& path) {
    // The list holds ButtonControl pointers, so a stick cannot turn up in it even when its name
    // fits the path.
    std::vector<ButtonControl*> found;
    device.FindButtons(path, found);
    std::vector<std::string> names;
    for (auto* control : found) names.push_back(control->path());
    return names;
}

TEST(ControlPathTest, APathFindsTheControlsItNamesOnDevicesOfItsLayout) {
    Gamepad pad(true);
    Keyboard keyboard;
    Mouse mouse;
    // The device is a borrowed pointer to one of the locals above, which outlive the table.
    struct Case {
        std::string path;
        const InputDevice* device;
        std::vector<std::string> expected;
    };
    // Letter case and a leading slash make no difference, but empty components do: a doubled or
    // trailing slash finds nothing. The run of MaxLength stars follows a prefix, which makes that
    // path longer than the limit, and it finds nothing although stars would otherwise match.
    const std::vector<Case> cases = {
        {"<Gamepad>/buttonSouth", &pad, {"buttonSouth"}},
        {"<gamepad>/BUTTONSOUTH", &pad, {"buttonSouth"}},
        {"/<Gamepad>/buttonSouth", &pad, {"buttonSouth"}},
        {"*/buttonSouth", &pad, {"buttonSouth"}},
        {"<Gamepad>/button*", &pad, {"buttonSouth", "buttonEast", "buttonWest", "buttonNorth"}},
        {"<Gamepad>/dpad/up", &pad, {"dpad/up"}},
        {"<Gamepad>/dpad/*", &pad, {"dpad/up", "dpad/down", "dpad/left", "dpad/right"}},
        {"<Gamepad>/*Trigger", &pad, {"leftTrigger", "rightTrigger"}},
        {"<Keyboard>/space", &keyboard, {"space"}},
        {"<Keyboard>/w", &keyboard, {"w"}},
        {"<Keyboard>/1", &keyboard, {"1"}},
        {"<Mouse>/leftButton", &mouse, {"leftButton"}},
        // Sticks are no buttons; a parent control is not its children.
        {"<Gamepad>/leftStick", &pad, {}},
        {"<Gamepad>/dpad", &pad, {}},
        {"<Keyboard>/buttonSouth", &keyboard, {}},
        {"<Gamepad>/space", &pad, {}},
        {"<Keyboard>/space", &pad, {}},
        {"", &pad, {}},
        {"<Gamepad>", &pad, {}},
        {"<Gamepad>//buttonSouth", &pad, {}},
        {"<Gamepad>/buttonSouth/", &pad, {}},
        {"<Gamepad>/" + std::string(InputControlPath::MaxLength, '*'), &pad, {}},
        {"<Gamepad>/*/*/*/*/*/*/*/*", &pad, {}},
    };
    // Comparing vectors checks order too, so wildcard results must come in the order listed, for
    // example dpad up, down, left, right.
    for (const auto& c : cases) EXPECT_EQ(ControlPathFound(*c.device, c.path), c.expected) << c.path;
}

TEST(ControlPathTest, TheLayoutOfAPathIsItsFirstComponentInBrackets) {
    // Just a plain name in brackets counts as a layout. A wildcard in the brackets, empty brackets
    // or no brackets give an empty string.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<Gamepad>/buttonSouth", "Gamepad"}, {"<Keyboard>/space", "Keyboard"}, {"*/space", ""},
        {"<Game*>/buttonSouth", ""},         {"Gamepad/buttonSouth", ""},     {"", ""},
        {"<>/x", ""},
    };
    for (const auto& [path, layout] : cases) EXPECT_EQ(InputControlPath::LayoutOf(path), layout) << path;
}

TEST(ControlPathTest, AControlNamesItselfByItsDeviceLayoutAndPath) {
    Gamepad pad(true);
    EXPECT_EQ(pad.button(Platform::Input::GamepadButton::DpadLeft).fullPath(), "<Gamepad>/dpad/left");
    // Matching and FindControl work for sticks as well, unlike the button search.
    EXPECT_TRUE(InputControlPath::Matches("<Gamepad>/leftStick", pad.leftStick()));
    // The address is compared: the lookup returns the pad's own control, not a copy, and null when
    // nothing fits.
    EXPECT_EQ(pad.FindControl("<Gamepad>/rightStick"), &pad.rightStick());
    EXPECT_EQ(pad.FindControl("<Gamepad>/nothing"), nullptr);
}

}  // namespace
