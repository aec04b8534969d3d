/*
 * Follows the active virtual camera and the live fog, and applies the matching setting when either
 * changes. Update polls both into reactive properties, whose subscriptions call Configure with the
 * latest pair. Without a CameraBrain on the same object, Update follows nothing.
 */
#include "src/battle/fog/OrvikFogConfigure.h"

#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "src/battle/fog/OrvikFog.h"
#include "src/battle/fog/OverrideOrvikFogSetting.h"

namespace Orvik::Battle {

OrvikFogConfigure::~OrvikFogConfigure() = default;

void OrvikFogConfigure::Start() {
    controller_ = GetComponent<Platform::CameraRig::CameraBrain>();
    // Either change configures with the latest of both, once both are followed.
    auto configure = [this](const auto&) {
        if (combining_) Configure(targetCamera_.Value().get(), targetOrvikFog_.Value().get());
    };
    subscriptions_.Add(targetCamera_.Subscribe(configure));
    subscriptions_.Add(targetOrvikFog_.Subscribe(configure));
    // Subscribing may deliver the current value at once; the flag holds such calls back until both
    // subscriptions exist, and the pair is then configured once below.
    combining_ = true;
    Configure(targetCamera_.Value().get(), targetOrvikFog_.Value().get());
}

void OrvikFogConfigure::Update() {
    auto* controller = controller_.get();
    if (!controller) return;
    // If both change in one frame, this line configures the old fog first and the next line
    // configures the new one.
    targetCamera_.SetValue(CameraRef(controller->ActiveVirtualCamera()));
    targetOrvikFog_.SetValue(FogRef(OrvikFog::Instance()));
}

void OrvikFogConfigure::OnDestroy() {
    combining_ = false;
    subscriptions_.Dispose();
}

void OrvikFogConfigure::Configure(Platform::CameraRig::VirtualCamera* camera, OrvikFog* fog) {
    if (!fog) return;
    const auto* override = camera && camera->gameObject() ? camera->gameObject()->GetComponent<OverrideOrvikFogSetting>() : nullptr;
    // An override whose data is empty also ends in the default, because SetAndApply falls back to
    // it.
    fog->SetAndApply(override ? override->Data() : fog->DefaultSetting());
}

}  // namespace Orvik::Battle
