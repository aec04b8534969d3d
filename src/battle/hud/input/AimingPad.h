#pragma once
#include <cstdint>
#include <string>

#include "platform/input/onscreen/OnScreenControl.h"
#include "platform/math/Vector2.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/EventHandlers.h"
#include "src/battle/character/IAimingPad.h"

namespace Orvik::Battle {

// The touch surface that turns the aim: drags and the gamepad's right stick move Pitch and Yaw
// (degrees; positive pitch looks down, yaw stays in 0..360). It is also a button: a still tap
// (and, when enabled, a long press) presses its control path briefly, so tapping can fire.
class AimingPad : public Platform::Input::OnScreenControl,
                  public IAimingPad,
                  public Platform::UI::IPointerDownHandler,
                  public Platform::UI::IDragHandler,
                  public Platform::UI::IPointerUpHandler {
public:
    // Authored.
    float mouseSensitivity = 20.0f;
    float stickSensitivity = 5.0f;
    float stickPower = 2.0f;
    float focusedSensitivityScale = 0.5f;
    // (min, max) in degrees.
    Platform::Math::Vector2 pitchRange{-60.0f, 60.0f};
    std::string singleTapControlPath;
    float touchTime = 0.2f;
    std::int32_t frameDurationOnImpulse = 3;
    bool enableLongTapTrigger = false;
    bool enableSingleTapTrigger = true;

    AimingPad() = default;
    // The authored fields and the aim: a copy starts untouched and unpressed.
    AimingPad(const AimingPad& other);

    float Pitch() const override { return pitch; }
    float Yaw() const override { return yaw; }
    void SetPitch(float value) override { pitch = value; }
    void SetYaw(float value) override { yaw = value; }
    bool Touching() const override { return touching.Value(); }
    bool ButtonDown() const { return buttonDown.Value(); }
    float SensitivityScale() const { return sensitivityScale; }
    bool InputEnabled() const { return inputEnabled; }
    bool Visible() const { return visible; }

    void Focus() override { sensitivityScale = focusedSensitivityScale; }
    void Unfocus() override { sensitivityScale = 1.0f; }
    void CameraSensitivity(float value) { mouseSensitivity = value; }
    void EnableSingleTapTrigger(bool value) { enableSingleTapTrigger = value; }
    // Off, drags and the stick leave the aim alone and the control keeps its last written value.
    void EnableInput(bool value) { inputEnabled = value; }
    void Show() { visible = true; }
    void Hide() { visible = false; }

    // Turns the aim by (dx, dy) degrees: pitch clamped to its range, yaw wrapped into 0..360.
    void UpdateAiming(Platform::Math::Vector2 delta);

    void OnPointerDown(Platform::UI::PointerEventData& eventData) override;
    // Also what a delegator passes on.
    void OnDrag(Platform::UI::PointerEventData& eventData) override;
    void OnPointerUp(Platform::UI::PointerEventData& eventData) override;

protected:
    std::string controlPathInternal() const override { return singleTapControlPath; }
    void SetControlPathInternal(const std::string& path) override { singleTapControlPath = path; }
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartTouch();
    void EndTouch();
    void UpdateTaps();

    Platform::Reactive::ReactiveProperty<bool> touching{false};
    Platform::Reactive::ReactiveProperty<bool> buttonDown{false};
    Platform::Reactive::Subject<Platform::Reactive::Unit> dragging;
    float pitch = 0.0f;
    float yaw = 0.0f;
    float sensitivityScale = 1.0f;
    bool inputEnabled = true;
    bool visible = true;

    // The tap state of the newest touch.
    bool longPressArmed = false;
    double longPressDue = 0.0;
    bool singleTapArmed = false;
    bool impulseRunning = false;
    std::int64_t impulseEndFrame = 0;
    Platform::Reactive::CompositeDisposable subscriptions;
};

}  // namespace Orvik::Battle
