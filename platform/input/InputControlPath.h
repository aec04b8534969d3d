#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Input {

class InputControl;

// Control paths as mappings and on-screen controls write them: "<Layout>/control[/child]".
// The first component names the device's layout ("<Gamepad>") or any device ("*"); each further
// component names a control below it. Names compare without regard to case and "*" in a component
// stands for any run of characters ("<Gamepad>/button*", "<Keyboard>/*"). A path that is empty,
// longer than MaxLength or deeper than MaxComponents matches nothing.
class InputControlPath {
public:
    static constexpr std::size_t MaxLength = 256;
    static constexpr std::size_t MaxComponents = 8;

    static bool Matches(std::string_view path, const InputControl& control);
    // Whether the first component lets the path reach a device of that layout.
    static bool MatchesDevice(std::string_view path, std::string_view layout);
    // The layout the first component names ("Gamepad" for "<Gamepad>/buttonSouth"); empty for a
    // wildcard, a malformed or an empty path.
    static std::string LayoutOf(std::string_view path);
};

}  // namespace Platform::Input
