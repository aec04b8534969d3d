#pragma once
#include <functional>

namespace Platform::Core {
class GameObject;
}
namespace Orvik::UI {
class UIRoot;
}

namespace Orvik::Network {

// Registers the battle session's templates (network, server, session and player objects) and the
// scenes the network loads (the match room and the battle scene) by their addresses.
class NetworkScenes {
public:
    static constexpr const char* ServerTemplate = "Assets/Orvik/Network/OrvikServer.prefab";
    static constexpr const char* NetworkSessionTemplate = "Assets/Orvik/Network/NetworkSession.prefab";
    static constexpr const char* NetworkPlayerTemplate = "Assets/Orvik/Network/NetworkPlayer.prefab";

    // Puts the battle scene's root on its root object, with the scene's main UI; the match road
    // installs it, as the network core cannot name that root. None leaves the scene without one.
    using InGameSceneRootBuilder = std::function<void(Platform::Core::GameObject* rootObject, UI::UIRoot* sceneUI)>;
    static void SetInGameSceneRoot(InGameSceneRootBuilder builder);
    // Builds the whole match room scene; the room screen's area installs it, as the network core
    // cannot name the room. None leaves a bare room that only takes its token.
    using MatchMakingRoomSceneBuilder = std::function<void()>;
    static void SetMatchMakingRoomScene(MatchMakingRoomSceneBuilder builder);
    // Builds a battle scene as the battle scene is built: its context, a root object of that name
    // with the scene's main UI (given to `root`), the battle session and the HUD's scene objects.
    // Other scenes that play a battle (the tutorial) build on it with a root of their own.
    static void BuildBattleScene(const char* rootName, const InGameSceneRootBuilder& root);

    static void Register();
    static void Unregister();
};

}  // namespace Orvik::Network
