/*
 * Subscribes to character spawns at attach and tests each one as it is reported; without an owner
 * or an environment nothing is subscribed.
 */
#include "src/battle/skill/OnSpawnImmortalKillerSkillTrigger.h"

#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

void OnSpawnImmortalKillerSkillTrigger::Attach(CharacterBehaviour* owner) {
    auto* environment = GameEnvironment::Instance();
    if (!owner || !environment) return;
    Platform::Reactive::AddTo(environment->OnSpawnCharacter().Subscribe([this](CharacterBehaviour* character) {
        // The null and destroyed tests come first because IsImmortalKiller is called on the
        // character itself.
        if (character && !character->IsDestroyed() && character->IsImmortalKiller()) Fire();
    }), this);
}

}  // namespace Orvik::Battle
