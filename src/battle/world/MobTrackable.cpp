#include "src/battle/world/MobTrackable.h"

#include <utility>

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

CharacterBehaviour* MobTrackable::Target() const { return target.get(); }

void MobTrackable::Attach(CharacterBehaviour* targetCharacter, Battle::TrackerType trackerType,
                          std::vector<InGameCharacterRole> roles, bool enabled) {
    target = targetCharacter;
    type = trackerType;
    showableRole = std::move(roles);
    enabledTrack = enabled;
    showableDistance = MobShowableDistance;
    useCharacterEye = true;
}

Platform::Math::Color32 MobTrackable::HudColor() const {
    auto* mob = target.get();
    auto* brain = mob ? mob->Brain() : nullptr;
    const float mood = brain ? brain->Mood().EaseOrCaution : 0.0f;
    // The map is ordered by threshold: the last entry at or below the mood.
    const auto& colors = GameSetting::MobMoodTrackableColor();
    auto it = colors.upper_bound(mood);
    // A map without an entry low enough: the tracker's own colour rather than a failing HUD tick.
    if (it == colors.begin()) return Trackable::HudColor();
    return ToColor32(std::prev(it)->second);
}

bool MobTrackable::IsShowableTrack(CharacterBehaviour* from) const {
    auto* mob = target.get();
    if (!mob || IsControlledHere(mob) || mob->IsDeadOrDying()) return false;
    return Trackable::IsShowableTrack(from);
}

}  // namespace Orvik::Battle
