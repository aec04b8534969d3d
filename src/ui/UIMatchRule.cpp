/*
 * Sets a canvas scaler's width-or-height match from a rule: fixed for Width and Height, computed
 * from the safe area for Adaptive, untouched for None. Apply checks the render mode first; calling
 * SetWidthOrHeight directly skips that check.
 */
#include "src/ui/UIMatchRule.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ScreenSafeArea.h"

namespace Orvik::UI {

using Platform::UI::RenderMode;

void UIMatchRule::Apply(const Platform::UI::Canvas& canvas, Platform::UI::CanvasScaler& canvasScaler) const {
    switch (canvas.renderMode()) {
        case RenderMode::ScreenSpaceOverlay:
        case RenderMode::ScreenSpaceCamera:
            SetWidthOrHeight(canvasScaler);
            return;
        case RenderMode::WorldSpace:
            return;
    }
    throw std::out_of_range("UIMatchRule.Apply: render mode " + std::to_string(static_cast<int>(canvas.renderMode())) +
                            " is outside the enumeration");
}

void UIMatchRule::SetWidthOrHeight(Platform::UI::CanvasScaler& canvasScaler) const {
    switch (type) {
        case UIMatchRuleType::None:
            return;
        case UIMatchRuleType::Width:
            canvasScaler.SetMatchWidthOrHeight(0.0f);
            return;
        case UIMatchRuleType::Height:
            canvasScaler.SetMatchWidthOrHeight(1.0f);
            return;
        case UIMatchRuleType::Adaptive:
            SetDynamic(canvasScaler);
            return;
    }
    throw std::out_of_range("UIMatchRule: rule type " + std::to_string(static_cast<int>(type)) +
                            " is outside the enumeration");
}

void UIMatchRule::SetDynamic(Platform::UI::CanvasScaler& canvasScaler) const {
    auto safeArea = Platform::UI::ScreenSafeArea::Get();
    canvasScaler.SetMatchWidthOrHeight(MatchFor(CalcAspectRatio(safeArea.width, safeArea.height)));
}

float UIMatchRule::MatchFor(float aspect) const {
    float threshold = CalcAspectRatio(aspectThreshold.x, aspectThreshold.y);
    float margin = aspectThresholdMargin;
    float t;
    if (margin > 0.0f) {
        // Maps the band from threshold - margin to threshold + margin onto 0 to 1. With 16:9
        // (about 1.778), a margin of 0.2 and an aspect of 1.878, t is 0.3 / 0.4 = 0.75. A zero or
        // negative margin takes the other branch, which also avoids dividing by zero.
        t = std::clamp((aspect - (threshold - margin)) / (2.0f * margin), 0.0f, 1.0f);
    } else {
        // Without a band the blend is a step; exactly at the threshold it takes the middle, the
        // value every band gives there.
        t = aspect < threshold ? 0.0f : aspect > threshold ? 1.0f : 0.5f;
    }
    // Works in both directions: for t = 0.75, matches of 0 and 1 give 0.75, while 1 and 0 give
    // 0.25.
    return lowerMatch + (higherMatch - lowerMatch) * t;
}

}  // namespace Orvik::UI
