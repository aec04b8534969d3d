/*
 * Blends the render pipeline's shadow distance between two lengths by how far the view tilts down.
 * A camera callback copies the volume stack's lengths into the public fields, and Update then
 * works from those copies. Until the first copy, the field defaults apply.
 */
#include "src/battle/hud/looks/ShadowAdjuster.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/RenderPipelineSettings.h"
#include "platform/render/VolumeManager.h"
#include "platform/render/VolumeStack.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderPipelineManager.h"
#include "src/battle/hud/looks/ShadowDistance.h"

namespace Orvik::Battle {

float ShadowAdjuster::CameraFactor() const {
    const auto forward = transform()->forward();
    // Dot with down is the sine of the downward pitch: 30 degrees down gives 0.5. Looking up gives
    // a negative value, clamped to 0.
    return std::clamp(Platform::Math::Vector3::Dot(Platform::Math::Vector3::down(), forward), 0.0f, 1.0f);
}

void ShadowAdjuster::OnEnable() {
    listener_ = Platform::UI::RenderPipelineManager::AddEndCameraRenderingListener([this](Platform::UI::Camera& camera) {
        if (camera.cameraType != Platform::UI::CameraType::Game || camera.renderType != Platform::UI::CameraRenderType::Base) return;
        auto& lengths = Platform::Render::VolumeManager::stack().GetComponent<ShadowDistance>();
        maxShadowDist = lengths.MaxShadowLength.value;
        minShadowDist = lengths.MinShadowLength.value;
    });
}

void ShadowAdjuster::OnDisable() {
    // The callback captures this, so it must not outlive the enabled period.
    Platform::UI::RenderPipelineManager::RemoveEndCameraRenderingListener(listener_);
    listener_ = 0;
}

void ShadowAdjuster::Update() {
    // With lengths 50 and 20, a factor of 0.5 gives 35.
    Platform::Render::RenderPipelineSettings::SetShadowDistance(maxShadowDist + (minShadowDist - maxShadowDist) * CameraFactor());
}

}  // namespace Orvik::Battle
