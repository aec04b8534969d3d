/*
 * Plays the open or close state of the noise layer and the strength state that a distance selects.
 */
#include "src/battle/hud/overlays/InGameScreenNoiseEffectView.h"

#include "src/battle/hud/overlays/InGameAnimationStateNameTranslator.h"
#include "src/ui/TweenAnimator.h"

namespace Orvik::Battle {

void InGameScreenNoiseEffectView::RemapReferences(const Platform::Core::CloneMap& map) {
    canvasGroupTweenAnimator = map.Map(canvasGroupTweenAnimator.get());
    imageTweenAnimator = map.Map(imageTweenAnimator.get());
}

void InGameScreenNoiseEffectView::SetEnable(bool enable) {
    if (auto* animator = canvasGroupTweenAnimator.get())
        animator->Play(InGameAnimationStateNameTranslator::BoolToOpenOrCloseStateName(enable));
}

void InGameScreenNoiseEffectView::SetDistance(float distance) {
    // Entries must run from near to far: with limits 5, 10 and 15, a distance of 7 takes the
    // second. Past the last limit nothing is played and the earlier state stays.
    for (const auto& entry : propertiesArray) {
        if (entry.Distance() < distance) continue;
        // Within the same band the state plays once.
        auto* animator = imageTweenAnimator.get();
        if (animator && !animator->IsStateKicked(entry.StateName())) animator->Play(entry.StateName());
        return;
    }
}

}  // namespace Orvik::Battle
