/*
 * Splits the work between two engine callbacks: FixedUpdate rebuilds the list of terminals whose
 * lock device is near the owner, and Update rewinds the devices on that list. Both do nothing
 * unless the effect is privileged.
 */
#include "src/battle/skill/RewindLockDeviceSkillEffect.h"

#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"

namespace Orvik::Battle {

void RewindLockDeviceSkillEffect::Privilege(CharacterBehaviour* owner, CharacterBehaviour* /*target*/) {
    owner_ = owner;
    isPrivileged_ = true;
}

void RewindLockDeviceSkillEffect::Deprivation(CharacterBehaviour* /*character*/) {
    isPrivileged_ = false;
    targetTerminals_.clear();
}

void RewindLockDeviceSkillEffect::FixedUpdate() {
    if (!isPrivileged_) return;
    // Cleared before the owner is checked, so a lost owner or environment leaves nothing to
    // rewind.
    targetTerminals_.clear();
    auto* owner = owner_.get();
    auto* environment = GameEnvironment::Instance();
    if (!owner || !environment) return;
    const auto center = owner->transform()->position();
    for (auto* terminal : environment->Terminals()) {
        auto* device = terminal ? terminal->LockDevice() : nullptr;
        // The bound is inclusive: with a range of 5, a device at exactly 5 is taken.
        if (device && Platform::Math::Vector3::Distance(device->transform()->position(), center) <= range)
            targetTerminals_.push_back(terminal);
    }
}

void RewindLockDeviceSkillEffect::Update() {
    if (!isPrivileged_) return;
    // Terminal and device are looked up again, since either may have gone since the list was
    // built.
    for (auto& ref : targetTerminals_)
        if (auto* terminal = ref.get())
            if (auto* device = terminal->LockDevice()) device->TryRewind(rewindSpeed);
}

CharacterBehaviour* RewindLockDeviceSkillEffect::Owner() const { return owner_.get(); }

}  // namespace Orvik::Battle
