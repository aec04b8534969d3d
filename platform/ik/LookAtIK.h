#pragma once
#include "platform/core/Component.h"
#include "platform/core/ExecutionOrder.h"
#include "platform/ik/IKSolverLookAt.h"

namespace Platform::IK {

// Runs its look-at solver every late update, in the same place as AimIK.
class LookAtIK : public Platform::Core::Behaviour {
public:
    IKSolverLookAt solver;

    int ExecutionOrder() const override { return Platform::Core::ExecutionOrder::ControllerIK + 1; }
    void RemapReferences(const Platform::Core::CloneMap& map) override { solver.RemapReferences(map); }

protected:
    void LateUpdate() override { solver.Update(); }
};

}  // namespace Platform::IK
