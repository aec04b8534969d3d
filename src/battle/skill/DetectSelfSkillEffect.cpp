/*
 * Tracks the owner and applies the silhouette to the owner, passing the target as the one it is
 * for. Both results are filed under the target's id, because Deprivation receives the target and
 * has no other way back to the owner. What Deprivation leaves behind is ended in OnDestroy.
 */
#include "src/battle/skill/DetectSelfSkillEffect.h"

#include "src/battle/body/CharacterBodySilhouette.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/CharacterTrackable.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

namespace {

// Does nothing once the trackable is gone, which can happen because the map keeps only a reference
// to it.
void Untrack(const Platform::Core::Ref<CharacterTrackable>& kept) {
    if (auto* trackable = kept.get()) {
        trackable->enabledTrack = false;
        trackable->IgnoredDistance = false;
    }
}

}  // namespace

bool DetectSelfSkillEffect::Holds(const CharacterBehaviour* character) const {
    return character && silhouetteDic.contains(character->GetInstanceID());
}

void DetectSelfSkillEffect::Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) {
    if (!owner || owner->IsDestroyed() || !target || target->IsDestroyed() || Holds(target)) return;
    const int id = target->GetInstanceID();
    if (auto* trackable = owner->CharacterTrackable) {
        trackable->enabledTrack = true;
        trackable->IgnoredDistance = true;
        trackableDic[id] = trackable;
    }
    // A null silhouette is stored too: Holds looks at this map alone, so the entry is what stops a
    // second Privilege for the same target.
    silhouetteDic[id] = owner->ApplySilhouette(target, GameSetting::DetectKillerSilhouetteColor(), duration);
}

void DetectSelfSkillEffect::Deprivation(CharacterBehaviour* character) {
    if (!Holds(character)) return;
    const int id = character->GetInstanceID();
    if (!character->IsDestroyed()) {
        // The entry is missing when the owner had no trackable at the time of Privilege.
        if (auto found = trackableDic.find(id); found != trackableDic.end()) {
            Untrack(found->second);
            trackableDic.erase(found);
        }
        if (const auto& silhouette = silhouetteDic[id]) silhouette->Complete();
    }
    silhouetteDic.erase(id);
}

void DetectSelfSkillEffect::OnDestroy() {
    for (const auto& [id, trackable] : trackableDic) Untrack(trackable);
    trackableDic.clear();
    for (const auto& [id, silhouette] : silhouetteDic)
        if (silhouette) silhouette->Complete();
    silhouetteDic.clear();
}

}  // namespace Orvik::Battle
