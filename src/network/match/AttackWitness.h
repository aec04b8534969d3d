#pragma once
#include <memory>
#include <limits>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Bounds.h"
#include "platform/reactive/Disposables.h"
#include "src/network/match/HitAllowance.h"

namespace Orvik::Battle {
class AbstractWeapon;
class CharacterBehaviour;
class IDamageReceiver;
}  // namespace Orvik::Battle

namespace Orvik::Network {

// The host's account of the attacks each character's weapon actually made on the host (its own
// shots and the triggers it replayed): a reported hit must fall within one of them and within its
// reach of where the attacker stood on the host, each receiver once per attack. A character whose
// weapon tells no attacks, or who holds none, has made none.
class AttackWitness {
public:
    AttackWitness() = default;
    AttackWitness(const AttackWitness&) = delete;
    AttackWitness& operator=(const AttackWitness&) = delete;
    ~AttackWitness();

    // Follows the character's held weapon from now on.
    void Track(Battle::CharacterBehaviour* character);
    // Counts the hit when an open attack of the held weapon reaches this receiver and has not yet hit it.
    bool Allows(Battle::CharacterBehaviour* attacker, const Battle::IDamageReceiver* target);
    // An open attack of the held weapon reaches the receiver (or, without one, the world point);
    // nothing is counted. For the hit effects a client asks the host to show.
    bool Reaches(Battle::CharacterBehaviour* attacker, const Battle::IDamageReceiver* target,
                 const Platform::Math::Vector3& worldPoint);
    // A skill's attack fires its weapon on the steering peer only: its hits are judged by the host's
    // copy, which must be in its skill attack or have left it within the grace, with the receiver
    // within `reach` of where it stands now. Each receiver is counted once per skill attack.
    bool AllowsSkillAttack(Battle::CharacterBehaviour* attacker, const Battle::IDamageReceiver* target, float reach);
    // The same for a skill attack's hit effect; nothing is counted.
    bool SkillAttackReaches(Battle::CharacterBehaviour* attacker, const Battle::IDamageReceiver* target,
                            const Platform::Math::Vector3& worldPoint, float reach);
    // The host's copy is in its skill attack or left it within the grace.
    bool InSkillAttack(Battle::CharacterBehaviour* attacker);
    // The box of a receiver's colliders on this peer, or its position without any.
    static Platform::Physics::Bounds BoundsOf(const Battle::IDamageReceiver& receiver);

private:
    struct Entry {
        Platform::Core::Ref<Battle::CharacterBehaviour> character;
        Platform::Core::Ref<Battle::AbstractWeapon> weapon;
        bool judged = false;
        Platform::Reactive::DisposablePtr windows;
        Platform::Reactive::DisposablePtr weaponChanges;
        HitAllowance allowance;
        Platform::Reactive::DisposablePtr states;
        bool skillAttacking = false;
        float skillAttackLeftAt = -std::numeric_limits<float>::infinity();
        std::vector<const Battle::IDamageReceiver*> skillAttackCounted;
    };
    static void WatchStates(Entry& entry);
    static void FollowState(Entry& entry, bool skillAttack);
    Entry* SkillAttacking(Battle::CharacterBehaviour* attacker);
    static void Follow(Entry& entry);
    // The entry of a tracked attacker, following a weapon exchanged without a notice; none when
    // the held weapon tells no attacks.
    Entry* Judged(Battle::CharacterBehaviour* attacker);

    std::unordered_map<const Battle::CharacterBehaviour*, std::unique_ptr<Entry>> entries_;
};

}  // namespace Orvik::Network
