#pragma once

namespace Orvik::Network {

// Installs the match road on top of the network core: the battle scene's root, the result scene
// and the templates of the world's and the host's network objects. Call after NetworkScenes.
class MatchScenes {
public:
    static void Register();
    static void Unregister();
};

}  // namespace Orvik::Network
