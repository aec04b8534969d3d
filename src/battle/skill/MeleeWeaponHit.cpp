/*
 * Turns trigger contacts of a melee hit volume into HitParameter values and publishes them through
 * onHit. Start spawns the optional visual; from then on each contact goes through OnTriggerEnter,
 * which filters the receiver, works out where it was struck, plays the sound and then notifies
 * subscribers. The sound runs as a detached task that looks after its own cleanup.
 */
#include "src/battle/skill/MeleeWeaponHit.h"

#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/IDamageReceiver.h"
#include "src/battle/character/PhysicsAttributeExtension.h"
#include "src/settings/GameSetting.h"
#include "src/sound/SoundSource.h"

namespace Orvik::Battle {
namespace {

// The source may be destroyed while its clip loads, so the reference is read again after the wait
// instead of being trusted from before it.
Platform::Async::Task<> PlayOnceLoaded(Platform::Core::Ref<Sound::SoundSource> source) {
    if (!source) co_return;
    co_await source->WaitForLoadAndPlay();
    if (auto* live = source.get()) live->DestroyWhenPlayEnd();
}

OnHitEffectType SurfaceOf(const Platform::Physics::Collider* collider) {
    const auto attribute = PhysicsAttributeExtension::GetPhysicsAttributeType(collider, {0.0f, 0.0f});
    try {
        const auto& map = GameSetting::OnHitEffectTypeMap();
        auto it = map.find(attribute);
        if (it != map.end()) return it->second;
    } catch (const std::exception&) {
        // No settings: every surface shows as the plain one.
    }
    // Also reached when the map loads but has no entry for the attribute.
    return OnHitEffectType::Animal;
}

}  // namespace

// onHit is left out: a copy starts with its own subject, and subscribers of the original do not
// hear the copy's hits.
MeleeWeaponHit::MeleeWeaponHit(const MeleeWeaponHit& other)
    : Behaviour(other),
      hitEffectType(other.hitEffectType),
      fireEffect(other.fireEffect),
      debugHitNode(other.debugHitNode),
      hitSound(other.hitSound),
      owner_(other.owner_) {}

// hitSound is not mapped, so a clone keeps playing from the same template object.
void MeleeWeaponHit::RemapReferences(const Platform::Core::CloneMap& map) {
    owner_ = map.Map(owner_.get());
    debugHitNode = map.Map(debugHitNode.get());
}

CharacterBehaviour* MeleeWeaponHit::Owner() const { return owner_.get(); }

void MeleeWeaponHit::SetOwner(CharacterBehaviour* owner) { owner_ = owner; }

void MeleeWeaponHit::Start() {
    if (!fireEffect || !fireEffect->Valid()) return;
    auto* self = transform();
    auto* parent = fireEffect->WorldSpace ? nullptr : self->parent();
    auto* effect = Platform::Core::Instantiate(fireEffect->Effect.get(), nullptr, false);
    effect->transform()->SetPositionAndRotation(self->position(), self->rotation());
    if (parent) effect->transform()->SetParent(parent, true);
    // Set after parenting, so it is relative to the parent: Scale 2 under a parent scaled by 3
    // shows at 6.
    effect->transform()->SetLocalScale({fireEffect->Scale, fireEffect->Scale, fireEffect->Scale});
}

void MeleeWeaponHit::OnTriggerEnter(Platform::Physics::Collider* other) {
    if (!other || !other->gameObject()) return;
    auto* receiver = other->gameObject()->GetComponentInParent<IDamageReceiver>(true);
    if (!receiver) return;
    auto* owner = Owner();
    // Keeps a swing from striking its wielder. Without an owner this test is skipped and the
    // receiver alone decides.
    if (owner && receiver->AsCharacter() == owner) return;
    if (!receiver->IsDamageReceivable(owner)) return;

    const auto here = transform()->position();
    const auto point = other->ClosestPoint(here);
    // Points from the struck surface back to this volume: here (0,2,0) and point (0,1,0) give
    // (0,1,0).
    const auto normal = (here - point).normalized();
    HitParameter hit;
    hit.Receiver = receiver;
    hit.EffectType = hitEffectType;
    hit.OnHitEffectType = SurfaceOf(other);
    hit.Position = point;
    // Subscribers get the position in the receiver's local frame when it has one, otherwise in
    // world space; the sound below needs the world point.
    if (auto* frame = receiver->DamageReceiverTransform()) hit.Position = frame->InverseTransformPoint(point);
    hit.Normal = normal;
    PlayHitSound(point);
    onHit.OnNext(hit);
}

void MeleeWeaponHit::PlayHitSound(const Platform::Math::Vector3& point) {
    if (!hitSound) return;
    auto* object = Platform::Core::Instantiate(hitSound.get(), nullptr, false);
    object->transform()->SetPositionAndRotation(point, Platform::Math::Quaternion::identity());
    PlayOnceLoaded(Platform::Core::Ref<Sound::SoundSource>(object->GetComponent<Sound::SoundSource>())).Forget();
}

}  // namespace Orvik::Battle
