/*
 * Drives the session directory and the backend in process: each helper builds a request by hand,
 * passes it to a service's Handle and parses the JSON answer. The fixture logs two players in, and
 * the tokens the backend issues to them are what the directory is shown. The directory holds a
 * reference to that same backend, so a token used up there is refused here afterwards. Time moves
 * only when a test adds to the fixture's counter, which makes leases lapse without waiting. Two
 * parameterised suites start from the same fixture and vary one registration request per case.
 */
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
    // The contains check has to come first, because operator[] on a const json must not be given
    // an absent key. A successful answer gives "", so comparing Error() with a name also fails
    // when the call went through.
    std::string Error() const { return body.contains("Error") ? body["Error"].value("Name", "") : ""; }
    // Throws when the answer has no Data, so a test that reads a field of a refused call ends
    // there with an exception.
    const json& Data() const { return body.at("Data"); }
};

// Throws on a body that is not JSON, so refusals too must answer with JSON.
Reply Parse(const Http::HttpResponse& response) { return {response.status, json::parse(response.body)}; }

// Headers matter to the backend calls that carry a session ticket; directory calls send none and
// put their credentials in the body.
Http::HttpRequest Request(std::string method, std::string target, std::string body,
                          std::vector<std::pair<std::string, std::string>> headers = {},
                          std::string remoteAddress = "127.0.0.1") {
    Http::HttpRequest request;
    request.method = std::move(method);
    request.target = std::move(target);
    request.body = std::move(body);
    request.headers = std::move(headers);
    request.remoteAddress = std::move(remoteAddress);
    return request;
}

// The directory over the backend's storage, both answering in process, on a clock the test steps.
// Requests come from 127.0.0.1 unless a test says otherwise.
class SessionDirectoryTest : public ::testing::Test {
protected:
    // The order matters: the directory takes a reference to the backend, and the logins need a
    // running backend. The logins come last and give every test a host and a guest with accounts
    // of their own.
    void SetUp() override {
        Backend::BackendServiceOptions options;
        options.dataDir = data.path();
        options.seedDir = std::string(ORVIK_SOURCE_DIR) + "/assets/services";
        // Reads the counter at each call, so a test's `now += ...` is seen by the next request.
        // The lambda keeps a pointer to the fixture, which must therefore outlive the backend.
        options.clock = [this] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(now.load())); };
        backend = std::make_unique<Backend::BackendService>(options);
        SessionDirectoryOptions directoryOptions;
        // The lapse test counts on this length: its steps of 50 and 11 seconds are chosen around
        // 60.
        directoryOptions.lease = std::chrono::seconds(60);
        directory = std::make_unique<SessionDirectory>(directoryOptions, *backend);
        host = Login("host");
        guest = Login("guest");
    }

    struct Player {
        std::string id;
        std::string ticket;
    };
    // CreateAccount lets the first login with a custom id succeed on the empty data directory. The
    // id and ticket are read with at(), so a failed login stops the test in SetUp instead of
    // leaving empty credentials.
    Player Login(const std::string& customId) {
        auto request = Request("POST", "/api/LoginWithCustomId",
                               json{{"TitleId", "ORVIK"}, {"CustomId", customId}, {"CreateAccount", true}}.dump());
        auto reply = Parse(backend->Handle(request));
        return {reply.Data().at("PlayFabId"), reply.Data().at("SessionTicket")};
    }
    // The player is known from the ticket in the header, not from the body. The token is good for
    // one player, one session name and one role, and the refusal cases below change each of these
    // in turn.
    std::string Token(const Player& player, const std::string& session, const std::string& role) {
        auto request = Request("POST", "/api/GetRealtimeAuthenticationToken",
                               json{{"SessionName", session}, {"Role", role}}.dump(), {{"X-SessionTicket", player.ticket}});
        return Parse(backend->Handle(request)).Data().at("AuthenticationToken");
    }
    Reply Call(const std::string& operation, const json& body, const std::string& method = "POST",
               const std::string& remoteAddress = "127.0.0.1") {
        auto request = Request(method, "/directory/" + operation, body.dump(), {}, remoteAddress);
        return Parse(directory->Handle(request));
    }
    // Asks for a new host token on every call. Tests that must show the same token twice, or leave
    // a field out, go through Call instead.
    Reply Register(const Player& player, const std::string& session, const std::string& address = "127.0.0.1:9000") {
        return Call("Register", {{"SessionName", session}, {"Address", address}, {"UserId", player.id},
                                 {"AuthenticationToken", Token(player, session, "Host")}});
    }
    Reply Resolve(const Player& player, const std::string& session, const std::string& token) {
        return Call("Resolve", {{"SessionName", session}, {"UserId", player.id}, {"AuthenticationToken", token}});
    }
    // Fetches a new client token each time, so repeated calls say nothing about reusing one; the
    // overload above takes the token for that.
    Reply Resolve(const Player& player, const std::string& session) {
        return Resolve(player, session, Token(player, session, "Client"));
    }
    // What the session's host does when the client joins: the backend uses the token up.
    Reply Verify(const std::string& session, const std::string& hostKey, const Player& player, const std::string& token) {
        // Goes to the backend, not the directory. The host key is the one the directory returned
        // from Register, so this also shows that both know the same key.
        auto request = Request("POST", "/api/VerifyRealtimeAuthenticationToken",
                               json{{"SessionName", session},
                                    {"HostKey", hostKey},
                                    {"PlayFabId", player.id},
                                    {"AuthenticationToken", token}}
                                   .dump());
        return Parse(backend->Handle(request));
    }

    // Members are destroyed in reverse order: the directory goes before the backend it refers to,
    // and the backend before the clock counter and the data directory it uses. Keep that order
    // when adding members.
    Testing::TempDir data;
    // Milliseconds since the system clock's epoch; adding 50'000 moves time on by 50 seconds.
    std::atomic<std::int64_t> now{1767225600000};
    std::unique_ptr<Backend::BackendService> backend;
    std::unique_ptr<SessionDirectory> directory;
    Player host, guest;
};

TEST_F(SessionDirectoryTest, AHostRegistersItsNameOnceAndClientsResolveIt) {
    auto registered = Register(host, "room-1");
    ASSERT_EQ(registered.status, 200) << registered.body.dump();
    EXPECT_EQ(registered.Data().at("UserId"), host.id);
    // JSON numbers compare by value, so 60 and 60.0 both pass.
    EXPECT_EQ(registered.Data().at("LeaseSeconds"), 60.0);
    auto key = registered.Data().at("HostKey").get<std::string>();
    EXPECT_FALSE(key.empty());

    EXPECT_EQ(Resolve(guest, "room-1").Data().at("Address"), "127.0.0.1:9000");
    // Another player, even with a valid host token of its own for that name, cannot take it.
    auto taken = Register(guest, "room-1", "127.0.0.1:9999");
    EXPECT_EQ(taken.status, 409);
    EXPECT_EQ(taken.Error(), "RealtimeSessionNameTaken");
    EXPECT_EQ(Resolve(guest, "room-1").Data().at("Address"), "127.0.0.1:9000");

    // A wrong key must leave the registration in place, or the right key on the next line would
    // find nothing to remove.
    EXPECT_EQ(Call("Unregister", {{"SessionName", "room-1"}, {"HostKey", "not-the-key"}}).Error(),
              "RealtimeSessionNotHosted");
    EXPECT_EQ(Call("Unregister", {{"SessionName", "room-1"}, {"HostKey", key}}).status, 200);
    EXPECT_EQ(Resolve(guest, "room-1").Error(), "RealtimeSessionNotFound");
    // The name that was refused to the guest above is open to it once the host has given it up.
    EXPECT_EQ(Register(guest, "room-1").status, 200);
}

TEST_F(SessionDirectoryTest, ARegistrationLapsesUnlessItsHostRefreshesIt) {
    auto key = Register(host, "room-1").Data().at("HostKey").get<std::string>();
    // In seconds from the registration: the first lease would end at 60, and the refresh at 50
    // moves the end to 110. Resolving at 100 therefore works, and at 111 the name is gone. The
    // resolve at 100 must not extend the lease, or the session would still be found at 111.
    now += 50'000;
    EXPECT_EQ(Call("Refresh", {{"SessionName", "room-1"}, {"HostKey", key}}).status, 200);
    now += 50'000;
    EXPECT_EQ(Resolve(guest, "room-1").status, 200);
    now += 11'000;
    EXPECT_EQ(Resolve(guest, "room-1").Error(), "RealtimeSessionNotFound");
    // A refresh cannot bring a lapsed registration back, even with the key that was valid before;
    // the host has to register again.
    EXPECT_EQ(Call("Refresh", {{"SessionName", "room-1"}, {"HostKey", key}}).Error(), "RealtimeSessionNotHosted");
    // A lapsed name is free again.
    EXPECT_EQ(Register(guest, "room-1").status, 200);
}

// A session that nobody joins registers without an address; nobody finds it.
TEST_F(SessionDirectoryTest, ASessionWithoutAnAddressIsNotFound) {
    // Uses Call because the Register helper always sends an address.
    auto registered = Call("Register", {{"SessionName", "solo"}, {"UserId", host.id},
                                        {"AuthenticationToken", Token(host, "solo", "Host")}});
    ASSERT_EQ(registered.status, 200) << registered.body.dump();
    // The error is the same as for a name nobody registered, so the answer does not tell a client
    // that the session exists.
    EXPECT_EQ(Resolve(guest, "solo").Error(), "RealtimeSessionNotFound");
}

// One way to spoil a valid registration, with the status and error name it must produce.
struct RegisterCase {
    const char* name;
    // Changes the host's request; `clientToken` is the host's own client token for the name.
    std::function<void(json&, const std::string& otherId, const std::string& clientToken)> change;
    int status;
    const char* error;
};

// Lets GoogleTest print a failing case by its name. It has to stay in the namespace of
// RegisterCase to be found.
std::ostream& operator<<(std::ostream& out, const RegisterCase& c) { return out << c.name; }

class DirectoryRegisterRefusalTest : public SessionDirectoryTest, public ::testing::WithParamInterface<RegisterCase> {};

// A refusal uses nothing up: the same token still registers afterwards.
TEST_P(DirectoryRegisterRefusalTest, AHostMustShowAHostTokenForThatNameIssuedToItself) {
    auto token = Token(host, "room-1", "Host");
    json body = {{"SessionName", "room-1"}, {"Address", "127.0.0.1:9000"}, {"UserId", host.id}, {"AuthenticationToken", token}};
    // The body is valid until this call, so each case fails for its own change alone. The client
    // token belongs to the host and to the same room, which leaves the role as the only difference
    // in that case.
    GetParam().change(body, guest.id, Token(host, "room-1", "Client"));
    auto reply = Call("Register", body);
    EXPECT_EQ(reply.status, GetParam().status) << reply.body.dump();
    EXPECT_EQ(reply.Error(), GetParam().error);
    // Written out again because `body` has been changed. The token is the one from the start of
    // the test: a refusal that consumed it, or that kept the name, would show here.
    auto good = Call("Register", {{"SessionName", "room-1"}, {"Address", "127.0.0.1:9000"}, {"UserId", host.id},
                                  {"AuthenticationToken", token}});
    EXPECT_EQ(good.status, 200) << good.body.dump();
}

// A request with a missing or unacceptable field gets 400, and a well-formed one whose token does
// not fit gets 401. The long name has no matching token either, yet expects 400, so the length
// must be judged before the token. Case names become part of the test names and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectoryRegisterRefusalTest,
    ::testing::Values(
        // Any player of a match holds a client token for the room: it must not make it the host.
        RegisterCase{"ClientToken", [](json& b, auto&, const std::string& client) { b["AuthenticationToken"] = client; },
                     401, "RealtimeTokenInvalid"},
        RegisterCase{"ClaimsAnotherUser", [](json& b, const std::string& other, auto&) { b["UserId"] = other; }, 401,
                     "RealtimeTokenInvalid"},
        RegisterCase{"TokenForAnotherName", [](json& b, auto&, auto&) { b["SessionName"] = "room-2"; }, 401,
                     "RealtimeTokenInvalid"},
        RegisterCase{"ForgedToken", [](json& b, auto&, auto&) { b["AuthenticationToken"] = "forged"; }, 401,
                     "RealtimeTokenInvalid"},
        RegisterCase{"NoToken", [](json& b, auto&, auto&) { b.erase("AuthenticationToken"); }, 400, "InvalidParams"},
        RegisterCase{"LongName", [](json& b, auto&, auto&) { b["SessionName"] = std::string(300, 'n'); }, 400,
                     "InvalidParams"},
        // Clients would be sent to whatever the registration names.
        RegisterCase{"AddressOnAnotherHost", [](json& b, auto&, auto&) { b["Address"] = "127.0.0.2:9000"; }, 400,
                     "InvalidParams"}),
    [](const auto& info) { return std::string(info.param.name); });

struct AddressCase {
    const char* name;
    const char* address;
    const char* remote;  // where the request comes from
    // Whether the registration is accepted; every refusal in this suite must be InvalidParams.
    bool taken;
};

std::ostream& operator<<(std::ostream& out, const AddressCase& c) { return out << c.name; }

class DirectoryAddressTest : public SessionDirectoryTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(DirectoryAddressTest, OnlyAnAddressWithAPortOnTheCallersOwnHostIsTaken) {
    auto c = GetParam();
    auto reply = Call("Register",
                      {{"SessionName", "room-1"}, {"Address", c.address}, {"UserId", host.id},
                       {"AuthenticationToken", Token(host, "room-1", "Host")}},
                      "POST", c.remote);
    if (!c.taken) {
        EXPECT_EQ(reply.Error(), "InvalidParams") << reply.body.dump();
        // Registers the same name with a good address and a new token.
        EXPECT_EQ(Register(host, "room-1").status, 200) << "a refused address holds no name";
        return;
    }
    ASSERT_EQ(reply.status, 200) << reply.body.dump();
    // The address comes back exactly as it was sent, including the brackets around an IPv6
    // address.
    EXPECT_EQ(Resolve(guest, "room-1").Data().at("Address"), c.address);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DirectoryAddressTest,
    ::testing::Values(AddressCase{"Loopback", "127.0.0.1:9000", "127.0.0.1", true},
                      AddressCase{"OwnOtherLoopback", "127.0.0.5:65535", "127.0.0.5", true},
                      AddressCase{"Ipv6", "[::1]:9000", "::1", true},
                      AddressCase{"MappedCaller", "127.0.0.1:9000", "::ffff:127.0.0.1", true},
                      AddressCase{"AnotherHost", "10.0.0.7:9000", "127.0.0.1", false},
                      AddressCase{"AnotherIpv6Host", "[::2]:9000", "::1", false},
                      AddressCase{"NoPort", "127.0.0.1", "127.0.0.1", false},
                      AddressCase{"PortZero", "127.0.0.1:0", "127.0.0.1", false},
                      AddressCase{"PortTooLarge", "127.0.0.1:65536", "127.0.0.1", false},
                      AddressCase{"PortNotANumber", "127.0.0.1:90a", "127.0.0.1", false},
                      AddressCase{"HostName", "localhost:9000", "127.0.0.1", false},
                      AddressCase{"UnbracketedIpv6", "::1:9000", "::1", false},
                      AddressCase{"UnknownCaller", "127.0.0.1:9000", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionDirectoryTest, ResolvingChecksTheClientsTokenAndLeavesItForTheHostToUseUp) {
    auto key = Register(host, "room-1").Data().at("HostKey").get<std::string>();
    // Makes room-2 a live session, so the first refused case below can fail only on its token.
    Register(guest, "room-2");
    auto token = Token(guest, "room-1", "Client");
    EXPECT_EQ(Resolve(guest, "room-1", token).status, 200);
    EXPECT_EQ(Resolve(guest, "room-1", token).status, 200) << "resolving uses nothing up";

    struct Case {
        const char* name;
        std::string session;
        // Refers to the fixture's host or guest, both of which outlive the table.
        const Player& claimed;
        std::string token;
    };
    // Each row differs from the accepted call above in one respect: the session, the claimed
    // player, the role or the token itself.
    const Case refused[] = {
        {"a token of another session", "room-2", guest, token},
        {"another player's token", "room-1", host, token},
        {"a host token", "room-1", guest, Token(guest, "room-1", "Host")},
        {"a forged token", "room-1", guest, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    };
    for (const auto& c : refused) {
        auto reply = Resolve(c.claimed, c.session, c.token);
        EXPECT_EQ(reply.status, 401) << c.name;
        EXPECT_EQ(reply.Error(), "RealtimeTokenInvalid") << c.name;
        EXPECT_FALSE(reply.body.contains("Data")) << c.name << ": no address given out";
    }
    // A missing token is a malformed request, unlike a wrong one, which gets RealtimeTokenInvalid.
    EXPECT_EQ(Call("Resolve", {{"SessionName", "room-1"}}).Error(), "InvalidParams");

    EXPECT_EQ(Verify("room-1", key, guest, token).status, 200) << "the host uses the token up at the join";
    // The session is still registered, so the refusal comes from the spent token and not from a
    // missing name.
    EXPECT_EQ(Resolve(guest, "room-1", token).Error(), "RealtimeTokenInvalid");
}

TEST_F(SessionDirectoryTest, RequestsOutsideTheProtocolAreRefused) {
    // The body lacks a token as well, so this answer shows that the method is judged before the
    // parameters.
    EXPECT_EQ(Call("Resolve", {{"SessionName", "x"}}, "GET").Error(), "MethodNotAllowed");
    EXPECT_EQ(Call("Steal", {{"SessionName", "x"}}).Error(), "UnknownOperation");
    // Valid JSON, but not an object. These requests bypass Call so that the body can be any text.
    EXPECT_EQ(Parse(directory->Handle(Request("POST", "/directory/Resolve", "[1,2]"))).Error(), "InvalidRequest");
    // 100 arrays inside one another: well-formed JSON that must be answered with an ordinary
    // refusal.
    auto deep = std::string(100, '[') + std::string(100, ']');
    EXPECT_EQ(Parse(directory->Handle(Request("POST", "/directory/Resolve", deep))).Error(), "InvalidRequest");
    // 65536 spaces are not JSON either, so the size must be checked before parsing for this error
    // to appear.
    auto huge = std::string(64 * 1024, ' ');
    EXPECT_EQ(Parse(directory->Handle(Request("POST", "/directory/Resolve", huge))).Error(), "RequestTooLarge");
}

}  // namespace
}  // namespace Orvik::Services::Realtime
