#include "tests/app/AppFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "platform/assets/Addressables.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Debug.h"
#include "platform/core/Scene.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "src/app/AppScenes.h"
#include "src/ui/UIRoot.h"
#include "src/ui/UITemplates.h"

namespace Orvik::Testing {

using Platform::Core::GameObject;
using Platform::Scenes::SceneRegistry;

Platform::Async::Task<> TestSceneRoot::Preload() {
    SetMainUI(mainUIRoot);
    for (int i = 0; i < spec.preloadFrames; ++i) co_await Platform::Async::NextFrame();
}

Platform::Async::Task<> TestBack::OnBack(bool& withSceneTransition) {
    ++presses;
    if (stay) withSceneTransition = false;
    return Platform::Async::CompletedTask();
}

Platform::Async::Task<bool> StandInLogin::Login(std::string) {
    if (!hasCredential) co_return false;
    co_await Platform::Async::NextFrame();
    ++logins;
    Platform::Backend::LoginResult login;
    login.PlayFabId = "PLAYER1";
    login.AuthenticationContext.PlayFabId = "PLAYER1";
    Platform::Backend::UserAccountInfo account;
    account.PlayFabId = "PLAYER1";
    account.TitleInfo = Platform::Backend::UserTitleInfo{"Tester", {}, {}, {}};
    session = std::make_shared<const Authentication::BackendSession>(login, account);
    co_return true;
}

namespace {

// Binds the fixture's stand-ins for the login side in the application context.
class StandInInstaller : public Platform::DI::MonoInstaller {
public:
    std::shared_ptr<IOptionSettingSource> options;
    std::shared_ptr<ISceneLogin> login;
    std::shared_ptr<IReviewStatusStore> reviews;
    void InstallBindings(Platform::DI::DiContainer& c) override {
        c.Bind<IOptionSettingSource>().FromInstance(options).AsSingle();
        c.Bind<ISceneLogin>().FromInstance(login).AsSingle();
        c.Bind<IReviewStatusStore>().FromInstance(reviews).AsSingle();
    }
};

}  // namespace

void AppFixture::SetUp() {
    EngineFixture::SetUp();
    log = std::make_unique<Platform::Core::LogCapture>();
    assetsDir_ = std::make_unique<TempDir>();
    WriteCatalog();
    AppScenes::Register();
    auto appContext = SceneRegistry::Find(AppScenes::ApplicationContextScene);
    auto options = optionSettings;
    auto signIn = login;
    auto reviewStore = reviews;
    SceneRegistry::Register(AppScenes::ApplicationContextScene, [appContext, options, signIn, reviewStore] {
        appContext();
        auto* installer = GameObject::Create("StandIns")->AddComponent<StandInInstaller>();
        installer->options = options;
        installer->login = signIn;
        installer->reviews = reviewStore;
        for (auto* root : Platform::Scenes::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (auto* context = root->GetComponent<Platform::Scenes::SceneContext>()) context->monoInstallers.emplace_back(installer);
    });
}

void AppFixture::TearDown() {
    EngineFixture::TearDown();
    log.reset();
    for (const auto& address : scenes_) SceneRegistry::Unregister(address);
    App::AuthRequired = false;
    Platform::Core::CommandLine::SetCommandLineArgs({});
    App::OverriddenInitialScene.reset();
    Platform::Assets::Addressables::Configure({});
    assetsDir_.reset();
}

void AppFixture::SetCommandLine(std::vector<std::string> args) {
    args.insert(args.begin(), "orvik");
    Platform::Core::CommandLine::SetCommandLineArgs(std::move(args));
}

std::string AppFixture::AddScene(const std::string& name, TestSceneSpec spec, std::string address) {
    if (address.empty()) address = "Test/" + name + ".scene";
    scenes_.push_back(address);
    SceneRegistry::Register(address, [name, spec] {
        GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
        if (!spec.withRoot) return;
        auto* rootObject = GameObject::Create(name + "Root");
        auto* root = rootObject->AddComponent<TestSceneRoot>();
        root->spec = spec;
        auto* ui = GameObject::Create(name + "UI", rootObject->transform());
        ui->AddComponent<Platform::UI::RectTransform>();
        ui->AddComponent<Platform::UI::Canvas>();
        if (spec.headerMode || spec.footerMode) {
            auto* mode = ui->AddComponent<HeaderFooterMode>();
            mode->headerMode = spec.headerMode.value_or(HeaderMode::Keep);
            mode->footerMode = spec.footerMode.value_or(FooterMode::Keep);
        }
        if (spec.handlesBack) ui->AddComponent<TestBack>()->stay = spec.staysOnBack;
        root->mainUIRoot = ui->AddComponent<UI::UIRoot>();
    });
    return address;
}

void AppFixture::SetRemoteBytes(std::int64_t bytes) {
    remoteBytes_ = bytes;
    WriteCatalog();
}

void AppFixture::WriteCatalog() {
    nlohmann::json catalog = {{"catalogId", "OrvikAppTest"}, {"bundles", nlohmann::json::array()}, {"assets", nlohmann::json::array()}};
    for (const char* address : {AppScenes::NotificationDialog, AppScenes::ConfirmationDialog, AppScenes::TextInputDialog,
                                AppScenes::Header, AppScenes::Footer, AppScenes::RemoteAssetReadyContext,
                                UI::UITemplates::ToastAddress})
        catalog["assets"].push_back({{"address", address}, {"type", "GameObject"}});
    if (remoteBytes_ > 0) {
        catalog["bundles"].push_back({{"name", "remote.bundle"},
                                      {"location", "http://127.0.0.1:9/remote.bundle"},
                                      {"size", remoteBytes_},
                                      {"hash", std::string(64, 'a')}});
        catalog["assets"].push_back(
            {{"address", "Remote/Data.txt"}, {"type", "TextAsset"}, {"labels", {"Preload", "Remote"}}, {"bundle", "remote.bundle"}});
    }
    std::ofstream(std::filesystem::path(assetsDir_->path()) / "AddressableCatalog.json") << catalog.dump(2);
    Platform::Assets::AddressablesSettings settings;
    settings.assetsRoot = assetsDir_->path();
    settings.cacheDirectory = (std::filesystem::path(assetsDir_->path()) / "cache").string();
    Platform::Assets::Addressables::Configure(settings);
}

bool AppFixture::Boot(int maxFrames) {
    Platform::Scenes::SceneManager::LoadSceneAsync(0);
    return RunUntil([&] { return App::Instance() && !App::Instance()->CurrentSceneName().empty(); }, maxFrames);
}

TestSceneRoot* AppFixture::CurrentRoot() const {
    auto roots = Live<TestSceneRoot>();
    return roots.empty() ? nullptr : roots.front();
}

}  // namespace Orvik::Testing
