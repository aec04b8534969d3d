#pragma once

namespace Orvik::Network {

// Gives the server template the battle's templates (characters, inventories, pickables, the
// situation, effect volumes) from the addresses registered by the battle world. Register after
// the network's own templates; Unregister restores the template without them.
class ServerTemplates {
public:
    static constexpr const char* NetworkCharacterTemplate = "Assets/Orvik/Network/NetworkCharacter.prefab";
    static constexpr const char* NetworkInventoryTemplate = "Assets/Orvik/Network/NetworkInventory.prefab";

    static void Register();
    static void Unregister();
};

}  // namespace Orvik::Network
