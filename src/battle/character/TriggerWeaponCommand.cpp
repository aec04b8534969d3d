#include "src/battle/character/TriggerWeaponCommand.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/math/Quaternion.h"
#include "src/battle/character/ICharacterCommandContext.h"
#include "src/battle/character/InGameCharacterInput.h"

namespace Orvik::Battle {

using Platform::Math::Quaternion;
using Platform::Math::Vector3;

TriggerWeaponCommand::TriggerWeaponCommand(ICharacterCommandContext& context, bool isTriggered)
    : Context(context), IsTriggered(isTriggered) {}

Vector3 TriggerWeaponCommand::Direction() const {
    Vector3 direction = Context.BodyTargetForward();
    // Only the local player's own shots and swings are helped; bots and remote characters never.
    if (!Context.ControlEnabled() || Context.WeaponAiming() || Context.WeaponIsMedicalKit()) return direction;

    const Vector3 origin = Context.CommandPosition();
    const auto& input = Context.CurrentInput();
    if (input.LStick().magnitude() > 0.1f)
        direction = Quaternion::AngleAxis(input.Yaw, Vector3::up()) * Vector3(input.LStickX, 0.0f, input.LStickY);

    const float radius = Context.WeaponReach() * 2.0f;
    std::vector<AimAssistCandidate> candidates = Context.FindCharacters(origin, radius);
    std::erase_if(candidates, [](const AimAssistCandidate& c) {
        return !c.SameContext || c.DeadOrDying || c.Killer || c.Stealth || !c.Enemy || c.Self;
    });
    // Stable: on equal distances the world's own order decides.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const AimAssistCandidate& a, const AimAssistCandidate& b) {
        return (a.Position - origin).sqrMagnitude() < (b.Position - origin).sqrMagnitude();
    });
    if (candidates.empty()) return direction;

    Vector3 toward = candidates.front().Position - origin;
    toward.y = 0.0f;
    const float length = toward.magnitude();
    return length < 0.00001f ? Vector3(0.0f, 0.0f, 0.0f) : toward * (1.0f / length);
}

Platform::Async::Task<> TriggerWeaponCommand::Execute() {
    // The weapon that asked may have been exchanged while the command waited.
    if (!Context.HasWeapon()) co_return;
    // The direction is worked out for a release too, but only a pull uses it.
    const Vector3 direction = Direction();
    if (IsTriggered)
        Context.WeaponTrigger(direction);
    else
        Context.WeaponReleaseTrigger();
    co_return;
}

}  // namespace Orvik::Battle
