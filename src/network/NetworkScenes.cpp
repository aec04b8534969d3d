/*
 * Registers builders that assemble networked templates and scenes from game objects under fixed
 * addresses, so that loading an address runs code from here. The match room and the battle scene's
 * root come from two builder slots that other areas fill; the slots are read when a scene is
 * built, so they must be set before that scene loads. A battle scene goes up in a fixed order:
 * context, root with its UI, battle session, then the HUD's objects. The server template fetches
 * the session and player templates through the registry while it is being built, so it depends on
 * those two registrations.
 */
#include "src/network/NetworkScenes.h"
#include "src/ui/ScreenCanvas.h"

#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "src/app/HeaderFooterMode.h"
#include "src/matchmaking/BattleMatchMakingRoomScene.h"
#include "src/network/BattleSession.h"
#include "src/network/IBattleHud.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikNetworkFactory.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/OrvikServer.h"
#include "src/network/BodyTemplates.h"
#include "src/network/StageNavigation.h"
#include "src/network/StageScenes.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Network {

using Platform::Assets::TemplateRegistry;
using Platform::Core::GameObject;
using Platform::Scenes::SceneRegistry;

namespace {

// The address is stored on the NetworkObject, so an instance carries the same key its template is
// registered under; Register passes one constant for both.
template <class Behaviour>
std::shared_ptr<GameObject> NetworkObjectTemplate(const char* name, const char* address) {
    auto root = GameObject::CreateTemplate(name);
    root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(address);
    root->AddComponent<Behaviour>();
    return root;
}

// A scene's main UI without header and footer.
UI::UIRoot* SceneUI(const char* name, Platform::Core::Transform* parent) {
    auto* ui = GameObject::Create(name, parent);
    ui->AddComponent<Platform::UI::RectTransform>();
    Orvik::UI::ScreenCanvas::AddTo(ui);
    auto* mode = ui->AddComponent<HeaderFooterMode>();
    mode->headerMode = HeaderMode::Disabled;
    mode->footerMode = FooterMode::Disabled;
    // UIRoot goes on last, when the canvas and the disabled header and footer modes are already on
    // the object.
    return ui->AddComponent<UI::UIRoot>();
}

// The function-local static is constructed on the first call, so installing a builder does not
// depend on the initialization order of other source files. The reference lets the setter and the
// scene builder share one slot.
NetworkScenes::MatchMakingRoomSceneBuilder& MatchMakingRoomScene() {
    static NetworkScenes::MatchMakingRoomSceneBuilder builder;
    return builder;
}

void BuildMatchMakingRoom() {
    // An empty std::function tests false and leads to the bare room below. An installed builder
    // replaces all of it, so it has to create its own SceneContext too.
    if (auto& builder = MatchMakingRoomScene()) {
        builder();
        return;
    }
    GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    auto* root = GameObject::Create("BattleMatchMakingRoomScene");
    root->AddComponent<BattleMatchMakingRoomScene>();
    SceneUI("BattleMatchMakingRoomUI", root->transform());
}

NetworkScenes::InGameSceneRootBuilder& InGameSceneRoot() {
    static NetworkScenes::InGameSceneRootBuilder builder;
    return builder;
}

// The slot is read on each build, so a root installed later takes effect at the next load.
void BuildInGame() { NetworkScenes::BuildBattleScene("InGameNetworkScene", InGameSceneRoot()); }

}  // namespace

void NetworkScenes::SetInGameSceneRoot(InGameSceneRootBuilder builder) { InGameSceneRoot() = std::move(builder); }

void NetworkScenes::BuildBattleScene(const char* rootName, const InGameSceneRootBuilder& root) {
    GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    auto* rootObject = GameObject::Create(rootName);
    auto* ui = SceneUI("InGameUI", rootObject->transform());
    // A missing root is logged but does not stop the build: the battle session and the HUD objects
    // are still created.
    if (root) root(rootObject, ui);
    else Platform::Core::Debug::LogError(std::string("[NetworkScenes] The battle scene ") + rootName + " has no root installed");
    // Created after the root has run, so a root builder cannot count on this object yet, while the
    // HUD's objects below can.
    GameObject::Create("BattleSession")->AddComponent<BattleSession>();
    if (auto* hud = IBattleHud::Installed()) hud->BuildInGameObjects();
}

void NetworkScenes::SetMatchMakingRoomScene(MatchMakingRoomSceneBuilder builder) { MatchMakingRoomScene() = std::move(builder); }

void NetworkScenes::Register() {
    TemplateRegistry::Register(NetworkSessionTemplate, [] {
        return NetworkObjectTemplate<NetworkSession>("NetworkSession", NetworkSessionTemplate);
    });
    TemplateRegistry::Register(NetworkPlayerTemplate, [] {
        return NetworkObjectTemplate<NetworkPlayer>("NetworkPlayer", NetworkPlayerTemplate);
    });
    TemplateRegistry::Register(ServerTemplate, [] {
        auto root = GameObject::CreateTemplate("OrvikServer");
        auto* server = root->AddComponent<OrvikServer>();
        // Find returns a builder and the trailing call runs it at once, so both addresses must be
        // registered by the time this lambda runs, not merely by the time it is registered.
        server->networkSessionTemplate = TemplateRegistry::Find(NetworkSessionTemplate)();
        server->networkPlayerTemplate = TemplateRegistry::Find(NetworkPlayerTemplate)();
        return root;
    });
    TemplateRegistry::Register(OrvikNetworkFactory::Path, [] {
        auto root = GameObject::CreateTemplate("OrvikNetwork");
        // The server is held by address here, so building this template does not build the server
        // template.
        root->AddComponent<OrvikNetwork>()->serverTemplate = Platform::Assets::AssetReference(ServerTemplate);
        return root;
    });
    SceneRegistry::Register(OrvikNetworkSceneLoader::MatchMakingRoomScenePath, BuildMatchMakingRoom);
    SceneRegistry::Register(OrvikNetworkSceneLoader::InGameScenePath, BuildInGame);
    StageScenes::Register();
    StageNavigation::RegisterAgentTypes();
    BodyTemplates::Register();
}

void NetworkScenes::Unregister() {
    // These are the four addresses that Register adds; a template added there needs its address
    // here as well.
    for (const char* address : {NetworkSessionTemplate, NetworkPlayerTemplate, ServerTemplate, OrvikNetworkFactory::Path})
        TemplateRegistry::Unregister(address);
    SceneRegistry::Unregister(OrvikNetworkSceneLoader::MatchMakingRoomScenePath);
    SceneRegistry::Unregister(OrvikNetworkSceneLoader::InGameScenePath);
    StageScenes::Unregister();
    BodyTemplates::Unregister();
}

}  // namespace Orvik::Network
