/*
 * Tracks which character is opening which item box and advances each opening by that character's
 * own speed on every Update. Start claims the box in unboxingMap, Update feeds it until it unlocks
 * and then publishes it, and End drops the claim. A finished box keeps its record, skipped by
 * later passes, until End is called or the character or box is gone.
 */
#include "src/battle/world/InGameServerUnboxTask.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/NetworkItemBox.h"

namespace Orvik::Battle {

namespace {

// Every peer hears the box through its twin; a box without one is only here.
void SetUnboxing(ItemBoxBehaviour* box, bool unboxing) {
    auto* twin = box->gameObject() ? box->gameObject()->GetComponent<NetworkItemBox>() : nullptr;
    if (twin && twin->IsNetworkSpawned()) {
        unboxing ? twin->StartUnpacking() : twin->FinishUnpacking();
        return;
    }
    unboxing ? box->StartUnboxing() : box->FinishUnboxing();
}

}  // namespace

void InGameServerUnboxTask::Start(CharacterBehaviour* character) {
    if (!character) return;
    auto* box = dynamic_cast<ItemBoxBehaviour*>(character->ContextualActionTarget());
    if (!box) return;
    const bool taken = std::any_of(unboxingMap.begin(), unboxingMap.end(), [&](const auto& entry) {
        return entry.second.Box.get() == box && entry.second.CharacterRaw != character;
    });
    if (taken) return;
    // One box per character: a start on another box ends the first.
    if (auto* current = BoxOf(character); current && current != box) End(character);
    // A repeated start on the same box must stop here, or the reset below would discard the
    // progress made so far.
    if (BoxOf(character) == box) return;
    SetUnboxing(box, true);
    box->ResetProgression();
    unboxingMap[character->GetInstanceID()] = UnboxingInfo{character, character, box};
}

void InGameServerUnboxTask::End(CharacterBehaviour* character) {
    if (!character) return;
    // Found by identity: a destroyed character is never asked for anything.
    auto it = std::find_if(unboxingMap.begin(), unboxingMap.end(),
                           [&](const auto& entry) { return entry.second.CharacterRaw == character; });
    if (it == unboxingMap.end()) return;
    auto* box = it->second.Box.get();
    // Erased before the box is told, so whatever that call triggers already finds the character
    // without a box.
    unboxingMap.erase(it);
    if (box) SetUnboxing(box, false);
}

ItemBoxBehaviour* InGameServerUnboxTask::BoxOf(const CharacterBehaviour* character) const {
    for (const auto& [id, info] : unboxingMap)
        if (info.CharacterRaw == character) return info.Box.get();
    return nullptr;
}

void InGameServerUnboxTask::Update() {
    // Subscribers of onUnboxed may start or end openings during the pass, so each record is looked
    // up again and skipped if it has ended or changed hands.
    std::vector<std::pair<std::int32_t, CharacterBehaviour*>> snapshot;
    for (const auto& [id, info] : unboxingMap) snapshot.emplace_back(id, info.CharacterRaw);

    for (const auto& [id, raw] : snapshot) {
        auto it = unboxingMap.find(id);
        if (it == unboxingMap.end() || it->second.CharacterRaw != raw) continue;
        auto* character = it->second.Character.get();
        auto* box = it->second.Box.get();
        if (!character || !box) {
            End(raw);
            continue;
        }
        if (box->Unlocked()) continue;
        box->TryUnlock(character->UnboxSpeed());
        if (!box->Unlocked()) continue;
        // A subscriber may erase the record, so its reference is copied first; the raw pointer is
        // used afterwards only if this copy still finds the character.
        const auto alive = it->second.Character;
        onUnboxed.OnNext(box);
        if (!alive) continue;
        auto* machine = character->StateMachine();
        if (machine && machine->Unboxing()) character->SetState(CharacterStateType::Default);
    }
}

}  // namespace Orvik::Battle
