/*
 * Builds the match room scene and the template of its screen from code. Register hands the
 * template builder to the registry under RoomUIAddress and BuildRoom to the network layer. When
 * BuildRoom runs, it puts the same address into the room's installer, so the address is what ties
 * the scene to its screen. The template carries the view and the presenter on its root, and the
 * view's references are filled in as the parts are made.
 */
#include "src/matchmaking/room/BattleMatchMakingRoomScenes.h"
#include "src/ui/ScreenCanvas.h"

#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scenes/SceneContext.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "src/app/HeaderFooterMode.h"
#include "src/matchmaking/BattleMatchMakingPanelTemplates.h"
#include "src/matchmaking/ChatInstaller.h"
#include "src/matchmaking/ChatTemplates.h"
#include "src/matchmaking/lineup/BattleMatchMakingLineupTemplates.h"
#include "src/matchmaking/room/BattleMatchMakingRoomPresenter.h"
#include "src/matchmaking/room/BattleMatchMakingRoomSceneRoot.h"
#include "src/matchmaking/room/BattleMatchMakingRoomUIInstaller.h"
#include "src/matchmaking/room/BattleMatchMakingRoomView.h"
#include "src/network/NetworkScenes.h"
#include "src/ui/CanvasGroupAlphaTween.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/UIRoot.h"
#include "src/matchmaking/MatchMakingTemplateParts.h"

namespace Orvik {

using Platform::Assets::AssetReference;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;

namespace {

using Parts = MatchMakingTemplateParts;

// The text takes no raycasts, so a label that lies over a control does not catch the pointer in
// its place.
Platform::UI::Text* Label(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
    auto* label = Parts::Node(name, parent, size, position)->AddComponent<Platform::UI::Text>();
    label->raycastTarget = false;
    return label;
}

// The face on the toggle's own object is the target graphic, and the checkmark is the graphic that
// goes with the on state. Mark and caption take no raycasts, which leaves the pointer to the face.
Platform::UI::Toggle* ReadyToggle(GameObject* parent) {
    auto* go = Parts::Node("ReadyToggle", parent, {300.0f, 100.0f}, {0.0f, -420.0f});
    auto* toggle = go->AddComponent<Platform::UI::Toggle>();
    auto* face = go->AddComponent<Platform::UI::Image>();
    face->color = Color(0.12f, 0.13f, 0.18f, 0.9f);
    toggle->SetTargetGraphic(face);
    auto* check = Parts::Node("Checkmark", go, {60.0f, 60.0f}, {-110.0f, 0.0f});
    auto* mark = check->AddComponent<Platform::UI::Image>();
    mark->raycastTarget = false;
    toggle->SetGraphic(mark);
    auto* caption = Label("Text", go, {200.0f, 80.0f}, {30.0f, 0.0f});
    caption->SetText("準備完了");
    return toggle;
}

void BuildRoom() {
    auto* context = GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    auto* installer = GameObject::Create("BattleMatchMakingRoomUIInstaller")->AddComponent<BattleMatchMakingRoomUIInstaller>();
    installer->battleMatchMakingRoomUITemplateAssetReference = AssetReference(BattleMatchMakingRoomScenes::RoomUIAddress);
    context->monoInstallers.emplace_back(installer);
    auto* chat = GameObject::Create("ChatInstaller")->AddComponent<ChatInstaller>();
    chat->chatUITemplateAssetReference = AssetReference(ChatTemplates::ChatUIAddress);
    context->monoInstallers.emplace_back(chat);
    // After the room's installer, so the background follows the room's character-slot stream.
    BattleMatchMakingLineupTemplates::PlaceBackground(*context);
    // Created last, when the context already has its installers, because the scene root's Preload
    // resolves the room's lazy and the chat's bindings from the container.
    GameObject::Create("BattleMatchMakingRoomScene")->AddComponent<BattleMatchMakingRoomSceneRoot>();
}

}  // namespace

std::shared_ptr<GameObject> BattleMatchMakingRoomScenes::RoomUITemplate() {
    auto root = GameObject::CreateTemplate("BattleMatchMakingRoomUI");
    root->AddComponent<Platform::UI::RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
    Orvik::UI::ScreenCanvas::AddTo(root.get());
    auto* mode = root->AddComponent<HeaderFooterMode>();
    mode->headerMode = HeaderMode::Disabled;
    mode->footerMode = FooterMode::Disabled;
    root->AddComponent<UI::UIRoot>();
    // The view's fields are set one by one below. debugText stays empty, so UpdateDebugText
    // returns at once on screens made from this template.
    auto* view = root->AddComponent<BattleMatchMakingRoomView>();
    auto* screen = Parts::Node("Screen", root.get(), {1920.0f, 1080.0f});
    // The fade sits on Screen, the parent of the panel, the labels and the toggle, so one fade
    // covers them all.
    view->fader = Parts::AlphaFade(screen);
    auto* panelNode = Parts::Node("BattleMatchMakingBasePanel", screen, {1920.0f, 1080.0f});
    view->basePanel = BattleMatchMakingPanelTemplates::BuildBasePanelOn(panelNode);
    view->stageNameText = Label("StageName", screen, {600.0f, 60.0f}, {0.0f, 480.0f});
    view->countdownText = Label("CountDown", screen, {300.0f, 80.0f}, {0.0f, 400.0f});
    view->readyToggle = ReadyToggle(screen);
    // Placed on the root beside UIRoot, where the scene root's search from the UIRoot's object
    // finds it.
    auto* presenter = root->AddComponent<BattleMatchMakingRoomPresenter>();
    presenter->view = view;
    return root;
}

void BattleMatchMakingRoomScenes::Register() {
    // The registry gets a function, and each call to it builds a fresh template.
    Platform::Assets::TemplateRegistry::Register(RoomUIAddress, [] { return RoomUITemplate(); });
    ChatTemplates::Register();
    BattleMatchMakingLineupTemplates::Register();
    Network::NetworkScenes::SetMatchMakingRoomScene(BuildRoom);
}

void BattleMatchMakingRoomScenes::Unregister() {
    // Takes BuildRoom back first, so the network layer has stopped building rooms that ask for
    // this address by the time the template goes.
    Network::NetworkScenes::SetMatchMakingRoomScene(nullptr);
    Platform::Assets::TemplateRegistry::Unregister(RoomUIAddress);
}

}  // namespace Orvik
