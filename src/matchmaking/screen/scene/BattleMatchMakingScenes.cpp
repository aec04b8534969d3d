/*
 * Builds the matchmaking scene from code and registers it together with templates for its screen,
 * chat and line-up. Register hands BuildScene over as a function under the scene's address, so the
 * objects are made when the builder is called and not at registration. BuildScene creates the
 * scene context first, adds the installers for the screen, the chat and the team to its list, then
 * places the background and finally the scene root. Templates are passed on as address references,
 * which ties each installer field to the template registered under the same address.
 */
#include "src/matchmaking/screen/scene/BattleMatchMakingScenes.h"

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneRegistry.h"
#include "src/matchmaking/ChatInstaller.h"
#include "src/matchmaking/ChatTemplates.h"
#include "src/matchmaking/lineup/BattleMatchMakingLineupTemplates.h"
#include "src/matchmaking/screen/BattleMatchMakingPresenter.h"
#include "src/matchmaking/screen/BattleMatchMakingSceneRoot.h"
#include "src/matchmaking/screen/BattleMatchMakingUIInstaller.h"
#include "src/matchmaking/screen/BattleMatchMakingUITemplates.h"
#include "src/matchmaking/screen/scene/BattleMatchMakingTeamInstaller.h"

namespace Orvik {

using Platform::Assets::AssetReference;
using Platform::Core::GameObject;

namespace {

void BuildScene() {
    auto* context = GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    auto* installer = GameObject::Create("BattleMatchMakingUIInstaller")->AddComponent<BattleMatchMakingUIInstaller>();
    installer->battleMatchMakingUITemplateAssetReference = AssetReference(BattleMatchMakingScenes::BattleMatchMakingUIAddress);
    installer->battleMatchMakingResultUITemplateAssetReference = AssetReference(BattleMatchMakingScenes::BattleMatchMakingResultUIAddress);
    installer->teamInvitationTemplateAssetReference = AssetReference(BattleMatchMakingScenes::TeamInvitationDialogAddress);
    // AddComponent alone does not put the installer on the context's list, so each one is also
    // appended, in the order screen, chat, team.
    context->monoInstallers.emplace_back(installer);
    // The team's chat, hidden while the player has no team channel.
    auto* chat = GameObject::Create("ChatInstaller")->AddComponent<ChatInstaller>();
    chat->chatUITemplateAssetReference = AssetReference(ChatTemplates::ChatUIAddress);
    chat->chatUIArg.DefaultChatType = ChatType::Team;
    chat->chatUIArg.SmallLayoutEnabled = true;
    chat->chatUIArg.HideOnActiveConnectionClosed = true;
    context->monoInstallers.emplace_back(chat);
    context->monoInstallers.emplace_back(GameObject::Create("BattleMatchMakingTeamInstaller")->AddComponent<BattleMatchMakingTeamInstaller>());
    // After the screen's installer, so the background follows the screen's character-slot stream.
    BattleMatchMakingLineupTemplates::PlaceBackground(*context);
    GameObject::Create("BattleMatchMakingScene")->AddComponent<BattleMatchMakingSceneRoot>();
}

}  // namespace

void BattleMatchMakingScenes::Register() {
    Platform::Scenes::SceneRegistry::Register(SceneAddress, BuildScene);
    // The result overlay's address, used in BuildScene, gets its template from the line-up
    // registration below.
    Platform::Assets::TemplateRegistry::Register(BattleMatchMakingUIAddress, [] { return BattleMatchMakingUITemplates::BattleMatchMakingUITemplate(); });
    ChatTemplates::Register();
    BattleMatchMakingLineupTemplates::Register();
}

}  // namespace Orvik
