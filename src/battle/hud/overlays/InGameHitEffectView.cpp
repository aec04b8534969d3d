#include "src/battle/hud/overlays/InGameHitEffectView.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/SimpleAnimation.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/IDamageReceiver.h"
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
    if (!receiver) return;
    auto* object = receiver->DamageReceiverObject();
    auto* frame = receiver->DamageReceiverTransform();
    if (!object || !frame) return;
    // The hit's position is in the receiver's own frame.
    PlayOneAt(animations, object->transform()->position() + frame->rotation() * hit.Position);
}

}  // namespace Orvik::Battle
