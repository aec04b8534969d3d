#pragma once
#include "platform/input/InputTypes.h"
#include "platform/math/Vector2.h"

namespace Platform::Input {

// One finger as the current frame sees it. Positions are screen pixels from the bottom-left
// corner; times are unscaled seconds of the frame in which the change was taken in.
struct Touch {
    int touchId = 0;
    TouchPhase phase = TouchPhase::None;
    Platform::Math::Vector2 position;
    Platform::Math::Vector2 startPosition;
    // Movement in this frame.
    Platform::Math::Vector2 delta;
    double time = 0;
    double startTime = 0;

    bool isInProgress() const {
        return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
    }
};

}  // namespace Platform::Input
