#pragma once

namespace Orvik::Battle {

// What the character's input record needs of the HUD's aiming pad: the aim it kicks on recoil, the
// touch it reads and the focus it sets. The pad lives in the HUD above the character.
class IAimingPad {
public:
    virtual ~IAimingPad() = default;
    virtual float Pitch() const = 0;
    virtual float Yaw() const = 0;
    virtual void SetPitch(float value) = 0;
    virtual void SetYaw(float value) = 0;
    virtual bool Touching() const = 0;
    virtual void Focus() = 0;
    virtual void Unfocus() = 0;
};

}  // namespace Orvik::Battle
