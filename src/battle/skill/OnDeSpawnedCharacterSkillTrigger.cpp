/*
 * A single subscription made at attach passes each despawned character to the filter; with no
 * owner or no environment at that moment, nothing is subscribed.
 */
#include "src/battle/skill/OnDeSpawnedCharacterSkillTrigger.h"

#include "platform/reactive/Disposables.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

void OnDeSpawnedCharacterSkillTrigger::Attach(CharacterBehaviour* owner) {
    auto* environment = GameEnvironment::Instance();
    if (!owner || !environment) return;
    Platform::Reactive::AddTo(environment->OnDeSpawnCharacter().Subscribe([this](CharacterBehaviour* character) {
        if (filter.IsTarget(character)) Fire();
    }), this);
}

}  // namespace Orvik::Battle
