#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/battle/hud/ButtonActionType.h"
#include "src/battle/hud/input/InputDefinitionDictionary.h"

namespace Platform::Input {
class ButtonControl;
}

namespace Orvik::UI::Input {

class InputMapping;
class OrvikButtonControl;

// The table of a mapping: action to control paths and interaction, and the live controls that
// answer those paths now.
class ButtonControlResolver : public std::enable_shared_from_this<ButtonControlResolver> {
public:
    using ButtonActionType = Orvik::Battle::ButtonActionType;

    explicit ButtonControlResolver(const InputMapping& mapping);
    // A new table of the other's entries; their path sets are shared with it.
    ButtonControlResolver(const ButtonControlResolver& other) = default;
    ButtonControlResolver& operator=(const ButtonControlResolver&) = delete;

    // A copy of this table with the other's paths added; the paths go into the shared sets, so an
    // action both map gains them here too. An action only the other maps starts as OnPress.
    std::shared_ptr<ButtonControlResolver> Merge(const ButtonControlResolver& other) const;

    // A new control with the entry's interaction, interactive; null for an unmapped action.
    std::unique_ptr<OrvikButtonControl> CreateOrvikButtonControl(ButtonActionType action) const;

    // The button controls of the current gamepad, keyboard and mouse (in this order, per path) that
    // answer the action's paths; a control may come more than once. Nothing for an unmapped action.
    std::optional<std::vector<Platform::Input::ButtonControl*>> Resolve(ButtonActionType action) const;
    // Appends what Resolve lists; false for an unmapped action.
    bool ResolveInto(ButtonActionType action, std::vector<Platform::Input::ButtonControl*>& result) const;

    // The entry's paths; one empty path for an unmapped action.
    std::vector<std::string> GetPaths(ButtonActionType action) const;

    const InputDefinitionDictionary& mapping() const { return mapping_; }

private:
    // What an action's paths found on a set of current devices; worked out again when the current
    // devices or the paths change (a set only grows).
    struct Resolved {
        std::uint64_t devices = 0;
        const void* gamepad = nullptr;
        const void* mouse = nullptr;
        std::size_t paths = 0;
        std::vector<Platform::Input::ButtonControl*> controls;
    };

    InputDefinitionDictionary mapping_;
    mutable std::vector<std::pair<ButtonActionType, Resolved>> resolved_;
};

}  // namespace Orvik::UI::Input
