/*
 * Switches on tracking at any distance for a target and applies a silhouette to it for the owner,
 * then undoes both. The silhouette dictionary doubles as the list of held characters: Privilege
 * skips a target already in it, and Deprivation ignores a character that is not.
 */
#include "src/battle/skill/DetectKillerSkillEffect.h"

#include <limits>

#include "src/battle/body/CharacterBodySilhouette.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/CharacterTrackable.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

bool DetectKillerSkillEffect::Holds(const CharacterBehaviour* character) const {
    return character && silhouetteDic.contains(character->GetInstanceID());
}

void DetectKillerSkillEffect::Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) {
    if (!target || target->IsDestroyed() || Holds(target)) return;
    if (auto* trackable = target->CharacterTrackable) {
        trackable->enabledTrack = true;
        trackable->IgnoredDistance = true;
    }
    const float duration = infinity ? std::numeric_limits<float>::infinity() : time;
    // Stored even when null, because the entry itself marks the target as held and lets
    // Deprivation switch the tracking off.
    silhouetteDic[target->GetInstanceID()] =
        target->ApplySilhouette(owner, GameSetting::DetectKillerSilhouetteColor(), duration);
}

void DetectKillerSkillEffect::Deprivation(CharacterBehaviour* character) {
    if (!Holds(character)) return;
    // Only the tracking needs a live character; the silhouette and the entry are cleared either
    // way.
    if (!character->IsDestroyed()) {
        if (auto* trackable = character->CharacterTrackable) {
            trackable->enabledTrack = false;
            trackable->IgnoredDistance = false;
        }
    }
    const int id = character->GetInstanceID();
    if (const auto& silhouette = silhouetteDic[id]) silhouette->Complete();
    silhouetteDic.erase(id);
}

}  // namespace Orvik::Battle
