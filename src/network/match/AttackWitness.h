#pragma once
#include <memory>
#include <unordered_map>

#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "src/network/match/HitAllowance.h"

namespace Orvik::Battle {
class AbstractWeapon;
class CharacterBehaviour;
class IDamageReceiver;
}  // namespace Orvik::Battle

namespace Orvik::Network {

// The host's account of the attacks each character's weapon actually made on the host (its own
// shots and the triggers it replayed): a reported hit must fall within one of them, each receiver
// once per attack.
class AttackWitness {
public:
    AttackWitness() = default;
    AttackWitness(const AttackWitness&) = delete;
    AttackWitness& operator=(const AttackWitness&) = delete;
    ~AttackWitness();

    // Follows the character's held weapon from now on.
    void Track(Battle::CharacterBehaviour* character);
    // False when the held weapon tells its attacks and none of them may still hit this receiver.
    // Weapons that tell nothing are not judged here.
    bool Allows(Battle::CharacterBehaviour* attacker, const Battle::IDamageReceiver* target);

private:
    struct Entry {
        Platform::Core::Ref<Battle::CharacterBehaviour> character;
        Platform::Core::Ref<Battle::AbstractWeapon> weapon;
        bool judged = false;
        Platform::Reactive::DisposablePtr windows;
        Platform::Reactive::DisposablePtr weaponChanges;
        HitAllowance allowance;
    };
    static void Follow(Entry& entry);

    std::unordered_map<const Battle::CharacterBehaviour*, std::unique_ptr<Entry>> entries_;
};

}  // namespace Orvik::Network
