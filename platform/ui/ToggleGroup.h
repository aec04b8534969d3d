#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace Platform::UI {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public Platform::Core::Behaviour {
public:
    ToggleGroup() = default;
    // A copy starts without members: its toggles register as they are enabled.
    ToggleGroup(const ToggleGroup& other) : Behaviour(other), allowSwitchOff_(other.allowSwitchOff_) {}

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // Switches the other toggles off; they tell their listeners when `sendCallback`.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Switches every toggle off, even when the group does not allow it.
    void SetAllTogglesOff(bool sendCallback = true);
    // With switching off not allowed: one toggle on, the first registered when none is; with
    // several on, only the first of them stays on.
    void EnsureValidState();

protected:
    void Start() override;
    void OnEnable() override;

private:
    std::vector<Toggle*> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace Platform::UI
