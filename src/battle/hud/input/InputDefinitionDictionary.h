#pragma once
#include <utility>
#include <vector>

#include "src/battle/hud/ButtonActionType.h"
#include "src/battle/hud/input/InputDefinition.h"

namespace Orvik::UI::Input {

// Action to definition, enumerated in the order the actions were added.
class InputDefinitionDictionary {
public:
    using ButtonActionType = Orvik::Battle::ButtonActionType;
    using Entry = std::pair<ButtonActionType, InputDefinition>;

    // std::invalid_argument when the action is already there.
    void Add(ButtonActionType action, InputDefinition definition);
    // Null when the action has no entry.
    const InputDefinition* Find(ButtonActionType action) const;
    InputDefinition* Find(ButtonActionType action);
    bool Contains(ButtonActionType action) const { return Find(action) != nullptr; }
    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace Orvik::UI::Input
