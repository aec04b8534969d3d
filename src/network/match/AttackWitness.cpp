/*
 * Judges reported hits against what the host's own copies of the characters did. Track makes one
 * entry per character, whose subscriptions feed it attack windows, weapon changes and state
 * changes. Ordinary hits then go through Judged to the windows of the entry's HitAllowance, while
 * skill attack hits go through SkillAttacking and use only the allowance's distance check, with
 * the entry's own list of counted receivers.
 */
#include "src/network/match/AttackWitness.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/IDamageReceiver.h"
#include "src/battle/skill/AbstractWeapon.h"
#include "src/battle/skill/IAttackWindowSource.h"

namespace Orvik::Network {

AttackWitness::~AttackWitness() {
    // The subscriptions capture raw Entry pointers, so they are disposed while the entries still
    // exist; a later notice would otherwise write into freed memory.
    for (auto& [character, entry] : entries_) {
        if (entry->windows) entry->windows->Dispose();
        if (entry->weaponChanges) entry->weaponChanges->Dispose();
        if (entry->states) entry->states->Dispose();
    }
}

void AttackWitness::Track(Battle::CharacterBehaviour* character) {
    if (!character) return;
    // Entries are keyed by address. A slot whose character is still alive is left as it is, so
    // tracking twice is harmless; one whose character is gone belongs to an earlier object at the
    // same address and is replaced, its subscriptions first.
    auto& slot = entries_[character];
    if (slot && slot->character) return;
    if (slot) {
        if (slot->windows) slot->windows->Dispose();
        if (slot->weaponChanges) slot->weaponChanges->Dispose();
        if (slot->states) slot->states->Dispose();
    }
    slot = std::make_unique<Entry>();
    slot->character = character;
    Follow(*slot);
    WatchStates(*slot);
    if (auto* composition = character->Composition()) {
        // The entry lives behind a unique_ptr, so this pointer stays valid when the map rehashes.
        auto* entry = slot.get();
        slot->weaponChanges = composition->OnWeaponChanged().Subscribe([entry](auto) { Follow(*entry); });
    }
}

// Rebinds the entry to the weapon held now. The same weapon keeps its open windows; another one,
// or none, drops them, so an attack of the old weapon can no longer justify a hit.
void AttackWitness::Follow(Entry& entry) {
    auto* character = entry.character.get();
    auto* weapon = character ? character->Weapon() : nullptr;
    if (entry.weapon.get() == weapon && weapon) return;
    if (entry.windows) entry.windows->Dispose();
    entry.windows.reset();
    entry.allowance.Clear();
    entry.weapon = weapon;
    // With no weapon the cast gives null as well, so empty hands and a weapon that tells no
    // attacks both end as not judged.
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

void AttackWitness::WatchStates(Entry& entry) {
    auto* character = entry.character.get();
    auto* machine = character ? character->StateMachine() : nullptr;
    // A character whose states are not made yet is watched from its first judged hit.
    if (entry.states || !machine) return;
    // The present state is read before subscribing, so a character first watched in the middle of
    // a skill attack counts as attacking at once.
    FollowState(entry, machine->CurrentStateType() == Battle::CharacterStateType::SkillAttack);
    auto* followed = &entry;
    entry.states = machine->OnStateChanged().Subscribe([followed](Battle::CharacterStateType state) {
        FollowState(*followed, state == Battle::CharacterStateType::SkillAttack);
    });
}

void AttackWitness::FollowState(Entry& entry, bool skillAttack) {
    // A repeated notice of the same kind must stop here: it would otherwise clear the counted
    // receivers in mid-attack, or move the leaving time forward and stretch the grace.
    if (skillAttack == entry.skillAttacking) return;
    entry.skillAttacking = skillAttack;
    // A new skill attack may hit everyone again; the one that ended keeps its count for the grace.
    if (skillAttack) {
        entry.skillAttackCounted.clear();
    } else {
        entry.skillAttackLeftAt = Platform::Core::Time::time();
    }
}

AttackWitness::Entry* AttackWitness::SkillAttacking(Battle::CharacterBehaviour* attacker) {
    const auto it = entries_.find(attacker);
    if (it == entries_.end() || !it->second->character) return nullptr;
    auto& entry = *it->second;
    WatchStates(entry);
    if (entry.skillAttacking) return &entry;
    // Hits of the attack's end travel a little after the host's copy left it.
    const float since = Platform::Core::Time::time() - entry.skillAttackLeftAt;
    return since <= entry.allowance.graceSeconds ? &entry : nullptr;
}

bool AttackWitness::InSkillAttack(Battle::CharacterBehaviour* attacker) { return SkillAttacking(attacker) != nullptr; }

bool AttackWitness::AllowsSkillAttack(Battle::CharacterBehaviour* attacker, const Battle::IDamageReceiver* target,
                                      float reach) {
    auto* entry = SkillAttacking(attacker);
    // A null attacker is never in the map, so a non-null entry also means that the attacker can be
    // dereferenced below.
    if (!entry || !target || !std::isfinite(reach)) return false;
    auto& counted = entry->skillAttackCounted;
    if (std::find(counted.begin(), counted.end(), target) != counted.end()) return false;
    // The receiver is recorded only after the distance check passes, so a hit refused as too far
    // does not use up its one count.
    if (!entry->allowance.Within(attacker->transform()->position(), std::max(reach, 0.0f), BoundsOf(*target))) return false;
    counted.push_back(target);
    return true;
}

bool AttackWitness::SkillAttackReaches(Battle::CharacterBehaviour* attacker, const Battle::IDamageReceiver* target,
                                       const Platform::Math::Vector3& worldPoint, float reach) {
    auto* entry = SkillAttacking(attacker);
    if (!entry || !std::isfinite(reach)) return false;
    // Without a receiver the world point becomes a box of zero size, so the same distance check
    // serves both cases.
    const auto bounds = target ? BoundsOf(*target) : Platform::Physics::Bounds(worldPoint, {});
    return entry->allowance.Within(attacker->transform()->position(), std::max(reach, 0.0f), bounds);
}

AttackWitness::Entry* AttackWitness::Judged(Battle::CharacterBehaviour* attacker) {
    const auto it = entries_.find(attacker);
    if (it == entries_.end() || !it->second->character) return nullptr;
    // Following the new weapon here also clears the old one's windows before the caller looks at
    // them.
    auto& entry = *it->second;
    // A weapon exchanged without a change notice is followed here.
    if (entry.weapon.get() != attacker->Weapon()) Follow(entry);
    return entry.judged ? &entry : nullptr;
}

bool AttackWitness::Allows(Battle::CharacterBehaviour* attacker, const Battle::IDamageReceiver* target) {
    auto* entry = Judged(attacker);
    if (!entry || !target) return false;
    // The host's clock is used, the same one that stamped the window when it opened.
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
    // The box starts as a point at the object's position, so that position always lies inside it.
    // With the object at x = 2 and a collider from 4 to 5, the box spans 2 to 5.
    Platform::Physics::Bounds bounds(object->transform()->position(), {});
    for (auto* collider : object->GetComponentsInChildren<Platform::Physics::Collider>(false)) {
        // Disabled colliders do not widen the box.
        if (!collider->enabled()) continue;
        const auto box = collider->bounds();
        bounds.Encapsulate(box.min());
        bounds.Encapsulate(box.max());
    }
    return bounds;
}

}  // namespace Orvik::Network
