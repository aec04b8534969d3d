#include "src/battle/hud/input/ButtonControlResolver.h"

#include "platform/input/Gamepad.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "src/battle/hud/input/InputMapping.h"
#include "src/battle/hud/input/OrvikButtonControl.h"

namespace Orvik::UI::Input {

ButtonControlResolver::ButtonControlResolver(const InputMapping& mapping) : mapping_(mapping.ToDictionary()) {}

std::shared_ptr<ButtonControlResolver> ButtonControlResolver::Merge(const ButtonControlResolver& other) const {
    auto merged = std::make_shared<ButtonControlResolver>(*this);
    for (const auto& [action, definition] : other.mapping_) {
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
    return std::make_unique<OrvikButtonControl>(shared_from_this(), action, definition->InteractionType, true);
}

bool ButtonControlResolver::ResolveInto(ButtonActionType action, std::vector<Platform::Input::ButtonControl*>& result) const {
    const InputDefinition* definition = mapping_.Find(action);
    if (!definition) return false;
    Platform::Input::InputDevice* devices[] = {Platform::Input::Gamepad::current(), Platform::Input::Keyboard::current(),
                                               Platform::Input::Mouse::current()};
    for (const auto& path : *definition->Paths)
        for (auto* device : devices)
            if (device) device->FindButtons(path, result);
    return true;
}

std::optional<std::vector<Platform::Input::ButtonControl*>> ButtonControlResolver::Resolve(ButtonActionType action) const {
    std::vector<Platform::Input::ButtonControl*> result;
    if (!ResolveInto(action, result)) return std::nullopt;
    return result;
}

std::vector<std::string> ButtonControlResolver::GetPaths(ButtonActionType action) const {
    const InputDefinition* definition = mapping_.Find(action);
    if (!definition) return {std::string()};
    return definition->Paths->Items();
}

}  // namespace Orvik::UI::Input
