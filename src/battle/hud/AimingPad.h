#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace Orvik::Battle {

// The touch area of the input view that turns the aim: drags change the yaw and pitch.
class AimingPad : public Platform::Core::Behaviour {
public:
    AimingPad() = default;
    AimingPad(const AimingPad& other) = default;

    float Pitch() const { return pitch_; }
    float Yaw() const { return yaw_; }
    void SetPitch(float value) { pitch_ = value; }
    void SetYaw(float value) { yaw_ = value; }
    bool Touching() const { return touching_; }
    float SensitivityScale() const { return sensitivityScale_; }

    // A drag by `delta` pixels: pitch clamped to the pitch range, yaw wrapped to 0..360.
    void Drag(Platform::Math::Vector2 delta);
    void BeginTouch() { touching_ = true; }
    void EndTouch() { touching_ = false; }

    void Focus() { sensitivityScale_ = focusedScale; }
    void Unfocus() { sensitivityScale_ = 1.0f; }

    // Authored on the view: degrees per pixel, the pitch range and the focused sensitivity.
    float sensitivity = 0.2f;
    float minPitch = -60.0f;
    float maxPitch = 60.0f;
    float focusedScale = 0.5f;

private:
    float pitch_ = 0.0f;
    float yaw_ = 0.0f;
    bool touching_ = false;
    float sensitivityScale_ = 1.0f;
};

}  // namespace Orvik::Battle
