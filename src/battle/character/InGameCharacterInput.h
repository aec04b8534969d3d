#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "src/battle/hud/ButtonActionBits.h"
#include "src/battle/skill/RecoilParameter.h"

namespace Orvik::Battle {

class CharacterBehaviour;
class IAimingPad;
struct ControllerInputData;

// What a character is asked to do this tick: aim, stick, buttons, movement mode and the pose its
// producer saw. The character keeps one for its life; states, bodies, weapons and commands read it
// instead of the input devices. It is filled from the network input, by an AI brain through a
// clone of its own, or by the local controller.
class InGameCharacterInput {
public:
    explicit InGameCharacterInput(CharacterBehaviour* owner);
    InGameCharacterInput(const InGameCharacterInput&) = delete;
    InGameCharacterInput& operator=(const InGameCharacterInput&) = delete;

    CharacterBehaviour* const characterBehaviour;
    float Pitch = 0.0f;  // degrees; smaller aims higher
    float Yaw = 0.0f;    // degrees about the vertical axis
    float LStickX = 0.0f;
    float LStickY = 0.0f;
    bool Aiming = false;
    Platform::Math::Vector3 Position;
    Platform::Math::Vector3 Velocity;
    std::int32_t Movement = 0;  // a CharacterMovement value
    Platform::Math::Quaternion Rotation{0.0f, 0.0f, 0.0f, 0.0f};
    bool Grounded = false;
    // Never replaced (the record neither copies nor moves); only its bits change, so a reader may
    // keep a reference to it.
    ButtonActionBits Buttons;

    Platform::Math::Vector2 LStick() const { return {LStickX, LStickY}; }
    // The stick in the world: (LStickX, 0, LStickY) turned by Yaw about the vertical axis.
    Platform::Math::Vector3 Forward() const;
    // The battle input view's aiming pad, when there is one.
    IAimingPad* AimingPad() const;
    // Where the pad is found: the HUD's input view sets it when it wakes; unset, there is none.
    static inline std::function<IAimingPad*()> AimingPadSource;
    bool AimingPadTouching() const;

    // The controls of a network input; the pose stays as it is.
    void Apply(const ControllerInputData& data);
    // Everything but the owner and the button set object.
    void Set(const InGameCharacterInput& src);
    // Same owner and values, its own button set.
    std::unique_ptr<InGameCharacterInput> Clone() const;
    // Buttons, aiming and stick; angles, movement mode and pose stay.
    void Reset();
    void SetLStickNeutral();
    void ClearButtons();
    // Kicks the aiming pad: up by the up movement, sideways by a draw within the horizontal one;
    // and starts the recoil's aim offset, which replaces that of an earlier shot.
    void Recoil(const RecoilParameter& p);
    // (yaw, pitch) degrees added to the pad's aim: (0, -recoilCurve(elapsed / recoilPeriod)) for
    // the period after the latest recoil, zero otherwise. Not copied by Set: only the local player
    // kicks.
    Platform::Math::Vector2 RecoilAimOffset() const;
    void Focus();
    void Unfocus();

private:
    std::optional<RecoilParameter> recoil_;
    double recoilStart_ = 0.0;
};

}  // namespace Orvik::Battle
