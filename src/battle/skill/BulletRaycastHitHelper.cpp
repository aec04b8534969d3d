/*
 * Turns raw physics results into what a bullet needs: the hit that stops it, the receiver, the
 * surface effect, the hit record and the sound. The masks choose the layers to query,
 * SearchFirstHit picks one result, and the surface and receiver lookups read that result's
 * collider. Their answers are the input for MakeHitParameter and PlayHitSound.
 */
#include "src/battle/skill/BulletRaycastHitHelper.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/IDamageReceiver.h"
#include "src/network/IPhysicsAttribute.h"
#include "src/settings/GameSetting.h"
#include "src/sound/SoundSource.h"

namespace Orvik::Battle {

namespace {

// Both parameters are taken by value because the coroutine may go on after PlayHitSound has
// returned, when references to its locals would dangle.
Platform::Async::Task<> RunHitSound(Platform::Core::Ref<Sound::SoundSource> source, std::string label) {
    co_await source->WaitForLoad();
    // The sound object can be destroyed while it loads, so the reference is tested again after the
    // wait.
    if (!source) co_return;
    source->SetSelectorLabel("Bullet", label);
    source->Play();
    source->DestroyWhenPlayEnd();
}

}  // namespace

int BulletRaycastHitHelper::RaycastMask() {
    using Platform::Core::LayerMask;
    // The layer constants are bit positions and must be shifted, while the character hit layer
    // already comes as a mask.
    return CharacterBehaviour::CharacterHitLayerMask() | (1 << LayerMask::Default) | (1 << LayerMask::Water);
}

int BulletRaycastHitHelper::OverlapMask() {
    return CharacterBehaviour::CharacterHitLayerMask() | (1 << Platform::Core::LayerMask::Default);
}

Platform::Physics::RaycastHit BulletRaycastHitHelper::SearchFirstHit(std::span<Platform::Physics::RaycastHit> hits,
                                                                    int size, const CharacterBehaviour* owner) {
    // Keeps the range inside the span: a size of -1 gives 0 results, and a size of 20 with 16
    // slots gives 16.
    const auto count = static_cast<std::size_t>(std::clamp(size, 0, static_cast<int>(hits.size())));
    auto first = hits.subspan(0, count);
    std::stable_sort(first.begin(), first.end(),
                     [](const auto& a, const auto& b) { return a.distance < b.distance; });
    for (const auto& hit : first) {
        if (!hit.collider || !hit.collider->gameObject()) continue;
        const auto* character = hit.collider->gameObject()->GetComponentInParent<CharacterBehaviour>(true);
        // A character the owner may not damage does not end the search. With an ally at 3 units
        // and a wall at 8, the wall is returned.
        if (!character || character->IsDamageReceivable(owner)) return hit;
    }
    return {};
}

OnHitEffectType BulletRaycastHitHelper::TranslateOnHitEffectType(const Platform::Physics::RaycastHit& hit) {
    // A hit without an attribute still goes through the map as Animal; the fixed result below
    // applies when the map has no entry.
    auto surface = PhysicsAttributeType::Animal;
    if (hit.collider && hit.collider->gameObject())
        if (const auto* attribute = hit.collider->gameObject()->GetComponentInParent<Network::IPhysicsAttribute>(true))
            surface = attribute->Get(hit.textureCoord);
    const auto& map = GameSetting::OnHitEffectTypeMap();
    const auto it = map.find(surface);
    return it == map.end() ? OnHitEffectType::Animal : it->second;
}

IDamageReceiver* BulletRaycastHitHelper::ReceiverOf(const Platform::Physics::RaycastHit& hit) {
    if (!hit.collider || !hit.collider->gameObject()) return nullptr;
    return hit.collider->gameObject()->GetComponentInParent<IDamageReceiver>(true);
}

HitParameter BulletRaycastHitHelper::MakeHitParameter(IDamageReceiver* receiver, HitEffectType effectType,
                                                      OnHitEffectType surface, const Platform::Math::Vector3& worldPoint,
                                                      const Platform::Math::Vector3& normal) {
    auto position = worldPoint;
    // Only the point is converted; the normal is passed on as given.
    if (receiver)
        if (auto* frame = receiver->DamageReceiverTransform()) position = frame->InverseTransformPoint(worldPoint);
    return HitParameter(receiver, effectType, surface, position, normal);
}

const char* BulletRaycastHitHelper::BulletHitSoundLabel(OnHitEffectType onHitEffectType) {
    switch (onHitEffectType) {
        case OnHitEffectType::Animal: return "Creatures";
        case OnHitEffectType::Iron: return "Metal";
        case OnHitEffectType::Sand: return "Dirt";
        case OnHitEffectType::Stone: return "Rock";
        case OnHitEffectType::Water: return "Water";
    }
    // Reached by a value outside the cases above, since the switch has no default.
    throw std::out_of_range("onHitEffectType");
}

void BulletRaycastHitHelper::PlayHitSound(const Sound::SoundSource* hitSound, const Platform::Math::Vector3& point,
                                          OnHitEffectType surface) {
    if (!hitSound) return;
    // Looked up before the sound is instantiated, so that an unknown surface throws without
    // leaving a spawned object behind.
    const char* label = BulletHitSoundLabel(surface);
    auto* source = Platform::Core::Instantiate(hitSound);
    source->transform()->SetPositionAndRotation(point, Platform::Math::Quaternion::identity());
    RunHitSound(Platform::Core::Ref<Sound::SoundSource>(source), label).Forget();
}

}  // namespace Orvik::Battle
