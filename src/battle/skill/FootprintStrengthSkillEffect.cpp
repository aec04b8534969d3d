#include "src/battle/skill/FootprintStrengthSkillEffect.h"

#include <algorithm>

#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/Footprinter.h"
#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

void FootprintStrengthSkillEffect::Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) {
    if (!target || target->IsDestroyed()) return;
    auto* body = target->Body();
    auto* printer = body ? body->footprinter.get() : nullptr;
    if (!printer) return;
    const float current = printer->Strength();
    // Already at or below the floor (another source lowered it): this step does not raise it.
    if (current <= minimum) return;
    printer->SetStrength(std::max(minimum, current * multiplier));
}

}  // namespace Orvik::Battle
