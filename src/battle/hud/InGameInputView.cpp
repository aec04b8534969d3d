/*
 * Holds the state behind the on-screen controls and turns the raw presses reported to SetPressed
 * into polled flags and press events. Layout changes are bracketed by a true and a false on one
 * subject, from which the finished event is filtered. Button enabling is passed on to the buttons
 * object and does not affect what counts as pressed.
 */
#include "src/battle/hud/InGameInputView.h"

#include <bit>

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/SensingTimer.h"
#include "src/battle/world/IContextualActionTarget.h"

namespace Orvik::Battle {

namespace {

// The bit of a single action; actions are one bit each.
int InputViewBitIndex(ButtonActionType actionType) {
    // The lowest set bit decides: 8 gives 3, while a mixed value such as 6 gives 1. Zero has no
    // bit and gives -1.
    const auto bits = static_cast<std::uint32_t>(actionType);
    return bits == 0 ? -1 : std::countr_zero(bits);
}

bool InputViewTimerFull(const std::shared_ptr<SensingTimer>& timer) {
    return timer && timer->Progress >= Battle::SensingTimer::MaxProgress;
}

}  // namespace

InGameInputView::InGameInputView() = default;

// Only the authored values are copied; layouts, presses and subscribers start fresh in the copy.
InGameInputView::InGameInputView(const InGameInputView& other)
    : UniqueBehaviour(other), autoFireEnabled(other.autoFireEnabled), aimingPad(other.aimingPad) {}

void InGameInputView::RemapReferences(const Platform::Core::CloneMap& map) { aimingPad = map.Map(aimingPad.get()); }

Platform::Async::Task<> InGameInputView::RegisterLayout(const std::string& layoutId,
                                                         const Platform::Assets::AssetReference& layout) {
    layouts_[layoutId] = layout;
    co_return;
}

void InGameInputView::SetLayout(const std::string& layoutId) {
    if (!layouts_.contains(layoutId) || layoutId == currentLayoutId_) return;
    // The new id and the enabled buttons are in place before false goes out, so a handler of the
    // finished event sees the complete new layout.
    layoutChanging_.OnNext(true);
    currentLayoutId_ = layoutId;
    buttonSetLoaded_ = true;
    // Drops whatever disabling was done under the earlier layout.
    buttons_.EnableButton(ButtonActionType::All, true);
    layoutChanging_.OnNext(false);
}

Platform::Reactive::Observable<Platform::Reactive::Unit> InGameInputView::OnLayoutChangeFinished() const {
    return layoutChanging_.Where([](bool changing) { return !changing; }).AsUnitObservable();
}

void InGameInputView::AttachTargetCharacter(CharacterBehaviour* character) { target_ = character; }

CharacterBehaviour* InGameInputView::TargetCharacter() const { return target_.get(); }

void InGameInputView::SetMovement(CharacterMovement movement) {
    if (buttonSetLoaded_) movement_.SetValue(movement);
}

void InGameInputView::ToggleMovement() {
    // Walk and Run both go to Sneak, and Sneak goes to Run, so toggling never returns to Walk.
    // Dying stays as it is.
    switch (movement_.Value()) {
        case CharacterMovement::Walk:
        case CharacterMovement::Run: movement_.SetValue(CharacterMovement::Sneak); break;
        case CharacterMovement::Sneak: movement_.SetValue(CharacterMovement::Run); break;
        case CharacterMovement::Dying: break;
    }
}

void InGameInputView::Show() {
    if (auto* pad = aimingPad.get()) pad->gameObject()->SetActive(true);
    visible_ = true;
}

void InGameInputView::Hide() {
    if (auto* pad = aimingPad.get()) pad->gameObject()->SetActive(false);
    visible_ = false;
}

void InGameInputView::EnableButton(ButtonActionType actionType, bool value) { buttons_.EnableButton(actionType, value); }

void InGameInputView::SetInputEnabled(bool value) { inputEnabled_ = value; }

void InGameInputView::SetPressed(ButtonActionType actionType, bool value) {
    // Compared before the mask changes, so repeating a press that is already held raises no second
    // event.
    const bool was = (pressed_ & actionType) == actionType;
    // Recorded even while input is disabled: a button held through that time reads as pressed once
    // input returns, but its event is not made up for.
    pressed_ = value ? pressed_ | actionType : pressed_ & ~actionType;
    if (value && !was && inputEnabled_) {
        const int index = InputViewBitIndex(actionType);
        if (index >= 0 && index < static_cast<int>(pressStreams_.size())) pressStreams_[index].OnNext({});
    }
}

bool InGameInputView::IsPressed(ButtonActionType actionType) const {
    return inputEnabled_ && actionType != ButtonActionType::None && (pressed_ & actionType) == actionType;
}

Platform::Reactive::Observable<Platform::Reactive::Unit> InGameInputView::PressStream(ButtonActionType actionType) const {
    return pressStreams_[InputViewBitIndex(actionType)];
}

bool InGameInputView::CanInvokeSensing() const { return InputViewTimerFull(SensingTimer); }

bool InGameInputView::CanInvokeCopyMimic() const { return InputViewTimerFull(CopyMimicTimer); }

Platform::Async::Task<> InGameInputView::SetMimicTarget(const std::string& masterId) {
    mimicTargetMasterId_ = masterId;
    co_return;
}

void InGameInputView::SetContextualActionTarget(IContextualActionTarget* target) {
    contextualActionTarget_ = target;
    // The name is read once here; a later change of the target's name needs another call.
    contextualActionName_ = target ? target->ActionName() : std::string{};
    buttons_.EnableButton(ButtonActionType::Contextual, target != nullptr);
}

void InGameInputView::ClearContextualActionTarget() {
    contextualActionTarget_ = nullptr;
    contextualActionName_.clear();
    buttons_.DisableContextualButton();
}

}  // namespace Orvik::Battle
