#include "src/battle/skill/StealthSkillEffect.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/StealthArea.h"

namespace Orvik::Battle {

namespace {

// Whether a stage's stealth area or another such effect still hides the character: the flag is
// one for all of them, so letting it out would unhide it there.
bool HiddenElsewhere(const CharacterBehaviour* character, const StealthSkillEffect* self) {
    for (auto* object : Platform::Core::Engine::Require().AllGameObjects()) {
        if (object->IsDestroyRequested()) continue;
        for (auto* area : object->GetComponents<StealthArea>()) {
            const auto inside = area->EnteredCharacters();
            if (std::find(inside.begin(), inside.end(), character) != inside.end()) return true;
        }
        for (auto* effect : object->GetComponents<StealthSkillEffect>())
            if (effect != self && effect->Holds(character)) return true;
    }
    return false;
}

}  // namespace

bool StealthSkillEffect::Holds(const CharacterBehaviour* character) const {
    return character && hidden_.contains(character->GetInstanceID());
}

void StealthSkillEffect::Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) {
    if (!target || target->IsDestroyed() || Holds(target)) return;
    hidden_.insert(target->GetInstanceID());
    target->EnterStealthArea();
}

void StealthSkillEffect::Deprivation(CharacterBehaviour* character) {
    if (!Holds(character)) return;
    hidden_.erase(character->GetInstanceID());
    if (!HiddenElsewhere(character, this)) character->ExitStealthArea();
}

}  // namespace Orvik::Battle
