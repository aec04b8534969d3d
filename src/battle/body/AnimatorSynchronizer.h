#pragma once
#include <vector>

#include "platform/core/ExecutionOrder.h"
#include "platform/core/Component.h"

namespace Platform::Animation {
class Animator;
}

namespace Orvik::Battle {

// Keeps secondary animators of one model on the state and time of a master animator (layer 0).
class AnimatorSynchronizer : public Platform::Core::Behaviour {
public:
    Platform::Animation::Animator* master = nullptr;
    std::vector<Platform::Animation::Animator*> slaves;

    // Just before the animators advance, so master and slaves step the same time from one place.
    int ExecutionOrder() const override { return Platform::Core::ExecutionOrder::Animation - 1; }
    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    void LateUpdate() override;
};

}  // namespace Orvik::Battle
