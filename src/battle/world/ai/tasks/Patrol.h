#pragma once
#include "platform/math/Vector3.h"
#include "platform/behaviortree/Shared.h"
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// Walks or runs to a random point around the character until it arrives or 5 s have passed.
class Patrol : public Platform::BehaviorTree::Action {
public:
    static constexpr float ArrivedRange = 1.5f;
    static constexpr float MaxMovingTime = 5.0f;
    // How far from the sampled point the navigation mesh is looked for.
    static constexpr float SampleRange = 10.0f;

    Platform::BehaviorTree::SharedFloat WalkRange{2.0f};
    Platform::BehaviorTree::SharedFloat MinSamplePointDistance{1.0f};
    Platform::BehaviorTree::SharedFloat MaxSamplePointDistance{5.0f};

    const Platform::Math::Vector3& PatrolPoint() const { return patrolPoint; }
    bool Walking() const { return walk; }

    void DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) override;
    void OnAwake() override;
    void OnStart() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    AbstractBrain* brain = nullptr;
    Platform::Math::Vector3 patrolPoint;
    bool walk = false;
    float movingTime = 0.0f;
};

}  // namespace Orvik::Battle
