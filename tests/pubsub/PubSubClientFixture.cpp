/*
 * Builds the services a client test needs inside the test process: a pub/sub service, a backend
 * with the game functions, a transport that joins the client to that backend, and a first account.
 * The backend and the pub/sub service read the same adjustable time. SetUp starts the pub/sub
 * service first because the backend's callbacks and functions use it, and TearDown frees the
 * engine, then the backend, then that service. The helpers change backend data through RunServer
 * or run frames until an answer is in.
 */
#include "tests/pubsub/PubSubClientFixture.h"

#include "services/pubsub/protocol/PubSubHubs.h"

#include <boost/asio.hpp>
#include <cstdlib>

#include "platform/backend/BackendClientAPI.h"
#include "platform/backend/BackendSettings.h"
#include "platform/backend/inprocess/ServiceBackendTransport.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "services/backend/ServerApi.h"
#include "services/backend/functions/GameFunctions.h"
#include "services/backend/functions/PubSubLink.h"
#include "src/data/Json.h"
#include "src/login/Authentication.h"

namespace Orvik::AzureWebPubSub::Testing {
namespace {

namespace Backend = Orvik::Services::Backend;
using Platform::Core::GameObject;

// An unset and an empty variable both fall back to the assets of the source tree; a value of /data
// gives /data/services.
std::string SeedFolder() {
    const char* assets = std::getenv("ORVIK_ASSETS");
    return std::string(assets && *assets ? assets : ORVIK_SOURCE_DIR "/assets") + "/services";
}

}  // namespace

void PubSubClientTest::SetUp() {
    EngineFixture::SetUp();
    Platform::Core::Debug::SetConsoleEnabled(false);
    wallClock_.emplace(std::chrono::system_clock::time_point(std::chrono::milliseconds(nowMillis_.load())));
    // The services read nowMillis_ on each call, while wallClock_ above starts from a copy of it;
    // Advance has to move both.
    auto clock = [this] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(nowMillis_.load())); };

    Services::PubSub::PubSubServiceOptions pubsubOptions;
    pubsubOptions.tokenSecret = kSecret;
    pubsubOptions.clock = clock;
    pubsub = std::make_unique<Services::PubSub::PubSubService>(pubsubOptions);
    pubsub->Start();

    Backend::BackendServiceOptions options;
    options.dataDir = backendDir_.path();
    options.seedDir = SeedFolder();
    options.clock = clock;
    // Leaving a group on the backend also removes the player from the group of the same name on
    // the Team hub. The callback uses pubsub, which therefore has to outlive the backend.
    options.groupMemberRemoved = [this](const std::string& group, const std::string& player) {
        pubsub->RemoveGroupMember(std::string(Services::PubSub::PubSubHubs::Team), group, player);
    };
    backend = std::make_unique<Backend::BackendService>(options);
    Backend::Functions::GameFunctionsOptions functions;
    // A test can name another address, but only before SetUp runs, since it is handed over here
    // once.
    functions.pubSub.baseUrl = pubSubBaseUrl.empty() ? pubsub->BaseUrl() : pubSubBaseUrl;
    functions.pubSub.tokenSecret = kSecret;
    // The empty deleter makes this a pointer that does not own: pubsub stays with the fixture and
    // is not deleted when the functions drop it.
    functions.pubSub.publisher = std::shared_ptr<Services::PubSub::IPubSubPublisher>(pubsub.get(), [](auto*) {});
    // Looks at moderate on each call, so a test can swap it midway. Without a hook the text passes
    // unchanged; a nullopt from the hook is handed on.
    functions.pubSub.moderate = [this](const std::string& text) -> std::optional<std::string> {
        return moderate ? moderate(text) : text;
    };
    Backend::Functions::GameFunctions::Register(backend->Functions(), std::move(functions));

    Platform::Backend::BackendSettings::SetTitleId("ORVIK");
    // The credentials are kept in static state, so those of an earlier test in the same process
    // would otherwise carry over.
    Platform::Backend::BackendClientAPI::ForgetAllCredentials();
    transport = std::make_shared<Orvik::Testing::RecordingTransport>(
        std::make_shared<Platform::Backend::ServiceBackendTransport>(*backend));
    // Has to be set before the account is created below, which already calls the backend through
    // it.
    Platform::Backend::BackendSettings::SetTransport(transport);
    auto* authentication = GameObject::Create("Authentication")->AddComponent<Authentication::Authentication>();
    EXPECT_TRUE(Await(authentication->CreateAccount("ORVIK", true)));
    cacheController = std::make_shared<RemoteAPI::ApiCacheController>(
        std::vector<std::shared_ptr<RemoteAPI::IApiCacheControllable>>{readOnlyApi});
}

void PubSubClientTest::TearDown() {
    engine.reset();  // frees flows still waiting, before their services go
    // The transport refers to *backend, so it is taken out of the static settings before the
    // backend is freed.
    Platform::Backend::BackendSettings::SetTransport(nullptr);
    Platform::Backend::BackendClientAPI::ForgetAllCredentials();
    backend.reset();
    pubsub.reset();
    wallClock_.reset();
    Platform::Core::Debug::SetConsoleEnabled(true);
    EngineFixture::TearDown();
}

SessionPtr PubSubClientTest::Login(const std::string& customId) {
    Platform::Backend::LoginWithCustomIdRequest request;
    request.CustomId = customId;
    // An unknown id gets an account on its first login, so tests can name players freely.
    request.CreateAccount = true;
    auto result = Await(Platform::Backend::BackendClientAPI::LoginWithCustomId(request));
    EXPECT_TRUE(result.Succeeded());
    return std::make_shared<Authentication::BackendSession>(result.Result);
}

void PubSubClientTest::Advance(std::chrono::milliseconds step) {
    nowMillis_ += step.count();
    wallClock_->Advance(step);
}

DateTime PubSubClientTest::Now() const {
    return std::chrono::time_point_cast<Ticks>(
        std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(nowMillis_.load())));
}

// A nullopt is passed on as it is, which lets a test ask for a title without a value for the key.
void PubSubClientTest::SetTitleData(const std::string& key, const std::optional<std::string>& value) {
    backend->RunServer([&](Backend::ServerApi& server) { server.SetTitleData(key, value); });
}

void PubSubClientTest::SetReadOnly(const SessionPtr& player, const std::string& key, const std::string& value) {
    backend->RunServer([&](Backend::ServerApi& server) {
        server.UpdateUserReadOnlyData(player->BackendId(), {{key, value}}, Backend::UserDataPermission::Private);
    });
}

// The client gets no direct sign here that its join was handled, so the service publishes probes
// to the group until one comes back. A single probe could go out before the join and be lost.
bool PubSubClientTest::WaitUntilJoined(AzureWebPubSubConnection& connection) {
    bool probed = false;
    int handler = connection.Client()->OnMessage().Add([&](const Platform::PubSub::WebSocketMessageEvent& e) {
        if (e.Data.find(R"("Probe")") != std::string::npos) probed = true;
    });
    int frame = 0;
    bool joined = Wait([&] {
        // Goes out on the first check and then on every twentieth: 0, 20, 40. Several may still
        // arrive after the return, so receivers have to ignore the type "Probe".
        if (frame++ % 20 == 0) pubsub->PublishToGroup(connection.HubName(), connection.Group(), R"({"Type":"Probe"})");
        return probed;
    });
    // The handler holds a reference to the local probed, so it must be gone before this function
    // returns.
    connection.Client()->OnMessage().Remove(handler);
    return joined;
}

std::uint16_t PubSubClientTest::ClosedPort() {
    boost::asio::io_context ioc;
    // Port 0 lets the system pick a free port. The acceptor closes on return, which leaves a
    // number where nothing listens.
    boost::asio::ip::tcp::acceptor acceptor(ioc, {boost::asio::ip::make_address("127.0.0.1"), 0});
    return acceptor.local_endpoint().port();
}

void PubSubClientTest::Befriend(const std::string& playerId, const std::string& otherId) {
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        // The tag is set in both directions, since each call covers only one player's view of the
        // other.
        server.SetFriendTags(playerId, otherId, {"_friend"});
        server.SetFriendTags(otherId, playerId, {"_friend"});
    });
}

}  // namespace Orvik::AzureWebPubSub::Testing
