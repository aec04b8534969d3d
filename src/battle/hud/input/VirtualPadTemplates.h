#pragma once
#include <memory>
#include <string>
#include <vector>

#include "src/battle/hud/ButtonActionType.h"
#include "src/battle/hud/input/ButtonInteractionType.h"

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Battle {

class InGameInputButtonsView;

// The battle's button layouts, built by code under the addresses the characters' master data
// names. Every action of a layout has an on-screen button (which writes the first path, a control
// of the virtual gamepad) and is also fed by a real gamepad's button, a key and, for some, a mouse
// button, so a battle plays by touch, with a pad or at a desk.
class VirtualPadTemplates {
public:
    static constexpr const char* Survivor = "Assets/Orvik/UI/VirtualPad/Survivor";
    static constexpr const char* Dying = "Assets/Orvik/UI/VirtualPad/Dying";
    static constexpr const char* Killer = "Assets/Orvik/UI/VirtualPad/Killer";
    static constexpr const char* KillerOnMimic = "Assets/Orvik/UI/VirtualPad/KillerOnMimic";
    static constexpr const char* ImmortalKiller = "Assets/Orvik/UI/VirtualPad/ImmortalKiller";
    static constexpr const char* Mob = "Assets/Orvik/UI/VirtualPad/Mob";
    // The virtual-pad control a still tap on the aiming pad presses: the Attack button's.
    static constexpr const char* TapControlPath = "<Gamepad>/rightTrigger";

    // One action of a layout: how it reads its controls and which controls feed it.
    struct Binding {
        ButtonActionType action = ButtonActionType::None;
        UI::Input::ButtonInteractionType interaction = UI::Input::ButtonInteractionType::OnPress;
        const char* gamepad = nullptr;   // the button's own control on the virtual pad, and a real pad's
        const char* keyboard = nullptr;  // a key, or null
        const char* mouse = nullptr;     // a mouse button, or null
        const char* label = nullptr;     // what the on-screen button reads
    };

    // A layout's actions in the order its buttons are made; empty for an address that names none.
    static const std::vector<Binding>& Bindings(const std::string& address);
    // The spectator's buttons (the cursors, the skill, the watcher toggle and the call).
    static const std::vector<Binding>& SpectatorBindings();
    // The six layout addresses.
    static std::vector<std::string> Addresses();
    static void Register();
    static void Unregister();

    // Puts a buttons view with these bindings and their buttons on `root` (which has a rectangle).
    static InGameInputButtonsView* BuildButtons(Platform::Core::GameObject& root, const std::vector<Binding>& bindings);
    static std::shared_ptr<Platform::Core::GameObject> BuildLayout(const std::string& address);
    // "Jump: space, <Gamepad>/buttonSouth" lines per layout, for the help text and the docs.
    static std::string KeysText();
};

}  // namespace Orvik::Battle
