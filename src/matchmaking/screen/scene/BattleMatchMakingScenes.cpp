#include "src/matchmaking/screen/scene/BattleMatchMakingScenes.h"
#include "src/matchmaking/screen/scene/BattleMatchMakingTeamInstaller.h"

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "src/app/HeaderFooterMode.h"
#include "src/home/menu/ScreenParts.h"
#include "src/matchmaking/BattleMatchMakingPanelTemplates.h"
#include "src/matchmaking/ChatInstaller.h"
#include "src/matchmaking/ChatTemplates.h"
#include "src/matchmaking/screen/BattleMatchMakingPresenter.h"
#include "src/matchmaking/screen/BattleMatchMakingProgressionView.h"
#include "src/matchmaking/screen/BattleMatchMakingSceneRoot.h"
#include "src/matchmaking/screen/BattleMatchMakingUIInstaller.h"
#include "src/matchmaking/screen/BattleMatchMakingView.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik {

using Home::ScreenParts;
using Platform::Assets::AssetReference;
using Platform::Core::GameObject;

namespace {

void BuildScene() {
    auto* context = GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    auto* installer = GameObject::Create("BattleMatchMakingUIInstaller")->AddComponent<BattleMatchMakingUIInstaller>();
    installer->battleMatchMakingUITemplateAssetReference = AssetReference(BattleMatchMakingScenes::BattleMatchMakingUIAddress);
    installer->battleMatchMakingResultUITemplateAssetReference = AssetReference(BattleMatchMakingScenes::BattleMatchMakingResultUIAddress);
    installer->teamInvitationTemplateAssetReference = AssetReference(BattleMatchMakingScenes::TeamInvitationDialogAddress);
    context->monoInstallers.emplace_back(installer);
    // The team's chat, hidden while the player has no team channel.
    auto* chat = GameObject::Create("ChatInstaller")->AddComponent<ChatInstaller>();
    chat->chatUITemplateAssetReference = AssetReference(ChatTemplates::ChatUIAddress);
    chat->chatUIArg.DefaultChatType = ChatType::Team;
    chat->chatUIArg.SmallLayoutEnabled = true;
    chat->chatUIArg.HideOnActiveConnectionClosed = true;
    context->monoInstallers.emplace_back(chat);
    context->monoInstallers.emplace_back(GameObject::Create("BattleMatchMakingTeamInstaller")->AddComponent<BattleMatchMakingTeamInstaller>());
    GameObject::Create("BattleMatchMakingScene")->AddComponent<BattleMatchMakingSceneRoot>();
}

}  // namespace

std::shared_ptr<GameObject> BattleMatchMakingScenes::BattleMatchMakingUITemplate() {
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("BattleMatchMakingUI", HeaderMode::BackButtonOnly, FooterMode::Disabled, &fader);
    auto* backdrop = root->GetComponent<Platform::UI::Image>();
    // The background scene shows through.
    if (backdrop) {
        backdrop->color = Platform::Math::Color(0.0f, 0.0f, 0.0f, 0.0f);
        backdrop->raycastTarget = false;
    }
    auto* view = root->AddComponent<BattleMatchMakingView>();
    view->fader = fader;
    auto* panelNode = ScreenParts::Node("BasePanel", root.get(), {1920.0f, 1080.0f});
    view->basePanel = BattleMatchMakingPanelTemplates::BuildBasePanelOn(panelNode);
    view->startButton = ScreenParts::MakeButton("StartButton", root.get(), "マッチング開始", {640.0f, -440.0f});
    view->inviteButton = ScreenParts::MakeButton("InviteButton", root.get(), "招待", {640.0f, -320.0f}, {240.0f, 90.0f});
    view->playerCountText = ScreenParts::Label("PlayerCount", root.get(), "1/5", {200.0f, 60.0f}, {640.0f, 480.0f});
    auto* progressNode = ScreenParts::Node("ProgressionView", root.get(), {640.0f, 300.0f}, {0.0f, -300.0f});
    progressNode->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color(0.0f, 0.0f, 0.0f, 0.6f);
    auto* progress = progressNode->AddComponent<BattleMatchMakingProgressionView>();
    progress->timeText = ScreenParts::Label("TimeText", progressNode, "0:00", {600.0f, 80.0f}, {0.0f, 60.0f});
    progress->messageText = ScreenParts::Label("MessageText", progressNode, "", {600.0f, 80.0f}, {0.0f, -40.0f});
    // The cancel button belongs to the progress panel: it shows with it.
    view->cancelButton = ScreenParts::MakeButton("CancelButton", progressNode, "キャンセル", {0.0f, -110.0f}, {280.0f, 80.0f});
    view->progressionView = progress;
    progressNode->SetActive(false);
    auto* presenter = root->AddComponent<BattleMatchMakingPresenter>();
    presenter->view = view;
    return root;
}

void BattleMatchMakingScenes::Register() {
    Platform::Scenes::SceneRegistry::Register(SceneAddress, BuildScene);
    Platform::Assets::TemplateRegistry::Register(BattleMatchMakingUIAddress, [] { return BattleMatchMakingUITemplate(); });
    ChatTemplates::Register();
}

}  // namespace Orvik
