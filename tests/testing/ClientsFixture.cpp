/*
 * Runs several complete game clients in one process against local backend, pub-sub and realtime
 * services, all on one simulated timeline. SetUp starts the services and points the platform's
 * static settings at them. AddClient boots an engine and logs it in with a new account. Time moves
 * only in RunFrames, which RunUntil and Advance build on, so nothing ages between calls. TearDown
 * takes everything down in an order that keeps each service alive while something still refers to
 * it.
 */
#include "tests/testing/ClientsFixture.h"

#include <cmath>
#include <cstdlib>

#include "platform/backend/BackendClientAPI.h"
#include "platform/backend/BackendSettings.h"
#include "platform/backend/inprocess/ServiceBackendTransport.h"
#include "platform/core/Debug.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/FrameClock.h"
#include "platform/core/SystemClock.h"
#include "platform/realtime/BackendClientAuthenticator.h"
#include "platform/realtime/HttpSessionDirectory.h"
#include "platform/realtime/InProcessNetwork.h"
#include "platform/realtime/RealtimeServices.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneManager.h"
#include "services/backend/BackendService.h"
#include "services/backend/functions/GameFunctions.h"
#include "services/pubsub/PubSubService.h"
#include "services/pubsub/protocol/PubSubHubs.h"
#include "services/realtime/SessionDirectory.h"
#include "src/app/App.h"
#include "src/app/AppScenes.h"
#include "src/login/Authentication.h"
#include "src/login/session/BackendSession.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/settings/AppSetting.h"
#include "src/title/TitleScenes.h"
#include "tests/app/ShellCatalog.h"
#include "tests/testing/backend/RecordingTransport.h"

namespace Orvik::Testing {

// A catalog together with the folder it is written to, so the folder lasts as long as the catalog.
class TestCatalog : public ShellCatalog {
public:
    TempDir dir;
};

namespace {

namespace Backend = Orvik::Services::Backend;

// 2026-01-01T00:00Z, where the timeline starts on the wall clock.
constexpr std::int64_t kEpochMillis = 1767225600000;

// A non-empty ORVIK_ASSETS wins: "/data" gives "/data/services". Unset or empty, the source tree's
// assets are used.
std::string SeedFolder() {
    const char* assets = std::getenv("ORVIK_ASSETS");
    return std::string(assets && *assets ? assets : ORVIK_SOURCE_DIR "/assets") + "/services";
}

// A client's frame clock: the shared timeline, from the moment the client started.
class TimelineClock final : public Platform::Core::IFrameClock {
public:
    // micros_ must stay declared before start_, because Seconds() reads it while start_ is being
    // initialized. A client created at 2.5 s on the timeline reads 0.5 when the timeline stands at
    // 3.0.
    TimelineClock(const std::atomic<std::int64_t>& micros) : micros_(micros), start_(Seconds()) {}
    // Returns at once instead of waiting for the frame's time to come, so simulated frames run as
    // fast as the machine allows.
    double BeginFrame(int) override { return Now(); }
    double Now() const override { return Seconds() - start_; }

private:
    double Seconds() const { return static_cast<double>(micros_.load()) / 1e6; }
    // Refers to the fixture's counter, so the clock must not outlive the fixture.
    const std::atomic<std::int64_t>& micros_;
    double start_;
};

// The realtime directory as every client reaches it: each engine through an HTTP client of its own
// (an HTTP client serves the one engine whose frames poll it).
class PerClientDirectory final : public Platform::Realtime::ISessionDirectory {
public:
    explicit PerClientDirectory(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

    Platform::Async::Task<Platform::Realtime::SessionRegistration> Register(
        std::string sessionName, std::string address, Platform::Realtime::AuthenticationValues authentication) override {
        return Own().Register(std::move(sessionName), std::move(address), std::move(authentication));
    }
    Platform::Async::Task<bool> Refresh(std::string sessionName, std::string hostKey) override {
        return Own().Refresh(std::move(sessionName), std::move(hostKey));
    }
    Platform::Async::Task<> Unregister(std::string sessionName, std::string hostKey) override {
        return Own().Unregister(std::move(sessionName), std::move(hostKey));
    }
    Platform::Async::Task<Platform::Realtime::SessionLookup> Resolve(
        std::string sessionName, Platform::Realtime::AuthenticationValues authentication) override {
        return Own().Resolve(std::move(sessionName), std::move(authentication));
    }

private:
    // Finds or creates the HTTP client of the engine that is running, so the calls above must be
    // made from inside an engine.
    Platform::Realtime::ISessionDirectory& Own() {
        auto& own = directories_.Get();
        if (!own) own = std::make_shared<Platform::Realtime::HttpSessionDirectory>(baseUrl_);
        return *own;
    }

    std::string baseUrl_;
    Platform::Core::EngineLocal<std::shared_ptr<Platform::Realtime::HttpSessionDirectory>> directories_;
};

}  // namespace

// Constructor and destructor are defined here, where TestCatalog and the service types are
// complete, as destroying the members that own them requires.
ClientsFixture::ClientsFixture() = default;
ClientsFixture::~ClientsFixture() = default;

// The fixed start plus the timeline: 90,000,000 microseconds give 00:01:30 on that day.
std::chrono::system_clock::time_point ClientsFixture::WallNow() const {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(kEpochMillis)) +
           std::chrono::microseconds(timelineMicros_.load());
}

double ClientsFixture::Now() const { return static_cast<double>(timelineMicros_.load()) / 1e6; }

void ClientsFixture::SetUp() {
    Platform::Core::Debug::SetConsoleEnabled(false);
    // Capturing starts before the services do, so their start-up messages are in the log too.
    log = std::make_unique<Platform::Core::LogCapture>();
    // The source captures this fixture, so TearDown has to reset it.
    Platform::Core::SystemClock::SetSource([this] { return WallNow(); });
    auto clock = [this] { return WallNow(); };

    Services::PubSub::PubSubServiceOptions pubsubOptions;
    pubsubOptions.tokenSecret = PubSubSecret;
    pubsubOptions.clock = clock;
    pubsub = std::make_unique<Services::PubSub::PubSubService>(pubsubOptions);
    pubsub->Start();

    Backend::BackendServiceOptions options;
    options.dataDir = serviceDir_.path();
    options.seedDir = SeedFolder();
    options.clock = clock;
    // A player removed from a group in the backend also loses its place in the Team hub. The
    // callback uses pubsub, which is why TearDown destroys the backend first.
    options.groupMemberRemoved = [this](const std::string& group, const std::string& player) {
        pubsub->RemoveGroupMember(std::string(Services::PubSub::PubSubHubs::Team), group, player);
    };
    backend = std::make_unique<Backend::BackendService>(options);
    Backend::Functions::GameFunctionsOptions functions;
    functions.pubSub.baseUrl = pubsub->BaseUrl();
    // Must be the same secret as the pub-sub service has, or the two sides would not agree on
    // tokens.
    functions.pubSub.tokenSecret = PubSubSecret;
    // The empty deleter makes this a non-owning pointer: the fixture keeps ownership, and the
    // service must outlive the functions that publish through it.
    functions.pubSub.publisher = std::shared_ptr<Services::PubSub::IPubSubPublisher>(pubsub.get(), [](auto*) {});
    // Moderation passes every text through unchanged.
    functions.pubSub.moderate = [](const std::string& text) -> std::optional<std::string> { return text; };
    Backend::Functions::GameFunctions::Register(backend->Functions(), std::move(functions));

    Platform::Backend::BackendSettings::SetTitleId("ORVIK");
    // Drops logins left from an earlier test, whose accounts belong to another backend.
    Platform::Backend::BackendClientAPI::ForgetAllCredentials();
    // The recorder wraps a transport that refers to this backend, so both must be released before
    // the backend goes.
    transport = std::make_shared<RecordingTransport>(std::make_shared<Platform::Backend::ServiceBackendTransport>(*backend));
    Platform::Backend::BackendSettings::SetTransport(transport);

    directory = std::make_unique<Services::Realtime::SessionDirectory>(Services::Realtime::SessionDirectoryOptions{}, *backend);
    directory->Start();
    realtimeNetwork = Platform::Realtime::InProcessNetwork::Create();
    Platform::Realtime::RealtimeServices services;
    // The lambda captures its own handle to the network rather than this fixture.
    auto network = realtimeNetwork;
    services.transport = [network] { return network->CreateEndpoint(); };
    services.directory = std::make_shared<PerClientDirectory>(directory->BaseUrl());
    services.authenticator = std::make_shared<Platform::Realtime::BackendClientAuthenticator>();
    Platform::Realtime::RealtimeServices::SetDefault(services);

    MasterData::MasterDataAssetSource::UseFilesUnder(ORVIK_SOURCE_DIR "/assets");
    catalog_ = std::make_unique<TestCatalog>();
    catalog_->folder = catalog_->dir.path();
    AppScenes::Register();
    Title::TitleScenes::Register();
    // A hook for derived fixtures. It runs before the catalog is written, so assets added there
    // are in place before the first client boots.
    BeforeBoot();
    catalog_->Write();
}

void ClientsFixture::TearDown() {
    // Newest first: each engine frees its flows while the services they wait on still run.
    while (!clients_.empty()) {
        // The engine goes while its entry still exists, so its data folder and session are there
        // during shutdown.
        clients_.back().engine.reset();
        clients_.pop_back();
    }
    Platform::Realtime::RealtimeServices::SetDefault({});
    // GoogleTest calls TearDown even after a failed SetUp, so the services may not have been
    // created yet.
    if (directory) directory->Stop();
    directory.reset();
    realtimeNetwork.reset();
    // The static setting shares ownership of the transport; clearing it lets the reset below
    // release the last reference held here.
    Platform::Backend::BackendSettings::SetTransport(nullptr);
    Platform::Backend::BackendClientAPI::ForgetAllCredentials();
    transport.reset();
    backend.reset();
    if (pubsub) pubsub->Stop();
    pubsub.reset();
    MasterData::MasterDataAssetSource::UseFilesUnder("");
    Platform::Assets::Addressables::Configure({});
    catalog_.reset();
    Platform::Core::SystemClock::Reset();
    log.reset();
    Platform::Core::Debug::SetConsoleEnabled(true);
}

void ClientsFixture::AddCatalogAsset(const std::string& address, const std::string& type) {
    catalog_->assets.push_back({address, type, {}});
    catalog_->Write();
}

// Also copies the shipped file to the same relative path in the catalog's folder. Overwriting lets
// one file be registered under several addresses.
void ClientsFixture::AddCatalogAsset(const std::string& address, const std::string& type, const std::string& shippedFile) {
    const auto target = std::filesystem::path(catalog_->folder) / shippedFile;
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(std::filesystem::path(ORVIK_SOURCE_DIR "/assets") / shippedFile, target,
                               std::filesystem::copy_options::overwrite_existing);
    catalog_->assets.push_back({address, type, shippedFile});
    catalog_->Write();
}

int ClientsFixture::AddClient(const std::string& displayName) {
    // Taken before the entry is added, so the first client gets index 0.
    const int index = ClientCount();
    Client& client = clients_.emplace_back();
    client.dataDir = std::make_unique<TempDir>();
    Platform::Core::EngineOptions options;
    options.clock = std::make_shared<TimelineClock>(timelineMicros_);
    options.dataDir = client.dataDir->path();
    client.engine = std::make_unique<Platform::Core::Engine>(options);

    In(index, [] { Platform::Scenes::SceneManager::LoadSceneAsync(0); });
    // Booted means that the app exists and has entered a named scene. The other clients keep
    // running frames meanwhile.
    const bool booted = RunUntil([&] {
        return In(index, [] { return App::Instance() && !App::Instance()->CurrentSceneName().empty(); });
    });
    EXPECT_TRUE(booted) << "client " << index << " did not boot";
    // The function returns a value, so ASSERT macros cannot be used; the throw stops the test
    // where later steps would meet a half-started client.
    if (!booted) throw std::runtime_error("a client did not boot");
    RunFrames(2);  // the scene job's last frame: the first switch has ended

    auto credential = AwaitIn(index, [] {
        auto* authentication = Authentication::Authentication::Instance();
        if (!authentication) throw std::runtime_error("the client has no login service");
        return authentication->CreateAccount(AppSetting::BackendTitleId(), true);
    });
    EXPECT_TRUE(credential) << "client " << index << " did not log in";
    if (!credential) throw std::runtime_error("a client did not log in");
    client.customId = credential->Key;
    client.session = In(index, [] { return Authentication::Authentication::Instance()->CurrentSession(); });

    if (!displayName.empty()) {
        Platform::Backend::UpdateUserTitleDisplayNameRequest rename;
        // Names this client's login explicitly, so the rename applies to its own account.
        rename.AuthenticationContext = client.session->AuthenticationContext();
        rename.DisplayName = displayName;
        auto renamed = AwaitIn(index, [&] { return Platform::Backend::BackendClientAPI::UpdateUserTitleDisplayName(rename); });
        EXPECT_TRUE(renamed.Succeeded()) << (renamed.Error ? renamed.Error->GenerateErrorReport() : "");
    }
    ++accounts_;
    return index;
}

void ClientsFixture::RunFrames(int rounds) {
    for (int round = 0; round < rounds; ++round) {
        // Advances once per round, not once per client, so all clients in a round see the same
        // time.
        timelineMicros_ += FrameMicros;
        for (std::size_t i = 0; i < clients_.size(); ++i) {
            auto& client = clients_[i];
            // Entries whose engine is missing or shutting down get neither a frame nor the hooks.
            if (!client.engine || client.engine->IsShuttingDown()) continue;
            BeforeClientFrame(static_cast<int>(i));
            client.engine->RunFrame();
            AfterClientFrame(static_cast<int>(i));
        }
    }
}

// The predicate is tested before the first frame, so a condition that already holds costs no time.
// With maxRounds 120 there are at most 120 frames and 121 tests, the last one after the final
// frame.
bool ClientsFixture::RunUntil(const std::function<bool()>& predicate, int maxRounds) {
    for (int round = 0; round < maxRounds; ++round) {
        if (predicate()) return true;
        RunFrames(1);
    }
    return predicate();
}

void ClientsFixture::Advance(double seconds) {
    // Rounded to the nearest microsecond, since the product may fall just short of a whole number.
    // Time then moves in whole frames and may end slightly past the target; zero or a negative
    // value runs none.
    const auto until = timelineMicros_.load() + static_cast<std::int64_t>(std::llround(seconds * 1e6));
    while (timelineMicros_.load() < until) RunFrames(1);
}

ClientsFixture::Client& ClientsFixture::At(int client) {
    // Rejects negative indices before the cast below would turn them into huge ones.
    if (client < 0 || client >= ClientCount()) throw std::out_of_range("no client " + std::to_string(client));
    return clients_[static_cast<std::size_t>(client)];
}

const ClientsFixture::Client& ClientsFixture::At(int client) const {
    if (client < 0 || client >= ClientCount()) throw std::out_of_range("no client " + std::to_string(client));
    return clients_[static_cast<std::size_t>(client)];
}

Platform::Core::Engine& ClientsFixture::EngineOf(int client) { return *At(client).engine; }

std::shared_ptr<const Authentication::BackendSession> ClientsFixture::Session(int client) const { return At(client).session; }

const std::string& ClientsFixture::PlayerId(int client) const { return At(client).session->BackendId(); }

Platform::Backend::EntityKey ClientsFixture::Entity(int client) const { return At(client).session->Entity(); }

const std::string& ClientsFixture::CustomId(int client) const { return At(client).customId; }

Platform::DI::DiContainer& ClientsFixture::Container(int client) {
    // Asked from inside the client's engine, so the answer is that client's own context. A missing
    // one throws here rather than handing out a null reference.
    auto* container = In(client, [] { return Platform::Scenes::SceneContext::ApplicationContainer(); });
    if (!container) throw std::logic_error("client " + std::to_string(client) + " has no application context");
    return *container;
}

// May be null while the client has not booted, which is why AddClient tests for it.
App* ClientsFixture::AppOf(int client) {
    return In(client, [] { return App::Instance(); });
}

}  // namespace Orvik::Testing
