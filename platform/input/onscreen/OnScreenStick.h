#pragma once
#include <string>

#include "platform/input/onscreen/OnScreenControl.h"
#include "platform/math/Vector2.h"
#include "platform/ui/EventHandlers.h"

namespace Platform::Input {

// An on-screen stick: pressed and dragged, its handle follows the pointer within movementRange
// pixels of where it rests, and its stick control reads the offset over movementRange (length at
// most 1). Released, it goes back and the control reads zero.
class OnScreenStick : public OnScreenControl,
                      public Platform::UI::IPointerDownHandler,
                      public Platform::UI::IDragHandler,
                      public Platform::UI::IPointerUpHandler {
public:
    OnScreenStick() = default;
    OnScreenStick(const OnScreenStick& other)
        : OnScreenControl(other), movementRange(other.movementRange), controlPathInternal_(other.controlPathInternal_) {}

    // Pixels; a range that is not positive moves nothing.
    float movementRange = 50;

    void OnPointerDown(Platform::UI::PointerEventData& eventData) override;
    void OnDrag(Platform::UI::PointerEventData& eventData) override;
    void OnPointerUp(Platform::UI::PointerEventData& eventData) override;

protected:
    std::string controlPathInternal() const override { return controlPathInternal_; }
    void SetControlPathInternal(const std::string& path) override { controlPathInternal_ = path; }
    void Start() override;

private:
    std::string controlPathInternal_;
    Platform::Math::Vector2 startPosition_;
    Platform::Math::Vector2 pointerDownPosition_;
    bool held_ = false;
};

}  // namespace Platform::Input
