/*
 * Plays a blood stain at the observed character's screen position when it loses HP. A loss event
 * passes its amount to Play, which picks an effect by threshold, takes one of its animations at
 * random and moves it to the projected point before starting it. The canvas needed for the
 * projection is looked up once and kept.
 */
#include "src/battle/hud/overlays/InGameBloodStainView.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SimpleAnimation.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/trackers/HudPlacement.h"

namespace Orvik::Battle {

void InGameBloodStainView::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto& effect : effects)
        for (auto& animation : effect.animations) animation = map.Map(animation.get());
}

void InGameBloodStainView::InternalAttachCharacter(CharacterBehaviour* behaviour) {
    if (!behaviour) return;
    // The handler tests this reference at each event, so a character that has gone is skipped.
    Platform::Core::Ref<CharacterBehaviour> character(behaviour);
    disposable.Add(behaviour->OnLostActualHp().Subscribe([this, character](std::int32_t amount) {
        if (auto* c = character.get()) Play(c, amount);
    }));
}

// With thresholds 10, 50 and 100, a loss of 70 picks 50 and a loss of 5 picks nothing. The result
// points into the effects list, so it is valid until that list changes.
const InGameBloodStainView::Effect* InGameBloodStainView::PickEffect(std::int32_t damage) const {
    const Effect* picked = nullptr;
    // The highest threshold at or below the damage; the first listed among equal ones.
    for (const auto& effect : effects)
        if (effect.damageThreshold <= damage && (!picked || effect.damageThreshold > picked->damageThreshold)) picked = &effect;
    return picked;
}

void InGameBloodStainView::Play(CharacterBehaviour* worldTarget, std::int32_t damage) {
    const auto* effect = PickEffect(damage);
    if (!effect || effect->animations.empty() || !worldTarget) return;
    // One unit above the character's origin, so the stain is not placed at the origin itself.
    const auto point = WorldToLocalPosition(worldTarget->transform()->position() + Platform::Math::Vector3{0, 1, 0});
    // The size is passed as the upper bound, so the index relies on Range excluding it.
    auto* animation = effect->animations[Platform::Math::Random::Range(0, static_cast<int>(effect->animations.size()))].get();
    if (!animation) return;
    HudPlacement::SetLocalPosition(animation, point);
    if (animation->HasState(DefaultState)) animation->Play(DefaultState);
}

Platform::Math::Vector2 InGameBloodStainView::WorldToLocalPosition(const Platform::Math::Vector3& worldPosition) {
    // The flag, not the pointer, marks the lookup as done, so a search that found no canvas is not
    // repeated.
    if (!uiRootCanvasTaken) {
        uiRootCanvasTaken = true;
        uiRootCanvas = HudPlacement::FindUIRootCanvas(this);
    }
    return HudPlacement::WorldToLocalPosition(this, Platform::UI::Camera::main(), uiRootCanvas.get(), worldPosition);
}

}  // namespace Orvik::Battle
