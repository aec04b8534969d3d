/*
 * Swings the aimed line onto the goal by turning the bones in list order, over several rounds.
 * Each turn moves the aimed transform if it hangs below the bone, so position and aim are read
 * afresh for every bone.
 */
#include "platform/ik/IKSolverAim.h"

#include "platform/core/Component.h"

namespace Platform::IK {

Vector3 IKSolverAim::AimDirection() const { return (transform->rotation() * axis).normalized(); }

float IKSolverAim::GetAngle() const {
    if (!transform) return 0.0f;
    return Vector3::Angle(AimDirection(), IKPosition - transform->position());
}

void IKSolverAim::SetBones(const std::vector<Transform*>& transforms, float weight) {
    bones.clear();
    for (auto* t : transforms) bones.push_back({t, weight});
}

void IKSolverAim::RemapReferences(const Platform::Core::CloneMap& map) {
    transform = map.Map(transform);
    for (auto& bone : bones) bone.transform = map.Map(bone.transform);
    RemapBase(map);
}

void IKSolverAim::CollectChain(std::vector<Transform*>& out) const {
    for (const auto& bone : bones)
        if (bone.transform) out.push_back(bone.transform);
}

void IKSolverAim::Solve() {
    // A near-zero axis has no direction to normalise.
    if (!transform || axis.sqrMagnitude() < 1e-12f) return;
    Vector3 toGoal = IKPosition - transform->position();
    float distance = toGoal.magnitude();
    if (distance < 1e-5f) return;
    // The clamp is taken against the animated aim, once, so the goal stays put while the chain turns.
    Vector3 goal = transform->position() + ClampDirection(AimDirection(), toGoal / distance, clampWeight) * distance;
    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        for (const auto& bone : bones) {
            if (!bone.transform || bone.weight <= 0.0f) continue;
            Vector3 pivot = bone.transform->position();
            float reach = (goal - transform->position()).magnitude();
            // The point on the current aim line as far out as the goal; turning the bone about its
            // pivot brings this point towards the goal.
            Vector3 aimPoint = transform->position() + AimDirection() * reach;
            Vector3 from = aimPoint - pivot, to = goal - pivot;
            // A point on the pivot itself gives no direction to turn from or to.
            if (from.sqrMagnitude() < 1e-10f || to.sqrMagnitude() < 1e-10f) continue;
            bone.transform->SetRotation(WeightedTurn(from, to, bone.weight) * bone.transform->rotation());
        }
        // One round seldom lands exactly, because pivot and aimed transform differ in position.
        // With tolerance 0 the rounds end early only at an angle of exactly 0.
        if (Vector3::Angle(AimDirection(), goal - transform->position()) <= tolerance) break;
    }
}

}  // namespace Platform::IK
