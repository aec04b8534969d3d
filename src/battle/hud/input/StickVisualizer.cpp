/*
 * Draws a floating stick from two sources. Pointer events decide where the base stands and whether
 * a drag is on, while the knob follows the gamepad stick value that Update reads each frame. Both
 * feed one fade value, which Update writes to the canvas group as alpha.
 */
#include "src/battle/hud/input/StickVisualizer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Gamepad.h"
#include "platform/input/StickControl.h"
#include "platform/input/onscreen/OnScreenStick.h"
#include "platform/ui/RectTransformUtility.h"

namespace Orvik::Battle {

using Platform::Math::Vector2;
using Platform::UI::RectTransform;

StickVisualizer::StickVisualizer(const StickVisualizer& other)
    : Behaviour(other),
      onScreenStick(other.onScreenStick),
      stickCanvasGroup(other.stickCanvasGroup),
      stickRoot(other.stickRoot),
      stickThumb(other.stickThumb),
      fadeTime(other.fadeTime),
      targetStickType(other.targetStickType) {}

void StickVisualizer::RemapReferences(const Platform::Core::CloneMap& map) {
    onScreenStick = map.Map(onScreenStick.get());
    stickCanvasGroup = map.Map(stickCanvasGroup.get());
    stickRoot = map.Map(stickRoot.get());
    stickThumb = map.Map(stickThumb.get());
}

float StickVisualizer::MovementRange() const {
    auto* stick = onScreenStick.get();
    return stick ? stick->movementRange : 0.0f;
}

void StickVisualizer::Place(RectTransform* rect, Vector2 position) const {
    if (rect) rect->SetAnchoredPosition(position);
}

void StickVisualizer::Start() {
    Place(stickRoot.get(), pointerDownPos);
    Place(stickThumb.get(), Vector2::zero());
}

void StickVisualizer::OnPointerDown(Platform::UI::PointerEventData& eventData) {
    // The touch is converted into the parent's rectangle, and the result goes straight into
    // pointerDownPos, from which Update places the base again each frame.
    auto* parent = transform()->parent();
    auto* holder = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    Platform::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(holder, eventData.position,
                                                                           eventData.pressEventCamera.get(), pointerDownPos);
    Place(stickThumb.get(), Vector2::zero());
    Place(stickRoot.get(), pointerDownPos);
    dragging = true;
    fade = 1.0f;
}

void StickVisualizer::OnDrag(Platform::UI::PointerEventData&) { fade = 1.0f; }

// Fade is left alone here; clearing dragging lets Update run it down.
void StickVisualizer::OnPointerUp(Platform::UI::PointerEventData&) {
    Place(stickRoot.get(), pointerDownPos);
    Place(stickThumb.get(), Vector2::zero());
    dragging = false;
}

void StickVisualizer::Update() {
    Vector2 v;
    auto* gamepad = Platform::Input::Gamepad::current();
    switch (targetStickType) {
        case StickType::LStick: v = gamepad ? gamepad->leftStick().ReadValue() : Vector2{}; break;
        case StickType::RStick: v = gamepad ? gamepad->rightStick().ReadValue() : Vector2{}; break;
        default: throw std::out_of_range("targetStickType");
    }
    Place(stickRoot.get(), pointerDownPos);
    // A stick value of (0.5, 0) with a range of 50 puts the knob 25 units right of its rest
    // position.
    Place(stickThumb.get(), v * MovementRange());
    // The squared length 0.01 means a deflection of 0.1, so smaller drift does not keep the stick
    // visible, while a physical gamepad shows it without any touch.
    if (v.sqrMagnitude() > 0.01f) fade = 1.0f;
    // fadeTime is the seconds from full to gone: at 1 second, a frame of 0.02 takes 0.02 off.
    if (!dragging) fade = std::max(fade - Platform::Core::Time::deltaTime() / fadeTime, 0.0f);
    if (auto* group = stickCanvasGroup.get()) group->SetAlpha(fade);
}

void StickVisualizer::SetEnabled(bool enabled) {
    // Alpha is written here directly, so the stick does not flash at its old strength before the
    // next Update.
    if (auto* group = stickCanvasGroup.get()) group->SetAlpha(0.0f);
    fade = 0.0f;
    gameObject()->SetActive(enabled);
}

}  // namespace Orvik::Battle
