/*
 * Builds a small profile screen in code and binds the profile factory to it through a template
 * address. Register puts the builder under that address and Bind gives the factory the same one,
 * so Register has to come before the first screen is opened. In an opened screen, Inject takes the
 * player id from the container, and Start then writes it into the label and connects the close
 * button.
 */
#include "src/app/OtherPlayerProfileStandIn.h"
#include "src/ui/ScreenCanvas.h"

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/math/Color.h"
#include "platform/reactive/Disposables.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/addressable/AssetLoader.h"
#include "src/profile/OtherPlayerProfileUIArg.h"
#include "src/profile/OtherPlayerProfileUIAsyncFactory.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

using Platform::Core::GameObject;

namespace {

// Size and position are set after the parent, as both are relative to the parent's rectangle.
GameObject* Node(const std::string& name, GameObject* parent, Platform::Math::Vector2 size, Platform::Math::Vector2 position) {
    auto* go = GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<Platform::UI::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

Platform::UI::Text* Label(const std::string& name, GameObject* parent, const std::string& text, Platform::Math::Vector2 size,
                          Platform::Math::Vector2 position) {
    auto* label = Node(name, parent, size, position)->AddComponent<Platform::UI::Text>();
    label->SetText(text);
    // Labels take no raycasts, so a tap on the close button's caption reaches the button's image
    // instead of stopping at the text.
    label->raycastTarget = false;
    return label;
}

}  // namespace

// The template's references point at the template's own label and button. Without this mapping a
// clone would write to, and listen to, the template's children instead of its own.
void OtherPlayerProfileStandIn::RemapReferences(const Platform::Core::CloneMap& map) {
    Behaviour::RemapReferences(map);
    playerText = map.Map(playerText.get());
    closeButton = map.Map(closeButton.get());
}

// Without an argument in the container the id stays empty and the screen still opens.
void OtherPlayerProfileStandIn::Inject(Platform::DI::DiContainer& container) {
    if (auto arg = container.TryResolve<Profile::OtherPlayerProfileUIArg>()) playerId = arg->PlayerId;
}

void OtherPlayerProfileStandIn::Start() {
    // Needs Inject to have run. Player id "42" shows as "プレイヤー 42"; an empty id leaves just the
    // prefix.
    if (auto* text = playerText.get()) text->SetText("プレイヤー " + playerId);
    if (auto* button = closeButton.get()) {
        // The handler holds a Ref and checks it at each click, so a click that arrives once the
        // object is gone does nothing.
        Platform::Core::Ref<GameObject> root(gameObject());
        // AddTo ties the subscription to this component, so it ends along with the screen.
        Platform::Reactive::AddTo(button->OnClickAsObservable().Subscribe([root](auto) {
                                      if (auto* go = root.get()) Platform::Core::Object::Destroy(go);
                                  }),
                                  this);
    }
}

// The caller owns the returned root, and the children hang below it by their parent transforms.
std::shared_ptr<GameObject> OtherPlayerProfileStandIn::BuildTemplate() {
    auto root = GameObject::CreateTemplate("OtherPlayerProfileUI");
    root->AddComponent<Platform::UI::RectTransform>();
    Orvik::UI::ScreenCanvas::AddTo(root.get());
    root->AddComponent<UI::UIRoot>();
    // A backdrop keeps taps from the screens below.
    root->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color(0.0f, 0.0f, 0.0f, 0.6f);
    auto* standIn = root->AddComponent<OtherPlayerProfileStandIn>();
    auto* panel = Node("Panel", root.get(), {800.0f, 480.0f}, {});
    panel->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color(0.15f, 0.17f, 0.23f, 0.97f);
    Label("Title", panel, "プロフィール", {600.0f, 80.0f}, {0.0f, 160.0f});
    // Created with empty text, since the player is known only to an opened screen; Start fills it
    // in.
    standIn->playerText = Label("Player", panel, "", {700.0f, 80.0f}, {0.0f, 40.0f});
    Label("Notice", panel, "プロフィール画面は準備中です", {700.0f, 80.0f}, {0.0f, -60.0f});
    auto* close = Node("CloseButton", panel, {220.0f, 90.0f}, {0.0f, -170.0f});
    auto* button = close->AddComponent<Platform::UI::Button>();
    // The image gives the button an area to hit and is the graphic it tints.
    button->SetTargetGraphic(close->AddComponent<Platform::UI::Image>());
    Label("Text", close, "閉じる", {200.0f, 70.0f}, {});
    standIn->closeButton = button;
    return root;
}

// Registers a builder, not a finished object; the template is made when the registry runs the
// function.
void OtherPlayerProfileStandIn::Register() { Platform::Assets::TemplateRegistry::Register(TemplateAddress, [] { return BuildTemplate(); }); }

void OtherPlayerProfileStandIn::Unregister() { Platform::Assets::TemplateRegistry::Unregister(TemplateAddress); }

void OtherPlayerProfileStandIn::Bind(Platform::DI::DiContainer& container) {
    container.Bind<Profile::OtherPlayerProfileUIAsyncFactory>()
        .FromFactory([](Platform::DI::DiContainer& c) {
            auto factory = std::make_shared<Profile::OtherPlayerProfileUIAsyncFactory>(
                std::make_shared<AssetLoader>(), Platform::Assets::AssetReference(TemplateAddress));
            // The factory is constructed by hand, so it is injected here before anyone receives
            // it.
            factory->Inject(c);
            return factory;
        })
        .AsSingle();
}

}  // namespace Orvik
