#pragma once
#include <vector>

#include "platform/ik/IKSolver.h"

namespace Platform::IK {

// Turns a chain of bones so that `axis` of the aimed transform points at the goal. It goes round
// the chain root to tip, turning each bone by its weight so that the aimed line swings onto the
// goal, `maxIterations` times or until it is within `tolerance` degrees.
class IKSolverAim : public IKSolver {
public:
    // The transform whose axis aims; usually the last bone or a child of it (a weapon).
    Transform* transform = nullptr;
    // The aiming axis in the aimed transform's own space.
    Vector3 axis{0, 0, 1};
    std::vector<IKBone> bones;
    // 0: aim anywhere; towards 1 the goal is held ever nearer the animated aim (see ClampDirection).
    float clampWeight = 0.1f;
    int maxIterations = 4;
    float tolerance = 0.0f;  // degrees
    // While set, every bone gets the rotation the last solve gave it and nothing is solved.
    bool hold = false;

    // Degrees between the aimed axis and the line from the aimed transform to the goal.
    float GetAngle() const;
    void SetBones(const std::vector<Transform*>& transforms, float weight = 1.0f);
    void RemapReferences(const Platform::Core::CloneMap& map);

protected:
    void CollectChain(std::vector<Transform*>& out) const override;
    void Solve() override;
    bool Holding() const override { return hold; }

private:
    Vector3 AimDirection() const;
};

}  // namespace Platform::IK
