/*
 * Boots the shipped client against content and backend services in the same process and drives it
 * from the title to the home scene through its own buttons. Requests pass from the client through
 * a recorder, then a switch that can cut the connection, then to the backend. SetUp also prepares
 * an account with its tutorials and agreements done, which the client logs in with. BootToTitle
 * has to succeed before StartToHome. Much of this is process-wide state, so TearDown puts it back,
 * starting with the engine.
 */
#include "tests/testing/ShippedClientFixture.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "apps/orvik/ClientRegistrations.h"
#include "platform/assets/Addressables.h"
#include "platform/backend/BackendClientAPI.h"
#include "platform/backend/BackendSettings.h"
#include "platform/backend/BackendTransport.h"
#include "platform/backend/inprocess/ServiceBackendTransport.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneManager.h"
#include "services/backend/BackendService.h"
#include "services/backend/ServerApi.h"
#include "services/backend/functions/GameFunctions.h"
#include "services/content/ContentService.h"
#include "src/data/ApplicationSessionModel.h"
#include "src/home/bars/StandInScreen.h"
#include "src/login/BackendCredential.h"
#include "src/login/CredentialRepository.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/settings/AppSetting.h"
#include "src/shop/loginbonus/LoginBonusPresenter.h"
#include "src/shop/loginbonus/LoginBonusRewardReceivedDialog.h"
#include "src/shop/loginbonus/LoginBonusView.h"
#include "src/title/TitleView.h"
#include "src/ui/DailyWebView.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// ORVIK_ASSETS overrides the source tree's folder; set but empty counts as not set.
std::string ShippedAssets() {
    const char* assets = std::getenv("ORVIK_ASSETS");
    return assets && *assets ? assets : ORVIK_SOURCE_DIR "/assets";
}

// Used both to create the account and in the stored credential, so the two must match for the
// client to log in as the prepared player.
constexpr const char* PlayerCustomId = "shipped-road-player";

// Answers every request as a connection that failed while `down` is set.
class SeveringTransport : public Platform::Backend::IBackendTransport {
public:
    explicit SeveringTransport(std::shared_ptr<Platform::Backend::IBackendTransport> inner) : inner_(std::move(inner)) {}
    Platform::Async::Task<Platform::Backend::BackendWireAnswer> Send(Platform::Backend::BackendWireRequest request) override {
        // Read when each request is sent, so flipping the switch affects later requests and leaves
        // those already passed on to finish. The failure is an ordinary answer with transportError
        // set, not an exception.
        if (*down) {
            Platform::Backend::BackendWireAnswer answer;
            answer.transportError = "Could not connect";
            co_return answer;
        }
        co_return co_await inner_->Send(std::move(request));
    }
    // Shared so that the fixture can keep a handle to the switch after this object is wrapped in
    // the recorder.
    std::shared_ptr<bool> down = std::make_shared<bool>(false);

private:
    std::shared_ptr<Platform::Backend::IBackendTransport> inner_;
};

}  // namespace

ShippedClientFixture::ShippedClientFixture() = default;
ShippedClientFixture::~ShippedClientFixture() = default;

void ShippedClientFixture::SetUp() {
    EngineFixture::SetUp();
    log = std::make_unique<Platform::Core::LogCapture>();
    MasterData::MasterDataAssetSource::UseFilesUnder(ShippedAssets());

    Services::Content::ContentServiceOptions content;
    content.root = (fs::path(ShippedAssets()) / "remote").string();
    content_ = std::make_unique<Services::Content::ContentService>(content);
    content_->Start();

    Services::Backend::BackendServiceOptions options;
    options.dataDir = serviceDir_.path();
    options.seedDir = (fs::path(ShippedAssets()) / "services").string();
    options.storePublicKey = storePublicKey;
    backend = std::make_unique<Services::Backend::BackendService>(options);
    // The title's functions are registered before any client can call them.
    Services::Backend::Functions::GameFunctions::Register(backend->Functions());
    // As the client's own services do: the seed names the fixed port of the stand-alone content.
    const auto contentUrl = content_->BaseUrl();
    backend->RunServer([&](Services::Backend::ServerApi& api) { api.SetTitleData("CDNBaseURL", contentUrl); });
    // Credentials are held process-wide, so a login left by an earlier test would otherwise carry
    // over into this one.
    Platform::Backend::BackendClientAPI::ForgetAllCredentials();
    auto severing = std::make_shared<SeveringTransport>(std::make_shared<Platform::Backend::ServiceBackendTransport>(*backend));
    backendDown_ = severing->down;
    // The recorder is outermost, so requests that meet a cut connection pass through it as well.
    transport = std::make_shared<RecordingTransport>(severing);
    Platform::Backend::BackendSettings::SetTransport(transport);

    Platform::Assets::AddressablesSettings addressables;
    addressables.assetsRoot = ShippedAssets();
    addressables.cacheDirectory = cacheDir_.path();
    Platform::Assets::Addressables::Configure(addressables);
    Client::ClientRegistrations::Register();
    // Comes last because it needs the running backend and its seed.
    MakeReturningPlayer();
}

void ShippedClientFixture::TearDown() {
    // The captured log is printed only for a failed test, and before anything is torn down.
    if (HasFailure() && log)
        for (const auto& line : log->Messages()) std::cerr << "LOG " << line << "\n";
    EngineFixture::TearDown();  // frees flows still waiting, before their transport goes
    // ServiceBackendTransport was built on a reference to the backend, so the transport is
    // unhooked and released before the backend is destroyed.
    Platform::Backend::BackendSettings::SetTransport(nullptr);
    Platform::Backend::BackendClientAPI::ForgetAllCredentials();
    transport.reset();
    backend.reset();
    // TearDown also runs after a SetUp that failed part way, when there may be no content service
    // yet.
    if (content_) content_->Stop();
    content_.reset();
    Platform::Assets::Addressables::Configure({});
    MasterData::MasterDataAssetSource::UseFilesUnder("");
    // These are statics that outlive the engine; left alone, the next test would boot with this
    // one's login and scene override.
    App::Credential.reset();
    App::AuthRequired = false;
    App::OverriddenInitialScene.reset();
    log.reset();
}

// Calls the backend's handler directly rather than through the transport, so none of these
// requests show up in Sent or Calls. The login creates the account and yields the ticket that the
// data update needs.
void ShippedClientFixture::MakeReturningPlayer() {
    auto call = [&](const std::string& operation, const json& body, const std::string& ticket = {}) {
        Services::Http::HttpRequest request;
        request.method = "POST";
        request.target = "/api/" + operation;
        request.body = body.dump();
        if (!ticket.empty()) request.headers.emplace_back("X-SessionTicket", ticket);
        return json::parse(backend->Handle(request).body);
    };
    const auto titleId = AppSetting::BackendTitleId();
    auto login = call("LoginWithCustomId", {{"TitleId", titleId}, {"CustomId", PlayerCustomId}, {"CreateAccount", true}});
    // A failed assertion returns from this method only, before the credential is stored.
    ASSERT_TRUE(login.contains("Data")) << login.dump();
    playerId = login["Data"]["PlayFabId"];
    const std::string ticket = login["Data"]["SessionTicket"];
    json tutorials = {{"KillerTutorial", true}, {"SurvivorTutorial", true}, {"CharacterStoryTutorial", true},
                      {"GachaTutorial", true}, {"PortableItemTutorial", true}};
    json agreement = {{"TermsOfUse", "2026-01-02T03:04:05+00:00"}, {"GameBalance", "2026-01-02T03:04:05+00:00"}};
    // User data values are strings, so each object is dumped to JSON text first and then embedded:
    // TutorialProgression holds the text of an object, not the object.
    auto update = call("UpdateUserData", {{"Data", {{"TutorialProgression", tutorials.dump()}, {"UserAgreement", agreement.dump()}}}}, ticket);
    ASSERT_TRUE(update.contains("Data")) << update.dump();
    Authentication::CredentialRepository().Set(titleId, std::make_shared<Authentication::BackendCustomIdCredential>(titleId, PlayerCustomId));
}

// Invokes the handler directly, without a pointer event. A null or hidden button answers false,
// which lets callers try candidates in turn.
bool ShippedClientFixture::Click(Platform::UI::Button* button) {
    if (!button || !button->gameObject()->activeInHierarchy()) return false;
    button->onClick.Invoke();
    return true;
}

bool ShippedClientFixture::BootToTitle() {
    Platform::Scenes::SceneManager::LoadSceneAsync(0);
    // Reaching the scene is not enough: the wait goes on until the start button accepts input, for
    // at most 1800 frames, 30 seconds at 1/60 s each.
    return RunUntil([&] {
        if (!App::Instance() || App::IsRebooting() || app().CurrentSceneName() != "Title") return false;
        auto views = Live<Title::TitleView>();
        return !views.empty() && views.front()->startButton && views.front()->startButton->interactable();
    }, 1800);
}

bool ShippedClientFixture::StartToHome() {
    Settle(60);
    auto views = Live<Title::TitleView>();
    if (views.empty()) return false;
    UI::DialogParts::RaiseClick(views.front()->startButton);
    // The lobby is only passed once Home is reached; each of the two waits has its own limit of
    // 3600 frames.
    return OnScene("Home", 60 * 60) && PassLobby();
}

bool ShippedClientFixture::OnScene(const std::string& name, int maxFrames) {
    // The order matters: the app is asked for its scene only when an instance exists and no reboot
    // is under way.
    return RunUntil([&] { return App::Instance() && !App::IsRebooting() && app().CurrentSceneName() == name; }, maxFrames);
}

bool ShippedClientFixture::PassLobby() {
    // Resolved once up front, since the same session model is read on every check below.
    auto session = Platform::Scenes::SceneContext::ApplicationContainer()->Resolve<ApplicationSessionModel>();
    int wait = 0;
    const bool done = RunUntil([&] {
        if (session->firstTimeLobbySequenceCompleted) return true;
        // A screen is closed once it has settled: a click mid-fade is not taken.
        if (++wait < 30) return false;
        // Starts the count again, so one attempt to close something is made on every thirtieth
        // check.
        wait = 0;
        // At most one button is clicked per attempt, and the next waits out another count. When
        // several screens are open, the order of these loops decides which closes first.
        for (auto* screen : Live<Home::StandInScreen>())
            if (Click(screen->closeButton.get())) return false;
        for (auto* dialog : Live<Shop::LoginBonusRewardReceivedDialog>())
            if (Click(dialog->closeButton.get())) return false;
        for (auto* bonus : Live<Shop::LoginBonusPresenter>())
            if (bonus->loginBonusView && Click(bonus->loginBonusView->closeButton.get())) return false;
        for (auto* page : Live<UI::Webview::DailyWebView>())
            if (Click(page->closeButton.get())) return false;
        // A click never ends the wait by itself; only the session's completed flag does.
        return false;
    }, 60 * 60);
    // Runs after a timeout too, so the result is kept in done beforehand.
    Settle(30);
    return done;
}

void ShippedClientFixture::SetBackendReachable(bool reachable) { *backendDown_ = !reachable; }

int ShippedClientFixture::Sent(const std::string& operation) const {
    int count = 0;
    for (const auto& request : transport->sent)
        if (request.operation == operation) ++count;
    return count;
}

// Server functions all travel as the one operation ExecuteFunction, so they are told apart by the
// name in the body. A body without a name matches no named function.
int ShippedClientFixture::Calls(const std::string& function) const {
    int count = 0;
    for (const auto& body : transport->Bodies("ExecuteFunction"))
        if (body.value("FunctionName", "") == function) ++count;
    return count;
}

}  // namespace Orvik::Testing
