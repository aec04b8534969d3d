/*
 * Holds a table from action to control paths and interaction, and looks up which live controls
 * answer those paths. ResolveInto does the lookup and caches it per action; Resolve wraps it for
 * callers who want a fresh list. Merge builds a combined table, and the controls made here keep a
 * shared pointer to their resolver.
 */
#include "src/battle/hud/input/ButtonControlResolver.h"

#include "platform/input/Gamepad.h"
#include "platform/input/InputDevices.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "src/battle/hud/input/InputMapping.h"
#include "src/battle/hud/input/OrvikButtonControl.h"

namespace Orvik::UI::Input {

ButtonControlResolver::ButtonControlResolver(const InputMapping& mapping) : mapping_(mapping.ToDictionary()) {}

std::shared_ptr<ButtonControlResolver> ButtonControlResolver::Merge(const ButtonControlResolver& other) const {
    // The copy shares its path sets with this table, so the paths added below show up in both.
    auto merged = std::make_shared<ButtonControlResolver>(*this);
    for (const auto& [action, definition] : other.mapping_) {
        // A fresh set, not the other's, so that later additions to the merged entry leave the
        // other table alone.
        if (!merged->mapping_.Contains(action))
            merged->mapping_.Add(action, InputDefinition{std::make_shared<InputPathSet>(), ButtonInteractionType::OnPress});
        // A copy: the other's set may be the very set paths go into.
        const std::vector<std::string> paths = definition.Paths->Items();
        auto& into = *merged->mapping_.Find(action)->Paths;
        for (const auto& path : paths) into.Add(path);
    }
    return merged;
}

std::unique_ptr<OrvikButtonControl> ButtonControlResolver::CreateOrvikButtonControl(ButtonActionType action) const {
    const InputDefinition* definition = mapping_.Find(action);
    if (!definition) return nullptr;
    // shared_from_this needs a resolver already owned by a shared_ptr; on one created on the stack
    // it throws.
    return std::make_unique<OrvikButtonControl>(shared_from_this(), action, definition->InteractionType, true);
}

bool ButtonControlResolver::ResolveInto(ButtonActionType action, std::vector<Platform::Input::ButtonControl*>& result) const {
    const InputDefinition* definition = mapping_.Find(action);
    if (!definition) return false;
    auto& devices = Platform::Input::InputDevices::Current();
    // The order here fixes the order of the results. The gamepad and the mouse may be null and are
    // skipped in the search.
    Platform::Input::InputDevice* current[] = {Platform::Input::Gamepad::current(), &devices.keyboard(),
                                               Platform::Input::Mouse::current()};
    Resolved* resolved = nullptr;
    for (auto& [resolvedAction, entry] : resolved_)
        if (resolvedAction == action) resolved = &entry;
    // Growing the vector may move its entries, so the pointer is taken from the new element and
    // must not be kept across calls.
    if (!resolved) resolved = &resolved_.emplace_back(action, Resolved{}).second;
    // The path count can stand for the paths themselves because sets only grow: going from 2 to 3
    // paths forces a new search. If paths could be replaced one for one, this test would miss it.
    if (resolved->devices != devices.serial() || resolved->gamepad != current[0] || resolved->mouse != current[2] ||
        resolved->paths != definition->Paths->size()) {
        *resolved = Resolved{devices.serial(), current[0], current[2], definition->Paths->size(), {}};
        for (const auto& path : *definition->Paths)
            for (auto* device : current)
                if (device) device->FindButtons(path, resolved->controls);
    }
    result.insert(result.end(), resolved->controls.begin(), resolved->controls.end());
    return true;
}

std::optional<std::vector<Platform::Input::ButtonControl*>> ButtonControlResolver::Resolve(ButtonActionType action) const {
    std::vector<Platform::Input::ButtonControl*> result;
    if (!ResolveInto(action, result)) return std::nullopt;
    return result;
}

std::vector<std::string> ButtonControlResolver::GetPaths(ButtonActionType action) const {
    const InputDefinition* definition = mapping_.Find(action);
    // A list holding one empty string, not an empty list, so callers can't tell an unmapped action
    // by its size.
    if (!definition) return {std::string()};
    return definition->Paths->Items();
}

}  // namespace Orvik::UI::Input
