/*
 * Pointer events feed three reactive sources, touching, dragging and buttonDown, and the
 * subscriptions made in Awake turn them into tap state and control writes. Update ends long
 * presses and impulses by clock and frame count, then applies the gamepad's stick. Drags and the
 * stick both reach the aim through UpdateAiming, which does nothing while input is off.
 */
#include "src/battle/hud/input/AimingPad.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/Gamepad.h"
#include "platform/input/StickControl.h"
#include "platform/reactive/Operators.h"
#include "platform/ui/ScreenDensity.h"
#include "src/utils/GameScreen.h"

namespace Orvik::Battle {

using Platform::Math::Vector2;

// The reactive members and subscriptions are left out on purpose: the handlers capture this, so a
// copy needs its own from Awake.
AimingPad::AimingPad(const AimingPad& other)
    : OnScreenControl(other),
      mouseSensitivity(other.mouseSensitivity),
      stickSensitivity(other.stickSensitivity),
      stickPower(other.stickPower),
      focusedSensitivityScale(other.focusedSensitivityScale),
      pitchRange(other.pitchRange),
      singleTapControlPath(other.singleTapControlPath),
      touchTime(other.touchTime),
      frameDurationOnImpulse(other.frameDurationOnImpulse),
      enableLongTapTrigger(other.enableLongTapTrigger),
      enableSingleTapTrigger(other.enableSingleTapTrigger),
      pitch(other.pitch),
      yaw(other.yaw),
      sensitivityScale(other.sensitivityScale),
      inputEnabled(other.inputEnabled),
      visible(other.visible) {}

void AimingPad::Awake() {
    // Subscribing delivers the current value at once; skipping it keeps EndTouch from running
    // before there was a touch.
    subscriptions.Add(touching.Skip(1).Subscribe([this](bool value) {
        if (value) StartTouch();
        else EndTouch();
    }));
    // One drag event is enough to disqualify the touch as a tap or a long press.
    subscriptions.Add(dragging.Subscribe([this](const Platform::Reactive::Unit&) {
        longPressArmed = false;
        singleTapArmed = false;
    }));
    subscriptions.Add(buttonDown.Subscribe([this](bool value) {
        if (inputEnabled) SendValueToControl(value ? 1.0f : 0.0f);
    }));
}

void AimingPad::OnDestroy() { subscriptions.Dispose(); }

void AimingPad::UpdateAiming(Vector2 delta) {
    if (!inputEnabled) return;
    pitch = std::clamp(pitch + delta.y, pitchRange.x, pitchRange.y);
    // Floor wraps both ways: yaw 350 with delta.x -20 gives 370 and so 10, yaw 5 with delta.x 10
    // gives -5 and so 355.
    const float t = yaw - delta.x;
    yaw = std::clamp(t - std::floor(t / 360.0f) * 360.0f, 0.0f, 360.0f);
}

void AimingPad::OnPointerDown(Platform::UI::PointerEventData&) { touching.SetValue(true); }

void AimingPad::OnDrag(Platform::UI::PointerEventData& eventData) {
    dragging.OnNext(Platform::Reactive::Unit{});
    const float divisor = Platform::UI::ScreenDensity::DotsPerInch() * Utils::GameScreen::Instance().CurrentScale();
    // Dividing by the dots per inch makes the turn depend on finger travel, not on pixel count.
    // The minus sign makes an upward drag lower the pitch, which looks up.
    const Vector2 turn = eventData.delta * (sensitivityScale * mouseSensitivity) * (-1.0f / divisor);
    UpdateAiming(turn);
}

// The release first, so that a tap's impulse starts after it.
void AimingPad::OnPointerUp(Platform::UI::PointerEventData&) {
    buttonDown.SetValue(false);
    touching.SetValue(false);
}

void AimingPad::StartTouch() {
    // A touch during an impulse holds the press until it ends itself.
    impulseRunning = false;
    // Both may be armed at once; whichever comes first, the due time, a drag or the release,
    // settles the touch.
    longPressArmed = enableLongTapTrigger;
    longPressDue = Platform::Core::Time::timeAsDouble() + touchTime;
    singleTapArmed = enableSingleTapTrigger;
}

void AimingPad::EndTouch() {
    longPressArmed = false;
    if (!singleTapArmed) return;
    singleTapArmed = false;
    buttonDown.SetValue(true);
    impulseRunning = true;
    // A release in frame 100 with a duration of 3 holds the button until the first Update at frame
    // 103 or later. The sum is 64-bit so that it can't overflow.
    impulseEndFrame = static_cast<std::int64_t>(Platform::Core::Time::frameCount()) + frameDurationOnImpulse;
}

void AimingPad::UpdateTaps() {
    if (longPressArmed && Platform::Core::Time::timeAsDouble() >= longPressDue) {
        longPressArmed = false;
        // Disarmed so that the release after a long press doesn't fire a tap as well. The press
        // itself lasts until the pointer goes up.
        singleTapArmed = false;
        buttonDown.SetValue(true);
    }
    if (impulseRunning && Platform::Core::Time::frameCount() >= impulseEndFrame) {
        impulseRunning = false;
        buttonDown.SetValue(false);
    }
}

void AimingPad::Update() {
    UpdateTaps();
    auto* gamepad = Platform::Input::Gamepad::current();
    if (!gamepad) return;
    const Vector2 v = gamepad->rightStick().ReadValue();
    const float m = v.magnitude();
    // Guards the division below; written negated, it also turns away NaN.
    if (!(m > 0.00001f)) return;
    const Vector2 u = v * (-1.0f / m);
    // The direction keeps unit length and the power shapes the strength: half deflection at power
    // 2 turns at a quarter of full speed, which helps fine aiming.
    UpdateAiming(u * (std::pow(m, stickPower) * sensitivityScale * stickSensitivity));
}

}  // namespace Orvik::Battle
