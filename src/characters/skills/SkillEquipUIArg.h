#pragma once
#include "platform/reactive/Subjects.h"
#include "src/data/CharacterId.h"
#include "src/models/SkillSlot.h"

#include <utility>

namespace Orvik::Characters {

// What the skill equip screen edits, and where it hands the stored slot (once, then completed;
// nothing when the screen closes without storing).
class SkillEquipUIArg {
public:
    SkillEquipUIArg(::Orvik::CharacterId characterId, Platform::Reactive::AsyncSubject<SkillSlot> onSlotUpdated)
        : CharacterId(std::move(characterId)), OnSlotUpdated(std::move(onSlotUpdated)) {}

    ::Orvik::CharacterId CharacterId;
    Platform::Reactive::AsyncSubject<SkillSlot> OnSlotUpdated;
};

}  // namespace Orvik::Characters
