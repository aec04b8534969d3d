#pragma once
#include <memory>

#include "platform/input/InputDevice.h"

namespace Platform::Input {

class Gamepad;
class Keyboard;
class Mouse;

// The devices of one running engine (each peer of an in-process test has its own); they go with
// their engine's shutdown. Main thread only.
class InputDevices {
public:
    static InputDevices& Current();

    Keyboard& keyboard() { return *keyboard_; }
    Mouse& mouse() { return *mouse_; }
    Gamepad& connectedGamepad() { return *gamepad_; }
    Gamepad* virtualGamepad() { return virtualGamepad_.get(); }
    Gamepad& MakeVirtualGamepad();

    // Unique to this set of devices among every set made in the process.
    std::uint64_t serial() const { return serial_; }

    // Now, after every stamp given before in this frame.
    InputDevice::Stamp NextStamp();
    // The start of this frame, before any write in it.
    InputDevice::Stamp FrameStart() const;

    InputDevices();
    ~InputDevices();

private:
    std::unique_ptr<Keyboard> keyboard_;
    std::unique_ptr<Mouse> mouse_;
    std::unique_ptr<Gamepad> gamepad_;
    std::unique_ptr<Gamepad> virtualGamepad_;
    std::uint64_t sequence_ = 0;
    std::uint64_t serial_;
};

}  // namespace Platform::Input
