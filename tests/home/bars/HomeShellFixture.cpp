/*
 * Sets up the app shell for tests of the home bars and supplies small probes to drive and inspect
 * it. SetUp puts the bar templates, the account link dialogs, the profile assets and five scenes
 * into the test catalog, and keeps the scene addresses for later loads. Start then boots the app,
 * makes a player and goes home, after which a test can move with Go, tap with Press and read the
 * header, footer and overlay stack. The probes look things up in the running app at each call, so
 * their raw pointers should be fetched again after frames have run.
 */
#include "tests/home/bars/HomeShellFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "platform/assets/TemplateRegistry.h"
#include "platform/scenes/SceneContext.h"
#include "src/app/App.h"
#include "src/home/bars/BarTemplates.h"
#include "src/title/AccountLinkTemplates.h"
#include "src/ui/CanvasStacker.h"

namespace Orvik::Home::Testing {

using Orvik::Testing::TestSceneSpec;

void HomeShellFixture::SetUp() {
    SignInAppFixture::SetUp();
    BarTemplates::Register();
    for (const auto& address : BarTemplates::Addresses()) AddCatalogAsset(address, "GameObject");
    for (const char* address : {Title::AccountLinkTemplates::AccountLinkDialogAddress, Title::AccountLinkTemplates::BackupAttentionAddress,
                                Title::AccountLinkTemplates::BackupConfirmAddress, Title::AccountLinkTemplates::DataTransferAttentionAddress,
                                Title::AccountLinkTemplates::DataTransferConfirmAddress})
        AddCatalogAsset(address, "GameObject");
    // The header's profile icon and frame, as shipped.
    std::ifstream shipped(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
    // A missing or malformed catalog makes parse throw, and a missing key makes at() throw, so
    // SetUp fails here instead of leaving the bars without assets.
    const auto catalog = nlohmann::json::parse(shipped);
    for (const auto& asset : catalog.at("assets")) {
        // rfind(prefix, 0) == 0 is a starts-with test. No prefix in the list begins with another,
        // so an address matches at most once and is added once.
        const auto address = asset.at("address").get<std::string>();
        for (const char* prefix : {"MasterData/ProfileIcon", "MasterData/ProfileFrame", "MasterData/Repository/ProfileIcon",
                                   "MasterData/Repository/ProfileFrame", "Assets/Orvik/Profile/"})
            if (address.rfind(prefix, 0) == 0) AddCatalogAsset(address, asset.at("type").get<std::string>(), asset.at("file").get<std::string>());
    }
    home = AddScene("Home", TestSceneSpec{.headerMode = HeaderMode::Home, .footerMode = FooterMode::Home}, "Assets/Orvik/Scenes/Home.scene");
    shop = AddScene("Shop", TestSceneSpec{.headerMode = HeaderMode::Shop, .footerMode = FooterMode::Disabled}, "Assets/Orvik/Scenes/Shop.scene");
    const TestSceneSpec uiScene{.headerMode = HeaderMode::UIScene, .footerMode = FooterMode::UIScene};
    gacha = AddScene("Gacha", uiScene, "Assets/Orvik/Scenes/Gacha.scene");
    characterTop = AddScene("CharacterTop", uiScene, "Assets/Orvik/Scenes/CharacterTop.scene");
    battleTop = AddScene("BattleTop", uiScene, "Assets/Orvik/Scenes/BattleTop.scene");
}

void HomeShellFixture::TearDown() {
    // The base goes down first, so the bar templates stay registered while it does. The registry
    // is reached through static calls, so what SetUp registered has to be taken out again before
    // the next test.
    SignInAppFixture::TearDown();
    for (const auto& address : BarTemplates::Addresses()) Platform::Assets::TemplateRegistry::Unregister(address);
}

void HomeShellFixture::Start() {
    // A failed ASSERT returns from this helper only. The test's own body goes on unless it checks
    // for fatal failures.
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(NewStoredPlayer());
    Go(home);
    ASSERT_TRUE(RunUntil([&] { return Header() && Footer(); }));
    Settle(30);
}

void HomeShellFixture::Go(const Platform::Scenes::SceneReference& scene) {
    ASSERT_TRUE(RunUntilDone(App::LoadMainScene(scene)));
    Settle(30);
}

std::string HomeShellFixture::PlayerId() {
    auto session = auth().CurrentSession();
    return session ? session->BackendId() : std::string();
}

HeaderView* HomeShellFixture::Header() {
    auto* ui = app().HeaderUIRoot();
    // Null until the header's UI root exists, which is why Start waits on this and on Footer()
    // before it settles.
    return ui ? ui->GetComponentInChildren<HeaderView>(true) : nullptr;
}

FooterView* HomeShellFixture::Footer() {
    auto* ui = app().FooterUIRoot();
    return ui ? ui->GetComponentInChildren<FooterView>(true) : nullptr;
}

void HomeShellFixture::Press(const Platform::Core::Ref<Platform::UI::Button>& button) {
    auto* b = button.get();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->gameObject()->activeInHierarchy()) << b->gameObject()->name() << " is hidden";
    // The click event is raised directly, without a pointer. Only presence and activeInHierarchy
    // are checked here, so an overlay covering the button does not stop the press.
    b->onClick.Invoke();
}

std::vector<UI::UIRoot*> HomeShellFixture::Stacked() {
    std::vector<UI::UIRoot*> roots;
    // Roots already asked to be destroyed are left out, so a closing dialog stops counting before
    // its object is gone.
    for (const auto& view : app().overlayUIStack->Views())
        if (auto* root = view.UIRoot.get(); root && !root->IsDestroyRequested()) roots.push_back(root);
    return roots;
}

UI::UIRoot* HomeShellFixture::Top() {
    auto roots = Stacked();
    return roots.empty() ? nullptr : roots.back();
}

std::string HomeShellFixture::TopName() {
    auto* top = Top();
    return top ? top->gameObject()->name() : std::string();
}

Platform::DI::DiContainer& HomeShellFixture::AppContainer() { return *Platform::Scenes::SceneContext::ApplicationContainer(); }

int HomeShellFixture::OpenBarriers() { return static_cast<int>(app().ActiveLoadingBarriers().size()); }

bool HomeShellFixture::IsShown(const Platform::Core::Ref<Platform::Core::GameObject>& go) {
    auto* g = go.get();
    // This reads the object's own flag, not its parents': an active object under a hidden parent
    // still counts as shown. Press checks the whole hierarchy instead.
    return g && g->activeSelf();
}

std::string HomeShellFixture::ActiveName(const Platform::Core::Ref<Platform::Core::GameObject>& go) {
    return IsShown(go) ? go->name() : std::string();
}

}  // namespace Orvik::Home::Testing
