#pragma once
#include "platform/behaviortree/Shared.h"
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// Picks the fastest character the own character senses as the follow target when it starts.
class SearchFollowTarget : public Platform::BehaviorTree::Action {
public:
    Platform::BehaviorTree::SharedFloat GiveUpDistance{50.0f};
    void DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) override;
    void OnAwake() override;
    void OnStart() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    AbstractBrain* brain = nullptr;
};

}  // namespace Orvik::Battle
