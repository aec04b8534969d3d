#pragma once
#include <functional>
#include <string>

#include "platform/input/InputControl.h"
#include "platform/math/Vector2.h"

namespace Platform::Input {

// A two-axis control, each axis in -1..1 with y up. A device's own stick reads its source; a stick
// of a virtual device holds what was last written into it.
class StickControl : public InputControl {
public:
    using Vector2 = Platform::Math::Vector2;

    StickControl(InputDevice& device, std::string path, std::function<Vector2()> source = {});

    Vector2 ReadValue() const;
    bool writable() const { return !source_; }
    // Each axis clamped to -1..1; std::logic_error on a control with a source. Makes the device current.
    void WriteValue(Vector2 value);

private:
    std::function<Vector2()> source_;
    Vector2 value_;
};

}  // namespace Platform::Input
