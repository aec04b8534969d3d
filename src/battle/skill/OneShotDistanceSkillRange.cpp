/*
 * Attach makes one pass over the environment's characters, gathers those that pass the flags, the
 * side and the distance in a local list, cuts it to the nearest few if asked, and only then
 * announces them through onEnter. The announced ones stay in targets until Dispose releases them.
 * Once disposed, the range ignores further attaches.
 */
#include "src/battle/skill/OneShotDistanceSkillRange.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

namespace {

// Uses the body's position where there is a body, else the character's own. Both ends of a
// distance go through here, so they are measured alike.
Platform::Math::Vector3 OneShotRangeBodyPosition(const CharacterBehaviour& character) {
    auto* body = character.Body();
    return body ? body->transform()->position() : character.transform()->position();
}

}  // namespace

void OneShotDistanceSkillRange::Attach(CharacterBehaviour* owner) {
    Owner = owner;
    auto* environment = GameEnvironment::Instance();
    if (isDisposed || !owner || !environment) return;
    struct Member {
        float distance;
        CharacterBehaviour* character;
    };
    std::vector<Member> members;
    const auto ownerPosition = OneShotRangeBodyPosition(*owner);
    for (auto* character : environment->Characters()) {
        if (!character || character->IsDestroyRequested() || !owner->AreSameContext(character->gameObject())) continue;
        if (ignoreSelf && character == owner) continue;
        if (ignoreDying && character->IsDeadOrDying()) continue;
        bool side = false;
        switch (skillTarget) {
            case SkillTarget::Ally: side = owner->IsAlly(character); break;
            case SkillTarget::Enemy: side = owner->IsEnemy(*character); break;
            // Thrown while still gathering, so no character has been entered yet.
            default: throw std::invalid_argument("OneShotDistanceSkillRange: unknown skill target");
        }
        if (!side) continue;
        const float distance = Platform::Math::Vector3::Distance(OneShotRangeBodyPosition(*character), ownerPosition);
        // A limit of 0 or less means no limit; with 5, a character at exactly 5 still counts.
        if (maxDistance > 0.0f && distance > maxDistance) continue;
        members.push_back({distance, character});
    }
    if (maxCharacterNum > 0) {
        // Nearest first, so the cut drops the farthest: distances 4, 1 and 3 with a maximum of 2
        // leave 1 and 3. Equal distances keep the environment's order.
        std::stable_sort(members.begin(), members.end(),
                         [](const Member& a, const Member& b) { return a.distance < b.distance; });
        if (members.size() > static_cast<std::size_t>(maxCharacterNum)) members.resize(static_cast<std::size_t>(maxCharacterNum));
    }
    // Entering from the finished list keeps handlers from running while the environment's
    // characters are being walked.
    for (const auto& member : members) {
        onEnter.OnNext(member.character);
        targets.emplace_back(member.character);
    }
}

void OneShotDistanceSkillRange::Dispose() {
    if (isDisposed) return;
    isDisposed = true;
    LetEveryoneGo(targets);
}

}  // namespace Orvik::Battle
