/*
 * Keeps a session's players, ticket state and room ids in step with the service's answers. Ticket
 * updates replace the players and set the state; a match update replaces the players again and
 * sets both ids, but leaves the state alone. Players are matched by entity id throughout, so the
 * list holds one entry per id.
 */
#include "src/matchmaking/MatchMakingSession.h"

#include <algorithm>
#include <stdexcept>

namespace Orvik::MatchMaking {

MatchMakingSession::MatchMakingSession(std::shared_ptr<const Authentication::BackendSession> playerSession,
                                       std::shared_ptr<const Orvik::MatchMakingQueue> matchMakingQueue, bool isHost)
    : playerSession_(std::move(playerSession)), matchMakingQueue_(std::move(matchMakingQueue)), isHost_(isHost) {}

// The delegated constructor sets up the fields first; AddPlayer then drops duplicates and throws
// on a null entry.
MatchMakingSession::MatchMakingSession(std::shared_ptr<const Authentication::BackendSession> playerSession,
                                       std::shared_ptr<const Orvik::MatchMakingQueue> matchMakingQueue, bool isHost,
                                       const std::vector<std::shared_ptr<MatchMakingPlayer>>& players)
    : MatchMakingSession(std::move(playerSession), std::move(matchMakingQueue), isHost) {
    for (const auto& player : players) AddPlayer(player);
}

std::shared_ptr<MatchMakingPlayer> MatchMakingSession::FindPlayer(const std::string& entityId) const {
    auto it = std::find_if(players_.begin(), players_.end(),
                           [&](const auto& player) { return player->EntityKey().Id == entityId; });
    return it == players_.end() ? nullptr : *it;
}

std::shared_ptr<MatchMakingPlayer> MatchMakingSession::Me() const {
    // A missing backend session ends in the same exception as an unknown id.
    auto me = playerSession_ ? FindPlayer(playerSession_->Entity().Id) : nullptr;
    if (!me) throw std::out_of_range("The matchmaking session does not hold the player's own entity");
    return me;
}

std::string MatchMakingSession::QueueName() const { return matchMakingQueue_ ? matchMakingQueue_->QueueName() : std::string(); }

void MatchMakingSession::Update(const Platform::Backend::GetMatchmakingTicketResult& ticket) {
    // A late ticket answer must not overwrite the match's players: ticket members carry no team,
    // and their role would fall back to Killer.
    if (currentState_ == State::Matched) return;
    // Built aside first, so a malformed member leaves the session as it was.
    std::vector<std::shared_ptr<MatchMakingPlayer>> players;
    for (const auto& member : ticket.Members) {
        auto known = std::find_if(players.begin(), players.end(),
                                  [&](const auto& player) { return player->EntityKey().Id == member.Entity.Id; });
        // A repeated id refreshes the first entry: members A, B, A give two players, with A's name
        // taken from its last record.
        if (known == players.end()) {
            players.push_back(std::make_shared<MatchMakingPlayer>(member));
        } else {
            (*known)->Update(member);
        }
    }
    players_ = std::move(players);
    currentState_ = ParseState(ticket.Status);
}

void MatchMakingSession::Update(const Platform::Backend::GetMatchResult& match) {
    // New player objects are made here too, so pointers taken from Players or FindPlayer earlier
    // keep showing the old data.
    std::vector<std::shared_ptr<MatchMakingPlayer>> players;
    for (const auto& member : match.Members) {
        auto known = std::find_if(players.begin(), players.end(),
                                  [&](const auto& player) { return player->EntityKey().Id == member.Entity.Id; });
        if (known == players.end()) {
            players.push_back(std::make_shared<MatchMakingPlayer>(member));
        } else {
            (*known)->Update(member);
        }
    }
    players_ = std::move(players);
    SetMatchId(match.MatchId);
}

void MatchMakingSession::SetMatchId(const std::string& id) {
    matchId_ = id;
    roomId_ = id;
}

void MatchMakingSession::AddPlayer(std::shared_ptr<MatchMakingPlayer> player) {
    // The searches dereference each stored player without a check, so null must be kept out here.
    if (!player) throw std::invalid_argument("A matchmaking session holds no null player");
    auto it = std::find_if(players_.begin(), players_.end(),
                           [&](const auto& known) { return known->EntityKey().Id == player->EntityKey().Id; });
    if (it == players_.end()) {
        players_.push_back(std::move(player));
    } else {
        *it = std::move(player);
    }
}

MatchMakingSession::State ParseState(const std::string& status) {
    using enum MatchMakingSession::State;
    for (auto state : {WaitingForPlayers, WaitingForMatch, WaitingForServer, Canceled, Matched}) {
        static constexpr const char* names[] = {"None", "WaitingForPlayers", "WaitingForMatch", "WaitingForServer",
                                                "Canceled", "Matched"};
        // The enum value is the index into the names, so both must keep the same order: Canceled
        // is 4 and names[4] is "Canceled".
        if (status == names[static_cast<int>(state)]) return state;
    }
    return None;
}

}  // namespace Orvik::MatchMaking
