/*
 * Switches on the one damage look that fits the observed character's HP ratio. Attaching refreshes
 * the first entry's threshold from the game settings, then subscribes to HP changes, each of which
 * picks a look afresh. The layer's alpha is handled separately by the spectator helper, under the
 * same subscription container.
 */
#include "src/battle/hud/overlays/InGameLowHealthOverlayView.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/overlays/SpectatorLayerAlpha.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

Platform::Core::GameObject* InGameLowHealthOverlayView::DamageScreenEffect::Effect() const { return effect.get(); }

InGameLowHealthOverlayView::InGameLowHealthOverlayView(const InGameLowHealthOverlayView& other)
    : ObserveCharacterBehaviour(other), effectsCanvasGroup(other.effectsCanvasGroup), screenEffects(other.screenEffects) {}

void InGameLowHealthOverlayView::RemapReferences(const Platform::Core::CloneMap& map) {
    effectsCanvasGroup = map.Map(effectsCanvasGroup.get());
    for (auto& entry : screenEffects) entry.effect = map.Map(entry.effect.get());
}

void InGameLowHealthOverlayView::InternalAttachCharacter(CharacterBehaviour* behaviour) {
    // Done before the null test, so attaching nothing refreshes the line as well. The first entry
    // is special by position, so the list's order matters.
    if (!screenEffects.empty()) screenEffects.front().HitPointThreshold = GameSetting::LowHpLine();
    if (!behaviour) return;
    Platform::Core::Ref<CharacterBehaviour> character(behaviour);
    disposable.Add(behaviour->OnGhostHpChanged().Subscribe([this, character](std::int32_t hp) {
        auto* c = character.get();
        if (!c) return;
        // No HP to speak of reads as none left.
        const float ratio = c->MaxHp() > 0 ? static_cast<float>(hp) / static_cast<float>(c->MaxHp()) : 0.0f;
        PlayScreenEffectIfSatisfied(ratio);
    }));
    SpectatorLayerAlpha::Follow(disposable, behaviour, effectsCanvasGroup, 0.0f, 1.0f);
}

// With thresholds 0.3 and 0.1, a ratio of 0.2 picks 0.3, 0.05 picks 0.1, and 0.5 picks nothing and
// switches the looks off.
void InGameLowHealthOverlayView::PlayScreenEffectIfSatisfied(float hpRatio) {
    // Pointers are sorted instead of the entries, which keeps the low-HP entry at the front of the
    // list.
    std::vector<const DamageScreenEffect*> ordered;
    ordered.reserve(screenEffects.size());
    for (const auto& entry : screenEffects) ordered.push_back(&entry);
    // Stable, so among equal thresholds the entry listed first wins.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return a->HitPointThreshold < b->HitPointThreshold; });
    auto it = std::find_if(ordered.begin(), ordered.end(), [hpRatio](const auto* e) { return e->HitPointThreshold >= hpRatio; });
    const DamageScreenEffect* chosen = it == ordered.end() ? nullptr : *it;
    // Compared by address, so an equal threshold does not light a second entry. Entries need
    // separate objects: with a shared one, the last entry's setting would stand.
    for (const auto& entry : screenEffects)
        if (auto* effect = entry.Effect()) effect->SetActive(&entry == chosen);
}

}  // namespace Orvik::Battle
