/*
 * Checks on each update whether an accepted character is near the owner and disposes the life
 * cycle when the condition turns true.
 */
#include "src/battle/skill/NearByCharacterSkillLifeCycle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

void NearByCharacterSkillLifeCycle::Update() {
    auto* owner = Owner.get();
    auto* environment = GameEnvironment::Instance();
    if (!owner || !environment) return;
    bool any = false;
    for (auto* character : environment->FindCharacters(owner->transform()->position(), range)) {
        if (owner->AreSameContext && !owner->AreSameContext(character->gameObject())) continue;
        if (ignoreSelf && character == owner) continue;
        if (!filter.IsTarget(character)) continue;
        any = true;
        break;
    }
    const bool satisfy = any != isInverse;
    // isSatisfy starts false, so a condition that already holds on the first update finishes the
    // life cycle at once. While it stays true, Dispose is not called again.
    const bool rose = satisfy && !isSatisfy;
    isSatisfy = satisfy;
    if (rose) Dispose();
}

}  // namespace Orvik::Battle
