/*
 * Shows a randomly chosen hit mark where the observed character was struck. Each hit event goes
 * straight to Play, which turns the hit's local position into a world point, projects it onto the
 * HUD and starts the animation there. The root canvas is looked up at the first projection and
 * reused.
 */
#include "src/battle/hud/overlays/InGameHitEffectView.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SimpleAnimation.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/IDamageReceiver.h"
#include "src/battle/hud/trackers/HudPlacement.h"
#include "src/battle/skill/HitParameter.h"

namespace Orvik::Battle {

void InGameHitEffectView::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto& animation : animations) animation = map.Map(animation.get());
}

void InGameHitEffectView::InternalAttachCharacter(CharacterBehaviour* behaviour) {
    if (!behaviour) return;
    disposable.Add(behaviour->OnHit().Subscribe([this](const HitParameter& hit) { Play(hit); }));
}

void InGameHitEffectView::Play(const HitParameter& hit) {
    auto* receiver = hit.Receiver;
    // The empty list must be ruled out before an index is drawn from its size.
    if (!receiver || animations.empty()) return;
    auto* object = receiver->DamageReceiverObject();
    auto* frame = receiver->DamageReceiverTransform();
    // The object supplies the origin and the frame only the rotation. With the object at (10, 0,
    // 0) and the frame turned 180 degrees about y, a hit at (0, 1, 1) lands at (10, 1, -1).
    if (!object || !frame) return;
    // The hit's position is in the receiver's own frame.
    const auto world = object->transform()->position() + frame->rotation() * hit.Position;
    auto* animation = animations[Platform::Math::Random::Range(0, static_cast<int>(animations.size()))].get();
    if (!animation) return;
    // Moved before playing, so the mark does not start at the previous hit's place.
    HudPlacement::SetLocalPosition(animation, WorldToLocalPosition(world));
    if (animation->HasState(DefaultState)) animation->Play(DefaultState);
}

Platform::Math::Vector2 InGameHitEffectView::WorldToLocalPosition(const Platform::Math::Vector3& worldPosition) {
    if (!uiRootCanvasTaken) {
        // Set even if no canvas is found, so the search runs once per view.
        uiRootCanvasTaken = true;
        uiRootCanvas = HudPlacement::FindUIRootCanvas(this);
    }
    return HudPlacement::WorldToLocalPosition(this, Platform::UI::Camera::main(), uiRootCanvas.get(), worldPosition);
}

}  // namespace Orvik::Battle
