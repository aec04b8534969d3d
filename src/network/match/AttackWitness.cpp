#include "src/network/match/AttackWitness.h"

#include "platform/core/Time.h"
#include "src/battle/body/CharacterComposition.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractWeapon.h"
#include "src/battle/skill/IAttackWindowSource.h"

namespace Orvik::Network {

AttackWitness::~AttackWitness() {
    for (auto& [character, entry] : entries_) {
        if (entry->windows) entry->windows->Dispose();
        if (entry->weaponChanges) entry->weaponChanges->Dispose();
    }
}

void AttackWitness::Track(Battle::CharacterBehaviour* character) {
    if (!character) return;
    auto& slot = entries_[character];
    if (slot && slot->character) return;
    if (slot) {
        if (slot->windows) slot->windows->Dispose();
        if (slot->weaponChanges) slot->weaponChanges->Dispose();
    }
    slot = std::make_unique<Entry>();
    slot->character = character;
    Follow(*slot);
    if (auto* composition = character->Composition()) {
        auto* entry = slot.get();
        slot->weaponChanges = composition->OnWeaponChanged().Subscribe([entry](auto) { Follow(*entry); });
    }
}

void AttackWitness::Follow(Entry& entry) {
    auto* character = entry.character.get();
    auto* weapon = character ? character->Weapon() : nullptr;
    if (entry.weapon.get() == weapon && weapon) return;
    if (entry.windows) entry.windows->Dispose();
    entry.windows.reset();
    entry.allowance.Clear();
    entry.weapon = weapon;
    auto* source = dynamic_cast<Battle::IAttackWindowSource*>(weapon);
    entry.judged = source != nullptr;
    if (!source) return;
    auto* allowance = &entry.allowance;
    entry.windows = source->OnAttackWindow().Subscribe(
        [allowance](float seconds) { allowance->Open(Platform::Core::Time::time(), seconds); });
}

bool AttackWitness::Allows(Battle::CharacterBehaviour* attacker, const Battle::IDamageReceiver* target) {
    const auto it = entries_.find(attacker);
    if (it == entries_.end() || !it->second->character) return true;
    auto& entry = *it->second;
    // A weapon exchanged without a change notice is followed here.
    if (entry.weapon.get() != attacker->Weapon()) Follow(entry);
    if (!entry.judged) return true;
    return entry.allowance.TryCount(Platform::Core::Time::time(), target);
}

}  // namespace Orvik::Network
