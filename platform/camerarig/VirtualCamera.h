#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform::CameraRig {

// A camera position the brain may show. It sits at its follow transform (plus `followOffset`, turned
// with that transform) and faces its look-at transform; without them it keeps its own transform.
// It is live while enabled on an active object.
class VirtualCamera : public Platform::Core::Behaviour {
public:
    Platform::Math::Vector3 followOffset{0.0f, 0.0f, 0.0f};

    VirtualCamera() = default;
    VirtualCamera(const VirtualCamera& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    int Priority() const { return priority_; }
    void SetPriority(int value) { priority_ = value; }
    Platform::Core::Transform* Follow() const { return follow_.get(); }
    void SetFollow(Platform::Core::Transform* value) { follow_ = value; }
    Platform::Core::Transform* LookAt() const { return lookAt_.get(); }
    void SetLookAt(Platform::Core::Transform* value) { lookAt_ = value; }

    // Moves its own transform to where its targets put it (the brain calls this every late update).
    void UpdateState();
    Platform::Math::Vector3 StatePosition() const;
    Platform::Math::Quaternion StateRotation() const;

    // Live cameras in the order they became live, oldest first.
    static std::vector<VirtualCamera*> LiveCameras();
    // The live camera of highest priority, the latest live on a tie; null when none.
    static VirtualCamera* HighestPriority();
    std::uint64_t LiveSequence() const { return liveSequence_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int priority_ = 10;
    Platform::Core::Ref<Platform::Core::Transform> follow_;
    Platform::Core::Ref<Platform::Core::Transform> lookAt_;
    std::uint64_t liveSequence_ = 0;
};

}  // namespace Platform::CameraRig
