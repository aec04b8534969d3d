/*
 * Passes priority and targets on to a virtual camera held by reference. When that camera is
 * absent, setters do nothing and the priority reads 0. Disposal is one-way: it clears the targets
 * and makes later Follow calls return early.
 */
#include "src/battle/hud/TpsCamera.h"

#include "src/battle/character/ICameraTarget.h"

namespace Orvik::Battle {

TpsCamera::TpsCamera(const TpsCamera& other)
    : AbstractCamera(other),
      virtualCamera(other.virtualCamera),
      blendStyle(other.blendStyle),
      blendTime(other.blendTime),
      useExitBlend(other.useExitBlend),
      exitBlendStyle(other.exitBlendStyle),
      exitBlendTime(other.exitBlendTime) {}

void TpsCamera::RemapReferences(const Platform::Core::CloneMap& map) { virtualCamera = map.Map(virtualCamera.get()); }

int TpsCamera::Priority() const { return virtualCamera ? virtualCamera->Priority() : 0; }

void TpsCamera::SetPriority(int value) {
    if (auto* camera = virtualCamera.get()) camera->SetPriority(value);
}

void TpsCamera::Follow(ICameraTarget* target) {
    if (isDisposed || !target) return;
    if (auto* camera = virtualCamera.get()) {
        camera->SetFollow(target->CameraFollowTarget());
        camera->SetLookAt(target->CameraLookAtTarget());
    }
}

void TpsCamera::UnFollow() {
    if (auto* camera = virtualCamera.get()) {
        camera->SetFollow(nullptr);
        camera->SetLookAt(nullptr);
    }
}

// UnFollow does not check the flag, so a repeated Dispose is harmless. The virtual camera itself
// is neither destroyed nor given another priority.
void TpsCamera::Dispose() {
    UnFollow();
    isDisposed = true;
}

}  // namespace Orvik::Battle
