#include "src/battle/skill/AbstractSkillRange.h"

#include <set>

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

void AbstractSkillRange::Follow(HeldMembers& held, const std::vector<CharacterBehaviour*>& members) {
    std::set<int> now;
    for (auto* character : members) {
        const int id = character->GetInstanceID();
        now.insert(id);
        if (held.contains(id)) continue;
        onEnter.OnNext(character);
        held.emplace(id, character);
    }
    for (auto it = held.begin(); it != held.end();) {
        if (now.contains(it->first)) {
            ++it;
            continue;
        }
        auto* leaving = it->second.get();
        it = held.erase(it);
        if (leaving) onExit.OnNext(leaving);
    }
}

}  // namespace Orvik::Battle
