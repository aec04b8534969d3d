#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI {

class Image;

// The tint of each selection state, and how long a change of tint takes.
struct ColorBlock {
    Platform::Math::Color normalColor = Platform::Math::Color::white();
    Platform::Math::Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Platform::Math::Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Platform::Math::Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Platform::Math::Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

// The sprite of each selection state (addresses; empty keeps the image's own sprite).
struct SpriteState {
    std::string highlightedSprite;
    std::string pressedSprite;
    std::string selectedSprite;
    std::string disabledSprite;
};

// The animator trigger of each selection state.
struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
};

// Base of the controls a pointer works: tracks whether a pointer is over it and pressing it and
// whether the event system has it selected, and shows its selection state on its target graphic
// by a colour tint, a sprite swap or an animator trigger. Every time the state is evaluated (a
// pointer enters, leaves, presses or lifts, the control is selected or deselected, enabled, or its
// interactability changes) DoStateTransition runs with it, so subclasses can add looks of their
// own. Only the primary pointer button presses a control.
class Selectable : public Platform::Core::Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
    // Without navigation a control is never selected by a press.
    enum class NavigationMode { None = 0, Automatic = 3 };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    AnimationTriggers animationTriggers;
    NavigationMode navigation = NavigationMode::Automatic;

    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);
    Image* image() const;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Its own flag and every canvas group above it (up to one that ignores its parents).
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    bool IsPressed() const { return IsActive() && isPointerInside_ && isPointerDown_; }
    bool IsHighlighted() const { return IsActive() && isPointerInside_ && !isPointerDown_; }

    SelectionState currentSelectionState() const;
    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Follows changes of canvas groups above, which do not tell the selectable themselves.
    void LateUpdate() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Shows `state` by the transition mode; `instant` skips the colour fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();
    // The state's colour (not yet multiplied), sprite and trigger of this control.
    Platform::Math::Color StateColor(SelectionState state) const;
    const std::string& StateSprite(SelectionState state) const;
    const std::string& StateTrigger(SelectionState state) const;
    // Sets `trigger` on the animator on this object after resetting the five state triggers, when
    // the animator runs a controller and the trigger is named.
    void TriggerAnimation(const std::string& trigger);
    // After a submit: the pressed look for the fade duration (unscaled), then the current state's.
    void ShowPressedForSubmit();

private:
    Platform::Async::Task<> FinishSubmit();

    Platform::Core::Ref<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
    bool evaluated_ = false;
    SelectionState evaluatedState_ = SelectionState::Normal;
};

}  // namespace Platform::UI
