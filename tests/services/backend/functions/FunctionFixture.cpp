/*
 * Runs the backend service inside the test process and gives tests two ways into it. Player calls
 * are built as HTTP requests and handed to the service's handler, so they pass through login
 * tokens and JSON as a client's would. The other helpers use RunServer to read or write stored
 * state directly, for arranging a case or checking its outcome. Both ways share one service, one
 * data folder and one clock that moves when a test advances it.
 */
#include "tests/services/backend/functions/FunctionFixture.h"

#include <cstdlib>
#include <set>

#include "services/backend/ServerApi.h"
#include "services/backend/functions/GameFunctions.h"

namespace Orvik::Services::Backend::Functions {
namespace {

// An ORVIK_ASSETS that is unset or empty falls back to the source tree; with ORVIK_ASSETS=/data
// the seed is read from /data/services.
std::string SeedFolder() {
    const char* assets = std::getenv("ORVIK_ASSETS");
    return std::string(assets && *assets ? assets : ORVIK_SOURCE_DIR "/assets") + "/services";
}

}  // namespace

void FunctionFixture::SetUp() {
    // Set here and not in StartService, so that a restart keeps the time the test has reached.
    nowMillis_ = FirstStartMillis();
    StartService();
}

void FunctionFixture::RestartService() {
    // The old service must be gone before the new one opens the same folder; assigning over it
    // would build the new one first.
    service_.reset();
    StartService();
}

void FunctionFixture::StartService() {
    BackendServiceOptions options;
    options.dataDir = dataDir_.path();
    options.seedDir = SeedFolder();
    options.storePublicKey = storePublicKey;
    // Reads the member at each call, so an Advance takes effect without a restart.
    options.clock = [this] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(nowMillis_)); };
    service_ = std::make_unique<BackendService>(options);
    GameFunctionsOptions functions;
    functions.pubSub.baseUrl = "ws://127.0.0.1:9";
    functions.pubSub.tokenSecret = pubSubSecret;
    functions.pubSub.publisher = published;
    // Looks the pair up when asked, so a test may fill `teams` after SetUp.
    functions.pubSub.isTeamMember = [this](FunctionSession&, const std::string& player, const std::string& group) {
        return teams.contains({player, group});
    };
    // Wrapped rather than passed on, so that `moderate` can be set or changed after the start and
    // an empty one is never called.
    functions.pubSub.moderate = [this](const std::string& text) -> std::optional<std::string> {
        return moderate ? moderate(text) : text;
    };
    GameFunctions::Register(service_->Functions(), std::move(functions));
}

// Drops the service while the whole fixture, derived members included, still exists, because the
// callbacks above refer back to it.
void FunctionFixture::TearDown() { service_.reset(); }

// Returns the whole answer body, errors included, and does not look at the HTTP status. With no
// header name the request goes out without a token.
nlohmann::json FunctionFixture::Call(const std::string& operation, const nlohmann::json& body,
                                     const std::string& header, const std::string& token) {
    Http::HttpRequest request;
    request.method = "POST";
    request.target = "/api/" + operation;
    request.body = body.dump();
    if (!header.empty()) request.headers.emplace_back(header, token);
    return nlohmann::json::parse(service_->Handle(request).body);
}

// A custom id seen before logs in to its existing account with new tokens, which is how tests
// renew expired ones. A refused login has no "Data" and throws here.
TestPlayer FunctionFixture::NewPlayer(const std::string& customId) {
    auto answer = Call("LoginWithCustomId", {{"TitleId", "ORVIK"}, {"CustomId", customId}, {"CreateAccount", true}});
    const auto& data = answer.at("Data");
    return {data["PlayFabId"], data["SessionTicket"], data["EntityToken"]["EntityToken"]};
}

FunctionAnswer FunctionFixture::Run(const TestPlayer& player, const std::string& name,
                                    const std::optional<nlohmann::json>& argument) {
    nlohmann::json body = {{"FunctionName", name}, {"GeneratePlayStreamEvent", true}};
    // Without an argument the key is left out altogether, which is not the same as sending a JSON
    // null.
    if (argument) body["FunctionParameter"] = *argument;
    auto answer = Call("ExecuteFunction", body, "X-EntityToken", player.entityToken);
    EXPECT_TRUE(answer.contains("Data")) << answer.dump();
    const auto& data = answer.at("Data");
    // A function that failed while running gives empty strings and its error object; otherwise the
    // error stays null and the status tells the outcome.
    if (data.contains("Error")) return {"", "", "", data["Error"]};
    const auto& result = data.at("FunctionResult");
    return {result["Status"], result["Result"], result["ErrorDetail"], nullptr};
}

nlohmann::json FunctionFixture::Script(const TestPlayer& player, const std::string& name,
                                       const nlohmann::json& argument) {
    auto answer = Call("ExecuteCloudScript", {{"FunctionName", name}, {"FunctionParameter", argument}},
                       "X-SessionTicket", player.sessionTicket);
    return answer.at("Data");
}

std::string FunctionFixture::ReadOnly(const TestPlayer& player, const std::string& key) {
    // A key the player lacks reads as an empty object, so ReadOnlyRecord still has JSON to parse.
    std::string value = "{}";
    service_->RunServer([&](ServerApi& server) {
        auto data = server.GetUserReadOnlyData(player.id, std::vector<std::string>{key});
        if (auto it = data.find(key); it != data.end()) value = it->second.value;
    });
    return value;
}

void FunctionFixture::SetReadOnly(const TestPlayer& player, const std::string& key, const std::string& value) {
    service_->RunServer([&](ServerApi& server) {
        server.UpdateUserReadOnlyData(player.id, {{key, value}}, UserDataPermission::Private);
    });
}

void FunctionFixture::Grant(const TestPlayer& player, const std::string& itemId) {
    // Goes straight to the server API and not through ItemGranter, so nothing is converted on the
    // way.
    service_->RunServer([&](ServerApi& server) { server.GrantItems(player.id, "0.0.1", {itemId}); });
}

std::map<std::string, std::int64_t> FunctionFixture::Balances(const TestPlayer& player) {
    std::map<std::string, std::int64_t> balances;
    service_->RunServer([&](ServerApi& server) { balances = server.GetVirtualCurrency(player.id); });
    return balances;
}

std::int32_t FunctionFixture::Statistic(const TestPlayer& player, const std::string& name) {
    // A statistic never written also reads as 0.
    std::int32_t value = 0;
    service_->RunServer([&](ServerApi& server) {
        auto values = server.GetStatistics(player.id, {name});
        if (!values.empty()) value = values.front().value;
    });
    return value;
}

std::size_t FunctionFixture::ItemCount(const TestPlayer& player, const std::string& itemId) {
    std::size_t count = 0;
    service_->RunServer([&](ServerApi& server) {
        for (const auto& item : server.GetInventory(player.id)) count += item.itemId == itemId;
    });
    return count;
}

void FunctionFixture::SetTitleData(const std::string& key, const std::optional<std::string>& value) {
    service_->RunServer([&](ServerApi& server) { server.SetTitleData(key, value); });
}

void FunctionFixture::HostRealtimeSession(const TestPlayer& host, const std::string& session,
                                          const std::vector<std::string>& players) {
    service_->RunServer([&](ServerApi& server) {
        auto& sessions = server.RealtimeSessions();
        // Registers once; later calls for the same session keep its first host and just add
        // players.
        if (!sessions.Find(session, server.NowMillis()))
            sessions.Register(session, host.id, "127.0.0.1:7777", server.NowMillis(), 3600 * 1000);
        for (const auto& player : players) sessions.AddPlayer(session, player);
    });
}

void FunctionFixture::RecordMatch(const std::string& queue, const std::string& matchId,
                                  const std::vector<std::string>& players) {
    service_->RunServer([&](ServerApi& server) {
        auto& store = server.Matchmaking();
        // A match already recorded stays as it is, even if this call names other players.
        if (store.FindMatch(queue, matchId)) return;
        std::vector<std::string> tickets;
        std::set<std::string> seen;
        for (const auto& playerId : players) {
            // One ticket for each distinct player: a, b, a gives two tickets.
            if (!seen.insert(playerId).second) continue;
            MatchmakingTicketRecord ticket;
            ticket.ticketId = MatchmakingStore::NewGuid();
            ticket.queueName = queue;
            ticket.creatorId = playerId;
            // Refusal cases list ids no account holds: the match still names them.
            ticket.creatorEntityId = playerId;
            try {
                ticket.creatorEntityId = server.RequirePlayer(playerId).entityId;
            } catch (const std::exception&) {
            }
            ticket.createdAt = server.NowMillis();
            ticket.giveUpAt = server.NowMillis() + 60'000;
            // The third value is true for the first player alone, as `tickets` is filled only
            // below.
            ticket.players.push_back({playerId, ticket.creatorEntityId, tickets.empty(), "{}"});
            store.InsertTicket(ticket);
            tickets.push_back(ticket.ticketId);
        }
        // Comes last because the match is formed from the ids of tickets already in the store.
        store.FormMatch(queue, matchId, tickets, server.NowMillis());
    });
}

std::string FunctionFixture::TitleData(const std::string& key) {
    std::string value;
    service_->RunServer([&](ServerApi& server) { value = server.GetTitleDataValue(key).value_or(""); });
    return value;
}

}  // namespace Orvik::Services::Backend::Functions
