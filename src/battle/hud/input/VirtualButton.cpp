/*
 * Feeds touches into the input system as control values and shows the resulting action state. Bind
 * picks the control path and subscribes to the action's interactive flag; pointer events then
 * write to that path, and Update reads the action back from the system to colour the image.
 */
#include "src/battle/hud/input/VirtualButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "src/battle/hud/input/InGameInputSystem.h"

namespace Orvik::UI::Input {

using Orvik::Battle::InGameInputSystem;

// The subscription and saved colour stay behind: a copy subscribes through its own Bind or Rebind
// and takes its colour when enabled.
VirtualButton::VirtualButton(const VirtualButton& other)
    : OnScreenControl(other),
      button(other.button),
      BoundActionType(other.BoundActionType),
      controlPathInternal_(other.controlPathInternal_) {}

void VirtualButton::RemapReferences(const Platform::Core::CloneMap& map) { button = map.Map(button.get()); }

Platform::UI::Button* VirtualButton::Button() const { return button.get(); }

void VirtualButton::Bind(ButtonActionType action) {
    BoundActionType = action;
    Rebind();
    auto* system = InGameInputSystem::Instance();
    const auto paths = system ? system->GetPaths(action) : std::vector<std::string>{std::string()};
    // With an empty list the button keeps the path it had.
    if (!paths.empty()) SetControlPath(paths.front());
}

void VirtualButton::Rebind() {
    // Dropping the old subscription first keeps it to one. The callback holds a bare this, which
    // is why OnDestroy disposes it too.
    if (disposable_) disposable_->Dispose();
    disposable_.reset();
    auto* system = InGameInputSystem::Instance();
    if (!system) return;
    disposable_ = system->OnChangeInteractive(BoundActionType).Subscribe([this](bool interactive) {
        if (auto* ui = button.get()) ui->SetInteractable(interactive);
    });
}

int VirtualButton::ExecutionOrder() const { return InGameInputSystem::UpdateOrder + 1; }

void VirtualButton::OnPointerDown(Platform::UI::PointerEventData&) { SendValueToControl(1.0f); }

void VirtualButton::OnPointerUp(Platform::UI::PointerEventData&) { SendValueToControl(0.0f); }

void VirtualButton::OnEnable() {
    // Taken once: a later enable could find the image black from a press and save that as the
    // original.
    if (!originalColorTaken_) {
        if (auto* ui = button.get(); ui && ui->image()) {
            originalColor_ = ui->image()->color;
            originalColorTaken_ = true;
        }
    }
    OnScreenControl::OnEnable();
}

void VirtualButton::Update() {
    auto* ui = button.get();
    if (!ui || !ui->interactable() || !ui->image()) return;
    auto* system = InGameInputSystem::Instance();
    const bool pressed = system && system->IsPress(BoundActionType);
    ui->image()->color = pressed ? Platform::Math::Color::black() : originalColor_;
}

void VirtualButton::OnDestroy() {
    if (disposable_) disposable_->Dispose();
    disposable_.reset();
}

}  // namespace Orvik::UI::Input
