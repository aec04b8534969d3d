/*
 * Reads an input mapping from JSON and converts it to the forms that are used for lookup. FromJson
 * checks each value before taking it and throws at the first bad one, so a caller gets a whole
 * mapping or none. Set goes through ToDictionary to find the action's entry, then writes the
 * entire list back from the result.
 */
#include "src/battle/hud/input/InputMapping.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/JsonText.h"
#include "platform/input/InputControlPath.h"
#include "src/battle/hud/input/ButtonControlResolver.h"

namespace Orvik::UI::Input {

using Orvik::Battle::ButtonActionTypeValues;

namespace {

// The expected layout nests four deep: the root object, its definitions, one definition and its
// Paths.
constexpr int MaxJsonDepth = 8;

InputMapping::ButtonActionType ActionOf(const nlohmann::json& value) {
    if (!value.is_number_integer()) throw std::invalid_argument("InputMapping: Action is not an integer");
    const auto number = value.get<long long>();
    // One action's bit: None and All name no single action.
    for (std::size_t i = 1; i + 1 < ButtonActionTypeValues.size(); ++i)
        if (static_cast<long long>(ButtonActionTypeValues[i]) == number) return ButtonActionTypeValues[i];
    // A number joining the bits of two actions equals no single entry, so it ends here as well.
    throw std::out_of_range("InputMapping: Action " + std::to_string(number) + " names no action");
}

}  // namespace

std::shared_ptr<InputMapping> InputMapping::FromJson(std::string_view text) {
    // The length is checked before parsing, so oversized text costs no parsing work.
    if (text.size() > MaxTextBytes) throw std::invalid_argument("InputMapping: text too long");
    nlohmann::json json;
    std::string error;
    if (Platform::Core::JsonText::Parse(text, MaxJsonDepth, json, &error) != Platform::Core::JsonText::Problem::None)
        throw std::invalid_argument("InputMapping: unreadable text " + error);
    if (!json.is_object()) throw std::invalid_argument("InputMapping: not an object");
    auto mapping = std::make_shared<InputMapping>();
    auto found = json.find("definitions");
    // A missing list is not an error and gives an empty mapping, whereas a list of the wrong type
    // throws.
    if (found == json.end()) return mapping;
    if (!found->is_array() || found->size() > MaxDefinitions)
        throw std::invalid_argument("InputMapping: definitions is not a list of at most " + std::to_string(MaxDefinitions));
    for (const auto& item : *found) {
        if (!item.is_object()) throw std::invalid_argument("InputMapping: a definition is not an object");
        Definition definition;
        auto action = item.find("Action");
        if (action == item.end()) throw std::invalid_argument("InputMapping: a definition has no Action");
        definition.Action = ActionOf(*action);
        if (auto interaction = item.find("Interaction"); interaction != item.end()) {
            if (!interaction->is_number_integer()) throw std::invalid_argument("InputMapping: Interaction is not an integer");
            const auto number = interaction->get<long long>();
            // The range is tested on the wide number, before the cast to int: 4294967297 is
            // refused here, though narrowing it to 32 bits would give 1.
            if (number < 0 || number > 3) throw std::out_of_range("InputMapping: Interaction " + std::to_string(number));
            definition.Interaction = ToButtonInteractionType(static_cast<int>(number));
        }
        if (auto paths = item.find("Paths"); paths != item.end()) {
            if (!paths->is_array() || paths->size() > MaxPathsPerDefinition)
                throw std::invalid_argument("InputMapping: Paths is not a list of at most " + std::to_string(MaxPathsPerDefinition));
            for (const auto& path : *paths) {
                // The type test must come first, because get_ref throws the JSON library's own
                // error on a value that isn't a string.
                if (!path.is_string() || path.get_ref<const std::string&>().size() > Platform::Input::InputControlPath::MaxLength)
                    throw std::invalid_argument("InputMapping: a path is not a string of at most " +
                                                std::to_string(Platform::Input::InputControlPath::MaxLength) + " bytes");
                definition.Paths.push_back(path.get<std::string>());
            }
        }
        // Repeated actions are accepted at this point; ToDictionary is what throws on them.
        mapping->definitions.push_back(std::move(definition));
    }
    return mapping;
}

std::shared_ptr<ButtonControlResolver> InputMapping::GetResolver() const {
    return std::make_shared<ButtonControlResolver>(*this);
}

// Builds new path sets on each call, so results of separate calls don't share them. Throws
// std::invalid_argument when two definitions name the same action.
InputDefinitionDictionary InputMapping::ToDictionary() const {
    InputDefinitionDictionary dictionary;
    for (const auto& definition : definitions)
        dictionary.Add(definition.Action, InputDefinition{std::make_shared<InputPathSet>(definition.Paths), definition.Interaction});
    return dictionary;
}

void InputMapping::Set(ButtonActionType action, const std::string& path) {
    auto dictionary = ToDictionary();
    // An action seen for the first time gets Hold, not the OnPress that a default InputDefinition
    // carries.
    if (!dictionary.Contains(action))
        dictionary.Add(action, InputDefinition{std::make_shared<InputPathSet>(), ButtonInteractionType::Hold});
    dictionary.Find(action)->Paths->Add(path);
    // The old list is cleared only after the dictionary is complete, so a throw on a repeated
    // action leaves the mapping as it was.
    definitions.clear();
    for (const auto& [entryAction, definition] : dictionary)
        definitions.push_back(Definition{entryAction, definition.InteractionType, definition.Paths->Items()});
}

}  // namespace Orvik::UI::Input
