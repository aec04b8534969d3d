#include "src/battle/skill/GunWeapon.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/WeaponHits.h"
#include "src/masterdata/WeaponMasterData.h"

namespace Orvik::Battle {

GunWeapon::GunWeapon() { reach = 50.0f; }

GunWeapon::GunWeapon(const GunWeapon& other)
    : AbstractWeapon(other), coolTimeSeconds(other.coolTimeSeconds), hitLayerMask(other.hitLayerMask) {}

void GunWeapon::Update() {
    if (coolTime_ > 0.0f) coolTime_ = std::max(0.0f, coolTime_ - Platform::Core::Time::deltaTime());
    const auto& item = AttachedWeaponItem();
    const bool loaded = !item || item->BulletCount() > 0;
    // A held trigger asks to fire each time the gun is ready again; letting go asks to stop once.
    if (heldTrigger_ && !IsCooldown() && loaded) {
        requesting_ = true;
        onTriggerRequest.OnNext(true);
    } else if (!heldTrigger_ && requesting_) {
        requesting_ = false;
        onTriggerRequest.OnNext(false);
    }
}

void GunWeapon::Trigger(const Vector3& forward) {
    if (IsCooldown()) return;
    const auto& item = AttachedWeaponItem();
    if (item && item->BulletCount() <= 0) return;
    if (item) item->SetBulletCount(item->BulletCount() - 1);
    coolTime_ = coolTimeSeconds;
    WeaponTriggerParameter parameter;
    parameter.Position = FirePosition();
    parameter.Forward = forward;
    parameter.AnimationType = WeaponAnimationType::Shot;
    onTrigger.OnNext(parameter);
    if (recoilParameter) onRecoil.OnNext(*recoilParameter);
    Fire(parameter.Position, forward);
}

void GunWeapon::ReleaseTrigger() { onReleaseTrigger.OnNext({}); }

void GunWeapon::ReplicateTrigger(const Vector3& position, const Vector3& forward, bool /*trigger*/,
                                 std::int32_t /*chainIndex*/) {
    if (coolTime_ > 0.0f) {
        Platform::Core::Debug::LogWarning("Are you cheating?", this);
        return;
    }
    coolTime_ = coolTimeSeconds;
    Fire(position, forward);
}

void GunWeapon::Fire(const Vector3& position, const Vector3& forward) {
    if (forward.sqrMagnitude() <= 0.0f) return;
    Platform::Physics::RaycastHit hit;
    if (!Platform::Physics::Physics::Raycast(position, forward.normalized(), hit, reach, hitLayerMask,
                                             Platform::Physics::QueryTriggerInteraction::Ignore))
        return;
    auto* receiver = WeaponHits::ReceiverOf(hit.collider, Owner());
    onHit.OnNext(WeaponHits::ToHitParameter(hit.point, hit.normal, receiver));
    if (!receiver) return;
    const auto& item = AttachedWeaponItem();
    const std::int32_t damage = item && item->MasterData() ? item->MasterData()->Damage() : 0;
    onAttack.OnNext(AttackParameter({receiver}, damage));
}

}  // namespace Orvik::Battle
