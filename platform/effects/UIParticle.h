#pragma once
#include "platform/core/Component.h"

namespace Platform::Effects {

// Draws the particle systems of its object inside a UI canvas, enlarged by `scale` (canvas units
// per particle unit).
class UIParticle : public Platform::Core::Behaviour {
public:
    // The accepted range: other values are clamped into it, non-finite ones ignored.
    static constexpr float kMinScale = 0.0f;
    static constexpr float kMaxScale = 10000.0f;

    UIParticle() = default;
    UIParticle(const UIParticle& other) : Behaviour(other), scale_(other.scale_) {}

    float scale() const { return scale_; }
    void SetScale(float value);

private:
    float scale_ = 1;
};

}  // namespace Platform::Effects
