/*
 * Subscribes to the battle's despawn stream on Attach and disposes itself at an immortal killer's
 * despawn, whoever owns the skill; without a GameEnvironment it subscribes to nothing.
 */
#include "src/battle/skill/WhileAliveImmortalKillerLifeCycle.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

void WhileAliveImmortalKillerLifeCycle::Attach(CharacterBehaviour* /*owner*/) {
    auto* environment = GameEnvironment::Instance();
    if (!environment) return;
    Disposable.Add(environment->OnDeSpawnCharacter().Subscribe([this](CharacterBehaviour* character) {
        if (character && character->IsImmortalKiller()) Dispose();
    }));
}

}  // namespace Orvik::Battle
