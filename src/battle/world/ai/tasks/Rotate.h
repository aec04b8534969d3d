#pragma once
#include "platform/behaviortree/Shared.h"
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// Turns the character toward the absolute heading `Angle` (degrees about the vertical).
class Rotate : public Platform::BehaviorTree::Action {
public:
    // How closely the heading counts as faced (cosine of the angle between).
    static constexpr float FacingDot = 0.95f;

    Platform::BehaviorTree::SharedFloat Angle{0.0f};
    Platform::BehaviorTree::SharedFloat Smoothing{1.0f};
    void DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) override;
    void OnAwake() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    AbstractBrain* brain = nullptr;
};

}  // namespace Orvik::Battle
