#include "src/battle/skill/FootstepVolumeSkillEffect.h"

#include "src/battle/body/AbstractRunnerCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/FootstepVolumeShares.h"
#include "src/sound/CharacterSoundPlayer.h"

namespace Orvik::Battle {

bool FootstepVolumeSkillEffect::Holds(const CharacterBehaviour* character) const {
    return character && given_.contains(character->GetInstanceID());
}

void FootstepVolumeSkillEffect::Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) {
    if (!target || target->IsDestroyed() || Holds(target)) return;
    auto* body = dynamic_cast<AbstractRunnerCharacterBody*>(target->Body());
    auto* player = body ? body->characterSoundPlayer.get() : nullptr;
    auto* footsteps = player ? player->footStepSource.get() : nullptr;
    auto* shares = footsteps ? FootstepVolumeShares::Of(*footsteps) : nullptr;
    if (!shares) return;
    shares->Set(GetInstanceID(), volume);
    given_[target->GetInstanceID()] = shares;
}

void FootstepVolumeSkillEffect::Deprivation(CharacterBehaviour* character) {
    if (!Holds(character)) return;
    auto found = given_.find(character->GetInstanceID());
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
