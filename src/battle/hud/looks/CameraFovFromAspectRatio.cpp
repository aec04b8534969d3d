#include "src/battle/hud/looks/CameraFovFromAspectRatio.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Application.h"
#include "platform/ui/Camera.h"

namespace Orvik::Battle {
namespace {

// None for a side of zero (or not a number), which has no ratio to place.
std::optional<float> Ratio(float x, float y, bool heightOverWidth) {
    const float top = heightOverWidth ? y : x;
    const float bottom = heightOverWidth ? x : y;
    if (!std::isfinite(top) || !std::isfinite(bottom) || bottom == 0) return std::nullopt;
    return top / bottom;
}

}  // namespace

float CameraFovFromAspectRatio::FieldOfViewFor(const CameraFovFromAspectRatioData& data, float width, float height) {
    const bool hxv = data.RebirthHxV();
    const auto base = Ratio(data.BaseAspect().x, data.BaseAspect().y, hxv);
    const auto high = Ratio(data.HighAspect().x, data.HighAspect().y, hxv);
    const auto screen = Ratio(width, height, hxv);
    float t = 0;
    // Without three ratios to compare the high view stands, as for equal base and high aspects.
    if (base && high && screen && *base != *high) t = std::clamp((*screen - *high) / (*base - *high), 0.0f, 1.0f);
    return data.HighFov() + t * (data.BaseFov() - data.HighFov());
}

void CameraFovFromAspectRatio::CalcCameraValues() {
    if (!current) current = setting;
    if (!current) return;
    auto* camera = GetComponent<Platform::UI::Camera>();
    if (!camera) return;
    camera->fieldOfView = FieldOfViewFor(*current, static_cast<float>(Platform::Core::Screen::width()),
                                         static_cast<float>(Platform::Core::Screen::height()));
}

void CameraFovFromAspectRatio::Update() {
    if (setting) CalcCameraValues();
}

}  // namespace Orvik::Battle
