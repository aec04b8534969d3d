/*
 * Selects characters around an owner and hands the list to Follow, which works out who enters and
 * who leaves. Attach stores the owner and runs the first pass at once, and Update repeats it. A
 * pass filters by IsCandidate, then by distance, and finally cuts the list to the nearest few.
 */
#include "src/battle/skill/DistanceSkillRange.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

namespace {

// Used for both ends of the distance, so the owner and a candidate are measured in the same way.
Platform::Math::Vector3 DistanceRangeBodyPosition(const CharacterBehaviour& character) {
    auto* body = character.Body();
    return body ? body->transform()->position() : character.transform()->position();
}

}  // namespace

// Leaves out the owner, the held targets and the disposed state, so a copy starts with nobody held
// and needs its own Attach.
DistanceSkillRange::DistanceSkillRange(const DistanceSkillRange& other)
    : AbstractSkillRange(other),
      ignoreSelf(other.ignoreSelf),
      onlyPassInjured(other.onlyPassInjured),
      ignoreDying(other.ignoreDying),
      ignoreStealth(other.ignoreStealth),
      skillTarget(other.skillTarget),
      maxDistance(other.maxDistance),
      maxCharacterNum(other.maxCharacterNum) {}

void DistanceSkillRange::Attach(CharacterBehaviour* owner) {
    Owner = owner;
    UpdateTargets();
}

bool DistanceSkillRange::IsCandidate(CharacterBehaviour& owner, CharacterBehaviour& character) const {
    if (!owner.AreSameContext(character.gameObject())) return false;
    if (ignoreSelf && &character == &owner) return false;
    if (onlyPassInjured && !character.IsInjured()) return false;
    if (ignoreDying && character.IsDeadOrDying()) return false;
    if (ignoreStealth && character.IsStealth()) return false;
    switch (skillTarget) {
        case SkillTarget::Ally: return owner.IsAlly(&character);
        case SkillTarget::Enemy: return owner.IsEnemy(character);
    }
    // Both enum values return above, so only a number outside the enum, such as a cast 2, gets
    // here.
    throw std::invalid_argument("DistanceSkillRange: unknown skill target");
}

void DistanceSkillRange::UpdateTargets() {
    auto* owner = Owner.get();
    auto* environment = GameEnvironment::Instance();
    // Returning before Follow leaves the current members as they are; a missing owner or
    // environment does not make them exit.
    if (isDisposed || !owner || !environment) return;
    const auto ownerPosition = DistanceRangeBodyPosition(*owner);
    struct Member {
        float distance;
        std::size_t order;
        CharacterBehaviour* character;
    };
    std::vector<Member> members;
    const auto characters = environment->Characters();
    for (std::size_t order = 0; order < characters.size(); ++order) {
        auto* character = characters[order];
        if (!character || character->IsDestroyRequested() || !IsCandidate(*owner, *character)) continue;
        const float distance = Platform::Math::Vector3::Distance(DistanceRangeBodyPosition(*character), ownerPosition);
        // The limit is inclusive: with maxDistance 10, a character at 10 stays and one at 10.5 is
        // dropped.
        if (maxDistance > 0.0f && distance > maxDistance) continue;
        members.push_back({distance, order, character});
    }
    // With a limit of 2 and distances 3, 5, 1 in the environment's order, sorting gives 1, 3, 5,
    // the cut keeps 1 and 3, and the second sort restores the order 3, 1.
    if (maxCharacterNum > 0 && members.size() > static_cast<std::size_t>(maxCharacterNum)) {
        std::stable_sort(members.begin(), members.end(),
                         [](const Member& a, const Member& b) { return a.distance < b.distance; });
        members.resize(static_cast<std::size_t>(maxCharacterNum));
        std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) { return a.order < b.order; });
    }
    std::vector<CharacterBehaviour*> ordered;
    ordered.reserve(members.size());
    for (const auto& member : members) ordered.push_back(member.character);
    // Entries first, in the environment's order, then the exits.
    Follow(targets, ordered);
}

void DistanceSkillRange::Dispose() {
    if (isDisposed) return;
    // Set before the members go, so an UpdateTargets call made during an exit returns early and
    // cannot take anyone back in.
    isDisposed = true;
    LetEveryoneGo(targets);
}

}  // namespace Orvik::Battle
