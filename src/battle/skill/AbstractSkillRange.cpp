/*
 * Turns successive member lists into enter and exit events by comparing each list with the
 * characters held so far, matched by instance id.
 */
#include "src/battle/skill/AbstractSkillRange.h"

#include <algorithm>

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

// With 1 and 2 held and members 2 and 3, it reports 3 entering, then 1 leaving. Members must not
// be null; a duplicate in the list is found held the second time and reported once.
void AbstractSkillRange::Follow(HeldMembers& held, const std::vector<CharacterBehaviour*>& members) {
    for (auto* character : members) {
        const int id = character->GetInstanceID();
        if (held.contains(id)) continue;
        onEnter.OnNext(character);
        held.emplace(id, character);
    }
    for (auto it = held.begin(); it != held.end();) {
        // Ranges hold a few members: a scan costs less than building a set each step.
        const bool stays = std::any_of(members.begin(), members.end(),
                                       [&](CharacterBehaviour* character) { return character->GetInstanceID() == it->first; });
        if (stays) {
            ++it;
            continue;
        }
        auto* leaving = it->second.get();
        it = held.erase(it);
        if (leaving) onExit.OnNext(leaving);
    }
}

}  // namespace Orvik::Battle
