/*
 * Remembers the aim once at the start and compares it with the current aim every frame until the
 * angle between them reaches rotationAngle.
 */
#include "src/tutorial/battle/steps/WaitForAimPadControlledTutorialStep.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/math/Quaternion.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/data/Exceptions.h"
#include "src/tutorial/battle/steps/TutorialSceneObjects.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> WaitForAimPadControlledTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    Platform::Core::Ref<Battle::AimingPad> pad(TutorialSceneObjects::FindComponent<Battle::AimingPad>());
    if (!pad) {
        Platform::Core::Debug::LogError("AimingPad not found");
        co_return;
    }
    const float target = rotationAngle;
    // Never updated, so turning 50 degrees away and back counts as 0, not 100. Roll is fixed at
    // zero on both sides.
    const auto start = Platform::Math::Quaternion::Euler(pad->Pitch(), pad->Yaw(), 0.0f);
    while (true) {
        co_await Platform::Async::NextFrame(ct);
        // The pad can be destroyed between frames, so it is tested again before each read.
        if (!pad) throw Platform::Async::OperationCanceledException("The aiming pad is gone");
        const auto now = Platform::Math::Quaternion::Euler(pad->Pitch(), pad->Yaw(), 0.0f);
        if (AngleBetween(start, now) >= target) co_return;
    }
}

float WaitForAimPadControlledTutorialStep::AngleBetween(const Platform::Math::Quaternion& a, const Platform::Math::Quaternion& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // rounding from giving acos a value above 1. A dot of 0.7071 gives 2 * 45 = 90 degrees.
    const float d = std::min(std::fabs(Platform::Math::Quaternion::Dot(a, b)), 1.0f);
    if (d > 1.0f - 1e-6f) return 0.0f;
    return 2.0f * std::acos(d) * (180.0f / 3.14159265358979323846f);
}

}  // namespace Orvik::Tutorial
