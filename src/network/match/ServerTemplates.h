#pragma once

namespace Orvik::Network {

// Registers the battle character and inventory templates, and gives the server template the
// battle's templates (characters, inventories, pickables, the situation, effect volumes) from the
// addresses registered then. Register after the network's own templates; Unregister restores the
// server template without them.
class ServerTemplates {
public:
    static constexpr const char* NetworkCharacterTemplate = "Assets/Orvik/Network/NetworkCharacter.prefab";
    static constexpr const char* NetworkInventoryTemplate = "Assets/Orvik/Network/NetworkInventory.prefab";

    static void Register();
    static void Unregister();
};

}  // namespace Orvik::Network
