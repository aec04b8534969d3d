/*
 * Blends the poses given by the sources into one and moves the object towards it from its rest
 * pose. The rest pose is stored in local terms, so Evaluate carries it through the current parent
 * each time. Source indices are checked in At, which the methods taking an index go through.
 * Offsets live beside each source's transform and weight but are set by their own methods.
 */
#include "platform/animation/ParentConstraint.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/ExecutionOrder.h"
#include "platform/core/Transform.h"

namespace Platform::Animation {

using Platform::Core::Transform;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

// Changing either order so that the constraint would no longer run between IK and the material
// step stops the build.
static_assert(ParentConstraint::kExecutionOrder > Platform::Core::ExecutionOrder::ControllerIK &&
              ParentConstraint::kExecutionOrder < Platform::Core::ExecutionOrder::Material);

ParentConstraint::ParentConstraint(const ParentConstraint& other)
    : Behaviour(other),
      weight(other.weight),
      translationAtRest(other.translationAtRest),
      rotationAtRest(other.rotationAtRest),
      sources_(other.sources_),
      active_(other.active_) {}

// The copy constructor leaves the copied sources on the original's transforms; this passes each
// live one through the map.
void ParentConstraint::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto& source : sources_)
        if (auto* t = source.transform.get()) source.transform = map.Map(t);
}

void ParentConstraint::SetConstraintActive(bool active) {
    // Only the change from inactive to active records the pose. Recording again while active would
    // take the already constrained pose as the rest pose.
    if (active && !active_)
        if (auto* t = transform()) {
            translationAtRest = t->localPosition();
            rotationAtRest = t->localEulerAngles();
        }
    active_ = active;
}

ParentConstraint::Entry& ParentConstraint::At(int index) {
    if (index < 0 || index >= sourceCount()) throw std::out_of_range("ParentConstraint has no source " + std::to_string(index));
    return sources_[static_cast<std::size_t>(index)];
}

const ParentConstraint::Entry& ParentConstraint::At(int index) const {
    return const_cast<ParentConstraint*>(this)->At(index);
}

int ParentConstraint::AddSource(const ConstraintSource& source) {
    sources_.push_back({source.sourceTransform, source.weight});
    return sourceCount() - 1;
}

void ParentConstraint::RemoveSource(int index) {
    // Called for its range check alone, since erase has undefined behaviour on an iterator past
    // the end.
    At(index);
    sources_.erase(sources_.begin() + index);
}

ConstraintSource ParentConstraint::GetSource(int index) const {
    const auto& entry = At(index);
    return {entry.transform.get(), entry.weight};
}

void ParentConstraint::SetSource(int index, const ConstraintSource& source) {
    auto& entry = At(index);
    // Replaces transform and weight; the offsets at this index stay.
    entry.transform = source.sourceTransform;
    entry.weight = source.weight;
}

void ParentConstraint::SetSources(const std::vector<ConstraintSource>& sources) {
    // Resizing keeps the offsets of entries that remain, by position and not by transform. Added
    // entries start with zero offsets.
    sources_.resize(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        sources_[i].transform = sources[i].sourceTransform;
        sources_[i].weight = sources[i].weight;
    }
}

void ParentConstraint::GetSources(std::vector<ConstraintSource>& sources) const {
    sources.clear();
    for (const auto& entry : sources_) sources.push_back({entry.transform.get(), entry.weight});
}

Vector3 ParentConstraint::GetTranslationOffset(int index) const { return At(index).translationOffset; }
void ParentConstraint::SetTranslationOffset(int index, const Vector3& offset) { At(index).translationOffset = offset; }
Vector3 ParentConstraint::GetRotationOffset(int index) const { return At(index).rotationOffset; }
void ParentConstraint::SetRotationOffset(int index, const Vector3& offset) { At(index).rotationOffset = offset; }

void ParentConstraint::Evaluate() {
    auto* self = transform();
    if (!active_ || !self) return;
    float total = 0;
    // Must skip the same sources as the blending loop below, or the shares would not add up to 1.
    for (const auto& source : sources_)
        if (source.transform && source.weight > 0) total += source.weight;
    Transform* parent = self->parent();
    const Vector3 restPosition = parent ? parent->TransformPoint(translationAtRest) : translationAtRest;
    const Quaternion restLocal = Quaternion::Euler(rotationAtRest);
    const Quaternion restRotation = parent ? parent->rotation() * restLocal : restLocal;
    // This also keeps the division by `total` below from meeting zero.
    if (total <= 0 || weight <= 0) {
        self->SetPositionAndRotation(restPosition, restRotation);
        return;
    }
    Vector3 position{0, 0, 0};
    // All zero rather than the identity, because it accumulates weighted terms.
    Quaternion sum{0, 0, 0, 0};
    Quaternion first;
    bool haveFirst = false;
    for (const auto& source : sources_) {
        auto* t = source.transform.get();
        if (!t || source.weight <= 0) continue;
        // Weights 1 and 3 give shares 0.25 and 0.75.
        const float share = source.weight / total;
        position += share * t->TransformPoint(source.translationOffset);
        Quaternion q = t->rotation() * Quaternion::Euler(source.rotationOffset);
        if (!haveFirst) {
            first = q;
            haveFirst = true;
        } else if (Quaternion::Dot(first, q) < 0) {
            q = {-q.x, -q.y, -q.z, -q.w};  // the same turn, on the side of the others
        }
        sum = {sum.x + share * q.x, sum.y + share * q.y, sum.z + share * q.z, sum.w + share * q.w};
    }
    // With `weight` 0.8 and sources of 0.25 each, `total` is 0.5 and the amount 0.4. A total of 2
    // counts as 1, so the amount stays within 0 to 1.
    const float amount = std::clamp(weight, 0.0f, 1.0f) * std::min(total, 1.0f);
    self->SetPositionAndRotation(Vector3::LerpUnclamped(restPosition, position, amount),
                                 Quaternion::Slerp(restRotation, Quaternion::Normalize(sum), amount));
}

}  // namespace Platform::Animation
