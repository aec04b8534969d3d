#pragma once
#include "platform/math/Vector2.h"

namespace Platform::Input {

// The touch screen as a pointer: present once a finger has touched it since the engine started.
// Its position is that of the primary finger (the oldest one down), kept after it lifts.
class Touchscreen {
public:
    // Null before the first touch.
    static Touchscreen* current();

    Platform::Math::Vector2 position() const;
};

}  // namespace Platform::Input
