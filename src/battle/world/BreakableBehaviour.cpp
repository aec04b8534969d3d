/*
 * Tracks two HP values for a stage object, a predicted one and an actual one, and hides its parts
 * when they run out. Ghost damage lowers the prediction and can hide the model; actual damage
 * lowers the actual HP, and reaching zero there sets broken_, after which both damage calls do
 * nothing.
 */
#include "src/battle/world/BreakableBehaviour.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "src/sound/SoundSource.h"

namespace Orvik::Battle {

void BreakableBehaviour::RemapReferences(const Platform::Core::CloneMap& map) {
    modelRoot = map.Map(modelRoot);
    colliderRoot = map.Map(colliderRoot);
    onBreakSE = map.Map(onBreakSE);
    onBreakFX = map.Map(onBreakFX);
}

void BreakableBehaviour::Awake() {
    broken_ = false;
    hp.SetActualValue(maxHp);
}

void BreakableBehaviour::TakeGhostDamage(std::int32_t value) {
    if (broken_) return;
    const std::int32_t shown = std::max(0, GhostHp() - value);
    SetGhostHp(shown);
    if (shown < 1) PlayGhostBreakLooks();
}

std::int32_t BreakableBehaviour::TakeActualDamage(std::int32_t value) {
    if (broken_) return 0;
    const std::int32_t actual = std::max(0, ActualHp() - value);
    SetActualHp(actual);
    // Pulls the prediction down, never up: actual 10 and ghost 3 hit for 4 gives actual 6, ghost
    // still 3.
    if (actual < GhostHp()) SetGhostHp(actual);
    if (actual < 1) {
        broken_ = true;
        PlayBreakLooks();
    }
    return value;
}

void BreakableBehaviour::PlayGhostBreakLooks() {
    if (modelRoot) modelRoot->SetActive(false);
    if (onBreakSE) onBreakSE->Play();
    if (onBreakFX) onBreakFX->Play();
}

void BreakableBehaviour::PlayBreakLooks() {
    PlayGhostBreakLooks();
    if (colliderRoot) colliderRoot->SetActive(false);
}

}  // namespace Orvik::Battle
