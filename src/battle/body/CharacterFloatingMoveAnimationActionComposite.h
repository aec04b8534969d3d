#pragma once
#include <memory>
#include <string>

#include "src/battle/body/CharacterAnimationAction.h"

namespace Orvik::Battle {

// The floating kind of movement: four directions plus rising and sinking; the aimed state of a
// direction is IKPrefix directly followed by its plain state.
struct CharacterFloatingMoveAnimationActionComposite {
    std::string Id;
    std::string ForwardState;
    bool ForwardStateReverse = false;
    std::string BackState;
    bool BackStateReverse = false;
    std::string LeftState;
    bool LeftStateReverse = false;
    std::string RightState;
    bool RightStateReverse = false;
    std::string RiseState;
    bool RiseStateReverse = false;
    float RiseThreshold = 0.0f;  // metres per second
    float RiseScale = 1.0f;
    std::string DownState;
    bool DownStateReverse = false;
    float DownThreshold = 0.0f;  // metres per second
    float DownScale = 1.0f;
    std::string IKPrefix;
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
    std::string RiseStateId() const { return GenerateId("Rise"); }
    std::string DownStateId() const { return GenerateId("Down"); }

    bool AimIKAcceptable() const { return !IKPrefix.empty(); }

    std::shared_ptr<CharacterAnimationAction> Forward() const;
    std::shared_ptr<CharacterAnimationAction> Back() const;
    std::shared_ptr<CharacterAnimationAction> Left() const;
    std::shared_ptr<CharacterAnimationAction> Right() const;
    std::shared_ptr<CharacterAnimationAction> Rise() const;
    std::shared_ptr<CharacterAnimationAction> Down() const;

    bool Match(const std::string& animationStateId) const;
    // The action of the state id among Forward, Back, Left, Right and Rise, else the Down action.
    std::shared_ptr<CharacterAnimationAction> GetAction(const std::string& animationStateId) const;

private:
    std::shared_ptr<CharacterAnimationAction> Make(const std::string& id, const std::string& state, bool reverse) const;
};

}  // namespace Orvik::Battle
