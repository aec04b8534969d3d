/*
 * Runs the frame around a derived solver's Solve. Update refreshes the goal, puts the bones back
 * in their animated pose, then either replays the last result, stops at zero weight, or solves and
 * blends by weight. The result is remembered so the next update can tell its own output from fresh
 * animation.
 */
#include "platform/ik/IKSolver.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Component.h"

namespace Platform::IK {

namespace {
bool SameBits(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
}  // namespace

void IKSolver::SetIKPositionWeight(float weight) { IKPositionWeight = std::clamp(weight, 0.0f, 1.0f); }

void IKSolver::ResetPose() {
    chain_.clear();
    animated_.clear();
    written_.clear();
    hasWritten_ = false;
}

void IKSolver::RemapBase(const Platform::Core::CloneMap& map) {
    target = map.Map(target.get());
    // The remembered poses belong to the bones from before the mapping.
    ResetPose();
}

void IKSolver::Update() {
    if (auto* t = target.get()) IKPosition = t->position();
    std::vector<Transform*> chain;
    CollectChain(chain);
    // The remembered rotations go by index, so any change in the bones or their order discards
    // them.
    if (chain != chain_) {
        ResetPose();
        chain_ = std::move(chain);
        animated_.resize(chain_.size());
        written_.resize(chain_.size());
        for (std::size_t i = 0; i < chain_.size(); ++i) animated_[i] = written_[i] = chain_[i]->localRotation();
    }
    for (std::size_t i = 0; i < chain_.size(); ++i) {
        Quaternion now = chain_[i]->localRotation();
        // Say the animation gives 0 degrees, the solve 40 and the weight is 0.5: 20 is written. If
        // the bone still holds 20 next frame, it restarts from 0 and gets 20 again, not 30.
        if (hasWritten_ && SameBits(now, written_[i])) now = animated_[i];
        animated_[i] = now;
        chain_[i]->SetLocalRotation(now);
    }
    if (Holding()) {
        if (!hasWritten_) return;
        for (std::size_t i = 0; i < chain_.size(); ++i) chain_[i]->SetLocalRotation(written_[i]);
        return;
    }
    float weight = std::clamp(IKPositionWeight, 0.0f, 1.0f);
    if (weight <= 0.0f || chain_.empty()) {
        // The bones now hold the animated pose, so the next update must take what it finds as
        // animation.
        hasWritten_ = false;
        return;
    }
    Solve();
    for (std::size_t i = 0; i < chain_.size(); ++i) {
        Quaternion solved = chain_[i]->localRotation();
        if (weight < 1.0f) solved = Quaternion::Slerp(animated_[i], solved, weight);
        chain_[i]->SetLocalRotation(solved);
        written_[i] = solved;
    }
    hasWritten_ = true;
}

Vector3 IKSolver::ClampDirection(const Vector3& from, const Vector3& to, float clampWeight) {
    if (clampWeight <= 0.0f) return to;
    // A clamp weight of 0.5 allows 90 degrees, 0.1 allows 162.
    float maxAngle = (1.0f - std::min(clampWeight, 1.0f)) * 180.0f;
    float angle = Vector3::Angle(from, to);
    if (angle <= maxAngle) return to;
    if (maxAngle <= 0.0f) return from;
    Vector3 axis = Vector3::Cross(from, to);
    if (axis.sqrMagnitude() < 1e-12f) {
        // Straight behind: any axis square to `from` turns it the same amount.
        axis = Vector3::Cross(from, std::abs(from.y) < 0.9f ? Vector3::up() : Vector3::right());
    }
    return (Quaternion::AngleAxis(maxAngle, axis.normalized()) * from).normalized();
}

Quaternion IKSolver::WeightedTurn(const Vector3& from, const Vector3& to, float weight) {
    Quaternion turn = Quaternion::FromToRotation(from, to);
    if (weight >= 1.0f) return turn;
    // Slerp from identity scales the angle: weight 0.25 of a 40 degree turn gives 10.
    return Quaternion::Slerp(Quaternion::identity(), turn, std::max(weight, 0.0f));
}

}  // namespace Platform::IK
