#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <ostream>

#include "services/backend/BackendService.h"
#include "services/realtime/SessionDirectory.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Services::Realtime {
namespace {

using nlohmann::json;

struct Reply {
    int status = 0;
    json body;
    std::string Error() const { return body.contains("Error") ? body["Error"].value("Name", "") : ""; }
    const json& Data() const { return body.at("Data"); }
};

Reply Parse(const Http::HttpResponse& response) { return {response.status, json::parse(response.body)}; }

Http::HttpRequest Request(std::string method, std::string target, std::string body,
                          std::vector<std::pair<std::string, std::string>> headers = {}) {
    Http::HttpRequest request;
    request.method = std::move(method);
    request.target = std::move(target);
    request.body = std::move(body);
    request.headers = std::move(headers);
    return request;
}

// The directory over the backend's storage, both answering in process, on a clock the test steps.
class SessionDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Backend::BackendServiceOptions options;
        options.dataDir = data.path();
        options.seedDir = std::string(ORVIK_SOURCE_DIR) + "/assets/services";
        options.clock = [this] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(now.load())); };
        backend = std::make_unique<Backend::BackendService>(options);
        SessionDirectoryOptions directoryOptions;
        directoryOptions.lease = std::chrono::seconds(60);
        directory = std::make_unique<SessionDirectory>(directoryOptions, *backend);
        host = Login("host");
        guest = Login("guest");
    }

    struct Player {
        std::string id;
        std::string ticket;
    };
    Player Login(const std::string& customId) {
        auto request = Request("POST", "/api/LoginWithCustomId",
                               json{{"TitleId", "ORVIK"}, {"CustomId", customId}, {"CreateAccount", true}}.dump());
        auto reply = Parse(backend->Handle(request));
        return {reply.Data().at("PlayFabId"), reply.Data().at("SessionTicket")};
    }
    std::string Token(const Player& player, const std::string& session) {
        auto request = Request("POST", "/api/GetRealtimeAuthenticationToken", json{{"SessionName", session}}.dump(),
                               {{"X-SessionTicket", player.ticket}});
        return Parse(backend->Handle(request)).Data().at("AuthenticationToken");
    }
    Reply Call(const std::string& operation, const json& body, const std::string& method = "POST") {
        auto request = Request(method, "/directory/" + operation, body.dump());
        return Parse(directory->Handle(request));
    }
    Reply Register(const Player& player, const std::string& session, const std::string& address = "127.0.0.1:9000") {
        return Call("Register", {{"SessionName", session}, {"Address", address}, {"UserId", player.id},
                                 {"AuthenticationToken", Token(player, session)}});
    }

    Testing::TempDir data;
    std::atomic<std::int64_t> now{1767225600000};
    std::unique_ptr<Backend::BackendService> backend;
    std::unique_ptr<SessionDirectory> directory;
    Player host, guest;
};

TEST_F(SessionDirectoryTest, AHostRegistersItsNameOnceAndClientsResolveIt) {
    auto registered = Register(host, "room-1");
    ASSERT_EQ(registered.status, 200) << registered.body.dump();
    EXPECT_EQ(registered.Data().at("UserId"), host.id);
    EXPECT_EQ(registered.Data().at("LeaseSeconds"), 60.0);
    auto key = registered.Data().at("HostKey").get<std::string>();
    EXPECT_FALSE(key.empty());

    auto resolved = Call("Resolve", {{"SessionName", "room-1"}});
    EXPECT_EQ(resolved.Data().at("Address"), "127.0.0.1:9000");
    // Another player, even with a valid token of its own for that name, cannot take it.
    auto taken = Register(guest, "room-1", "127.0.0.1:9999");
    EXPECT_EQ(taken.status, 409);
    EXPECT_EQ(taken.Error(), "RealtimeSessionNameTaken");
    EXPECT_EQ(Call("Resolve", {{"SessionName", "room-1"}}).Data().at("Address"), "127.0.0.1:9000");

    EXPECT_EQ(Call("Unregister", {{"SessionName", "room-1"}, {"HostKey", "not-the-key"}}).Error(),
              "RealtimeSessionNotHosted");
    EXPECT_EQ(Call("Unregister", {{"SessionName", "room-1"}, {"HostKey", key}}).status, 200);
    EXPECT_EQ(Call("Resolve", {{"SessionName", "room-1"}}).Error(), "RealtimeSessionNotFound");
    EXPECT_EQ(Register(guest, "room-1").status, 200);
}

TEST_F(SessionDirectoryTest, ARegistrationLapsesUnlessItsHostRefreshesIt) {
    auto key = Register(host, "room-1").Data().at("HostKey").get<std::string>();
    now += 50'000;
    EXPECT_EQ(Call("Refresh", {{"SessionName", "room-1"}, {"HostKey", key}}).status, 200);
    now += 50'000;
    EXPECT_EQ(Call("Resolve", {{"SessionName", "room-1"}}).status, 200);
    now += 11'000;
    EXPECT_EQ(Call("Resolve", {{"SessionName", "room-1"}}).Error(), "RealtimeSessionNotFound");
    EXPECT_EQ(Call("Refresh", {{"SessionName", "room-1"}, {"HostKey", key}}).Error(), "RealtimeSessionNotHosted");
    // A lapsed name is free again.
    EXPECT_EQ(Register(guest, "room-1").status, 200);
}

struct RegisterCase {
    const char* name;
    std::function<void(json&, const std::string& otherId)> change;
    int status;
    const char* error;
};

std::ostream& operator<<(std::ostream& out, const RegisterCase& c) { return out << c.name; }

class DirectoryRegisterRefusalTest : public SessionDirectoryTest, public ::testing::WithParamInterface<RegisterCase> {};

// A refusal uses nothing up: the same token still registers afterwards.
TEST_P(DirectoryRegisterRefusalTest, AHostMustShowATokenForThatNameIssuedToItself) {
    auto token = Token(host, "room-1");
    json body = {{"SessionName", "room-1"}, {"Address", "127.0.0.1:9000"}, {"UserId", host.id}, {"AuthenticationToken", token}};
    GetParam().change(body, guest.id);
    auto reply = Call("Register", body);
    EXPECT_EQ(reply.status, GetParam().status) << reply.body.dump();
    EXPECT_EQ(reply.Error(), GetParam().error);
    auto good = Call("Register", {{"SessionName", "room-1"}, {"Address", "127.0.0.1:9000"}, {"UserId", host.id},
                                  {"AuthenticationToken", token}});
    EXPECT_EQ(good.status, 200) << good.body.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DirectoryRegisterRefusalTest,
    ::testing::Values(
        RegisterCase{"ClaimsAnotherUser", [](json& b, const std::string& other) { b["UserId"] = other; }, 401,
                     "RealtimeTokenInvalid"},
        RegisterCase{"TokenForAnotherName", [](json& b, const std::string&) { b["SessionName"] = "room-2"; }, 401,
                     "RealtimeTokenInvalid"},
        RegisterCase{"ForgedToken", [](json& b, const std::string&) { b["AuthenticationToken"] = "forged"; }, 401,
                     "RealtimeTokenInvalid"},
        RegisterCase{"NoToken", [](json& b, const std::string&) { b.erase("AuthenticationToken"); }, 400, "InvalidParams"},
        RegisterCase{"LongName", [](json& b, const std::string&) { b["SessionName"] = std::string(300, 'n'); }, 400,
                     "InvalidParams"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionDirectoryTest, RequestsOutsideTheProtocolAreRefused) {
    EXPECT_EQ(Call("Resolve", {{"SessionName", "x"}}, "GET").Error(), "MethodNotAllowed");
    EXPECT_EQ(Call("Steal", {{"SessionName", "x"}}).Error(), "UnknownOperation");
    EXPECT_EQ(Parse(directory->Handle(Request("POST", "/directory/Resolve", "[1,2]"))).Error(), "InvalidRequest");
    auto deep = std::string(100, '[') + std::string(100, ']');
    EXPECT_EQ(Parse(directory->Handle(Request("POST", "/directory/Resolve", deep))).Error(), "InvalidRequest");
    auto huge = std::string(64 * 1024, ' ');
    EXPECT_EQ(Parse(directory->Handle(Request("POST", "/directory/Resolve", huge))).Error(), "RequestTooLarge");
}

}  // namespace
}  // namespace Orvik::Services::Realtime
