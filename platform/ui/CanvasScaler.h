#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace Platform::UI {

// Scales the root canvas on its object with the screen. With ScaleWithScreenSize and
// MatchWidthOrHeight the factor blends, in log space, the width ratio (match 0) and the height
// ratio (match 1) of the screen to the reference resolution.
class CanvasScaler : public Platform::Core::Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Platform::Math::Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // The factor under ConstantPixelSize.
    float scaleFactor = 1.0f;

    float matchWidthOrHeight() const { return match_; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float value);

    // The factor for the current screen size.
    float ComputeScaleFactor() const;

private:
    float match_ = 0.0f;
};

}  // namespace Platform::UI
