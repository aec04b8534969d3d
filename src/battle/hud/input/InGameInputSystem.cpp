/*
 * Keeps one control per mapped action and answers queries about it by looking the action up. A new
 * resolver replaces the former one completely: the controls are rebuilt, and then the hooked
 * layout binds to them. Update advances the controls once a frame.
 */
#include "src/battle/hud/input/InGameInputSystem.h"

#include <utility>

#include "src/repositories/OptionSettingRepository.h"

namespace Orvik::Battle {

namespace {
std::function<void()>& RebindCurrentLayout() {
    // One hook shared by the whole program, independent of any system instance; setting it
    // replaces the previous one, and while it is empty a rebuild rebinds nothing.
    static std::function<void()> rebind;
    return rebind;
}
}  // namespace

void InGameInputSystem::SetRebindCurrentLayout(std::function<void()> rebind) { RebindCurrentLayout() = std::move(rebind); }

void InGameInputSystem::Merge(std::shared_ptr<ButtonControlResolver> resolver) { Rebuild(std::move(resolver)); }

void InGameInputSystem::Override(std::shared_ptr<ButtonControlResolver> resolver) { Rebuild(std::move(resolver)); }

void InGameInputSystem::Rebuild(std::shared_ptr<ButtonControlResolver> resolver) {
    resolver_ = std::move(resolver);
    // Read from the old controls, so it must come before the map is cleared. On the first build
    // there is no control and it is false.
    const bool behindLook = IsPress(ButtonActionType::BehindLook);
    // This destroys the controls, so a pointer obtained from Control must not be kept across a
    // rebuild.
    buttonControlMap_.clear();
    if (resolver_) {
        // An action for which the resolver makes no control gets no entry, so the map never holds
        // a null control and Update can call each one unchecked.
        for (auto action : ButtonActionTypeValues)
            if (auto control = resolver_->CreateOrvikButtonControl(action)) buttonControlMap_.emplace(action, std::move(control));
    }
    if (optionSettingRepository && optionSettingRepository->Get().IsToggleBehindLook) {
        if (auto* control = Control(ButtonActionType::BehindLook)) {
            // A look-behind that was on before the switch of layout starts on in the new control
            // too.
            control->SetInteraction(ButtonInteractionType::Toggle);
            control->SetIsPress(behindLook);
        }
    }
    // Copied: the layout may hook another rebind while it runs.
    if (auto rebind = RebindCurrentLayout()) rebind();
}

bool InGameInputSystem::IsPress(ButtonActionType actionType) const {
    auto* control = Control(actionType);
    return control && control->IsPress();
}

void InGameInputSystem::SetInteractive(ButtonActionType actionType, bool interactive) {
    if (auto* control = Control(actionType)) control->SetInteractive(interactive);
}

std::vector<std::string> InGameInputSystem::GetPaths(ButtonActionType actionType) const {
    if (!resolver_) return {std::string()};
    return resolver_->GetPaths(actionType);
}

Platform::Reactive::Observable<bool> InGameInputSystem::OnChangeInteractive(ButtonActionType actionType) const {
    // The stream belongs to the control present at this call; a rebuild makes a new one, which has
    // to be subscribed to again.
    auto* control = Control(actionType);
    return control ? Platform::Reactive::Observable<bool>(control->OnChangeInteractive())
                   : Platform::Reactive::Observable<bool>::Empty();
}

Platform::Reactive::Observable<InGameInputSystem::ButtonInteractionType> InGameInputSystem::OnChangeInteraction(
    ButtonActionType actionType) const {
    auto* control = Control(actionType);
    return control ? Platform::Reactive::Observable<ButtonInteractionType>(control->OnChangeInteraction())
                   : Platform::Reactive::Observable<ButtonInteractionType>::Empty();
}

InGameInputSystem::OrvikButtonControl* InGameInputSystem::Control(ButtonActionType actionType) const {
    auto it = buttonControlMap_.find(actionType);
    return it == buttonControlMap_.end() ? nullptr : it->second.get();
}

void InGameInputSystem::Update() {
    for (auto& [action, control] : buttonControlMap_) control->Update();
}

}  // namespace Orvik::Battle
