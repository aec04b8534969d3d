#pragma once
#include "platform/input/InputDevice.h"
#include "platform/input/InputTypes.h"

namespace Platform::Input {

// The keyboard's keys by name ("space", "w", "leftShift", "1", …), reading the input system.
class Keyboard : public InputDevice {
public:
    static const char* KeyPath(Key key);

    // The keyboard of the running engine; there always is one.
    static Keyboard* current();

    ButtonControl& key(Key key) const;
    ButtonControl& wKey() const { return key(Key::W); }
    ButtonControl& aKey() const { return key(Key::A); }
    ButtonControl& sKey() const { return key(Key::S); }
    ButtonControl& dKey() const { return key(Key::D); }

    Keyboard();
};

}  // namespace Platform::Input
