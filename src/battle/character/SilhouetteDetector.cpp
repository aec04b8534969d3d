/*
 * Serves both halves of a sensing: DetectSurvivorsBySensing lists the survivors in reach of a
 * given killer, and Detect marks one target with the settings of the scene's killer. Both read the
 * sensing skill from the killer's body, so neither has an effect without one. Clear needs no
 * killer at all.
 */
#include "src/battle/character/SilhouetteDetector.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

namespace {

// Null for a missing character, a missing body or a body of another kind, so callers need a single
// check.
KillerCharacterBody* KillerBodyOf(const CharacterBehaviour* character) {
    return character ? dynamic_cast<KillerCharacterBody*>(character->Body()) : nullptr;
}

}  // namespace

std::vector<CharacterBehaviour*> SilhouetteDetector::DetectSurvivorsBySensing(CharacterBehaviour* from) {
    std::vector<CharacterBehaviour*> survivors;
    auto* killerBody = KillerBodyOf(from);
    auto* environment = GameEnvironment::Instance();
    if (!killerBody || !environment) return survivors;
    // The reach is the corrected range, with the skill's multipliers, not the bare sensingRange.
    for (auto* character : environment->FindCharacters(from, killerBody->SensingSkill().SensingRange()))
        if (character->IsSurvivor()) survivors.push_back(character);
    return survivors;
}

void SilhouetteDetector::Detect(CharacterBehaviour* target) {
    if (!target) return;
    auto* environment = GameEnvironment::Instance();
    auto* killer = environment ? environment->Killer() : nullptr;
    auto* killerBody = KillerBodyOf(killer);
    if (!killerBody) {
        // A sensing announced while the killer (or its body) is missing or of another kind.
        Platform::Core::Debug::LogWarning(std::string("Sensing without a killer body: ") +
                                              (killer ? "the killer's body is not a killer body" : "no killer in the scene") +
                                              ", " + target->name() + " is not marked",
                                          target);
        return;
    }
    const auto& skill = killerBody->SensingSkill();
    // The mark is set before the effect is looked up, so a missing effect or body costs only the
    // visual.
    target->DetectedBySensing(skill.SensingTime());
    auto* effect = skill.OnHitVisualEffect();
    auto* body = target->Body();
    if (!effect || !body) return;
    auto* shown = Platform::Core::Instantiate(effect, body->EffectsParent());
    // The delay equals the time passed to DetectedBySensing, so the effect is removed on the same
    // schedule as the mark.
    Platform::Core::Object::Destroy(shown, skill.SensingTime());
}

// Null entries are skipped, so a list with gaps can be passed.
void SilhouetteDetector::Clear(std::span<CharacterBehaviour* const> targets) {
    for (auto* target : targets)
        if (target) target->DisableAllSilhouette();
}

}  // namespace Orvik::Battle
