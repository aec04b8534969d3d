/*
 * Advances the running heals, keyed by the target's instance id. Start adds a record, Update feeds
 * frame time into the target's progress and announces completion, and End removes the record and
 * resets that progress. Each record holds weak references for use and raw pointers for comparison
 * only.
 */
#include "src/battle/world/InGameServerHealingTask.h"

#include <algorithm>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourHealingTarget.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"

namespace Orvik::Battle {

void InGameServerHealingTask::Start(CharacterBehaviour* from, CharacterBehaviour* target) {
    if (!from || !target) return;
    const auto key = target->GetInstanceID();
    // One healer per target: a second Start is ignored until End removes the first record.
    if (healingMap.contains(key)) return;
    healingMap[key] = HealingRecord{from, target, from, target};
}

void InGameServerHealingTask::End(CharacterBehaviour* target) {
    if (!target) return;
    // Found by identity: a destroyed character is never asked for anything.
    auto it = std::find_if(healingMap.begin(), healingMap.end(),
                           [&](const auto& entry) { return entry.second.TargetRaw == target; });
    if (it == healingMap.end()) return;
    auto* alive = it->second.Target.get();
    // The live target is fetched before the erase, which invalidates the iterator.
    healingMap.erase(it);
    if (alive && alive->HealingTarget()) alive->HealingTarget()->ResetProgress();
}

CharacterBehaviour* InGameServerHealingTask::HealerOf(const CharacterBehaviour* target) const {
    for (const auto& [id, record] : healingMap)
        if (record.TargetRaw == target) return record.From.get();
    return nullptr;
}

void InGameServerHealingTask::Update() {
    // Ending a heal or notifying listeners can change the map, so the loop walks a copy and looks
    // each record up again.
    std::vector<std::pair<std::int32_t, CharacterBehaviour*>> snapshot;
    for (const auto& [id, record] : healingMap) snapshot.emplace_back(id, record.TargetRaw);

    for (const auto& [id, raw] : snapshot) {
        auto it = healingMap.find(id);
        if (it == healingMap.end() || it->second.TargetRaw != raw) continue;
        const auto from = it->second.From;
        const auto target = it->second.Target;
        if (!from || !target) {
            End(raw);
            continue;
        }
        auto* healing = target->HealingTarget();
        if (!healing) continue;
        healing->UpdateProgress(Platform::Core::Time::deltaTime(), from->HealTime());
        if (healing->IsCompleted()) onHealing.OnNext(HealingInfo{from.get(), target.get()});
        // Completion listeners may have destroyed either character, so both are checked again.
        if (!from || !target) continue;
        // Squared length is compared with a squared limit: an offset of (3, 0, 4) gives 25, not 5.
        const auto distance = (from->transform()->position() - target->transform()->position()).sqrMagnitude();
        auto* machine = from->StateMachine();
        if (distance > MaxHealingSquaredDistance && machine && machine->Healing())
            from->SetState(CharacterStateType::Default);
    }
}

}  // namespace Orvik::Battle
