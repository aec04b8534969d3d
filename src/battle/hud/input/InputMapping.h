#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/battle/hud/ButtonActionType.h"
#include "src/battle/hud/input/ButtonInteractionType.h"
#include "src/battle/hud/input/InputDefinitionDictionary.h"

namespace Orvik::UI::Input {

class ButtonControlResolver;

// A layout's mapping asset: for each action the control paths that feed it and its interaction.
class InputMapping {
public:
    using ButtonActionType = Orvik::Battle::ButtonActionType;

    struct Definition {
        ButtonActionType Action = ButtonActionType::None;
        ButtonInteractionType Interaction = ButtonInteractionType::OnPress;
        std::vector<std::string> Paths;
    };

    // Bounds of the asset text.
    static constexpr std::size_t MaxTextBytes = 64 * 1024;
    static constexpr std::size_t MaxDefinitions = 64;
    static constexpr std::size_t MaxPathsPerDefinition = 16;

    // {"definitions":[{"Action":1,"Interaction":0,"Paths":["<Gamepad>/buttonSouth"]}, …]}; Action is
    // one action's bit, Interaction 0..3, each path at most InputControlPath::MaxLength bytes.
    // std::invalid_argument for text that breaks these rules (std::out_of_range for a number that
    // names nothing).
    static std::shared_ptr<InputMapping> FromJson(std::string_view text);

    std::vector<Definition> definitions;

    std::shared_ptr<ButtonControlResolver> GetResolver() const;
    // One entry per definition with a set of its own; std::invalid_argument when two definitions
    // name the same action.
    InputDefinitionDictionary ToDictionary() const;
    // Adds a path to an action (a new action starts empty, Hold) and rewrites `definitions`.
    void Set(ButtonActionType action, const std::string& path);
};

}  // namespace Orvik::UI::Input
