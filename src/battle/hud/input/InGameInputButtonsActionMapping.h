#pragma once
#include <map>

#include "platform/core/Object.h"
#include "src/battle/hud/ButtonActionType.h"
#include "src/battle/hud/input/VirtualButton.h"

namespace Orvik::Battle {

// A layout's table from action to its on-screen button, filled in the layout template; its keys
// are the layout's actions.
class InGameInputButtonsActionMapping {
public:
    using Buttons = std::map<ButtonActionType, Platform::Core::Ref<UI::Input::VirtualButton>>;

    Buttons buttons;

    auto begin() const { return buttons.begin(); }
    auto end() const { return buttons.end(); }
    bool Contains(ButtonActionType action) const { return buttons.contains(action); }
    // The action's button, or null when the layout has none for it.
    UI::Input::VirtualButton* Find(ButtonActionType action) const {
        auto found = buttons.find(action);
        return found == buttons.end() ? nullptr : found->second.get();
    }
    // Points the buttons of a copied layout at the copy's own buttons.
    void Remap(const Platform::Core::CloneMap& map) {
        for (auto& [action, button] : buttons) button = map.Map(button.get());
    }
};

}  // namespace Orvik::Battle
