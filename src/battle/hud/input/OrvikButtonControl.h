#pragma once
#include <memory>
#include <vector>

#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/hud/ButtonActionType.h"
#include "src/battle/hud/input/ButtonInteractionType.h"

namespace Platform::Input {
class ButtonControl;
}

namespace Orvik::UI::Input {

class ButtonControlResolver;

// One action's state, stepped once a frame from the raw pressed state of its controls.
class OrvikButtonControl {
public:
    using ButtonActionType = Orvik::Battle::ButtonActionType;

    // Runs one update, so a control made while its key is held starts in that update's state.
    OrvikButtonControl(std::shared_ptr<const ButtonControlResolver> resolver, ButtonActionType actionType,
                       ButtonInteractionType interactionType, bool interactive);

    const std::shared_ptr<const ButtonControlResolver>& Resolver() const { return resolver_; }
    ButtonActionType ActionType() const { return actionType_; }
    bool IsPress() const { return isPress_; }
    // Carries a toggled state over a rebuild.
    void SetIsPress(bool value) { isPress_ = value; }

    ButtonInteractionType Interaction() const { return interaction_.Value(); }
    void SetInteraction(ButtonInteractionType value) { interaction_.SetValue(value); }
    // Only tells bound on-screen buttons whether they may be pressed; Update ignores it.
    bool Interactive() const { return interactive_.Value(); }
    void SetInteractive(bool value) { interactive_.SetValue(value); }
    // The current value first, then each change.
    const Platform::Reactive::ReactiveProperty<ButtonInteractionType>& OnChangeInteraction() const { return interaction_; }
    const Platform::Reactive::ReactiveProperty<bool>& OnChangeInteractive() const { return interactive_; }

    // One frame step. InvalidEnumArgumentException for an interaction outside the four; the
    // previous-pressed state then stays as it was.
    void Update();

private:
    Platform::Reactive::ReactiveProperty<ButtonInteractionType> interaction_;
    Platform::Reactive::ReactiveProperty<bool> interactive_;
    std::shared_ptr<const ButtonControlResolver> resolver_;
    ButtonActionType actionType_;
    bool isPress_ = false;
    bool isPressPrevUpdate_ = false;
    std::vector<Platform::Input::ButtonControl*> controls_;  // reused by each update
};

}  // namespace Orvik::UI::Input
