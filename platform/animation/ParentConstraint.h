#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

namespace Platform::Core {
class Transform;
}

namespace Platform::Animation {

// One transform a constraint follows and how much.
struct ConstraintSource {
    Platform::Core::Transform* sourceTransform = nullptr;
    float weight = 0;
};

// Places its object from a weighted set of sources, once a frame after animation and IK (late
// phase, at kExecutionOrder): each source stands for the pose it would give the object (the
// source's pose moved by that source's translation offset, in the source's space, and turned by
// its rotation offset), the poses are averaged by the sources' weights, and the object moves from
// its rest pose towards that average by `weight` (times the sources' total weight when that is
// below 1). Sources whose transform is gone count as weight 0; with no weight at all the object
// stays at rest. Switching it active takes the object's current local pose as its rest pose.
class ParentConstraint : public Platform::Core::Behaviour {
public:
    static constexpr int kExecutionOrder = -50;  // after ExecutionOrder::ControllerIK, before Material

    float weight = 1.0f;
    Platform::Math::Vector3 translationAtRest{0, 0, 0};
    Platform::Math::Vector3 rotationAtRest{0, 0, 0};  // local Euler angles, degrees

    ParentConstraint() = default;
    ParentConstraint(const ParentConstraint& other);

    bool constraintActive() const { return active_; }
    void SetConstraintActive(bool active);

    int sourceCount() const { return static_cast<int>(sources_.size()); }
    // Its index.
    int AddSource(const ConstraintSource& source);
    // Out of range indices are std::out_of_range; removing shifts the later sources (and their
    // offsets) down by one.
    void RemoveSource(int index);
    ConstraintSource GetSource(int index) const;
    void SetSource(int index, const ConstraintSource& source);
    void SetSources(const std::vector<ConstraintSource>& sources);
    void GetSources(std::vector<ConstraintSource>& sources) const;

    Platform::Math::Vector3 GetTranslationOffset(int index) const;
    void SetTranslationOffset(int index, const Platform::Math::Vector3& offset);
    // Euler angles, degrees.
    Platform::Math::Vector3 GetRotationOffset(int index) const;
    void SetRotationOffset(int index, const Platform::Math::Vector3& offset);

    // Places the object now (what the late phase does each frame).
    void Evaluate();

    int ExecutionOrder() const override { return kExecutionOrder; }
    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    void LateUpdate() override { Evaluate(); }

private:
    struct Entry {
        Platform::Core::Ref<Platform::Core::Transform> transform;
        float weight = 0;
        Platform::Math::Vector3 translationOffset{0, 0, 0};
        Platform::Math::Vector3 rotationOffset{0, 0, 0};
    };
    Entry& At(int index);
    const Entry& At(int index) const;

    std::vector<Entry> sources_;
    bool active_ = false;
};

}  // namespace Platform::Animation
