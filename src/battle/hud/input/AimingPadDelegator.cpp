/*
 * Looks up the aiming pad once at start and hands its own drags on to it. Without a pad in the
 * scene, drags are dropped.
 */
#include "src/battle/hud/input/AimingPadDelegator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "src/battle/hud/input/AimingPad.h"

namespace Orvik::Battle {

void AimingPadDelegator::Start() {
    auto* scene = gameObject()->scene();
    if (!scene) return;
    // Inactive objects are searched too, and the first pad in root order wins.
    for (auto* root : scene->GetRootGameObjects())
        if (auto* pad = root->GetComponentInChildren<AimingPad>(true)) {
            aimingPad = pad;
            return;
        }
}

void AimingPadDelegator::OnDrag(Platform::UI::PointerEventData& eventData) {
    if (auto* pad = aimingPad.get()) pad->OnDrag(eventData);
}

}  // namespace Orvik::Battle
