/*
 * Builds the boot scene and the application-context scene in code and registers them, along with
 * the dialog and control templates, under the addresses the rest of the program uses. The boot
 * scene holds only a Boot component that refers to the application-context scene. The
 * application-context builder creates the installers, lists them on a SceneContext, then adds
 * authentication, input, sound and the App object with its authored fields filled in.
 * AppScenes::Register passes the builders on as functions, so it creates none of those scene
 * objects itself.
 */
#include "src/app/AppScenes.h"

#include "platform/audio/AudioRuntime.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "src/app/App.h"
#include "src/app/AppInstaller.h"
#include "src/app/ApplicationContextInstallers.h"
#include "src/app/AttributionController.h"
#include "src/pubsub/LobbyChatInstaller.h"
#include "src/pubsub/NotificationPubSubInstaller.h"
#include "src/sound/SoundRoot.h"
#include "src/app/Boot.h"
#include "src/app/SceneCollectionInstaller.h"
#include "src/app/RemoteAssetReadyContext.h"
#include "src/characters/SkillTemplates.h"
#include "src/login/Authentication.h"
#include "src/ui/CanvasStacker.h"
#include "src/ui/LoadingBarrier.h"
#include "src/ui/LoadingBarrier3D.h"
#include "src/ui/TextInputDialogInstaller.h"
#include "src/ui/ToasterInstaller.h"
#include "src/ui/UILayer.h"
#include "src/ui/UIRoot.h"
#include "src/ui/UITemplates.h"
#include "src/ui/WebViewInstaller.h"
#include "src/settings/SoundLayer.h"
#include "src/sound/UISoundPlayer.h"

namespace Orvik {

using Platform::Core::GameObject;
using Platform::Scenes::SceneReference;
using Platform::UI::Canvas;
using Platform::UI::RectTransform;

namespace {

// Adds the RectTransform before returning, so a caller that reads transform() from the result does
// so with the rectangle already in place. Without a parent the object is created at the top level.
GameObject* UIObject(const std::string& name, Platform::Core::Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>();
    return go;
}

void BuildBoot() {
    auto* boot = GameObject::Create("Boot")->AddComponent<Boot>();
    boot->applicationContextScene = SceneReference(AppScenes::ApplicationContextScene);
}

void BuildApplicationContext() {
    auto* installer = GameObject::Create("AppInstaller")->AddComponent<AppInstaller>();
    installer->headerUITemplateAssetReference = Platform::Assets::AssetReference(AppScenes::Header);
    installer->footerUITemplateAssetReference = Platform::Assets::AssetReference(AppScenes::Footer);
    // The template's shared pointer is a temporary that lasts until the end of this statement, so
    // the copy has to be made within it. The copy gets no parent here, unlike the 2D barrier
    // further down, which sits under the App object.
    auto* barrier3D = Platform::Core::Instantiate(UI::UITemplates::LoadingBarrier3DTemplate(AppScenes::LoadingBarrier3DSortingOrder).get());
    // AppInstaller binds the 3D barrier only if this reference is set, and AdditionalScene
    // receives it through that binding.
    installer->loadingBarrier3D = barrier3D->GetComponent<UI::LoadingBarrier3D>();
    auto* context = GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    // Marks this context as the application-wide one, as opposed to the context of a single scene.
    context->isApplicationContext = true;
    // An installer component has to be listed here as well as created, because the context holds
    // its installers in explicit lists. AppInstaller comes first, and each later one is appended
    // once its template references are set.
    context->monoInstallers.emplace_back(installer);
    auto* textInput = GameObject::Create("TextInputDialogInstaller")->AddComponent<UI::TextInputDialogInstaller>();
    textInput->textInputDialogAssetReference = Platform::Assets::AssetReference(AppScenes::TextInputDialog);
    context->monoInstallers.emplace_back(textInput);
    auto* toaster = GameObject::Create("ToasterInstaller")->AddComponent<UI::ToasterInstaller>();
    // The three toast templates are given as addresses rather than objects. The skill toast's
    // address belongs to SkillTemplates, the other two to UITemplates.
    toaster->toasterTemplateAsset = Platform::Assets::AssetReference(UI::UITemplates::ToastAddress);
    toaster->itemDetailToastTemplateAsset = Platform::Assets::AssetReference(UI::UITemplates::ItemDetailToastAddress);
    toaster->skillDetailToastTemplateAsset = Platform::Assets::AssetReference(Characters::SkillTemplates::SkillDetailToastAddress);
    context->monoInstallers.emplace_back(toaster);
    auto* webViews = GameObject::Create("WebViewInstaller")->AddComponent<UI::Webview::WebViewInstaller>();
    webViews->webViewDialogAssetReference = Platform::Assets::AssetReference(UI::UITemplates::WebViewDialogAddress);
    webViews->dailyInformationWebViewDialogAssetReference =
        Platform::Assets::AssetReference(UI::UITemplates::DailyInformationWebViewDialogAddress);
    context->monoInstallers.emplace_back(webViews);
    auto* notifications = GameObject::Create("NotificationPubSubInstaller")->AddComponent<AzureWebPubSub::NotificationPubSubInstaller>();
    context->monoInstallers.emplace_back(notifications);
    auto* lobbyChat = GameObject::Create("LobbyChatInstaller")->AddComponent<AzureWebPubSub::LobbyChatInstaller>();
    context->monoInstallers.emplace_back(lobbyChat);
    // This installer is loaded rather than placed on a scene object, so it goes into the separate
    // list for scriptable objects.
    context->scriptableObjectInstallers.push_back(SceneCollectionInstaller::Load());
    // Lets the installers that sit above the shell, such as matchmaking and purchases, join the
    // same context without this builder naming them.
    ApplicationContextInstallers::PlaceOn(*context);
    GameObject::Create("AttributionController")->AddComponent<AttributionController>();

    // AppInstaller finds this component by searching the scene's roots, so it must live in this
    // scene. Without it, resolving IAuthentication throws.
    GameObject::Create("Authentication")->AddComponent<Authentication::Authentication>();
    // Turns the devices' pointers and keys into UI events for every scene that follows.
    GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();

    auto* soundObject = GameObject::Create("SoundRoot");
    auto* soundRoot = soundObject->AddComponent<Sound::SoundRoot>();
    // The audio runtime sits on the same object as SoundRoot, so the two share one lifetime.
    soundRoot->audioAtom = soundObject->AddComponent<Platform::Audio::AudioRuntime>();
    soundRoot->bgmLayer = Sound::SoundLayer("BGM");

    // AppInstaller binds IApp to the App it finds in this scene. The overlay stack, the two UI
    // roots and the loading barrier are all created as children of this object, so they go when it
    // is destroyed.
    auto* appObject = GameObject::Create("App");
    auto* app = appObject->AddComponent<App>();
    app->initialScene = SceneReference(AppScenes::TitleScene);
    // The overlay stack and the loading barrier take their sorting orders from separate constants,
    // which decide how modals and the barrier cover one another.
    auto layer = std::make_shared<UI::UILayer>(Platform::UI::RenderMode::ScreenSpaceOverlay, AppScenes::ModalSortingOrder);
    auto* stack = Platform::Core::Instantiate(UI::UITemplates::OverlayStackTemplate(layer).get(), appObject->transform());
    app->overlayUIStack = stack->GetComponent<UI::CanvasStacker>();
    app->modalRoot = UIObject("ModalRoot", appObject->transform())->transform();
    app->uiRoot = UIObject("UIRoot", appObject->transform())->transform();
    auto* barrier = Platform::Core::Instantiate(UI::UITemplates::LoadingBarrierTemplate(AppScenes::LoadingBarrierSortingOrder).get(),
                                                appObject->transform());
    app->loadingBarrier = barrier->GetComponent<UI::LoadingBarrier>();
    // The dialogs and the ready context are stored as addresses. Each constant must match the one
    // registered in AppScenes::Register, which is what ties the reference to its template.
    app->notificationDialogTemplate = Platform::Assets::AssetReference(AppScenes::NotificationDialog);
    app->confirmationDialogTemplate = Platform::Assets::AssetReference(AppScenes::ConfirmationDialog);
    app->remoteAssetReadyContext = Platform::Assets::AssetReference(AppScenes::RemoteAssetReadyContext);
    // Transitions are kept as template objects, not addresses, and the map's shared pointers keep
    // them alive. A TransitionType without an entry here has no template in the map, so a new type
    // needs a line of its own.
    app->transitionMap[TransitionType::Dissolve] = UI::UITemplates::DissolveTransitionTemplate();
    app->transitionMap[TransitionType::Blood] = UI::UITemplates::BloodTransitionTemplate();

    // Clicks and switches of every screen play through this one player, on a layer of their own.
    auto* uiSounds = GameObject::Create("UISoundPlayer")->AddComponent<Sound::UI::UISoundPlayer>();
    uiSounds->layer = Sound::SoundLayer("UI");
}

}  // namespace

void AppScenes::Register() {
    using Platform::Scenes::SceneRegistry;
    // The addresses used as keys here are the same ones that Boot and other scene references
    // carry, so both sides must use the AppScenes constants.
    SceneRegistry::Register(BootScene, BuildBoot, 0);
    SceneRegistry::Register(ApplicationContextScene, BuildApplicationContext);
    using Platform::Assets::TemplateRegistry;
    TemplateRegistry::Register(NotificationDialog, UI::UITemplates::NotificationDialogTemplate);
    TemplateRegistry::Register(ConfirmationDialog, UI::UITemplates::ConfirmationDialogTemplate);
    TemplateRegistry::Register(TextInputDialog, UI::UITemplates::TextInputDialogTemplate);
    // Covers the templates that UITemplates and SkillTemplates own, so this function needs no list
    // of their addresses.
    UI::UITemplates::RegisterControlTemplates();
    Characters::SkillTemplates::Register();
    // The ready context is small enough to be built inline: a template object whose only added
    // component is RemoteAssetReadyContext. The lambda captures nothing, so it can run long after
    // this function has returned.
    TemplateRegistry::Register(RemoteAssetReadyContext, [] {
        auto root = GameObject::CreateTemplate("RemoteAssetReadyContext");
        // The Orvik:: qualifier is needed because, inside a member of AppScenes, the plain name
        // means the address constant used as the key above, not the component class.
        root->AddComponent<Orvik::RemoteAssetReadyContext>();
        return root;
    });
}

}  // namespace Orvik
