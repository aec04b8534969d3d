#pragma once

namespace Orvik::Sound {

// Takes a mob brain's mood: the brain sets it at each update and back to 0 when it stops thinking.
class ITensionReceiver {
public:
    virtual ~ITensionReceiver() = default;
    virtual float Tension() const = 0;
    virtual void SetTension(float value) = 0;
};

}  // namespace Orvik::Sound
