#pragma once
#include <memory>
#include <string>

#include "src/battle/body/CharacterAnimationAction.h"

namespace Orvik::Battle {

// One kind of movement (walking, aimed walking, running) as one animator state per direction.
// Each direction call makes a fresh action whose Id is this Id, "_" and the direction word.
struct CharacterMoveAnimationActionComposite {
    std::string Id;
    std::string ForwardState;
    std::string AimIKForwardState;
    bool ForwardStateReverse = false;
    std::string BackState;
    std::string AimIKBackState;
    bool BackStateReverse = false;
    std::string LeftState;
    std::string AimIKLeftState;
    bool LeftStateReverse = false;
    std::string RightState;
    std::string AimIKRightState;
    bool RightStateReverse = false;
    int Priority = 0;
    bool AllowSameState = false;
    bool ScaleByVelocity = false;
    float Scale = 1.0f;
    float BlendTime = 0.0f;
    bool ForwardMoveOnly = false;

    std::string GenerateId(const std::string& state) const { return Id + "_" + state; }
    std::string ForwardStateId() const { return GenerateId("Forward"); }
    std::string BackStateId() const { return GenerateId("Back"); }
    std::string LeftStateId() const { return GenerateId("Left"); }
    std::string RightStateId() const { return GenerateId("Right"); }

    std::shared_ptr<CharacterAnimationAction> Forward() const;
    std::shared_ptr<CharacterAnimationAction> Back() const;
    std::shared_ptr<CharacterAnimationAction> Left() const;
    std::shared_ptr<CharacterAnimationAction> Right() const;

    bool Match(const std::string& animationStateId) const;
    // The action of the state id among Forward, Back and Left, else the Right action.
    std::shared_ptr<CharacterAnimationAction> GetAction(const std::string& animationStateId) const;

private:
    std::shared_ptr<CharacterAnimationAction> Make(const std::string& id, const std::string& state,
                                                   const std::string& aimState, bool reverse) const;
};

}  // namespace Orvik::Battle
