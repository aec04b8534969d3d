#include "src/battle/skill/TeleportSkillEffect.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

void TeleportSkillEffect::Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) {
    if (moved_ || !owner || !target || owner == target || owner->IsDestroyed() || target->IsDestroyed()) return;
    const auto from = owner->transform()->position();
    const auto to = target->transform()->position();
    auto away = from - to;
    away.y = 0.0f;
    const float length = away.magnitude();
    // Never past the owner's own place: a target nearer than the gap leaves the owner standing.
    const float step = std::min(std::max(gap, 0.0f), length);
    const auto destination = length > 0.0f ? to + away * (step / length) : to;
    moved_ = true;
    owner->Teleport({destination.x, to.y, destination.z});
}

}  // namespace Orvik::Battle
