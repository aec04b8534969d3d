/*
 * Turns the current screen size into one scale factor, from the ratios of screen to reference
 * width and height; a size of zero or less on either side gives 1.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"

namespace Platform::UI {

void CanvasScaler::SetMatchWidthOrHeight(float value) { match_ = std::clamp(value, 0.0f, 1.0f); }

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    float width = static_cast<float>(Platform::Core::Screen::width());
    float height = static_cast<float>(Platform::Core::Screen::height());
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || width <= 0 || height <= 0) return 1.0f;
    float byWidth = width / referenceResolution.x;
    float byHeight = height / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Averaging logarithms treats doubling and halving as equal and opposite: ratios 2 and
            // 0.5 at match 0.5 give logs 1 and -1, so a factor of 1, where a plain average gives
            // 1.25.
            float logWidth = std::log2(byWidth);
            float logHeight = std::log2(byHeight);
            return std::exp2(logWidth + (logHeight - logWidth) * match_);
        }
    }
}

}  // namespace Platform::UI
