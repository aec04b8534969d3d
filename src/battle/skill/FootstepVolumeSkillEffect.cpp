/*
 * Puts a volume share on the sound source that fits the target's body and takes the same share
 * back later. Privilege records the component that received it under the character's id, so
 * Deprivation and OnDestroy reach it without searching the body again.
 */
#include "src/battle/skill/FootstepVolumeSkillEffect.h"

#include "src/battle/body/AbstractRunnerCharacterBody.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/FootstepVolumeShares.h"
#include "src/sound/CharacterSoundPlayer.h"
#include "src/sound/KillerSoundPlayer.h"

namespace Orvik::Battle {

bool FootstepVolumeSkillEffect::Holds(const CharacterBehaviour* character) const {
    return character && given_.contains(character->GetInstanceID());
}

void FootstepVolumeSkillEffect::Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) {
    if (!target || target->IsDestroyed() || Holds(target)) return;
    FootstepVolumeShares* shares = nullptr;
    // Casting a null body gives null, so a target without a body passes both branches and ends at
    // the test of `shares`.
    if (auto* runner = dynamic_cast<AbstractRunnerCharacterBody*>(target->Body())) {
        auto* player = runner->characterSoundPlayer.get();
        if (auto* footsteps = player ? player->footStepSource.get() : nullptr) shares = FootstepVolumeShares::Of(*footsteps);
    } else if (auto* killer = dynamic_cast<KillerCharacterBody*>(target->Body())) {
        // A floating killer has no steps: its movement sound is what gives it away.
        auto* player = killer->killerSoundPlayer.get();
        if (auto* source = player ? player->killerSoundSource.get() : nullptr) shares = FootstepVolumeShares::Of(*source);
    }
    // Nothing is recorded when no source was found, so Holds stays false and a later Privilege can
    // try again.
    if (!shares) return;
    // Keyed by this effect's own id, so two effects on one body keep separate shares and each
    // removes only its own.
    shares->Set(GetInstanceID(), volume);
    given_[target->GetInstanceID()] = shares;
}

void FootstepVolumeSkillEffect::Deprivation(CharacterBehaviour* character) {
    if (!Holds(character)) return;
    auto found = given_.find(character->GetInstanceID());
    // The component may be gone before the effect is taken back; then only the entry is dropped.
    if (auto* shares = found->second.get()) shares->Remove(GetInstanceID());
    given_.erase(found);
}

void FootstepVolumeSkillEffect::OnDestroy() {
    // An activation torn down without taking its shares back must not leave a body quiet.
    for (auto& [id, shares] : given_)
        if (auto* s = shares.get()) s->Remove(GetInstanceID());
    given_.clear();
}

}  // namespace Orvik::Battle
