/*
 * Gives each backend test its own service over a temporary data folder, with a clock the test
 * moves, and talks to it over HTTP. SetUp prepares the options without starting anything, so a
 * derived fixture can still change them; the first Call or MakeFriends starts the service. CallAs
 * and Function add the header with the login's ticket or token and go through Call, which pairs
 * the status with the parsed body.
 */
#include "tests/services/backend/BackendFixture.h"

#include <unistd.h>

#include <cstdlib>

#include "services/backend/ServerApi.h"

namespace Orvik::Services::Backend {
namespace {

std::string SeedFolder() {
    // An unset and an empty variable both fall back to the assets of the source tree.
    const char* assets = std::getenv("ORVIK_ASSETS");
    return std::string(assets && *assets ? assets : ORVIK_SOURCE_DIR "/assets") + "/services";
}

}  // namespace

void BackendFixture::SetUp() {
    // A writable array, because mkdtemp replaces the six X in place.
    char pattern[] = "/tmp/orvik-backend-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dataDir_ = pattern;
    options_.dataDir = dataDir_.string();
    options_.seedDir = SeedFolder();
    // Reads nowMillis_ on each call, so Advance reaches a running service.
    options_.clock = [this] {
        return std::chrono::system_clock::time_point(std::chrono::milliseconds(nowMillis_.load()));
    };
}

void BackendFixture::TearDown() {
    // The client goes before its service, and the service before the folder it works in.
    client_.reset();
    service_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void BackendFixture::StartService() {
    client_.reset();
    service_ = std::make_unique<BackendService>(options_);
    service_->Start();
    client_ = std::make_unique<Testing::TestHttpClient>("127.0.0.1", service_->Port());
}

void BackendFixture::RestartService() {
    client_.reset();
    // Freed here because StartService builds the new service before its assignment would release
    // the old one.
    service_.reset();
    StartService();
}

Answer BackendFixture::Call(const std::string& operation, const nlohmann::json& body,
                            const std::vector<std::pair<std::string, std::string>>& headers) {
    if (!service_) StartService();
    auto response = client_->Send("POST", "/api/" + operation, body.dump(), headers);
    return {response.status, nlohmann::json::parse(response.body)};
}

Answer BackendFixture::CallAs(const Login& login, const std::string& operation, const nlohmann::json& body) {
    return Call(operation, body, {{"X-SessionTicket", login.sessionTicket}});
}

Answer BackendFixture::Function(const Login& login, const std::string& name, const nlohmann::json* argument) {
    nlohmann::json body = {{"FunctionName", name}, {"GeneratePlayStreamEvent", true}};
    if (argument) body["FunctionParameter"] = *argument;
    return Call("ExecuteFunction", body, {{"X-EntityToken", login.entityToken}});
}

Login BackendFixture::LoginWithCustomId(const std::string& customId, bool create) {
    auto answer = Call("LoginWithCustomId", {{"TitleId", "ORVIK"}, {"CustomId", customId}, {"CreateAccount", create}});
    EXPECT_EQ(answer.status, 200) << answer.body.dump();
    if (answer.status != 200) return {};
    const auto& data = answer.Data();
    return {data["PlayFabId"], data["SessionTicket"], data["EntityToken"]["EntityToken"], data["NewlyCreated"]};
}

void BackendFixture::MakeFriends(const std::string& playerId, const std::string& otherId) {
    if (!service_) StartService();
    service_->RunServer([&](ServerApi& server) {
        server.SetFriendTags(playerId, otherId, {"_friend"});
        server.SetFriendTags(otherId, playerId, {"_friend"});
    });
}

}  // namespace Orvik::Services::Backend
