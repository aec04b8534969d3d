#include "src/battle/character/CharacterBehaviourHealingTarget.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Battle {

namespace {
// The largest shortfall of a summed progress that still counts as the end.
constexpr float kHealingRoundingSlack = 1e-4f;
}  // namespace

void CharacterBehaviourHealingTarget::UpdateProgress(float deltaTime, float healTime) {
    if (std::isnan(healTime) || !std::isfinite(deltaTime)) return;
    if (healTime <= 0.0f) {
        progress_.SetValue(MaxProgress());
        return;
    }
    const float step = std::max(deltaTime, 0.0f) / healTime;
    float next = Progress() + step;
    // Summing 1/60 s steps falls short of the end by a rounding error; without this slack a heal
    // of whole seconds completes one step late. Half a step bounds it for very long heals.
    if (step > 0.0f && next >= MaxProgress() - std::min(kHealingRoundingSlack, 0.5f * step)) next = MaxProgress();
    progress_.SetValue(std::clamp(next, 0.0f, MaxProgress()));
}

void CharacterBehaviourHealingTarget::ReplicateProgress(float value) {
    if (std::isnan(value)) return;
    progress_.SetValue(std::clamp(value, 0.0f, MaxProgress()));
}

}  // namespace Orvik::Battle
