/*
 * Spreads one look direction over the spine, then the head, then the eyes. The order matters: each
 * step measures the head's forward after the turns before it, and the eyes are clamped against the
 * head's final forward.
 */
#include "platform/ik/IKSolverLookAt.h"

#include "platform/core/Component.h"

namespace Platform::IK {

float IKSolverLookAt::GetAngle() const {
    if (!head) return 0.0f;
    return Vector3::Angle(HeadForward(), IKPosition - head->position());
}

void IKSolverLookAt::RemapReferences(const Platform::Core::CloneMap& map) {
    head = map.Map(head);
    for (auto& bone : spine) bone.transform = map.Map(bone.transform);
    for (auto*& eye : eyes) eye = map.Map(eye);
    RemapBase(map);
}

void IKSolverLookAt::CollectChain(std::vector<Transform*>& out) const {
    for (const auto& bone : spine)
        if (bone.transform) out.push_back(bone.transform);
    // Same order as Solve turns them: spine, head, eyes.
    if (head) out.push_back(head);
    for (auto* eye : eyes)
        if (eye) out.push_back(eye);
}

void IKSolverLookAt::Solve() {
    if (!head || axis.sqrMagnitude() < 1e-12f) return;
    Vector3 toGoal = IKPosition - head->position();
    if (toGoal.sqrMagnitude() < 1e-10f) return;
    Vector3 look = ClampDirection(HeadForward(), toGoal.normalized(), clampWeight);

    int count = 0;
    for (const auto& bone : spine)
        if (bone.transform) ++count;
    // The spine takes `bodyWeight` of the turn between its bones; the head takes what is left.
    for (const auto& bone : spine) {
        if (!bone.transform) continue;
        // Each share applies to the angle still left. With bodyWeight 0.5 and two bones of weight
        // 1 above which the head hangs, each share is 0.25: of 40 degrees the first takes 10, the
        // second 7.5, leaving 22.5 for the head.
        float share = bodyWeight * bone.weight / static_cast<float>(count);
        bone.transform->SetRotation(WeightedTurn(HeadForward(), look, share) * bone.transform->rotation());
    }
    head->SetRotation(WeightedTurn(HeadForward(), look, headWeight) * head->rotation());

    for (auto* eye : eyes) {
        if (!eye) continue;
        // Each eye aims from its own position, so the two converge on a near goal.
        Vector3 toEye = IKPosition - eye->position();
        if (toEye.sqrMagnitude() < 1e-10f) continue;
        Vector3 eyeLook = ClampDirection(HeadForward(), toEye.normalized(), clampWeightEyes);
        Vector3 eyeForward = (eye->rotation() * axis).normalized();
        eye->SetRotation(WeightedTurn(eyeForward, eyeLook, eyesWeight) * eye->rotation());
    }
}

}  // namespace Platform::IK
