/*
 * Keeps entries in a plain list and searches it from the front, which preserves the order of
 * adding and makes each lookup linear.
 */
#include "src/battle/hud/input/InputDefinitionDictionary.h"

#include <stdexcept>
#include <string>

namespace Orvik::UI::Input {

void InputDefinitionDictionary::Add(ButtonActionType action, InputDefinition definition) {
    if (Contains(action))
        throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                    std::to_string(static_cast<int>(action)));
    // Growing the list can move its entries, so a pointer got from Find must not be kept across an
    // Add.
    entries_.emplace_back(action, std::move(definition));
}

const InputDefinition* InputDefinitionDictionary::Find(ButtonActionType action) const {
    for (const auto& entry : entries_)
        if (entry.first == action) return &entry.second;
    return nullptr;
}

InputDefinition* InputDefinitionDictionary::Find(ButtonActionType action) {
    for (auto& entry : entries_)
        if (entry.first == action) return &entry.second;
    return nullptr;
}

}  // namespace Orvik::UI::Input
