/*
 * Builds the keyboard as one button per Key value. Each button asks InputSystem::GetKey at the
 * moment it is read, so this code keeps no key state of its own. A single name table gives the
 * buttons their paths and answers KeyPath, and the enum value serves as the index into both.
 */
#include "platform/input/Keyboard.h"

#include <array>
#include <stdexcept>

#include "platform/input/InputDevices.h"
#include "platform/input/InputSystem.h"

namespace Platform::Input {

namespace {

// Entries follow the order of the Key enum, because the value is the index: Key::A is 16 and finds
// "a". A key added to the enum needs its name at the same place here.
constexpr std::array<const char*, static_cast<std::size_t>(Key::Count)> KeyPaths = {
    "escape",    "tab",        "enter",     "numpadEnter", "space",     "backspace",  "leftShift",
    "rightShift", "leftCtrl",  "rightCtrl", "leftAlt",     "rightAlt",  "upArrow",    "downArrow",
    "leftArrow", "rightArrow", "a",         "b",           "c",         "d",          "e",
    "f",         "g",          "h",         "i",           "j",         "k",          "l",
    "m",         "n",          "o",         "p",           "q",         "r",          "s",
    "t",         "u",          "v",         "w",           "x",         "y",          "z",
    "0",         "1",          "2",         "3",           "4",         "5",          "6",
    "7",         "8",          "9",
};

}  // namespace

const char* Keyboard::KeyPath(Key key) {
    auto index = static_cast<std::size_t>(key);
    if (index >= KeyPaths.size()) throw std::out_of_range("key out of range");
    return KeyPaths[index];
}

Keyboard::Keyboard() : InputDevice("Keyboard", false) {
    for (std::size_t i = 0; i < KeyPaths.size(); ++i) {
        auto key = static_cast<Key>(i);
        // The key is captured by value, since the reader is called long after this loop variable
        // is gone.
        AddButton(KeyPaths[i], [key] { return InputSystem::GetKey(key) ? 1.0f : 0.0f; });
    }
}

ButtonControl& Keyboard::key(Key key) const { return ButtonAt(static_cast<std::size_t>(key), "key"); }

Keyboard* Keyboard::current() { return &InputDevices::Current().keyboard(); }

}  // namespace Platform::Input
