#pragma once
#include <functional>

namespace Platform::CameraRig {

// How the brain moves from the outgoing virtual camera to the incoming one.
enum class CameraBlendStyle { Cut = 0, EaseInOut = 1, EaseIn = 2, EaseOut = 3, HardIn = 4, HardOut = 5, Linear = 6, Custom = 7 };

// A blend: its style and its length in seconds. `Custom` uses `customCurve` (0..1 to 0..1; linear
// when unset).
struct CameraBlendDefinition {
    CameraBlendStyle Style = CameraBlendStyle::EaseInOut;
    float Time = 2.0f;
    std::function<float(float)> customCurve;

    CameraBlendDefinition() = default;
    CameraBlendDefinition(CameraBlendStyle style, float time) : Style(style), Time(time) {}

    // Seconds the blend lasts: none for a cut or a non-positive time.
    float BlendTime() const { return Style == CameraBlendStyle::Cut || Time <= 0.0f ? 0.0f : Time; }
    // The incoming camera's weight at t (0..1, clamped) of the blend.
    float Evaluate(float t) const;
};

}  // namespace Platform::CameraRig
