#pragma once
#include <cstdint>

#include "platform/math/Vector2.h"

namespace Platform::UI {
class Canvas;
class CanvasScaler;
}  // namespace Platform::UI

namespace Orvik::UI {

enum class UIMatchRuleType : int32_t { None = 0, Width = 1, Height = 2, Adaptive = 3 };

// A settings asset deciding how a canvas scaler weighs the reference width (match 0) against the
// reference height (match 1): fixed, or blended by the aspect ratio of the screen's safe area over
// a band of half-width `aspectThresholdMargin` around `aspectThreshold` (x / y).
class UIMatchRule {
public:
    UIMatchRuleType type = UIMatchRuleType::None;
    Platform::Math::Vector2 aspectThreshold{16.0f, 9.0f};
    float lowerMatch = 0.0f;
    float higherMatch = 1.0f;
    float aspectThresholdMargin = 0.0f;

    UIMatchRuleType Type() const { return type; }

    // Screen-space canvases only; a render mode or rule type outside its enumeration throws
    // std::out_of_range and leaves the scaler as it was.
    void Apply(const Platform::UI::Canvas& canvas, Platform::UI::CanvasScaler& canvasScaler) const;
    void SetWidthOrHeight(Platform::UI::CanvasScaler& canvasScaler) const;
    void SetDynamic(Platform::UI::CanvasScaler& canvasScaler) const;

    static float CalcAspectRatio(float x, float y) { return x / y; }

private:
    // The match value for a safe area of aspect ratio `aspect`.
    float MatchFor(float aspect) const;
};

}  // namespace Orvik::UI
