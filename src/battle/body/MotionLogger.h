#pragma once
#include <array>
#include "platform/math/Vector3.h"

namespace Orvik::Battle {

// How far the movement direction has turned over the last updates: zig-zagging slows a body.
class MotionLogger {
public:
    static constexpr int InputForwardChangeLogCount = 10;

    void Log(const Platform::Math::Vector3& motionForward, const Platform::Math::Vector3& targetHorizontalVelocity);
    float Amount() const { return amount_; }

private:
    Platform::Math::Vector3 lastInputForward;
    std::array<float, InputForwardChangeLogCount> inputForwardChangeLog{};
    int lastInputForwardLogPointer = 0;
    float amount_ = 0.0f;
};

}  // namespace Orvik::Battle
