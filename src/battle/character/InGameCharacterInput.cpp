/*
 * Holds the controls and pose a character acts on: Apply loads the controls from a network input,
 * Set and Clone carry the values between records, and Reset lets go of the controls. Recoil takes
 * another way, since it turns the aiming pad and starts a timed offset that RecoilAimOffset works
 * out on demand. The pad is looked up through AimingPadSource at each use, and while there is none
 * the calls meant for it do nothing.
 */
#include "src/battle/character/InGameCharacterInput.h"

#include "platform/core/Time.h"
#include "platform/math/Random.h"
#include "src/battle/character/IAimingPad.h"
#include "src/battle/hud/ControllerInputData.h"
#include "src/battle/skill/RecoilParameter.h"

namespace Orvik::Battle {

using Platform::Math::Quaternion;
using Platform::Math::Vector3;

InGameCharacterInput::InGameCharacterInput(CharacterBehaviour* owner) : characterBehaviour(owner) {}

Vector3 InGameCharacterInput::Forward() const {
    // The length of the stick is kept, so a stick pushed halfway gives a vector half as long.
    return Quaternion::AngleAxis(Yaw, Vector3::up()) * Vector3(LStickX, 0.0f, LStickY);
}

IAimingPad* InGameCharacterInput::AimingPad() const { return AimingPadSource ? AimingPadSource() : nullptr; }

bool InGameCharacterInput::AimingPadTouching() const {
    auto* pad = AimingPad();
    return pad && pad->Touching();
}

// Position, Velocity and Rotation are left alone, but Grounded is taken along with the controls.
void InGameCharacterInput::Apply(const ControllerInputData& data) {
    LStickX = data.LStick.x;
    LStickY = data.LStick.y;
    Pitch = data.Pitch;
    Yaw = data.Yaw;
    Aiming = data.Aiming;
    Buttons.Bits = data.ButtonBits;
    Movement = data.Movement;
    Grounded = data.Grounded;
}

void InGameCharacterInput::Set(const InGameCharacterInput& src) {
    Pitch = src.Pitch;
    Yaw = src.Yaw;
    LStickX = src.LStickX;
    LStickY = src.LStickY;
    Aiming = src.Aiming;
    Position = src.Position;
    Velocity = src.Velocity;
    Grounded = src.Grounded;
    Movement = src.Movement;
    Rotation = src.Rotation;
    Buttons.Bits = src.Buttons.Bits;
}

std::unique_ptr<InGameCharacterInput> InGameCharacterInput::Clone() const {
    // The clone starts with no recoil, yet it reaches the same pad, because AimingPadSource is
    // static.
    auto clone = std::make_unique<InGameCharacterInput>(characterBehaviour);
    clone->Set(*this);
    return clone;
}

void InGameCharacterInput::Reset() {
    ClearButtons();
    Aiming = false;
    SetLStickNeutral();
}

void InGameCharacterInput::SetLStickNeutral() {
    LStickX = 0.0f;
    LStickY = 0.0f;
}

void InGameCharacterInput::ClearButtons() { Buttons.Clear(); }

// On the pad, not here: the kick reaches the record with the local player's next network input.
void InGameCharacterInput::Recoil(const RecoilParameter& p) {
    // Stored before the pad is looked up, so the offset runs even without a pad.
    recoil_ = p;
    recoilStart_ = Platform::Core::Time::timeAsDouble();
    auto* pad = AimingPad();
    if (!pad) return;
    // A smaller pitch aims higher: an up movement of 1.5 takes a pitch of 10 to 8.5.
    pad->SetPitch(pad->Pitch() - p.upRecoilMovement);
    pad->SetYaw(pad->Yaw() + Platform::Math::Random::Range(-p.horizontalRecoilMovement, p.horizontalRecoilMovement));
}

Platform::Math::Vector2 InGameCharacterInput::RecoilAimOffset() const {
    if (!recoil_ || !(recoil_->recoilPeriod > 0.0f)) return {0.0f, 0.0f};
    const double elapsed = Platform::Core::Time::timeAsDouble() - recoilStart_;
    if (elapsed < 0.0 || elapsed >= recoil_->recoilPeriod) return {0.0f, 0.0f};
    // With a period of 0.2 s, 0.05 s after the shot the curve is read at 0.25; a value of 2 there
    // gives (0, -2).
    return {0.0f, -recoil_->recoilCurve.Evaluate(static_cast<float>(elapsed / recoil_->recoilPeriod))};
}

void InGameCharacterInput::Focus() {
    if (auto* pad = AimingPad()) pad->Focus();
}

void InGameCharacterInput::Unfocus() {
    if (auto* pad = AimingPad()) pad->Unfocus();
}

}  // namespace Orvik::Battle
