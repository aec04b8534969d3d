#pragma once
#include <vector>

#include "platform/ik/IKSolver.h"

namespace Platform::IK {

// Turns a head (and, by their shares, the spine below it and the eyes) to look at the goal. The
// clamp holds the head within (1 - clampWeight) * 180 degrees of where the animation points it;
// the eyes have a clamp of their own against the head's solved forward.
class IKSolverLookAt : public IKSolver {
public:
    Transform* head = nullptr;
    std::vector<IKBone> spine;  // root first
    std::vector<Transform*> eyes;
    // The looking axis of the head and the eyes in their own space.
    Vector3 axis{0, 0, 1};
    float bodyWeight = 0.5f;
    float headWeight = 1.0f;
    float eyesWeight = 1.0f;
    float clampWeight = 0.5f;
    float clampWeightEyes = 0.5f;

    // Degrees between the head's looking axis and the line to the goal.
    float GetAngle() const;
    void RemapReferences(const Platform::Core::CloneMap& map);

protected:
    void CollectChain(std::vector<Transform*>& out) const override;
    void Solve() override;

private:
    Vector3 HeadForward() const { return (head->rotation() * axis).normalized(); }
};

}  // namespace Platform::IK
