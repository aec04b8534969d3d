/*
 * Runs one check as a small per-frame machine: StartCheck records the start position and hides the
 * input view, Update pushes and measures, and Finish shows the view again and publishes the
 * verdict. needScramble carries a failed check into the following Update, which turns it into
 * NeedEmergency. StartCheck does not reset index, timeElapsed or needScramble, so an instance
 * serves a single check.
 */
#include "src/battle/character/EmergencyChecker.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

using Platform::Math::Vector3;

void EmergencyChecker::StartCheck(CharacterBehaviour* target, std::int32_t lastForbiddenTime) {
    character = target;
    isChecking = true;
    firstPos = character ? character->transform()->position() : Vector3();
    // PushTarget reads firstPos, so the start position has to be stored first.
    nextPos = PushTarget();
    // The last answer was to a cancelled check: this one holds the player for the penalty time.
    continuousCall = lastForbiddenTime == GameSetting::AfetrCancelingEmrgencyForbiddenTime();
    // The player cannot steer while the check pushes the character.
    if (auto* view = InGameInputView::Instance()) view->Hide();
}

Vector3 EmergencyChecker::PushTarget() const {
    // Index 0 points along +z and each step turns 45 degrees towards +x: index 2 gives an offset
    // of (4, 0, 0). The height stays that of firstPos.
    float angle = static_cast<float>(index) * 45.0f * Platform::Math::Mathf::Deg2Rad;
    return firstPos + Vector3(PushRadius * std::sin(angle), 0.0f, PushRadius * std::cos(angle));
}

void EmergencyChecker::Update() {
    if (!isChecking) return;
    if (needScramble) {
        Finish(EmergencyCheckResult::NeedEmergency);
        return;
    }
    if (!character) return;
    float deltaTime = Platform::Core::Time::deltaTime();
    auto* body = character->Body();
    // Tested before the distance, so a falling character gets NeedEmergency even when it has also
    // drifted more than 2 sideways.
    if (body && body->Velocity.y < static_cast<float>(GameSetting::EmergencyFallSpeed())) {
        needScramble = true;
        return;
    }
    if (continuousCall) {
        timeElapsed += deltaTime;
        character->MoveToward(firstPos, MOVE_SPEED * deltaTime);
        if (timeElapsed > static_cast<float>(GameSetting::ContinuousEmergencyCallPenaltyTime())) needScramble = true;
        return;
    }
    Vector3 moved = character->transform()->position() - firstPos;
    // Height is left out, so sliding down on the spot is no escape. Offsets of 1.5 in both x and z
    // give about 2.12 and cancel.
    if (Vector3(moved.x, 0.0f, moved.z).magnitude() > CancelDistance) {
        Finish(EmergencyCheckResult::Cancel);
        return;
    }
    timeElapsed += deltaTime;
    character->MoveToward(nextPos, MOVE_SPEED * deltaTime);
    if (timeElapsed > DirectionTime) {
        ++index;
        timeElapsed = 0.0f;
        nextPos = PushTarget();
        // Eight directions of 2 seconds each make the full check last a little over 16 seconds.
        if (index >= DirectionCount) needScramble = true;
    }
}

void EmergencyChecker::OnDestroy() {
    if (!isChecking) return;
    isChecking = false;
    if (auto* view = InGameInputView::Instance()) view->Show();
}

void EmergencyChecker::Finish(EmergencyCheckResult result) {
    if (auto* view = InGameInputView::Instance()) view->Show();
    // Cleared before the result goes out, so subscribers see the check as ended and OnDestroy then
    // leaves the view alone.
    isChecking = false;
    onFinish.OnNext(result);
}

}  // namespace Orvik::Battle
