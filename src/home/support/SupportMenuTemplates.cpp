#include "src/home/support/SupportMenuTemplates.h"

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "src/home/menu/MenuScreenInstallers.h"
#include "src/home/support/SupportMenuInstaller.h"
#include "src/home/support/SupportMenuPresenter.h"
#include "src/home/support/SupportMenuView.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/ScreenTemplateParts.h"

namespace Orvik::Home {

using Parts = UI::ScreenTemplateParts;

std::shared_ptr<Platform::Core::GameObject> SupportMenuTemplates::SupportMenuTemplate() {
    Platform::Core::GameObject* root = nullptr;
    auto templateRoot = Parts::Screen("SupportMenu", &root);
    auto* view = root->AddComponent<SupportMenuView>();
    view->fader = root->AddComponent<UI::FadeBehaviour>();
    root->AddComponent<SupportMenuPresenter>()->supportMenuView = view;
    auto* panel = Parts::Panel(root, {960.0f, 760.0f})->transform();
    Parts::Label("Title", panel, "サポート", {600.0f, 80.0f}, {0.0f, 310.0f});
    view->supportMenuCloseButton = Parts::Button("SupportMenuCloseButton", panel, "閉じる", {330.0f, 310.0f}, {220.0f, 90.0f});
    view->contactButton = Parts::Button("ContactButton", panel, "お問い合わせ", {0.0f, 150.0f}, {600.0f, 100.0f});
    view->privacyPolicyButton = Parts::Button("PrivacyPolicyButton", panel, "プライバシーポリシー", {0.0f, 20.0f}, {600.0f, 100.0f});
    view->termsButton = Parts::Button("TermsButton", panel, "利用規約", {0.0f, -110.0f}, {600.0f, 100.0f});
    view->licenseButton = Parts::Button("LicenseButton", panel, "ライセンス", {0.0f, -240.0f}, {600.0f, 100.0f});
    return templateRoot;
}

void SupportMenuTemplates::Register() {
    Platform::Assets::TemplateRegistry::Register(SupportMenuAddress, [] { return SupportMenuTemplate(); });
    // The menu opens the screen from the header's scope, so its installer rides on the header.
    MenuScreenInstallers::Add("SupportMenu", [](Platform::Core::GameObject& header) {
        auto* installer = header.AddComponent<SupportMenuInstaller>();
        installer->supportMenuTemplateAssetReference = Platform::Assets::AssetReference(SupportMenuAddress);
    });
}

}  // namespace Orvik::Home
