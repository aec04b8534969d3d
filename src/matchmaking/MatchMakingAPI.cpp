/*
 * Turns each matchmaking operation into one request to the multiplayer service and one checked
 * answer. Each coroutine fills a request with the session's authentication context, awaits the
 * static MultiplayerAPI call and passes the answer through ResultOf, which turns a reported error
 * into an exception. Creating and joining a ticket share CreatePlayer for the entry that describes
 * the player. The class keeps no state besides the session, so the caller carries queue name and
 * ticket id from one call to the next.
 */
#include "src/matchmaking/MatchMakingAPI.h"

#include <stdexcept>

#include "platform/backend/MultiplayerAPI.h"
#include "platform/core/Debug.h"
#include "src/matchmaking/MatchMakingPlayerAttributes.h"

namespace Orvik::MatchMaking {
namespace {

namespace Backend = Platform::Backend;

// Takes the answer by value so that the payload can be moved out. Operations without a return
// value call it too, since without it a refusal would pass unnoticed.
template <class T>
T ResultOf(Backend::BackendResult<T> result) {
    if (result.Error) throw std::runtime_error("Failed " + result.Error->GenerateErrorReport());
    return std::move(result.Result);
}

}  // namespace

MatchMakingAPI::MatchMakingAPI(std::shared_ptr<const Authentication::BackendSession> backendSession)
    : backendSession_(std::move(backendSession)) {
    // Tests the member, since the parameter was moved from in the initialiser list. The other
    // methods rely on this check and dereference the session without asking again.
    if (!backendSession_) throw std::invalid_argument("The matchmaking service is reached for a logged-in player only");
}

Backend::MatchmakingPlayer MatchMakingAPI::CreatePlayer(bool isKiller, const std::optional<SharedModels::PlayerRank>& rank) const {
    const auto& entity = backendSession_->Entity();
    Platform::Core::Debug::Log("Create MatchMakingPlayer " + entity.Id + " " + entity.Type);
    MatchMakingPlayerAttributes attributes;
    attributes.IsKiller = isKiller;
    attributes.BackendId = backendSession_->BackendId();
    attributes.DisplayName = backendSession_->UserName();
    // No rank is sent as 0. A rank the conversion refuses throws here, before the request that
    // needs this entry goes out.
    attributes.Rank = rank ? rank->ToMatchMakingRank() : 0;
    Backend::MatchmakingPlayer player;
    player.Entity = Backend::EntityKey{entity.Id, entity.Type};
    player.Attributes = Backend::MatchmakingPlayerAttributes{attributes.ToRequestObject(), std::nullopt};
    return player;
}

Platform::Async::Task<MatchMakingTicket> MatchMakingAPI::CreateTicket(MatchMakingRequest request) {
    Backend::CreateMatchmakingTicketRequest call;
    call.AuthenticationContext = backendSession_->AuthenticationContext();
    call.Creator = CreatePlayer(request.IsKiller(), request.Rank());
    call.GiveUpAfterSeconds = request.Timeout();
    call.MembersToMatchWith = request.Members();
    call.QueueName = request.Queue();
    auto pending = Backend::MultiplayerAPI::CreateMatchmakingTicket(std::move(call));
    auto result = co_await pending;
    // The queue name is read again after the await, which works because the request is a by-value
    // parameter kept in the coroutine frame. The ticket pairs it with the id because fetching and
    // cancelling need both.
    co_return MatchMakingTicket(request.Queue(), ResultOf(std::move(result)).TicketId);
}

Platform::Async::Task<> MatchMakingAPI::CancelTicket(std::string queueName, std::string ticketId) {
    Backend::CancelMatchmakingTicketRequest call;
    call.AuthenticationContext = backendSession_->AuthenticationContext();
    call.QueueName = std::move(queueName);
    call.TicketId = std::move(ticketId);
    auto pending = Backend::MultiplayerAPI::CancelMatchmakingTicket(std::move(call));
    auto result = co_await pending;
    ResultOf(std::move(result));
}

Platform::Async::Task<> MatchMakingAPI::CancelTicket(const MatchMakingTicket& ticket) {
    // Not a coroutine: the strings go into the other overload's by-value parameters, so the ticket
    // need not outlive this call.
    return CancelTicket(ticket.Queue(), ticket.Id());
}

Platform::Async::Task<Backend::GetMatchmakingTicketResult> MatchMakingAPI::FetchTicketStatus(const MatchMakingTicket& ticket) {
    Backend::GetMatchmakingTicketRequest call;
    call.AuthenticationContext = backendSession_->AuthenticationContext();
    call.EscapeObject = false;
    call.QueueName = ticket.Queue();
    call.TicketId = ticket.Id();
    auto pending = Backend::MultiplayerAPI::GetMatchmakingTicket(std::move(call));
    auto result = co_await pending;
    co_return ResultOf(std::move(result));
}

Platform::Async::Task<Backend::GetMatchResult> MatchMakingAPI::GetMatch(std::string matchId, const MatchMakingTicket& ticket) {
    Backend::GetMatchRequest call;
    call.AuthenticationContext = backendSession_->AuthenticationContext();
    call.EscapeObject = false;
    call.MatchId = std::move(matchId);
    call.QueueName = ticket.Queue();
    // Requests the members' attributes along with the match; CreatePlayer is where this side puts
    // the killer flag, display name and rank into them.
    call.ReturnMemberAttributes = true;
    auto pending = Backend::MultiplayerAPI::GetMatch(std::move(call));
    auto result = co_await pending;
    co_return ResultOf(std::move(result));
}

Platform::Async::Task<std::vector<std::string>> MatchMakingAPI::ListMatchmakingTicketsForPlayer(const Orvik::MatchMakingQueue& queue) {
    Backend::ListMatchmakingTicketsForPlayerRequest call;
    call.AuthenticationContext = backendSession_->AuthenticationContext();
    // Names the session's own entity, so the ids that MatchMaker cancels before a run are the
    // player's.
    call.Entity = Backend::EntityKey{backendSession_->Entity().Id, backendSession_->Entity().Type};
    call.QueueName = queue.QueueName();
    auto pending = Backend::MultiplayerAPI::ListMatchmakingTicketsForPlayer(std::move(call));
    auto result = co_await pending;
    co_return ResultOf(std::move(result)).TicketIds;
}

Platform::Async::Task<> MatchMakingAPI::JoinMatchMakingTicket(const Orvik::MatchMakingQueue& queue, std::string ticketId,
                                                              std::optional<SharedModels::PlayerRank> rank) {
    Backend::JoinMatchmakingTicketRequest call;
    call.AuthenticationContext = backendSession_->AuthenticationContext();
    call.Member = CreatePlayer(false, rank);
    call.QueueName = queue.QueueName();
    call.TicketId = std::move(ticketId);
    auto pending = Backend::MultiplayerAPI::JoinMatchmakingTicket(std::move(call));
    auto result = co_await pending;
    // Success yields no value, so the caller keeps the ticket id it passed in for polling and
    // cancelling.
    ResultOf(std::move(result));
}

}  // namespace Orvik::MatchMaking
