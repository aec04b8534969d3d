#pragma once
#include <memory>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::Battle {

// One action an animation controller arbitrates: the animator state to play (plain and aimed),
// its priority and how it blends, scales, ends, breathes and treats the held weapon. The Id is
// also what the networked character replicates. Hashes are worked out on first use and kept.
class CharacterAnimationAction {
public:
    static constexpr int NotYetHashSet = -1;

    CharacterAnimationAction();

    // The number this process gives the Id; equal Ids always get equal numbers.
    int IdHash() const;
    int StateHash() const;
    int AimIKStateHash() const;
    bool AimIKAcceptable() const { return !AimIKState.empty(); }
    bool Match(const CharacterAnimationAction& other) const { return IdHash() == other.IdHash(); }
    bool Match(const std::string& id) const { return Id == id; }

    // The interning table of Ids, shared by every action of the process.
    static int HashValue;
    static std::map<std::string, int> HashTable;

private:
    mutable int idHash = NotYetHashSet;
    int emptyStateHash;
    mutable int stateHash;
    mutable int aimIKStateHash;

public:
    std::string Id;
    std::string State;
    std::string AimIKState;
    int Priority = 0;
    bool AllowSameState = false;
    bool ScaleByVelocity = false;
    float Scale = 1.0f;
    float BlendTime = 0.0f;
    bool Reverse = false;
    bool ForwardMoveOnly = false;
    bool IsExclusiveAction = false;
    std::optional<std::vector<std::string>> CancelActionIdsWhilePlaying;
    bool IsPlayBreathVoice = false;
    bool HideWeapon = false;

    // One direction of a move composite: the composite's shared playing settings on the given states.
    template <class Composite>
    static std::shared_ptr<CharacterAnimationAction> OfComposite(const Composite& composite, const std::string& id,
                                                                 const std::string& state, const std::string& aimState,
                                                                 bool reverse) {
        auto action = std::make_shared<CharacterAnimationAction>();
        action->Id = id;
        action->State = state;
        action->AimIKState = aimState;
        action->Reverse = reverse;
        action->Priority = composite.Priority;
        action->AllowSameState = composite.AllowSameState;
        action->ScaleByVelocity = composite.ScaleByVelocity;
        action->Scale = composite.Scale;
        action->BlendTime = composite.BlendTime;
        action->ForwardMoveOnly = composite.ForwardMoveOnly;
        return action;
    }
};

}  // namespace Orvik::Battle
