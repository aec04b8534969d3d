#pragma once
#include "platform/core/Component.h"

namespace Orvik::Battle {

// The footprint emitter of a body; the footprints themselves come later. Holds what the body hands
// it so the hand-over can be seen.
class Footprinter : public Platform::Core::Behaviour {
public:
    Footprinter() = default;
    Footprinter(const Footprinter& other) = default;

    void SetFadeTime(float fadeTime) { fadeTime_ = fadeTime; }
    float FadeTime() const { return fadeTime_; }
    // One footprint step of a running body.
    void Tick() { ++ticks_; }
    int Ticks() const { return ticks_; }

private:
    float fadeTime_ = 0.0f;
    int ticks_ = 0;
};

}  // namespace Orvik::Battle
