#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/math/Quaternion.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"

namespace Orvik::Tutorial {

// Waits until the player has turned the aim far enough from where it was.
class WaitForAimPadControlledTutorialStep : public AbstractTutorialStep {
public:
    float rotationAngle = 90.0f;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
    // The angle in degrees between two aims, as the step measures it.
    static float AngleBetween(const Platform::Math::Quaternion& a, const Platform::Math::Quaternion& b);
};

}  // namespace Orvik::Tutorial
