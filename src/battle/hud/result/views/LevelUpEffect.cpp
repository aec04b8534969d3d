/*
 * Shows or hides a level-up notice and writes its label from the level reached: SetLevel(5) gives
 * "4 > 5". An unset label is skipped.
 */
#include "src/battle/hud/result/views/LevelUpEffect.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/localization/StringFormatter.h"

namespace Orvik::Battle {

void LevelUpEffect::SetActive(bool active) { gameObject()->SetActive(active); }

void LevelUpEffect::SetLevel(int level) {
    if (auto* label = text.get())
        label->SetText(Platform::Localization::StringFormatter::Format(LevelFormat, {std::to_string(level - 1), std::to_string(level)}));
}

}  // namespace Orvik::Battle
