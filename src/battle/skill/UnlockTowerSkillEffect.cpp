/*
 * Runs automatic unlockers on behalf of targets and keeps the books on them. Privilege picks a
 * terminal, starts an unlocker, pushes one entry onto the target's UnlockRestriction and watches
 * the device. A run is closed by OnUnlocked when the device opens, or by Deprivation when the
 * effect is taken back. Either way its record goes first, then the watch is disposed and one
 * restriction popped, so pushes and pops stay paired.
 */
#include "src/battle/skill/UnlockTowerSkillEffect.h"

#include <algorithm>

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"

namespace Orvik::Battle {

void UnlockTowerSkillEffect::Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) {
    auto* environment = GameEnvironment::Instance();
    if (!target || !environment) return;
    LockDeviceTerminal* terminal = nullptr;
    // Takes the first match in the order FindTerminals returns; a terminal is passed over if it
    // has no device, is already unlocked or belongs to another context.
    for (auto* candidate : environment->FindTerminals(target->transform()->position(), range)) {
        auto* device = candidate ? candidate->LockDevice() : nullptr;
        if (device && !device->Unlocked() && target->AreSameContext(device->gameObject())) {
            terminal = candidate;
            break;
        }
    }
    if (!terminal) return;
    // Kept even if no unlocker can be started below, so TargetTerminal tells what was found, not
    // what is running.
    targetTerminal_ = terminal;
    auto* unlocker = environment->StartAutoUnlocker(target, terminal, autoUnlockerTemplate, unlockSpeed);
    if (!unlocker) return;
    const int targetId = target->GetInstanceID();
    auto& entry = autoUnlockers_[targetId];
    entry.target = target;
    // One entry per run: a target given the effect twice carries two, and the end of one run still
    // leaves it restricted by the other.
    target->UnlockRestriction.push_back({});
    Platform::Core::Ref<AutoUnlocker> watched(unlocker);
    // Captures the id rather than the map entry, which Deprivation may erase; OnUnlocked looks it
    // up again and stops if it is gone.
    auto watch = terminal->LockDevice()->OnUnlocked().Subscribe([this, targetId, watched](Platform::Reactive::Unit) {
        // The watch lasts only as long as the unlocker object.
        if (auto* live = watched.get()) OnUnlocked(targetId, live);
    });
    entry.running.push_back({unlocker, watch});
}

void UnlockTowerSkillEffect::OnUnlocked(int targetId, const AutoUnlocker* unlocker) {
    auto found = autoUnlockers_.find(targetId);
    if (found == autoUnlockers_.end()) return;
    auto& running = found->second.running;
    auto it = std::find_if(running.begin(), running.end(),
                           [unlocker](const Running& entry) { return entry.unlocker.get() == unlocker; });
    if (it == running.end()) return;
    // Both values are taken out before the erase, which destroys the record that the iterator
    // points at.
    auto* live = it->unlocker.get();
    auto watch = it->watch;
    // Removed before the calls below, so a repeated notice for this unlocker finds no record and
    // can't lift a second restriction.
    running.erase(it);
    LiftRestriction(found->second.target.get());
    if (watch) watch->Dispose();
    if (auto* environment = GameEnvironment::Instance(); environment && live) environment->EndAutoUnlocker(live);
}

void UnlockTowerSkillEffect::Deprivation(CharacterBehaviour* character) {
    if (!character) return;
    auto found = autoUnlockers_.find(character->GetInstanceID());
    if (found == autoUnlockers_.end()) return;
    // The records leave the map before anything is ended, so an OnUnlocked raised during the loop
    // finds no entry for this character and returns.
    auto running = std::move(found->second.running);
    autoUnlockers_.erase(found);
    auto* environment = GameEnvironment::Instance();
    for (auto& entry : running) {
        if (entry.watch) entry.watch->Dispose();
        if (auto* unlocker = entry.unlocker.get(); unlocker && environment) environment->EndAutoUnlocker(unlocker);
        // Done even when the unlocker object is already gone, because the restriction was pushed
        // for the run and not for the object.
        LiftRestriction(character);
    }
}

std::vector<AutoUnlocker*> UnlockTowerSkillEffect::AutoUnlockers(const CharacterBehaviour* character) const {
    std::vector<AutoUnlocker*> result;
    if (!character) return result;
    auto found = autoUnlockers_.find(character->GetInstanceID());
    if (found == autoUnlockers_.end()) return result;
    for (const auto& entry : found->second.running)
        if (auto* unlocker = entry.unlocker.get()) result.push_back(unlocker);
    return result;
}

void UnlockTowerSkillEffect::LiftRestriction(CharacterBehaviour* character) {
    // Accepts null, as OnUnlocked passes whatever its reference to the target still yields.
    if (character && !character->UnlockRestriction.empty()) character->UnlockRestriction.pop_back();
}

void UnlockTowerSkillEffect::OnDestroy() {
    // The watches close over this component.
    for (auto& [id, entry] : autoUnlockers_)
        for (auto& running : entry.running)
            if (running.watch) running.watch->Dispose();
}

LockDeviceTerminal* UnlockTowerSkillEffect::TargetTerminal() const { return targetTerminal_.get(); }

}  // namespace Orvik::Battle
