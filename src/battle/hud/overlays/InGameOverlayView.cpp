/*
 * Routes the observed character's events to the full-screen effects: glitch, poem, proximity noise
 * and stealth. Attaching drops the former subscriptions, sets the fog from the character's role
 * and subscribes anew. Each effect reference is tested when used, so a view with some effects
 * unassigned still runs the others.
 */
#include "src/battle/hud/overlays/InGameOverlayView.h"

#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/overlays/InGameAnimationStateNameTranslator.h"
#include "src/battle/hud/overlays/InGameScreenNoiseEffectView.h"
#include "src/battle/hud/widgets/KillerPoem.h"
#include "src/ui/TweenAnimator.h"

namespace Orvik::Battle {

InGameOverlayView::InGameOverlayView(const InGameOverlayView& other)
    : ObserveCharacterBehaviour(other),
      GlitchNoiseEffect(other.GlitchNoiseEffect),
      screenNoiseEffectView(other.screenNoiseEffectView),
      StealthEffect(other.StealthEffect),
      screenFog(other.screenFog),
      killerPoem(other.killerPoem) {}

void InGameOverlayView::RemapReferences(const Platform::Core::CloneMap& map) {
    GlitchNoiseEffect = map.Map(GlitchNoiseEffect.get());
    screenNoiseEffectView = map.Map(screenNoiseEffectView.get());
    StealthEffect = map.Map(StealthEffect.get());
    screenFog = map.Map(screenFog.get());
    killerPoem = map.Map(killerPoem.get());
}

// Both directions play a state, so leaving stealth runs "close" rather than just stopping the
// effect.
void InGameOverlayView::SetStealthFxEnable(bool enable) {
    if (auto* effect = StealthEffect.get()) effect->Play(InGameAnimationStateNameTranslator::BoolToOpenOrCloseStateName(enable));
}

void InGameOverlayView::InternalAttachCharacter(CharacterBehaviour* behaviour) {
    // Cleared before the null test, so attaching nothing also silences the previous character. The
    // fog then keeps its last setting.
    disposable.Clear();
    if (!behaviour) return;
    if (auto* fog = screenFog.get()) {
        const auto role = behaviour->CharacterRole;
        // Set either way, because an earlier character's role may have left the fog on.
        fog->SetActive(role == InGameCharacterRole::Killer || role == InGameCharacterRole::Mob ||
                       role == InGameCharacterRole::ImmortalKiller);
    }
    disposable.Add(behaviour->OnFeelKillerAction().Subscribe([this](const Platform::Reactive::Unit&) {
        // Only switched on here; no handler in this view switches it off.
        if (auto* glitch = GlitchNoiseEffect.get()) glitch->SetActive(true);
    }));
    // The event's text is ignored; it serves purely as the signal to show the poem.
    disposable.Add(behaviour->OnFeelKillerPoem().Subscribe([this](const std::string&) {
        if (auto* poem = killerPoem.get()) poem->Show();
    }));
    disposable.Add(behaviour->OnEnterNearByKiller().Subscribe([this](bool near) {
        if (auto* noise = screenNoiseEffectView.get()) noise->SetEnable(near);
    }));
    // Distance is passed on whether or not the noise is enabled, independently of the nearby event
    // above.
    disposable.Add(behaviour->OnDistanceToKillerChanged().Subscribe([this](float distance) {
        if (auto* noise = screenNoiseEffectView.get()) noise->SetDistance(distance);
    }));
    // Any movement other than sneaking plays "close", including a change between two modes that
    // are not sneaking.
    disposable.Add(behaviour->OnMovementChanged().Subscribe(
        [this](CharacterMovement mode) { SetStealthFxEnable(mode == CharacterMovement::Sneak); }));
}

}  // namespace Orvik::Battle
