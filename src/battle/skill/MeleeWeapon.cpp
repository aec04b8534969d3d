#include "src/battle/skill/MeleeWeapon.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/WeaponHits.h"
#include "src/masterdata/WeaponMasterData.h"

namespace Orvik::Battle {

MeleeWeapon::MeleeWeapon(const MeleeWeapon& other)
    : AbstractWeapon(other), attackTime(other.attackTime), chainCount(other.chainCount) {}

void MeleeWeapon::Input(bool trigger) {
    if (trigger == trigger_.Value()) return;
    trigger_.SetValue(trigger);
    onTriggerRequest.OnNext(trigger);
}

void MeleeWeapon::Trigger(const Vector3& forward) {
    if (IsAttacking()) return;
    WeaponTriggerParameter parameter;
    parameter.Position = FirePosition();
    parameter.Forward = forward;
    parameter.AnimationType = WeaponAnimationType::Melee;
    parameter.ChainIndex = chainIndex_;
    onTrigger.OnNext(parameter);
    StartAttack(parameter);

    // The swing reaches what stands within reach in front of the bearer.
    const Vector3 center = parameter.Position + forward * (reach * 0.5f);
    std::array<Platform::Physics::Collider*, 16> overlaps{};
    const int count = Platform::Physics::Physics::OverlapSphereNonAlloc(center, reach * 0.5f, overlaps);
    std::vector<IDamageReceiver*> targets;
    for (int i = 0; i < count; ++i) {
        auto* receiver = WeaponHits::ReceiverOf(overlaps[i], Owner());
        if (!receiver || std::find(targets.begin(), targets.end(), receiver) != targets.end()) continue;
        targets.push_back(receiver);
        onHit.OnNext(WeaponHits::ToHitParameter(center, -forward, receiver));
    }
    if (!targets.empty()) {
        const auto& item = AttachedWeaponItem();
        const std::int32_t damage = item && item->MasterData() ? item->MasterData()->Damage() : 0;
        onAttack.OnNext(AttackParameter(std::move(targets), damage));
    }
}

void MeleeWeapon::ReleaseTrigger() { onReleaseTrigger.OnNext({}); }

void MeleeWeapon::ReplicateTrigger(const Vector3& position, const Vector3& forward, bool trigger,
                                   std::int32_t chainIndex) {
    if (!trigger) return;
    WeaponTriggerParameter parameter;
    parameter.Position = position;
    parameter.Forward = forward;
    parameter.OverrideMotion = true;
    parameter.AnimationType = WeaponAnimationType::Melee;
    parameter.ChainIndex = chainIndex;
    onTrigger.OnNext(parameter);
    StartAttack(parameter);
}

void MeleeWeapon::StartAttack(const WeaponTriggerParameter& parameter) {
    chainIndex_ = chainCount > 0 ? (parameter.ChainIndex + 1) % chainCount : 0;
    attackElapsed_ = 0.0f;
    SetAttacking(true);
}

void MeleeWeapon::Update() {
    if (!IsAttacking()) return;
    attackElapsed_ += Platform::Core::Time::deltaTime();
    if (attackElapsed_ >= attackTime) SetAttacking(false);
}

}  // namespace Orvik::Battle
