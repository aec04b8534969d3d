/*
 * Brings a matched battle from stage load to running game on the host, as one chain of coroutines.
 * OnStart has the stage loaded while RecordStartBattle reports the players to the backend; both
 * must be done before StartAfterLoad adds the game server, plays the opening and starts the game.
 * A failed record or a failed start is turned into text and handled at one place at the end of
 * OnStart. Server and session can disappear during a wait, so they are held as Refs and tested
 * again before later use.
 */
#include "src/network/match/OrvikGameStarterServer.h"

#include <exception>
#include <utility>
#include <vector>

#include "platform/core/Debug.h"
#include "src/data/StartBattlePlayerData.h"
#include "src/login/Authentication.h"
#include "src/matchmaking/MatchMakingSession.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/RoomRequest.h"
#include "src/network/AllPeersWait.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/APIExceptions.h"
#include "src/remoteapi/BackendBattleAPI.h"

namespace Orvik::Network {
namespace {

using Platform::Async::Task;
using RemoteAPI::ExecuteAzureCloudScriptResult;

constexpr const char* StarterOkStatus = "ok";

// Keeps order and duplicates, one status per network skill; an empty list gives an empty list.
std::vector<SharedModel::SkillStatus> StarterSkillStatuses(const std::vector<NetworkSkill>& skills) {
    std::vector<SharedModel::SkillStatus> statuses;
    statuses.reserve(skills.size());
    for (const auto& skill : skills) statuses.push_back({skill.id.ToString(), skill.level});
    return statuses;
}

}  // namespace

OrvikGameStarterServer::OrvikGameStarterServer(std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession> matchMakingSession,
                                               std::string stageId)
    : matchMakingSession_(std::move(matchMakingSession)), stageId_(std::move(stageId)) {}

Task<> OrvikGameStarterServer::OnStart(OrvikServer& server) {
    Platform::Core::Ref<OrvikServer> serverRef(&server);
    Platform::Core::Ref<NetworkSession> session(server.NetworkSession());
    // Without a session there are no clients to tell, so only the network is shut down.
    if (!session) {
        Platform::Core::Debug::LogError("OrvikGameStarterServer: the server has no session; the battle does not start.");
        if (auto* network = server.OrvikNetwork()) network->Shutdown();
        co_return;
    }
    // Made before the load is asked for, so no peer's notice is lost.
    Task<> stageLoaded = AllPeersWait::Run(session.get(), &server, session->OnStageLoaded());
    session->LoadStage();

    // Any failure of the record, and any status but "ok", goes the error way once every peer has
    // loaded: the clients would otherwise wait for a game server that never comes.
    std::string failure;
    try {
        auto result = co_await RecordStartBattle(server, *session);
        if (result.Status != StarterOkStatus)
            failure = "StartBattle answered " + result.ToString();
    } catch (...) {
        failure = "StartBattle failed: " + OrvikGameServer::FailureText(std::current_exception());
    }
    // Reached whether the record succeeded or threw. The failure travels here as text because C++
    // allows no co_await inside a catch block.
    co_await stageLoaded;
    // With either one gone the match is already being torn down, so this ends without a log or a
    // shutdown.
    if (!serverRef || !session) co_return;

    // An empty text means the record went through: both failure branches above begin with fixed
    // words, so a failure never leaves it empty.
    if (failure.empty()) {
        try {
            co_await StartAfterLoad(server, *session);
            co_return;
        } catch (...) {
            failure = "the game did not start: " + OrvikGameServer::FailureText(std::current_exception());
        }
    }
    Platform::Core::Debug::LogError("OrvikGameStarterServer: the battle does not start. " + failure);
    // Tested again, since StartAfterLoad may have waited long enough for the server or the session
    // to go.
    if (!serverRef) co_return;
    // The clients are told first, while the network is still up to carry the message.
    if (session) session->ShutdownClient();
    if (auto* network = serverRef->OrvikNetwork()) network->Shutdown();
}

// Returns quietly when server or session is gone, which OnStart takes as a normal end; exceptions
// pass through to OnStart's catch.
Task<> OrvikGameStarterServer::StartAfterLoad(OrvikServer& server, NetworkSession& session) {
    Platform::Core::Ref<NetworkSession> sessionRef(&session);
    Platform::Core::Ref<OrvikServer> serverRef(&server);
    auto gameServer = co_await server.AddServerComponent<OrvikGameServer>();
    if (!sessionRef || !serverRef) co_return;
    // Subscribed before the opening is played, so a peer that finishes at once is still counted.
    Task<> openingFinished = AllPeersWait::Run(&session, &server, session.OnC2SOpeningFinished());
    session.PlayOpening();
    co_await openingFinished;
    if (!sessionRef || !serverRef) co_return;
    co_await gameServer->StartGame();
}

Task<ExecuteAzureCloudScriptResult> OrvikGameStarterServer::RecordStartBattle(OrvikServer& server,
                                                                              NetworkSession& session) {
    std::vector<SharedModels::StartBattlePlayerData> players;
    for (auto* player : session.Players()) {
        if (!player) continue;
        SharedModels::StartBattlePlayerData data;
        auto characterWithSkin = player->CharacterWithSkin();
        data.PlayFabId = player->PlayerId.Get().ToString();
        data.CharacterId = characterWithSkin.CharacterId().ToString();
        data.SkinId = characterWithSkin.SkinId().ToString();
        // A role other than Killer is reported as false.
        data.IsKiller = player->PlayerRole.Get() == SharedModels::PlayerRole::Killer;
        data.PortableItems = player->PortableItemIds();
        data.LearnedSkills = StarterSkillStatuses(player->LearnedSkills());
        data.EquippedSkills = StarterSkillStatuses(player->EquippedSkills());
        players.push_back(std::move(data));
    }
    RemoteAPI::APIContext context(OrvikGameServer::ReportingSession(server));
    // The matchmaking session given to the constructor wins over the network session's own. With
    // neither, queue name and match id come from the network session itself.
    const auto& match = matchMakingSession_ ? matchMakingSession_ : session.MatchMakingSession();
    std::string queueName = match ? match->QueueName() : session.QueueName();
    std::string matchId = match ? match->MatchId() : session.MatchId();
    RemoteAPI::BackendBattleAPI api;
    auto call = api.StartBattleAsync(std::move(context), std::move(queueName), std::move(matchId), stageId_, std::move(players));
    // Awaited here rather than handed back, so the local api lives in this coroutine's frame until
    // the call has ended.
    co_return co_await call;
}

}  // namespace Orvik::Network
