#pragma once
#include <string>
#include <vector>

namespace Orvik::Battle {

// The weapon, medical kit, scope and item model templates the client ships, built in code and
// registered by the addresses the item records name (docs/battle-content.md, "Weapons and items",
// lists each one's values). A template's own sub-templates (hit volumes, bullets) ride on it as
// inactive children, so they live as long as the loaded template does.
class ItemTemplates {
public:
    static constexpr const char* NataWeapon = "Assets/Orvik/Items/Nata/Weapon";
    static constexpr const char* YoutouWeapon = "Assets/Orvik/Items/Youtou/Weapon";
    static constexpr const char* GoukaClawWeapon = "Assets/Orvik/Items/GoukaClaw/Weapon";
    static constexpr const char* MimicBladeWeapon = "Assets/Orvik/Items/MimicBlade/Weapon";
    static constexpr const char* TalismanGunWeapon = "Assets/Orvik/Items/TalismanGun/Weapon";
    static constexpr const char* TalismanGunScope = "Assets/Orvik/Items/TalismanGun/Scope";
    static constexpr const char* FirstAidKit = "Assets/Orvik/Items/FirstAidKit/Kit";
    // The name of the child that carries a template's sub-templates.
    static constexpr const char* PartsChild = "Parts";
    // The name of the child that carries a model's renderer.
    static constexpr const char* MeshChild = "Mesh";

    // The names of the items whose model ships at "Assets/Orvik/Items/<name>/Model".
    static const std::vector<std::string>& ModelItems();
    static std::string ModelAddress(const std::string& item);

    static void Register();
    static void Unregister();
    // Every address Register registers, in order.
    static std::vector<std::string> Addresses();
};

}  // namespace Orvik::Battle
