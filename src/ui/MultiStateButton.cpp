/*
 * Keeps the current state as an index in a reactive property and lets the face follow it. Press
 * moves the index to the next state that may be entered, OnChangedState turns the index into the
 * state itself, and the subscription made in Awake hands that to Apply. Clicks and submits both go
 * through Press, so the same checks hold for either.
 */
#include "src/ui/MultiStateButton.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/reactive/Disposables.h"
#include "platform/ui/Image.h"

namespace Orvik::UI {

using Platform::UI::PointerEventData;

Platform::Reactive::Observable<MultiStateButton::State> MultiStateButton::OnChangedState() const {
    Platform::Core::Ref<const MultiStateButton> self(this);
    // An index with no state behind it (an empty list) shows nothing.
    return currentIndex
        .Where([self](int index) {
            auto* b = self.get();
            return b && index >= 0 && index < static_cast<int>(b->states.size());
        })
        .Select([self](int index) { return self->states[static_cast<size_t>(index)]; });
}

void MultiStateButton::Awake() {
    Platform::Core::Ref<MultiStateButton> self(this);
    // The stream emits the held state on subscribing, so the first state is applied here, before
    // the base class wakes.
    Platform::Reactive::AddTo(OnChangedState().Subscribe([self](const State& state) {
        if (auto* b = self.get()) b->Apply(state);
    }),
                              this);
    Selectable::Awake();
}

void MultiStateButton::Apply(const State& state) {
    if (auto* face = image()) {
        face->color = state.tintColor;
        face->sprite = state.sprite;
    }
    // Runs the current selection state's transition again over the new sprite and tint.
    DoStateTransition(currentSelectionState(), false);
}

void MultiStateButton::Press() {
    if (!IsActive() || !IsInteractable()) return;
    const std::string suffix = "[" + gameObject()->name() + "]";
    if (states.empty()) {
        Platform::Core::Debug::LogWarning("State is empty. " + suffix);
        return;
    }
    // The loop below ends only if at least one state can be entered.
    if (std::none_of(states.begin(), states.end(), [](const State& s) { return s.transitionable; })) {
        Platform::Core::Debug::LogWarning("All state is not transitionable. " + suffix);
        return;
    }
    const int count = static_cast<int>(states.size());
    int index = currentIndex.Value();
    do {
        // Starts past the current state and wraps: with three states, index 2 and state 0 barred,
        // it tries 0 and stops at 1.
        index = (index + 1) % count;
    } while (!states[static_cast<size_t>(index)].transitionable);
    // Notifies even when the search comes round to the same index, as it does when only the
    // current state can be entered.
    currentIndex.SetValueAndForceNotify(index);
}

void MultiStateButton::SetStateTransitionable(const std::string& stateName, bool transitionable) {
    for (auto& state : states) {
        if (state.name == stateName) {
            // Barring the state now shown leaves it shown; it is only skipped by later presses.
            state.transitionable = transitionable;
            return;
        }
    }
    Platform::Core::Debug::LogWarning(stateName + " not be found.[" + gameObject()->name() + "]");
}

void MultiStateButton::OverrideSprite(const std::string& newSprite) {
    if (auto* face = image()) face->overrideSprite = newSprite;
}

void MultiStateButton::PlayColorTween(const Platform::Math::Color& targetColor, bool instant) {
    if (auto* graphic = targetGraphic()) graphic->CrossFadeColor(targetColor, instant ? 0.0f : colors.fadeDuration, true, true);
}

void MultiStateButton::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void MultiStateButton::OnSubmit(Platform::UI::BaseEventData&) {
    Press();
    ShowPressedForSubmit();
}

}  // namespace Orvik::UI
