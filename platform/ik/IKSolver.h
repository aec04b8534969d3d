#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform::Core {
class CloneMap;
}

namespace Platform::IK {

using Platform::Core::Transform;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

// A bone of a solver's chain and its share of the turn (0 to 1).
struct IKBone {
    Transform* transform = nullptr;
    float weight = 1.0f;
};

// What the solvers share: the goal (a target transform, or IKPosition when there is none), the
// weight of the solved pose against the animated one, and the bookkeeping that keeps weights exact
// when nothing re-poses the bones between frames: a bone that still holds the rotation the solver
// wrote last frame is put back to the pose it had before, so a partial weight does not creep
// towards the full turn frame after frame.
class IKSolver {
public:
    virtual ~IKSolver() = default;

    // Followed each update when set; IKPosition takes its position.
    Platform::Core::Ref<Transform> target;
    Vector3 IKPosition{0, 0, 0};
    // 0 leaves the animated pose, 1 applies the full solve; clamped to 0..1.
    float IKPositionWeight = 1.0f;

    Vector3 GetIKPosition() const { return IKPosition; }
    void SetIKPosition(const Vector3& position) { IKPosition = position; }
    float GetIKPositionWeight() const { return IKPositionWeight; }
    void SetIKPositionWeight(float weight);

    // One solve on the bones' current pose.
    void Update();
    // Forgets the poses it remembers, for a chain that changed.
    void ResetPose();

    // Turns `from` towards `to` by at most (1 - clampWeight) * 180 degrees: clamp weight 0 leaves
    // `to` as it is, 1 keeps `from`. Both must be unit vectors; the answer is one too.
    static Vector3 ClampDirection(const Vector3& from, const Vector3& to, float clampWeight);

protected:
    // The transforms the solver turns, in the order it turns them.
    virtual void CollectChain(std::vector<Transform*>& out) const = 0;
    // Turns the chain from the current pose to the full solve.
    virtual void Solve() = 0;
    // While true the solver re-applies the last solve's rotations instead of solving.
    virtual bool Holding() const { return false; }
    void RemapBase(const Platform::Core::CloneMap& map);
    // The shortest turn of `from` onto `to`, scaled by `weight`.
    static Quaternion WeightedTurn(const Vector3& from, const Vector3& to, float weight);

private:
    std::vector<Transform*> chain_;
    std::vector<Quaternion> animated_;  // each bone's local rotation before the solve
    std::vector<Quaternion> written_;   // what the last solve left
    bool hasWritten_ = false;
};

}  // namespace Platform::IK
