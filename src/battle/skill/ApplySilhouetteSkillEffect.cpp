/*
 * Gives a target a silhouette for a limited or endless time and takes it back again. Privilege
 * records what it switched on under the target's instance id, and Deprivation reverts just what is
 * recorded there, so tracking that this effect never enabled is left untouched.
 */
#include "src/battle/skill/ApplySilhouetteSkillEffect.h"

#include <limits>

#include "src/battle/body/CharacterBodySilhouette.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/CharacterTrackable.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

bool ApplySilhouetteSkillEffect::Holds(const CharacterBehaviour* character) const {
    return character && silhouetteDic.contains(character->GetInstanceID());
}

void ApplySilhouetteSkillEffect::Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) {
    // A target that still has an entry is skipped, so a repeated grant neither restarts the time
    // nor replaces the silhouette that Deprivation has to complete.
    if (!target || target->IsDestroyed() || Holds(target)) return;
    const int id = target->GetInstanceID();
    if (trackableForOwner && owner && owner->ControlEnabled()) {
        if (auto* trackable = target->CharacterTrackable) {
            trackable->enabledTrack = true;
            trackable->IgnoredDistance = true;
            trackableDic[id] = trackable;
        }
    }
    const float time = infinity ? std::numeric_limits<float>::infinity() : duration;
    silhouetteDic[id] = target->ApplySilhouette(owner, GameSetting::DetectFellowSilhouetteColor(), time);
}

void ApplySilhouetteSkillEffect::Deprivation(CharacterBehaviour* character) {
    if (!Holds(character)) return;
    const int id = character->GetInstanceID();
    if (auto found = trackableDic.find(id); found != trackableDic.end()) {
        // The trackable may be gone by now; its entry is erased either way.
        if (auto* trackable = found->second.get()) {
            trackable->enabledTrack = false;
            trackable->IgnoredDistance = false;
        }
        trackableDic.erase(found);
    }
    if (const auto& silhouette = silhouetteDic[id]) silhouette->Complete();
    silhouetteDic.erase(id);
}

}  // namespace Orvik::Battle
