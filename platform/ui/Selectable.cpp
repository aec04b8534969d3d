/*
 * Works out a single selection state from interactability, pointer flags and selection, and shows
 * it on the target as a tint, a sprite or an animation trigger. Pointer and selection handlers
 * change a flag and evaluate again. LateUpdate catches changes that come without an event, such as
 * a canvas group further up being switched off, by comparing with the last evaluated state. A
 * submit borrows the pressed look for the fade time without changing any flag, then returns to
 * whatever state holds by then.
 */
#include "platform/ui/Selectable.h"

#include "platform/animation/Animator.h"
#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace Platform::UI {

using Platform::Math::Color;

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    // Instant, so a newly assigned graphic takes the current look without a fade.
    if (isActiveAndEnabled()) DoStateTransition(currentSelectionState(), true);
}

// Null without a target graphic or when it is not an Image; a sprite swap then does nothing.
Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.get()); }

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Drops the press, so becoming interactable again does not bring back a pressed look.
    if (!value) isPointerDown_ = false;
    // Deselects only if the event system still holds this object, so another object's selection is
    // not cleared.
    if (!value && hasSelection_)
        if (auto* events = EventSystem::current(); events && events->currentSelectedGameObject() == gameObject())
            events->SetSelectedGameObject(nullptr);
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    // Walks from this object to the root, and one enabled group that is not interactable is enough
    // to block. A group that ignores its parents ends the walk only after the other groups on the
    // same object were checked, so a blocking neighbour still counts.
    for (auto* t = transform(); t; t = t->parent()) {
        bool ignoreParents = false;
        for (auto* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) ignoreParents = true;
        }
        if (ignoreParents) break;
    }
    return true;
}

// The order of the tests is the priority: a selected object under the pointer reads as Selected,
// not Highlighted, and Disabled wins over everything.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (IsHighlighted()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    auto* events = EventSystem::current();
    // Does not start a selection while the event system is in the middle of one.
    if (!events || events->alreadySelecting()) return;
    events->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    // With navigation off, a press still shows but does not take the selection.
    if (navigation != NavigationMode::None) Select();
    isPointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Cleared without asking whether the object is interactable, so a press does not outlast the
    // button.
    isPointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Recorded even while not interactable, so the highlight can appear later without the pointer
    // moving.
    isPointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnEnable() {
    auto* events = EventSystem::current();
    // OnDisable cleared the flag, so it is read back from the event system, which may already hold
    // this object.
    hasSelection_ = events && events->currentSelectedGameObject() == gameObject();
    isPointerDown_ = false;
    evaluated_ = true;
    evaluatedState_ = currentSelectionState();
    DoStateTransition(evaluatedState_, true);
}

void Selectable::OnDisable() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    // Makes the stored state invalid, so it is not compared against until a new evaluation.
    evaluated_ = false;
}

void Selectable::LateUpdate() {
    // Without this test the transition would start again every frame, and a fade with it.
    if (evaluated_ && currentSelectionState() == evaluatedState_) return;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::RemapReferences(const Platform::Core::CloneMap& map) {
    targetGraphic_ = map.Map(targetGraphic_.get());
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    if (!IsActive()) return;
    evaluated_ = true;
    evaluatedState_ = currentSelectionState();
    DoStateTransition(evaluatedState_, false);
}

Color Selectable::StateColor(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted: return colors.highlightedColor;
        case SelectionState::Pressed: return colors.pressedColor;
        case SelectionState::Selected: return colors.selectedColor;
        case SelectionState::Disabled: return colors.disabledColor;
        default: return colors.normalColor;
    }
}

const std::string& Selectable::StateSprite(SelectionState state) const {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string none;
    switch (state) {
        case SelectionState::Highlighted: return spriteState.highlightedSprite;
        case SelectionState::Pressed: return spriteState.pressedSprite;
        case SelectionState::Selected: return spriteState.selectedSprite;
        case SelectionState::Disabled: return spriteState.disabledSprite;
        default: return none;
    }
}

const std::string& Selectable::StateTrigger(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted: return animationTriggers.highlightedTrigger;
        case SelectionState::Pressed: return animationTriggers.pressedTrigger;
        case SelectionState::Selected: return animationTriggers.selectedTrigger;
        case SelectionState::Disabled: return animationTriggers.disabledTrigger;
        default: return animationTriggers.normalTrigger;
    }
}

void Selectable::TriggerAnimation(const std::string& trigger) {
    auto* animator = GetComponent<Platform::Animation::Animator>();
    if (!animator || !animator->hasBoundPlayables() || trigger.empty()) return;
    // Resets all five triggers first, so an earlier one that the animator has not consumed cannot
    // fire beside the new one.
    for (const auto* name : {&animationTriggers.normalTrigger, &animationTriggers.highlightedTrigger,
                             &animationTriggers.pressedTrigger, &animationTriggers.selectedTrigger,
                             &animationTriggers.disabledTrigger})
        animator->ResetTrigger(*name);
    animator->SetTrigger(trigger);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    switch (transition) {
        case Transition::ColorTint:
            if (auto* graphic = targetGraphic_.get())
                graphic->CrossFadeColor(StateColor(state) * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration,
                                        true, true);
            break;
        case Transition::SpriteSwap:
            if (auto* img = image()) img->overrideSprite = StateSprite(state);
            break;
        case Transition::Animation: TriggerAnimation(StateTrigger(state)); break;
        case Transition::None: break;
    }
}

// Neither isPointerDown_ nor evaluatedState_ changes here, so LateUpdate sees no difference and
// leaves the pressed look alone while FinishSubmit waits.
void Selectable::ShowPressedForSubmit() {
    if (!IsActive() || !IsInteractable()) return;
    DoStateTransition(SelectionState::Pressed, false);
    FinishSubmit().Forget();
}

Platform::Async::Task<> Selectable::FinishSubmit() {
    // Destroying the component cancels the wait, and the catch below ends the coroutine before it
    // touches the object again.
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    // Copied, so changing the colours meanwhile does not alter this wait. With 0.1 and frames of
    // 0.04 seconds the loop ends after three frames, at 0.12; with 0 it does not wait at all.
    const float fadeTime = colors.fadeDuration;
    float elapsed = 0.0f;
    try {
        while (elapsed < fadeTime) {
            auto next = Platform::Async::NextFrame(token);
            co_await next;
            // Unscaled time lets the pressed look end even when the game's time scale is 0.
            elapsed += Platform::Core::Time::unscaledDeltaTime();
        }
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    }
    // Computed now rather than remembered from before the wait, since the object may have been
    // disabled, selected or pressed in between.
    DoStateTransition(currentSelectionState(), false);
}

}  // namespace Platform::UI
