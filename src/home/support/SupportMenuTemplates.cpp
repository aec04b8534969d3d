/*
 * Builds the support menu's object tree and makes it reachable in two steps. Register puts the
 * builder in the template registry under the menu's address, and adds a step that gives the header
 * an installer whose reference holds that same address. View and presenter both sit on the root:
 * the presenter gets the view, and the view gets the fader and the five buttons.
 */
#include "src/home/support/SupportMenuTemplates.h"

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "src/home/menu/MenuScreenInstallers.h"
#include "src/home/menu/ScreenParts.h"
#include "src/home/support/SupportMenuInstaller.h"
#include "src/home/support/SupportMenuPresenter.h"
#include "src/home/support/SupportMenuView.h"

namespace Orvik::Home {

std::shared_ptr<Platform::Core::GameObject> SupportMenuTemplates::SupportMenuTemplate() {
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("SupportMenuUI", HeaderMode::Keep, FooterMode::Keep, &fader);
    auto* view = root->AddComponent<SupportMenuView>();
    view->fader = fader;
    // This reference is the presenter's one way to the view. While it is empty, StartInternal
    // returns without subscribing to a button or showing the menu.
    root->AddComponent<SupportMenuPresenter>()->supportMenuView = view;
    auto* panel = ScreenParts::Node("Panel", root.get(), {960.0f, 760.0f});
    panel->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color(0.15f, 0.17f, 0.23f, 0.97f);
    ScreenParts::Label("Title", panel, "サポート", {600.0f, 80.0f}, {0.0f, 310.0f});
    view->supportMenuCloseButton = ScreenParts::MakeButton("SupportMenuCloseButton", panel, "閉じる", {330.0f, 310.0f}, {220.0f, 90.0f});
    // The four entries are 100 high and stand 130 apart (150, 20, -110, -240), which leaves a gap
    // of 30 between neighbours. A further entry needs the same step and room on the panel.
    view->contactButton = ScreenParts::MakeButton("ContactButton", panel, "お問い合わせ", {0.0f, 150.0f}, {600.0f, 100.0f});
    view->privacyPolicyButton = ScreenParts::MakeButton("PrivacyPolicyButton", panel, "プライバシーポリシー", {0.0f, 20.0f}, {600.0f, 100.0f});
    view->termsButton = ScreenParts::MakeButton("TermsButton", panel, "利用規約", {0.0f, -110.0f}, {600.0f, 100.0f});
    view->licenseButton = ScreenParts::MakeButton("LicenseButton", panel, "ライセンス", {0.0f, -240.0f}, {600.0f, 100.0f});
    return root;
}

void SupportMenuTemplates::Register() {
    // The builder is registered, not a finished tree, so each call of it makes a new set of
    // objects.
    Platform::Assets::TemplateRegistry::Register(SupportMenuAddress, [] { return SupportMenuTemplate(); });
    // The menu opens the screen from the header's scope, so its installer rides on the header.
    MenuScreenInstallers::Add("SupportMenu", [](Platform::Core::GameObject& header) {
        auto* installer = header.AddComponent<SupportMenuInstaller>();
        installer->supportMenuTemplateAssetReference = Platform::Assets::AssetReference(SupportMenuAddress);
    });
}

}  // namespace Orvik::Home
