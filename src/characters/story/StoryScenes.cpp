/*
 * Builds the object trees of the story scene, its screen and its view in code and registers the
 * builders under their addresses. The scene holds two installers and the scene root, and the
 * installers carry only asset references. The screen's own installer names the view by address in
 * the same way, so the three trees meet through the registries and not through pointers. Inside
 * the view's tree the engine, its UI manager, the backlog, the starter and the toggles are wired
 * to one another directly.
 */
#include "src/characters/story/StoryScenes.h"

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/audio/CueSheet.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/scenario/AssetFileManager.h"
#include "platform/scenario/BacklogManager.h"
#include "platform/scenario/ScenarioDataReader.h"
#include "platform/scenario/ScenarioEngine.h"
#include "platform/scenario/ScenarioUiManager.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/sprites/SpriteAssets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "src/characters/StoryInstaller.h"
#include "src/characters/StoryUIInstaller.h"
#include "src/characters/story/AdvStoryUIView.h"
#include "src/characters/story/ScenarioEngineAddressableFileManager.h"
#include "src/characters/story/StoryScenarioEngineStarter.h"
#include "src/characters/story/StorySceneRoot.h"
#include "src/characters/story/StoryUIPresenter.h"
#include "src/home/menu/ScreenParts.h"
#include "src/shop/loginbonus/RewardConfirmationDialogInstaller.h"
#include "src/shop/purchase/PurchaseTemplates.h"
#include "src/ui/ScreenCanvas.h"

namespace Orvik::Characters {

using Home::ScreenParts;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;

namespace {

constexpr float Width = UI::ScreenCanvas::ReferenceWidth;
constexpr float Height = UI::ScreenCanvas::ReferenceHeight;

Platform::UI::Image* Picture(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, Color color, bool raycast) {
    auto* image = ScreenParts::Node(name, parent, size, position)->AddComponent<Platform::UI::Image>();
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

Platform::UI::Toggle* StoryToggle(const std::string& name, GameObject* parent, const std::string& caption, float x) {
    // The centre sits 60 below the upper edge, so a toggle 80 high leaves a gap of 20 above it.
    auto* go = ScreenParts::Node(name, parent, {200.0f, 80.0f}, {x, Height / 2.0f - 60.0f});
    go->AddComponent<Platform::UI::Image>()->color = Color(0.1f, 0.1f, 0.15f, 0.8f);
    auto* toggle = go->AddComponent<Platform::UI::Toggle>();
    // A bar 8 high centred at -36 spans -40 to -32, which is the bottom edge of the 80 high
    // toggle. It takes no raycasts, so the toggle under it still gets the tap.
    auto* check = Picture("Checkmark", go, {200.0f, 8.0f}, {0.0f, -36.0f}, Color(1.0f, 0.8f, 0.3f, 1.0f), false);
    toggle->SetGraphic(check);
    ScreenParts::Label("Label", go, caption, {200.0f, 80.0f}, {});
    return toggle;
}

void BuildRepairMemories() {
    auto* context = GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    auto* installer = GameObject::Create("StoryInstaller")->AddComponent<StoryInstaller>();
    installer->storyUITemplateAssetReference = Platform::Assets::AssetReference(StoryScenes::StoryUIAddress);
    context->monoInstallers.emplace_back(installer);
    // The presenter resolves a factory for the reward dialog, so the scene carries this installer
    // beside the story one. The address it names is among those that Register fills.
    auto* reward = GameObject::Create("RewardConfirmationDialogInstaller")->AddComponent<Shop::RewardConfirmationDialogInstaller>();
    reward->rewardConfirmationDialogTemplateAssetReference = Platform::Assets::AssetReference(PurchaseTemplates::RewardConfirmationDialogAddress);
    context->monoInstallers.emplace_back(reward);
    GameObject::Create("RepairMemoriesScene")->AddComponent<StorySceneRoot>();
}

}  // namespace

std::shared_ptr<GameObject> StoryScenes::StoryUITemplate() {
    UI::FadeBehaviour* fader = nullptr;
    // A holder of the flow: the view draws everything, so the screen stays see-through.
    auto root = ScreenParts::Screen("StoryUI", HeaderMode::Disabled, FooterMode::Disabled, &fader);
    // The screen's own image must not take raycasts, or it could catch taps meant for the view.
    if (auto* backdrop = root->GetComponent<Platform::UI::Image>()) backdrop->raycastTarget = false;
    auto* installer = root->AddComponent<StoryUIInstaller>();
    installer->advStoryUIViewTemplateAssetReference = Platform::Assets::AssetReference(AdvStoryUIViewAddress);
    auto* presenter = root->AddComponent<StoryUIPresenter>();
    // The presenter starts from this reference and replaces it only when the scenario's own data
    // reference has a valid key.
    presenter->ScenarioDataReference = Platform::Assets::AssetReference(FallbackScenarioAddress);
    return root;
}

std::shared_ptr<GameObject> StoryScenes::AdvStoryUIViewTemplate() {
    auto root = GameObject::CreateTemplate("AdvStoryUIView");
    root->AddComponent<Platform::UI::RectTransform>()->SetSizeDelta({Width, Height});
    UI::ScreenCanvas::AddTo(root.get(), 10);
    auto* view = root->AddComponent<AdvStoryUIView>();

    auto* engineObject = ScreenParts::Node("ScenarioEngine", root.get(), {Width, Height});
    auto* files = engineObject->AddComponent<Platform::Scenario::AssetFileManager>();
    auto* addressable = engineObject->AddComponent<ScenarioEngineAddressableFileManager>();
    addressable->rootAddress = FileRootAddress;
    auto* ui = engineObject->AddComponent<Platform::Scenario::ScenarioUiManager>();
    auto* engine = engineObject->AddComponent<Platform::Scenario::ScenarioEngine>();
    auto* starter = engineObject->AddComponent<StoryScenarioEngineStarter>();
    starter->engine = engine;
    // The engine reaches its files and its UI through these pointers, and the presenter later
    // changes the window status through the engine's uiManager. Without the second one the backlog
    // and hide toggles have no manager to set a status on.
    engine->fileManager = files;
    engine->uiManager = ui;

    // The opaque background fills the whole view, so it is made before the parts that are to
    // appear over it.
    engine->backgroundImage = Picture("Background", engineObject, {Width, Height}, {}, Color(0.05f, 0.05f, 0.08f, 1.0f), false);
    engine->characterImage = Picture("Character", engineObject, {700.0f, 900.0f}, {0.0f, -90.0f}, Color(1.0f, 1.0f, 1.0f, 1.0f), false);
    // Taps anywhere outside the controls turn the page.
    auto* tapImage = Picture("TapArea", engineObject, {Width, Height}, {}, Color(0.0f, 0.0f, 0.0f, 0.0f), true);
    engine->tapArea = tapImage->gameObject()->AddComponent<Platform::UI::Button>();

    auto* window = ScreenParts::Node("MessageWindow", engineObject, {1800.0f, 300.0f}, {0.0f, -360.0f});
    auto* windowImage = window->AddComponent<Platform::UI::Image>();
    windowImage->color = Color(0.0f, 0.0f, 0.0f, 0.75f);
    // The window overlaps the tap area. If its image took raycasts, a tap on the message would not
    // reach the button that turns the page.
    windowImage->raycastTarget = false;
    // Both labels fit in the window without touching: the speaker's line covers 80 to 140 in
    // height and the message -130 to 70, inside the window's -150 to 150.
    engine->speakerText = ScreenParts::Label("Speaker", window, "", {600.0f, 60.0f}, {-560.0f, 110.0f});
    engine->messageText = ScreenParts::Label("Message", window, "", {1700.0f, 200.0f}, {0.0f, -30.0f});
    // The window starts hidden, and the UI manager gets the pointer to it because the window is
    // governed by that manager's status.
    window->SetActive(false);
    ui->messageWindow = window;

    auto* backlogObject = ScreenParts::Node("Backlog", engineObject, {1600.0f, 860.0f}, {0.0f, -40.0f});
    backlogObject->AddComponent<Platform::UI::Image>()->color = Color(0.0f, 0.0f, 0.05f, 0.9f);
    auto* backlog = backlogObject->AddComponent<Platform::Scenario::BacklogManager>();
    backlog->content = ScreenParts::Node("Content", backlogObject, {1400.0f, 800.0f}, {0.0f, 360.0f});
    // The backlog and the UI manager know each other, as the two directions use different ends:
    // the presenter opens the backlog by setting a status on the manager and closes it on the
    // backlog itself.
    backlog->uiManager = ui;
    backlogObject->SetActive(false);
    ui->backlogManager = backlog;
    engine->backlogManager = backlog;

    // The toggles hang on the root after the engine's object, not inside it, so that the full-size
    // tap area does not cover them. Steps of 220 with a width of 200 leave gaps of 20: the first
    // spans 280 to 480 and the second starts at 500.
    view->backlogToggle = StoryToggle("BacklogToggle", root.get(), "ログ", 380.0f);
    view->hideWindowToggle = StoryToggle("HideWindowToggle", root.get(), "非表示", 600.0f);
    view->autoToggle = StoryToggle("AutoToggle", root.get(), "オート", 820.0f);
    view->skipToggle = StoryToggle("SkipToggle", root.get(), "スキップ", 1040.0f);
    // The presenter knows only the view, and reaches the engine and the backlog through what is
    // set here.
    view->scenarioEngine = engine;
    view->scenarioEngineStarter = starter;
    view->backlogManager = backlog;
    return root;
}

std::vector<std::string> StoryScenes::Addresses() { return {StoryUIAddress, AdvStoryUIViewAddress}; }

void StoryScenes::Register() {
    Platform::Scenario::ScenarioDataReader::EnsureRegistered();
    Platform::Audio::CueSheet::EnsureRegistered();
    // The engine's pictures load as sprites, also where no icon has asked for sprites yet.
    Platform::Sprites::SpriteAssets::EnsureRegistered();
    // Only the function is handed over; nothing is built until the registry calls it.
    Platform::Scenes::SceneRegistry::Register(SceneAddress, BuildRepairMemories);
    Platform::Assets::TemplateRegistry::Register(StoryUIAddress, [] { return StoryUITemplate(); });
    Platform::Assets::TemplateRegistry::Register(AdvStoryUIViewAddress, [] { return AdvStoryUIViewTemplate(); });
    // The reward dialog of a first read; the home registers the same.
    Platform::Assets::TemplateRegistry::Register(PurchaseTemplates::RewardConfirmationDialogAddress,
                                                 [] { return PurchaseTemplates::RewardConfirmationDialogTemplate(); });
}

// Takes back the scene and the two story templates only. The reward dialog's template stays, since
// the home uses the same address, and so do the asset types.
void StoryScenes::Unregister() {
    Platform::Scenes::SceneRegistry::Unregister(SceneAddress);
    Platform::Assets::TemplateRegistry::Unregister(StoryUIAddress);
    Platform::Assets::TemplateRegistry::Unregister(AdvStoryUIViewAddress);
}

}  // namespace Orvik::Characters
