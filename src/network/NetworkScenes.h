#pragma once

namespace Orvik::Network {

// Registers the battle session's templates (network, server, session and player objects) and the
// scenes the network loads (the match room and the battle scene) by their addresses.
class NetworkScenes {
public:
    static constexpr const char* ServerTemplate = "Assets/Orvik/Network/OrvikServer.prefab";
    static constexpr const char* NetworkSessionTemplate = "Assets/Orvik/Network/NetworkSession.prefab";
    static constexpr const char* NetworkPlayerTemplate = "Assets/Orvik/Network/NetworkPlayer.prefab";

    static void Register();
    static void Unregister();
};

}  // namespace Orvik::Network
