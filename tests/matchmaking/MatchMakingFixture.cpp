/*
 * Sets up the surroundings of the matchmaking tests: captured logs, a fake service behind the
 * in-process transport and a queue read from JSON. Requests reach the service through the handler
 * given to the transport, which first notes the operation and the frame time. The transport is a
 * static setting, so it is installed before each test and cleared after it.
 */
#include "tests/matchmaking/MatchMakingFixture.h"

#include "platform/backend/BackendClientAPI.h"
#include "platform/backend/BackendSettings.h"
#include "platform/backend/InProcessBackendTransport.h"

namespace Orvik::MatchMaking::Testing {

void MatchMakingFixture::SetUp() {
    EngineFixture::SetUp();
    Platform::Core::Debug::SetConsoleEnabled(false);
    logs = std::make_unique<Platform::Core::LogCapture>();
    service = std::make_shared<FakeMatchmakingService>();
    Platform::Backend::BackendSettings::SetTransport(std::make_shared<Platform::Backend::InProcessBackendTransport>(
        [this](const Platform::Backend::BackendWireRequest& request) {
            // Noted before the service handles the request, so a refused request counts as an
            // arrival too.
            arrivals_.emplace_back(request.operation, clock->Now());
            return service->Handle(request);
        }));
    queue = MatchMakingQueue::FromJson(
        R"({"queueName":"NormalMatch","isRankMatch":false,"minUsers":2,"maxUsers":5,"maxTeamMembers":4,"timeOutInSeconds":90})",
        "NormalMatch");
}

void MatchMakingFixture::TearDown() {
    engine.reset();  // frees flows still waiting, before their transport goes
    Platform::Backend::BackendSettings::SetTransport(nullptr);
    logs.reset();
    Platform::Core::Debug::SetConsoleEnabled(true);
    EngineFixture::TearDown();
}

std::shared_ptr<const Authentication::BackendSession> MatchMakingFixture::Player(const std::string& id,
                                                                                  const std::string& displayName) {
    // The same entity and token go into the login, its context and the account, so that these
    // agree. "PQR" gives entity "EPQR", token "token-PQR" and session ticket "ticket-PQR".
    Platform::Backend::LoginResult login;
    login.PlayFabId = id;
    login.SessionTicket = "ticket-" + id;
    login.EntityToken.EntityToken = "token-" + id;
    login.EntityToken.Entity = {"E" + id, "title_player_account"};
    login.AuthenticationContext = {id, login.SessionTicket, login.EntityToken.Entity, login.EntityToken.EntityToken};
    Platform::Backend::UserAccountInfo account;
    account.PlayFabId = id;
    account.TitleInfo = Platform::Backend::UserTitleInfo{displayName, std::nullopt, std::nullopt, login.EntityToken.Entity};
    return std::make_shared<const Authentication::BackendSession>(login, account);
}

std::vector<double> MatchMakingFixture::ArrivalTimes(const std::string& operation) const {
    std::vector<double> times;
    // The times stay in order of arrival. Emptying service->requests does not affect them, so they
    // cover the whole test.
    for (const auto& [name, time] : arrivals_) {
        if (name == operation) times.push_back(time);
    }
    return times;
}

}  // namespace Orvik::MatchMaking::Testing
