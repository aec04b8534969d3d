/*
 * Gives each test its own in-process backend, seeded from the asset folder, and one logged-in
 * player. Client calls pass through process-wide settings to a recording transport and on to the
 * service, which can also be changed directly from the server side. SetUp builds from service to
 * transport to login, and TearDown takes the chain apart from the other end, because each link
 * uses the one before it.
 */
#include "tests/remoteapi/RemoteApiFixture.h"

#include <cstdlib>

#include "platform/backend/BackendClientAPI.h"
#include "platform/backend/BackendSettings.h"
#include "platform/backend/inprocess/ServiceBackendTransport.h"
#include "platform/core/Debug.h"
#include "services/backend/ServerApi.h"
#include "services/backend/functions/GameFunctions.h"

namespace Orvik::RemoteAPI::Testing {
namespace {

namespace Service = Orvik::Services::Backend;

// ORVIK_ASSETS wins when it is set and not empty, so "/data" gives "/data/services"; otherwise the
// source tree's assets are used.
std::string SeedFolder() {
    const char* assets = std::getenv("ORVIK_ASSETS");
    return std::string(assets && *assets ? assets : ORVIK_SOURCE_DIR "/assets") + "/services";
}

}  // namespace

void RemoteApiFixture::SetUp() {
    EngineFixture::SetUp();
    Platform::Core::Debug::SetConsoleEnabled(false);
    Service::BackendServiceOptions options;
    options.dataDir = serviceDir_.path();
    options.seedDir = SeedFolder();
    options.storePublicKey = storePublicKey;
    // Reads nowMillis_ through `this` at each call, so the service must not outlive the fixture.
    options.clock = [this] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(nowMillis_)); };
    service_ = std::make_unique<Service::BackendService>(options);
    Service::Functions::GameFunctions::Register(service_->Functions());
    Platform::Backend::BackendSettings::SetTitleId("ORVIK");
    Platform::Backend::BackendClientAPI::ForgetAllCredentials();
    transport =
        std::make_shared<RecordingTransport>(std::make_shared<Platform::Backend::ServiceBackendTransport>(*service_));
    Platform::Backend::BackendSettings::SetTransport(transport);
    // Login needs the transport set just above. Its request is then dropped from the record, so
    // Sent() starts at zero in each test.
    context = Login("player");
    transport->sent.clear();
}

void RemoteApiFixture::TearDown() {
    engine.reset();  // frees flows still waiting, before their transport goes
    Platform::Backend::BackendSettings::SetTransport(nullptr);
    Platform::Backend::BackendClientAPI::ForgetAllCredentials();
    transport.reset();
    service_.reset();
    Platform::Core::Debug::SetConsoleEnabled(true);
    EngineFixture::TearDown();
}

APIContext RemoteApiFixture::Login(const std::string& customId) {
    Platform::Backend::LoginWithCustomIdRequest request;
    request.CustomId = customId;
    request.CreateAccount = true;
    auto login = Await(Platform::Backend::BackendClientAPI::LoginWithCustomId(request));
    EXPECT_TRUE(login.Succeeded());
    return APIContext(std::make_shared<Authentication::BackendSession>(login.Result));
}

void RemoteApiFixture::SetMaintenance(bool on) {
    service_->RunServer([&](Service::ServerApi& server) {
        server.SetTitleData("MaintenanceInfo",
                            on ? std::optional<std::string>(R"({"Description":"Back soon"})") : std::nullopt);
    });
}

// `answer` is captured by value because the function runs after Stub has returned. Fields left out
// of the record are answered as empty strings.
void RemoteApiFixture::Stub(const std::string& name, const nlohmann::json& answer) {
    service_->Functions().RegisterFunction(name, [answer](Service::CloudFunctionContext&) {
        return Service::CloudFunctionAnswer{answer.value("Status", ""), answer.value("Result", ""),
                                            answer.value("ErrorDetail", "")};
    });
}

std::size_t RemoteApiFixture::Sent(const std::string& operation) const { return transport->Bodies(operation).size(); }

}  // namespace Orvik::RemoteAPI::Testing
