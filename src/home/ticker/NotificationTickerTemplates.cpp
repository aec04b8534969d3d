/*
 * Builds the notification ticker's view in code and makes it available at an address. Register
 * pairs that template with an application-context installer whose asset reference carries the same
 * address, so loading through the reference leads back to the template built here. Unregister
 * removes both by the same keys.
 */
#include "src/home/ticker/NotificationTickerTemplates.h"
#include "src/ui/ScreenCanvas.h"

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/scenes/SceneContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/app/ApplicationContextInstallers.h"
#include "src/home/menu/ScreenParts.h"
#include "src/home/ticker/NotificationTicker.h"
#include "src/home/ticker/NotificationTickerInstaller.h"

namespace Orvik::Home {

using Platform::Core::GameObject;

namespace {

constexpr const char* PlacerName = "NotificationTicker";

}  // namespace

UI::UITemplates::Template NotificationTickerTemplates::NotificationTickerTemplate() {
    auto root = GameObject::CreateTemplate("NotificationTicker");
    root->AddComponent<Platform::UI::RectTransform>();
    Orvik::UI::ScreenCanvas::AddTo(root.get(), SortingOrder);
    auto* ticker = root->AddComponent<NotificationTicker>();
    ticker->fadeBehaviour = ScreenParts::AlphaFade(root.get());
    // A strip across the top, under the header's buttons' reach: it takes no taps.
    auto* strip = ScreenParts::Node("Strip", root.get(), {1400.0f, 96.0f}, {0.0f, 420.0f});
    auto* image = strip->AddComponent<Platform::UI::Image>();
    image->color = Platform::Math::Color(0.0f, 0.0f, 0.0f, 0.7f);
    image->raycastTarget = false;
    // The labels share the strip without overlapping. With sizes centred on their offsets, the
    // strip runs from -700 to 700, the message from -680 to 420 and the count from 460 to 680,
    // leaving a gap of 40 between them; widening one means moving or narrowing the other.
    ticker->messageText = ScreenParts::Label("Message", strip, "", {1100.0f, 80.0f}, {-130.0f, 0.0f});
    ticker->countText = ScreenParts::Label("Count", strip, "", {220.0f, 80.0f}, {570.0f, 0.0f});
    return root;
}

void NotificationTickerTemplates::Register() {
    Platform::Assets::TemplateRegistry::Register(NotificationTickerAddress, [] { return NotificationTickerTemplate(); });
    ApplicationContextInstallers::Add(PlacerName, [](Platform::Scenes::SceneContext& context) {
        auto* installer = GameObject::Create("NotificationTickerInstaller")->AddComponent<NotificationTickerInstaller>();
        // Set before the installer joins the context, because InstallBindings hands the reference
        // to the view factory.
        installer->notificationTickerTemplateAssetReference = Platform::Assets::AssetReference(NotificationTickerAddress);
        context.monoInstallers.emplace_back(installer);
    });
}

void NotificationTickerTemplates::Unregister() {
    Platform::Assets::TemplateRegistry::Unregister(NotificationTickerAddress);
    ApplicationContextInstallers::Remove(PlacerName);
}

}  // namespace Orvik::Home
