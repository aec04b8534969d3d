#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/input/onscreen/OnScreenControl.h"
#include "platform/math/Color.h"
#include "platform/reactive/Disposables.h"
#include "platform/ui/EventHandlers.h"
#include "src/battle/hud/ButtonActionType.h"

namespace Platform::UI {
class Button;
}

namespace Orvik::UI::Input {

// An on-screen action button: a press writes 1 into its control path and a release 0. Its UI button
// is interactable as the action's control says, and while interactable its image turns black while
// the action reads pressed.
class VirtualButton : public Platform::Input::OnScreenControl,
                      public Platform::UI::IPointerDownHandler,
                      public Platform::UI::IPointerUpHandler {
public:
    using ButtonActionType = Orvik::Battle::ButtonActionType;

    VirtualButton() = default;
    VirtualButton(const VirtualButton& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Set in the template.
    Platform::Core::Ref<Platform::UI::Button> button;
    ButtonActionType BoundActionType = ButtonActionType::None;
    std::string controlPathInternal_;

    Platform::UI::Button* Button() const;

    // Takes the action's first control path from the input system (an empty one for an unmapped
    // action) and follows its control's interactive flag.
    void Bind(ButtonActionType action);
    // Follows the interactive flag of the action's current control again.
    void Rebind();

    void OnPointerDown(Platform::UI::PointerEventData& eventData) override;
    void OnPointerUp(Platform::UI::PointerEventData& eventData) override;

    const Platform::Math::Color& OriginalColor() const { return originalColor_; }

    // After the input system, so the look shows this frame's state.
    int ExecutionOrder() const override;

protected:
    std::string controlPathInternal() const override { return controlPathInternal_; }
    void SetControlPathInternal(const std::string& path) override { controlPathInternal_ = path; }
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Math::Color originalColor_ = Platform::Math::Color::white();
    bool originalColorTaken_ = false;
    Platform::Reactive::DisposablePtr disposable_;
};

}  // namespace Orvik::UI::Input
