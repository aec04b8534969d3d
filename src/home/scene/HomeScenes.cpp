/*
 * Builds the home scene in code and registers it beside the templates of its screens. Register
 * hands builders to the registries; BuildHome, when called, makes the context with its four
 * installers, then the scene object with a copy of the home screen and the background loader.
 * Installers refer to screens by address, so an address given to an installer here must also have
 * a template registered under it. HomeUITemplate serves both the registered HomeUI address and the
 * scene's own copy.
 */
#include "src/home/scene/HomeScenes.h"

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/app/ApplicationContextInstallers.h"
#include "src/app/HeaderFooterMode.h"
#include "src/home/background/HomeBackGroundPresenterContextScene.h"
#include "src/home/background/HomeBackGroundScenes.h"
#include "src/home/banner/LobbyBannerTemplates.h"
#include "src/home/bars/BarTemplates.h"
#include "src/home/menu/ScreenParts.h"
#include "src/home/scene/HomePresenter.h"
#include "src/home/scene/HomeScene.h"
#include "src/home/scene/HomeSceneInstaller.h"
#include "src/home/scene/HomeView.h"
#include "src/home/streaming/StreamSelectDialogTemplates.h"
#include "src/matchmaking/ChatInstaller.h"
#include "src/matchmaking/ChatTemplates.h"
#include "src/shop/loginbonus/LoginBonusInstaller.h"
#include "src/shop/loginbonus/LoginBonusTemplates.h"
#include "src/shop/loginbonus/RewardConfirmationDialogInstaller.h"
#include "src/shop/itemhistory/ItemHistoryTemplates.h"
#include "src/shop/presentbox/PresentBoxTemplates.h"
#include "src/tutorial/OutGameTutorialInstaller.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Home {

using Platform::Assets::AssetReference;
using Platform::Core::GameObject;

namespace {

// Makes an opaque red mark under the button and leaves it inactive, so nothing shows until
// HomeView's badge setter for it is called with true.
GameObject* HomeScenesBadge(const std::string& name, GameObject* button) {
    auto* badge = ScreenParts::Node(name, button, {32.0f, 32.0f}, {140.0f, 40.0f});
    badge->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color(1.0f, 0.2f, 0.2f, 1.0f);
    badge->SetActive(false);
    return badge;
}

// Puts the whole screen on one root: Screen gives the frame and, through its last argument, the
// fader; the view gets the buttons and badges; the presenter gets the view and the fader. These
// references point inside the tree, so a copy is usable only once each component has remapped its
// own.
std::shared_ptr<GameObject> HomeUITemplate() {
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("HomeUI", HeaderMode::Home, FooterMode::Home, &fader);
    // The 3-D background shows through, and its touches are not the screen's.
    auto* backdrop = root->GetComponent<Platform::UI::Image>();
    backdrop->color = Platform::Math::Color(0.0f, 0.0f, 0.0f, 0.0f);
    backdrop->raycastTarget = false;
    auto* view = root->AddComponent<HomeView>();
    // The three left-hand buttons share x -780 and sit 120 apart, at y 200, 80 and -40; with a
    // height of 100 that leaves a gap of 20 between them.
    view->achievementButton = ScreenParts::MakeButton("AchievementButton", root.get(), "実績", {-780.0f, 200.0f}, {200.0f, 100.0f});
    view->achievementBadge = HomeScenesBadge("AchievementBadge", view->achievementButton->gameObject());
    view->presentBoxButton = ScreenParts::MakeButton("PresentBoxButton", root.get(), "プレゼント", {-780.0f, 80.0f}, {200.0f, 100.0f});
    view->presentBoxBadge = HomeScenesBadge("PresentBoxBadge", view->presentBoxButton->gameObject());
    view->mirrativButton = ScreenParts::MakeButton("MirrativButton", root.get(), "配信", {-780.0f, -40.0f}, {200.0f, 100.0f});
    view->voiceButton = ScreenParts::MakeButton("VoiceButton", root.get(), "ボイス", {780.0f, -200.0f}, {200.0f, 100.0f});
    LobbyBannerTemplates::Build(root.get());
    auto* presenter = root->AddComponent<HomePresenter>();
    presenter->mainView = view;
    presenter->fadeBehaviours = {fader};
    return root;
}

void BuildHome() {
    auto* context = GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    auto* installer = GameObject::Create("HomeSceneInstaller")->AddComponent<HomeSceneInstaller>();
    // These addresses end up in the factories that HomeSceneInstaller::InstallBindings creates, so
    // they are set before the installer joins the context's list.
    installer->achievementUITemplateAssetReference = AssetReference(HomeScenes::AchievementUIAddress);
    installer->presentBoxUITemplateAssetReference = AssetReference(HomeScenes::PresentBoxUIAddress);
    installer->streamSelectDialogTemplateAssetReference = AssetReference(StreamSelectDialogTemplates::StreamSelectDialogAddress);
    context->monoInstallers.emplace_back(installer);
    auto* chat = GameObject::Create("ChatInstaller")->AddComponent<ChatInstaller>();
    chat->chatUITemplateAssetReference = AssetReference(HomeScenes::ChatUIAddress);
    // The lobby chat, which may grow to its input row and open the large panel.
    chat->chatUIArg.DefaultChatType = ChatType::Lobby;
    chat->chatUIArg.SmallLayoutEnabled = true;
    chat->chatUIArg.LargeLayoutEnabled = true;
    context->monoInstallers.emplace_back(chat);
    auto* reward = GameObject::Create("RewardConfirmationDialogInstaller")->AddComponent<Shop::RewardConfirmationDialogInstaller>();
    reward->rewardConfirmationDialogTemplateAssetReference = AssetReference(HomeScenes::RewardConfirmationDialogAddress);
    context->monoInstallers.emplace_back(reward);
    auto* bonus = GameObject::Create("LoginBonusInstaller")->AddComponent<Shop::LoginBonusInstaller>();
    bonus->loginBonusTemplateAssetReference = AssetReference(HomeScenes::DailyLoginBonusAddress);
    context->monoInstallers.emplace_back(bonus);

    auto* rootObject = GameObject::Create("HomeScene");
    auto* root = rootObject->AddComponent<HomeScene>();
    // The scene gets a copy of the template, placed under the scene object. The local handle to
    // the template goes when BuildHome returns, so the UI root and the presenter must be taken
    // from the copy, not from homeUI.
    auto homeUI = HomeUITemplate();
    auto* ui = Platform::Core::Instantiate(homeUI.get(), rootObject->transform());
    root->uiRoot = ui->GetComponent<UI::UIRoot>();
    root->homePresenter = ui->GetComponent<HomePresenter>();
    HomeBackGroundScenes::PlaceLoader(rootObject->transform(), HomeBackGroundPresenterContextScene::Default);
}

}  // namespace

// The name varies while the received dialog's address stays fixed, so a screen made here relies on
// Register having put a template at RewardReceivedDialogAddress.
std::shared_ptr<GameObject> HomeScenes::LoginBonusTemplate(const std::string& name) {
    return Shop::LoginBonusTemplates::LoginBonusTemplate(name, RewardReceivedDialogAddress);
}

// Template addresses only: HomeSceneAddress is left out because it goes to the scene registry with
// BuildHome, not to the template registry.
std::vector<std::string> HomeScenes::Addresses() {
    return {HomeUIAddress, AchievementUIAddress, PresentBoxUIAddress, ChatUIAddress, RewardConfirmationDialogAddress,
            RewardReceivedDialogAddress, DailyLoginBonusAddress};
}

void HomeScenes::Register() {
    Platform::Scenes::SceneRegistry::Register(HomeSceneAddress, BuildHome);
    using Platform::Assets::TemplateRegistry;
    // Each entry is a function, not a finished tree, so registering builds nothing and a template
    // is made only when its function is called.
    TemplateRegistry::Register(HomeUIAddress, [] { return HomeUITemplate(); });
    TemplateRegistry::Register(AchievementUIAddress, [] { return BarTemplates::StandInTemplate("AchievementUI", HeaderMode::BackButtonOnly); });
    TemplateRegistry::Register(PresentBoxUIAddress, [] { return Shop::PresentBoxTemplates::PresentBoxUITemplate(); });
    ChatTemplates::Register();
    TemplateRegistry::Register(RewardConfirmationDialogAddress, [] { return PurchaseTemplates::RewardConfirmationDialogTemplate(); });
    TemplateRegistry::Register(RewardReceivedDialogAddress, [] { return Shop::LoginBonusTemplates::RewardReceivedDialogTemplate(); });
    TemplateRegistry::Register(DailyLoginBonusAddress, [] { return LoginBonusTemplate("DailyLoginBonus"); });
    // Adds the tutorial installer to whichever context the placer is called with, a new installer
    // on each call. It goes to the application context's list, apart from the installers BuildHome
    // gives the home scene.
    ApplicationContextInstallers::Add(HomeScenes::OutGameTutorialPlacer, [](Platform::Scenes::SceneContext& context) {
        context.scriptableObjectInstallers.push_back(std::make_shared<Tutorial::OutGameTutorialInstaller>());
    });
    HomeBackGroundScenes::Register();
    StreamSelectDialogTemplates::Register();
    // After the bars: the item history takes the menu's address from its stand-in.
    Shop::ItemHistoryTemplates::Register(BarTemplates::ItemHistoryUIAddress);
}

}  // namespace Orvik::Home
