/*
 * Holds plain pointers to toggles that add and remove themselves, and switches them through their
 * own setters. Those setters call back into the group to ask whether another toggle is on and
 * whether switching off is allowed, so the order of changes matters here.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace Platform::UI {

// `toggle` must already be on: otherwise the last of the others would find none on and refuse to
// switch off.
void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Iterates over a copy, since a listener may enable or disable a toggle and so change
    // toggles_.
    auto others = toggles_;
    for (auto* t : others) {
        if (t == toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), toggle), toggles_.end());
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto* t : toggles_)
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allowed = allowSwitchOff_;
    // Toggle::Set turns the last toggle back on unless this is true, so it is raised for the loop
    // and then restored.
    allowSwitchOff_ = true;
    auto all = toggles_;
    for (auto* t : all) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
        // Toggle::Set skips the group while either is inactive, so the others are told here as
        // well; those already off return early.
        NotifyToggleOn(toggles_.front());
    }
    auto active = ActiveToggles();
    // Starts at 1 to keep the earliest registered toggle that is on, even when switching off is
    // allowed.
    for (size_t i = 1; i < active.size(); ++i) active[i]->SetIsOn(false);
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::OnEnable() { EnsureValidState(); }

}  // namespace Platform::UI
