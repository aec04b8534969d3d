#include "src/battle/world/InGameServerUnlockTask.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/battle/world/NetworkLockDevice.h"

namespace Orvik::Battle {

namespace {

// Every peer hears the terminal through the tower's twin; a tower without one is only here.
void SetTerminalWorking(LockDeviceBehaviour* tower, bool working) {
    auto* twin = tower->gameObject() ? tower->gameObject()->GetComponent<NetworkLockDevice>() : nullptr;
    if (twin && twin->IsNetworkSpawned()) {
        working ? twin->WakeUpTerminal() : twin->ShutdownTerminal();
        return;
    }
    working ? tower->WakeUpTerminal() : tower->ShutdownTerminal();
}

void StopUnlocking(CharacterBehaviour* character) {
    auto* machine = character->StateMachine();
    if (machine && machine->Unlocking()) character->SetState(CharacterStateType::Default);
}

}  // namespace

void InGameServerUnlockTask::Start(CharacterBehaviour* characterBehaviour) {
    if (!characterBehaviour) return;
    if (auto* terminal = dynamic_cast<LockDeviceTerminal*>(characterBehaviour->ContextualActionTarget()))
        Start(characterBehaviour, terminal);
}

void InGameServerUnlockTask::Start(AutoUnlocker* autoUnlocker) {
    if (autoUnlocker) Start(autoUnlocker, autoUnlocker->Target());
}

void InGameServerUnlockTask::Start(IUnlocker* unlocker, LockDeviceTerminal* lockDeviceTerminal) {
    if (!unlocker || !lockDeviceTerminal) return;
    auto* tower = lockDeviceTerminal->LockDevice();
    if (!tower) return;
    // A second start of the same unlocker replaces its record; its old tower must not stay counted,
    // or that terminal would never shut down.
    auto earlier = std::find_if(unlockingMap.begin(), unlockingMap.end(),
                                [&](const auto& entry) { return entry.second.Unlocker == unlocker; });
    if (earlier != unlockingMap.end() && earlier->second.Target.get() == tower) {
        unlockingMap.erase(earlier);
        auto entry = std::find_if(unlockingTowers.begin(), unlockingTowers.end(),
                                  [&](const auto& e) { return e.get() == tower; });
        if (entry != unlockingTowers.end()) unlockingTowers.erase(entry);
    } else if (earlier != unlockingMap.end()) {
        End(unlocker);
    }
    const bool first = std::none_of(unlockingTowers.begin(), unlockingTowers.end(),
                                    [&](const auto& entry) { return entry.get() == tower; });
    if (first) SetTerminalWorking(tower, true);
    unlockingTowers.emplace_back(tower);

    UnlockingInfo info;
    info.Unlocker = unlocker;
    info.UnlockerObject = dynamic_cast<Platform::Core::Object*>(unlocker);
    info.Tracked = static_cast<bool>(info.UnlockerObject);
    info.Character = dynamic_cast<CharacterBehaviour*>(unlocker);
    info.Target = tower;
    if (info.Character) info.SeatPos = info.Character->transform()->position();
    unlockingMap[unlocker->UnlockerId()] = info;
}

float InGameServerUnlockTask::End(IUnlocker* unlocker) {
    if (!unlocker) return 0.0f;
    // Found by identity: a destroyed unlocker is never asked for anything.
    auto it = std::find_if(unlockingMap.begin(), unlockingMap.end(),
                           [&](const auto& entry) { return entry.second.Unlocker == unlocker; });
    if (it == unlockingMap.end()) return 0.0f;
    const UnlockingInfo info = it->second;
    unlockingMap.erase(it);
    auto* tower = info.Target.get();
    RemoveTower(tower);
    if (!tower || tower->MaxProgress() <= 0.0f) return 0.0f;
    return info.Progression * 100.0f / tower->MaxProgress();
}

void InGameServerUnlockTask::RemoveTower(LockDeviceBehaviour* tower) {
    // Entries of destroyed towers go with any removal.
    std::erase_if(unlockingTowers, [](const auto& entry) { return !entry; });
    if (!tower) return;
    auto entry = std::find_if(unlockingTowers.begin(), unlockingTowers.end(),
                              [&](const auto& e) { return e.get() == tower; });
    if (entry != unlockingTowers.end()) unlockingTowers.erase(entry);
    const bool last = std::none_of(unlockingTowers.begin(), unlockingTowers.end(),
                                   [&](const auto& e) { return e.get() == tower; });
    if (last) SetTerminalWorking(tower, false);
}

bool InGameServerUnlockTask::IsUnlocking(const IUnlocker* unlocker) const {
    return std::any_of(unlockingMap.begin(), unlockingMap.end(),
                       [&](const auto& entry) { return entry.second.Unlocker == unlocker; });
}

void InGameServerUnlockTask::Update() {
    // A snapshot: the events below may start and end unlockings during the pass.
    std::vector<std::pair<std::int32_t, IUnlocker*>> snapshot;
    for (const auto& [id, info] : unlockingMap) snapshot.emplace_back(id, info.Unlocker);

    for (const auto& [id, unlocker] : snapshot) {
        auto it = unlockingMap.find(id);
        if (it == unlockingMap.end() || it->second.Unlocker != unlocker) continue;
        auto* tower = it->second.Target.get();
        const bool unlockerGone = it->second.Tracked && !it->second.UnlockerObject;
        if (unlockerGone || !tower) {
            // The unlocker or its tower is gone: its record ends here.
            End(unlocker);
            continue;
        }
        const float before = tower->Progress();
        const float half = 0.5f * tower->MaxProgress();
        CharacterBehaviour* character = it->second.Character;
        // Only characters are sent back, and a character is always tracked.
        const auto alive = it->second.UnlockerObject;
        const auto seat = it->second.SeatPos;
        float amount = 0.0f;
        const bool completed = tower->TryUnlock(unlocker->UnlockSpeed(), amount);
        // The device's own unlocked event may already have ended this unlocking (a watcher that ends
        // its auto-unlocker there), and with it the record.
        it = unlockingMap.find(id);
        // Credited before the events: the unlocked event ends the unlocking, and its share counts
        // this last step.
        if (it != unlockingMap.end() && it->second.Unlocker == unlocker) it->second.Progression += amount;

        if (completed) {
            onUnlocked.OnNext(UnlockedEvent{unlocker, tower});
            if (character && alive) StopUnlocking(character);
        } else if (before < half && tower->Progress() >= half) {
            onHalfUnlocked.OnNext(unlocker);
        }
        if (character && alive && (character->transform()->position() - seat).sqrMagnitude() > MaxSeatSquaredDistance)
            StopUnlocking(character);
    }
}

}  // namespace Orvik::Battle
