/*
 * Collects the mobs within range of a living survivor, applies a silhouette to each for the owner
 * and, where the target has control enabled, tells each mob that it is sensed. Deprivation
 * reverses this and empties the state. Mobs are held as references, so each pass looks them up
 * again and skips those that are gone.
 */
#include "src/battle/skill/DetectMobSkillEffect.h"

#include <limits>

#include "src/battle/body/CharacterBodySilhouette.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

std::optional<std::vector<CharacterBehaviour*>> DetectMobSkillEffect::DetectedCharacters() const {
    // No value means that no detection is running, while an empty vector means that one is running
    // without a live mob.
    if (!detectedCharacters_) return std::nullopt;
    std::vector<CharacterBehaviour*> live;
    for (const auto& mob : *detectedCharacters_)
        if (auto* character = mob.get()) live.push_back(character);
    return live;
}

void DetectMobSkillEffect::Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) {
    character_ = target;
    if (!target || target->IsDestroyed() || !target->IsSurvivor()) return;
    detectedCharacters_.emplace();
    // Without an environment the list stays present but empty, so the loops below do nothing.
    if (auto* environment = GameEnvironment::Instance())
        for (auto* character : environment->FindCharacters(target, range))
            if (character->IsMob()) detectedCharacters_->emplace_back(character);
    const float duration = infinity ? std::numeric_limits<float>::infinity() : time;
    for (const auto& mob : *detectedCharacters_)
        if (auto* live = mob.get())
            if (auto silhouette = live->ApplySilhouette(owner, GameSetting::DetectSensingSilhouetteColor(), duration))
                silhouettes.push_back(std::move(silhouette));
    if (!target->ControlEnabled()) return;
    for (const auto& mob : *detectedCharacters_)
        if (auto* live = mob.get()) live->DetectedBySensing(time);
}

void DetectMobSkillEffect::Deprivation(CharacterBehaviour* /*character*/) {
    if (detectedCharacters_)
        for (const auto& mob : *detectedCharacters_)
            if (auto* live = mob.get()) live->UndetectedBySensing();
    // Needs no null test, since Privilege stores only silhouettes that were really made.
    for (const auto& silhouette : silhouettes) silhouette->Complete();
    silhouettes.clear();
    detectedCharacters_.reset();
    character_.reset();
}

}  // namespace Orvik::Battle
