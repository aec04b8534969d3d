#include "src/battle/body/CharacterAnimationAction.h"

#include "platform/animation/Animator.h"

namespace Orvik::Battle {

int CharacterAnimationAction::HashValue = 0;
std::map<std::string, int> CharacterAnimationAction::HashTable;

CharacterAnimationAction::CharacterAnimationAction()
    : emptyStateHash(Platform::Animation::Animator::StringToHash("")),
      stateHash(emptyStateHash),
      aimIKStateHash(emptyStateHash) {}

int CharacterAnimationAction::IdHash() const {
    if (idHash != NotYetHashSet) return idHash;
    auto [it, added] = HashTable.try_emplace(Id, HashValue);
    if (added) ++HashValue;
    idHash = it->second;
    return idHash;
}

// The empty name's hash marks "not yet worked out"; an empty state costs one hash per ask, which
// is still only the empty string's.
int CharacterAnimationAction::StateHash() const {
    if (stateHash == emptyStateHash) stateHash = Platform::Animation::Animator::StringToHash(State);
    return stateHash;
}

int CharacterAnimationAction::AimIKStateHash() const {
    if (aimIKStateHash == emptyStateHash) aimIKStateHash = Platform::Animation::Animator::StringToHash(AimIKState);
    return aimIKStateHash;
}

}  // namespace Orvik::Battle
