#pragma once
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/ui/Selectable.h"

namespace Orvik::UI {

// A button that steps through a fixed list of named states, one per press; each state gives the
// face its sprite and tint, and a state can be barred from being entered. The current state is a
// stream that starts with the state held.
class MultiStateButton : public Platform::UI::Selectable,
                         public Platform::UI::IPointerClickHandler,
                         public Platform::UI::ISubmitHandler {
public:
    struct State {
        std::string name;
        std::string sprite;  // address
        bool transitionable = true;
        Platform::Math::Color tintColor = Platform::Math::Color::white();

        const std::string& Name() const { return name; }
        const std::string& Sprite() const { return sprite; }
        bool Transitionable() const { return transitionable; }
        void SetTransitionable(bool value) { transitionable = value; }
        Platform::Math::Color TintColor() const { return tintColor; }
    };

    // Authored, in cycle order.
    std::vector<State> states;

    MultiStateButton() = default;
    // A copy takes the states and starts at the first.
    MultiStateButton(const MultiStateButton& other) : Selectable(other), states(other.states) {}

    // The state at the current index: the one held at once, then one per press that goes through.
    Platform::Reactive::Observable<State> OnChangedState() const;
    int CurrentIndex() const { return currentIndex.Value(); }
    // The first state of that name (exact comparison); a warning when there is none.
    void SetStateTransitionable(const std::string& stateName, bool transitionable);
    void OverrideSprite(const std::string& newSprite);
    void PlayColorTween(const Platform::Math::Color& targetColor, bool instant);

    // A primary-button click presses it.
    void OnPointerClick(Platform::UI::PointerEventData& eventData) override;
    // Presses it and shows the pressed look for the fade duration.
    void OnSubmit(Platform::UI::BaseEventData& eventData) override;

protected:
    void Awake() override;

private:
    void Press();
    void Apply(const State& state);

    Platform::Reactive::ReactiveProperty<int> currentIndex{0};
};

}  // namespace Orvik::UI
