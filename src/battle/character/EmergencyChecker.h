#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/character/EmergencyCheckResult.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// A stuck player's self-rescue, added to the character for one check: pushes the character round
// a circle about where it stands; if it gets away it is not stuck (Cancel), if none of the pushes
// moves it, or it falls out of the world, it needs the host's warp (NeedEmergency).
class EmergencyChecker : public Platform::Core::Behaviour {
public:
    static constexpr float PushRadius = 4.0f;
    static constexpr float CancelDistance = 2.0f;   // horizontal distance from the start that proves it can move
    static constexpr float DirectionTime = 2.0f;    // seconds on each push direction
    static constexpr std::int32_t DirectionCount = 8;

    // `lastForbiddenTime`: the forbidden seconds of the host's last answer (0 before the first).
    void StartCheck(CharacterBehaviour* target, std::int32_t lastForbiddenTime);
    bool IsChecking() const { return isChecking; }
    Platform::Reactive::Observable<EmergencyCheckResult> OnFinish() const { return onFinish; }

protected:
    void Update() override;
    // A check ended before its verdict (the host's late answer to an earlier one) gives the
    // controls back, or the player would be left without them.
    void OnDestroy() override;

private:
    void Finish(EmergencyCheckResult result);
    Platform::Math::Vector3 PushTarget() const;

    CharacterBehaviour* character = nullptr;
    Platform::Math::Vector3 firstPos;
    Platform::Math::Vector3 nextPos;
    bool isChecking = false;
    bool needScramble = false;
    bool continuousCall = false;
    std::int32_t index = 0;
    float timeElapsed = 0.0f;
    static constexpr float MOVE_SPEED = 8.0f;  // how much faster than the frame the pushes move
    Platform::Reactive::Subject<EmergencyCheckResult> onFinish;
};

}  // namespace Orvik::Battle
