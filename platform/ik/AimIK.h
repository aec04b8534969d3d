#pragma once
#include "platform/core/Component.h"
#include "platform/core/ExecutionOrder.h"
#include "platform/ik/IKSolverAim.h"

namespace Platform::IK {

// Runs its aim solver every late update, right after the controllers at ControllerIK have set its
// weight, axis and target, and after animation posed the bones.
class AimIK : public Platform::Core::Behaviour {
public:
    IKSolverAim solver;

    int ExecutionOrder() const override { return Platform::Core::ExecutionOrder::ControllerIK + 1; }
    void RemapReferences(const Platform::Core::CloneMap& map) override { solver.RemapReferences(map); }

protected:
    void LateUpdate() override { solver.Update(); }
};

}  // namespace Platform::IK
