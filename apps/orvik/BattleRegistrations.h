#pragma once
#include <string>
#include <vector>

namespace Orvik::Client {

// What the client registers for a battle: the HUD, the body kinds' parts, the skill parts and
// effect volumes, the brains with their trees and tasks, the weapons, kits, scopes and item models,
// the effects the settings name and the voice sets. The client registers it at start with the rest
// (ClientRegistrations); the battle bench and the match fixtures that run shipped characters
// register exactly this.
class BattleRegistrations {
public:
    static void Register();
    static void Unregister();
    // Every object template Register serves, by address: what a catalog must list as a GameObject
    // for the battle to load it (the shipped catalog does; a test's own catalog adds them).
    static std::vector<std::string> TemplateAddresses();
};

}  // namespace Orvik::Client
