/*
 * Builds the world a shell test runs in: a backend service in process, a transport that records
 * its calls, a log capture and a temporary folder with a generated catalog. Test scenes are
 * registered as builder functions that put a root, a main UI and optional parts together from a
 * spec. Each change to scenes, assets or remote bytes goes through one function that writes the
 * whole catalog again from the fixture's fields. SetUp and TearDown mirror each other, because
 * much of what they touch is static and would reach the next test.
 */
#include "tests/app/AppFixture.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/assets/Addressables.h"
#include "platform/backend/BackendClientAPI.h"
#include "platform/backend/BackendSettings.h"
#include "platform/backend/inprocess/ServiceBackendTransport.h"
#include "services/backend/functions/GameFunctions.h"
#include "platform/async/ComponentCancellation.h"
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
#include "src/title/TitleScenes.h"
#include "src/ui/UIRoot.h"
#include "src/ui/UITemplates.h"
#include "tests/app/ShellCatalog.h"

namespace Orvik::Testing {

using Platform::Core::GameObject;
using Platform::Scenes::SceneRegistry;

Platform::Async::Task<> TestSceneRoot::Preload() {
    SetMainUI(mainUIRoot);
    // The token is bound to this component, so destroying the root cancels a wait for the next
    // frame.
    auto cancellation = Platform::Async::GetCancellationTokenOnDestroy(this);
    for (int i = 0; i < spec.preloadFrames; ++i) co_await Platform::Async::NextFrame(cancellation);
    if (spec.preloadFails) throw std::runtime_error("the test scene failed to preload");
    if (spec.destroyedInPreload) Platform::Core::Object::Destroy(gameObject());
    // Copies of the spec share this counter, so it survives the reboot that builds a new root.
    // With 2, the first two preloads reboot and the third goes through. It counts down before the
    // reboot is asked for.
    if (spec.rebootsFromPreload && *spec.rebootsFromPreload > 0) {
        --*spec.rebootsFromPreload;
        App::Reboot();
    }
}

Platform::Async::Task<> TestBack::OnBack(bool& withSceneTransition) {
    ++presses;
    // The flag is left as the caller set it unless the scene is to stay.
    if (stay) withSceneTransition = false;
    return Platform::Async::CompletedTask();
}

namespace {

std::string SeedFolder() {
    const char* assets = std::getenv("ORVIK_ASSETS");
    // An unset and an empty variable both fall back to the source tree's assets.
    return std::string(assets && *assets ? assets : ORVIK_SOURCE_DIR "/assets") + "/services";
}

}  // namespace

void AppFixture::SetUp() {
    EngineFixture::SetUp();
    Orvik::Services::Backend::BackendServiceOptions options;
    // The service writes into a temporary folder, so no player data passes from one test to
    // another.
    options.dataDir = serviceDir_.path();
    options.seedDir = SeedFolder();
    backend = std::make_unique<Orvik::Services::Backend::BackendService>(options);
    // The title's functions, as the client's own services run them (the pub/sub channels ask for
    // their addresses after a login).
    Orvik::Services::Backend::Functions::GameFunctions::Register(backend->Functions());
    Platform::Backend::BackendClientAPI::ForgetAllCredentials();
    // The inner transport works on the backend object itself, so TearDown lets the transport go
    // before the backend.
    transport = std::make_shared<RecordingTransport>(std::make_shared<Platform::Backend::ServiceBackendTransport>(*backend));
    Platform::Backend::BackendSettings::SetTransport(transport);
    log = std::make_unique<Platform::Core::LogCapture>();
    assetsDir_ = std::make_unique<TempDir>();
    WriteCatalog();
    AppScenes::Register();
    Title::TitleScenes::Register();
}

void AppFixture::TearDown() {
    EngineFixture::TearDown();  // frees flows still waiting, before their transport goes
    Platform::Backend::BackendSettings::SetTransport(nullptr);
    Platform::Backend::BackendClientAPI::ForgetAllCredentials();
    transport.reset();
    backend.reset();
    log.reset();
    App::Credential.reset();
    // The registry outlives the fixture, so each address added by this test is taken out again.
    for (const auto& address : scenes_) SceneRegistry::Unregister(address);
    App::AuthRequired = false;
    Platform::Core::CommandLine::SetCommandLineArgs({});
    App::OverriddenInitialScene.reset();
    // Addressables must stop pointing at the temporary folder before that folder goes.
    Platform::Assets::Addressables::Configure({});
    assetsDir_.reset();
}

void AppFixture::SetCommandLine(std::vector<std::string> args) {
    args.insert(args.begin(), "orvik");
    Platform::Core::CommandLine::SetCommandLineArgs(std::move(args));
}

std::string AppFixture::AddScene(const std::string& name, TestSceneSpec spec, std::string address) {
    if (address.empty()) address = "Test/" + name + ".scene";
    // Recorded even after the start, when the catalog isn't rewritten, so that TearDown still
    // unregisters it.
    scenes_.push_back(address);
    // Before the start the catalog learns the scene (rewriting it later would drop live handles).
    if (!App::Instance()) WriteCatalog();
    // The builder runs when the scene loads, long after this call has returned, so it holds its
    // own copies of the name and spec.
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
            // When a spec names only one of the two modes, the other one is Keep. With neither, no
            // mode component is added at all.
            mode->headerMode = spec.headerMode.value_or(HeaderMode::Keep);
            mode->footerMode = spec.footerMode.value_or(FooterMode::Keep);
        }
        if (spec.handlesBack) ui->AddComponent<TestBack>()->stay = spec.staysOnBack;
        // Preload hands this to SetMainUI, so it must be set before the root starts preloading.
        root->mainUIRoot = ui->AddComponent<UI::UIRoot>();
    });
    return address;
}

void AppFixture::AddCatalogAsset(const std::string& address, const std::string& type) {
    // Listed once: a fixture's shipped content and a test's own template may name one address.
    for (const auto& extra : extraAssets_)
        if (extra.address == address && extra.type == type && extra.file.empty()) return;
    extraAssets_.push_back({address, type, {}});
    WriteCatalog();
}

void AppFixture::AddCatalogAsset(const std::string& address, const std::string& type, const std::string& shippedFile) {
    const auto target = std::filesystem::path(assetsDir_->path()) / shippedFile;
    // copy_file doesn't create folders, so a file such as "a/b.json" needs "a" to exist first.
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(std::filesystem::path(ORVIK_SOURCE_DIR "/assets") / shippedFile, target,
                               std::filesystem::copy_options::overwrite_existing);
    extraAssets_.push_back({address, type, shippedFile});
    WriteCatalog();
}

void AppFixture::AddRemoteCatalogAsset(const std::string& address, const std::string& type) {
    extraAssets_.push_back({address, type, {}, true});
    WriteCatalog();
}

void AppFixture::SetRemoteBytes(std::int64_t bytes, std::optional<std::int64_t> storage) {
    remoteBytes_ = bytes;
    storage_ = storage;
    WriteCatalog();
}

void AppFixture::WriteCatalog() {
    // Inside a batch only the stale mark is set; the last batch to end then writes once, so 300
    // adds cost one write.
    if (catalogBatches_ > 0) {
        catalogStale_ = true;
        return;
    }
    catalogStale_ = false;
    ShellCatalog catalog;
    catalog.folder = assetsDir_->path();
    catalog.scenes = scenes_;
    for (const auto& extra : extraAssets_) catalog.assets.push_back({extra.address, extra.type, extra.file, extra.remote});
    catalog.remoteBytes = remoteBytes_;
    catalog.storage = storage_;
    catalog.Write();
}

bool AppFixture::Boot(int maxFrames) {
    Platform::Scenes::SceneManager::LoadSceneAsync(0);
    // App doesn't exist in the first frames, so the instance is tested before its scene name is
    // read. The result is false when the frames run out.
    bool ready = RunUntil([&] { return App::Instance() && !App::Instance()->CurrentSceneName().empty(); }, maxFrames);
    RunFrames(2);  // the scene job's last frame: the first switch has ended
    return ready;
}

TestSceneRoot* AppFixture::CurrentRoot() const {
    auto roots = Live<TestSceneRoot>();
    return roots.empty() ? nullptr : roots.front();
}

}  // namespace Orvik::Testing
