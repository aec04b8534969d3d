#include "src/network/match/AttackWitness.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "src/battle/body/CharacterComposition.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/IDamageReceiver.h"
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
    auto* followed = &entry;
    entry.windows = source->OnAttackWindow().Subscribe([followed](const Battle::AttackWindow& window) {
        auto* attacker = followed->character.get();
        if (!attacker) return;
        // Measured from the attacker's pose on the host, never from where a client says it fired.
        followed->allowance.Open(Platform::Core::Time::time(), window.seconds, attacker->transform()->position(),
                                 window.reach);
    });
}

AttackWitness::Entry* AttackWitness::Judged(Battle::CharacterBehaviour* attacker) {
    const auto it = entries_.find(attacker);
    if (it == entries_.end() || !it->second->character) return nullptr;
    auto& entry = *it->second;
    // A weapon exchanged without a change notice is followed here.
    if (entry.weapon.get() != attacker->Weapon()) Follow(entry);
    return entry.judged ? &entry : nullptr;
}

bool AttackWitness::Allows(Battle::CharacterBehaviour* attacker, const Battle::IDamageReceiver* target) {
    auto* entry = Judged(attacker);
    if (!entry || !target) return false;
    return entry->allowance.TryCount(Platform::Core::Time::time(), target, BoundsOf(*target));
}

bool AttackWitness::Reaches(Battle::CharacterBehaviour* attacker, const Battle::IDamageReceiver* target,
                            const Platform::Math::Vector3& worldPoint) {
    auto* entry = Judged(attacker);
    if (!entry) return false;
    const auto bounds = target ? BoundsOf(*target) : Platform::Physics::Bounds(worldPoint, {});
    return entry->allowance.Reaches(Platform::Core::Time::time(), bounds);
}

Platform::Physics::Bounds AttackWitness::BoundsOf(const Battle::IDamageReceiver& receiver) {
    auto* object = receiver.DamageReceiverObject();
    if (!object) return {};
    Platform::Physics::Bounds bounds(object->transform()->position(), {});
    for (auto* collider : object->GetComponentsInChildren<Platform::Physics::Collider>(false)) {
        if (!collider->enabled()) continue;
        const auto box = collider->bounds();
        bounds.Encapsulate(box.min());
        bounds.Encapsulate(box.max());
    }
    return bounds;
}

}  // namespace Orvik::Network
