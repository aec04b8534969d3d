/*
 * Keeps a registry of enabled cameras per engine and works out each camera's pose from its
 * targets. Enabling appends a camera and disabling removes it, so the list is in the order of
 * going live, which settles ties in priority. UpdateState() writes the pose to the camera's own
 * transform and the state getters read it back from there, so they follow the targets only as of
 * its last run.
 */
#include "platform/camerarig/VirtualCamera.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/Transform.h"

namespace Platform::CameraRig {
namespace {

struct VirtualCameraRegistry {
    std::vector<VirtualCamera*> live;
    std::uint64_t nextSequence = 1;
};

VirtualCameraRegistry& Registry() {
    static Platform::Core::EngineLocal<VirtualCameraRegistry> registryPerEngine;
    auto& registry = registryPerEngine.Get();
    static const bool listening = [] {
        // Replaces the whole registry, so sequence numbers start again at 1 as well.
        Platform::Core::Engine::AddGlobalShutdownListener([] { Registry() = VirtualCameraRegistry{}; });
        return true;
    }();
    (void)listening;
    return registry;
}

}  // namespace

// The live sequence is left out: a copy gets its own number when it is enabled.
VirtualCamera::VirtualCamera(const VirtualCamera& other)
    : Behaviour(other), followOffset(other.followOffset), priority_(other.priority_), follow_(other.follow_), lookAt_(other.lookAt_) {}

void VirtualCamera::RemapReferences(const Platform::Core::CloneMap& map) {
    // A target inside the copied hierarchy is swapped for its copy; one outside it stays the
    // original.
    follow_ = map.Map(follow_.get());
    lookAt_ = map.Map(lookAt_.get());
}

void VirtualCamera::UpdateState() {
    auto* own = transform();
    if (!own) return;
    auto position = own->position();
    auto rotation = own->rotation();
    if (auto* follow = follow_.get()) {
        rotation = follow->rotation();
        // The offset turns with the target: at a yaw of 180 degrees, (0, 2, -5) is applied as (0,
        // 2, 5).
        position = follow->position() + rotation * followOffset;
    }
    if (auto* lookAt = lookAt_.get()) {
        const auto direction = lookAt->position() - position;
        // A look-at point at the camera's own position gives no direction to face, so the rotation
        // found so far is kept.
        if (direction.magnitude() > 1e-5f) rotation = Platform::Math::Quaternion::LookRotation(direction);
    }
    own->SetPositionAndRotation(position, rotation);
}

Platform::Math::Vector3 VirtualCamera::StatePosition() const { return transform() ? transform()->position() : Platform::Math::Vector3{}; }

Platform::Math::Quaternion VirtualCamera::StateRotation() const {
    return transform() ? transform()->rotation() : Platform::Math::Quaternion::identity();
}

std::vector<VirtualCamera*> VirtualCamera::LiveCameras() { return Registry().live; }

VirtualCamera* VirtualCamera::HighestPriority() {
    VirtualCamera* best = nullptr;
    // The >= lets the later camera win a tie: priorities 10, 20, 20 pick the third.
    for (auto* camera : Registry().live)
        if (!best || camera->priority_ >= best->priority_) best = camera;
    return best;
}

void VirtualCamera::OnEnable() {
    auto& registry = Registry();
    liveSequence_ = registry.nextSequence++;
    registry.live.push_back(this);
}

void VirtualCamera::OnDisable() {
    auto& live = Registry().live;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

}  // namespace Platform::CameraRig
