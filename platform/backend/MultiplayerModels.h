#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/AuthenticationContext.h"

namespace Platform::Backend {

// Records of the multiplayer matchmaking service. Every call runs with the entity token of its
// request's authentication context.

// The attribute data object of a ticket player. `DataObject` is the object as JSON text; the
// service answers it as an object, or as escaped text in `EscapedDataObject` when asked to.
struct MatchmakingPlayerAttributes {
    std::optional<std::string> DataObject;
    std::optional<std::string> EscapedDataObject;
};

struct MatchmakingPlayer {
    std::optional<MatchmakingPlayerAttributes> Attributes;
    EntityKey Entity;
};

// A player of a match, with the team the match put it in.
struct MatchmakingPlayerWithTeamAssignment {
    std::optional<MatchmakingPlayerAttributes> Attributes;
    EntityKey Entity;
    std::optional<std::string> TeamId;
};

struct CreateMatchmakingTicketRequest : AuthenticatedRequest {
    MatchmakingPlayer Creator;
    std::int32_t GiveUpAfterSeconds = 0;
    // Absent: nobody else joins this ticket.
    std::optional<std::vector<EntityKey>> MembersToMatchWith;
    std::string QueueName;
};
struct CreateMatchmakingTicketResult {
    std::string TicketId;
};

struct JoinMatchmakingTicketRequest : AuthenticatedRequest {
    MatchmakingPlayer Member;
    std::string QueueName;
    std::string TicketId;
};

struct CancelMatchmakingTicketRequest : AuthenticatedRequest {
    std::string QueueName;
    std::string TicketId;
};

struct GetMatchmakingTicketRequest : AuthenticatedRequest {
    bool EscapeObject = false;
    std::string QueueName;
    std::string TicketId;
};
struct GetMatchmakingTicketResult {
    std::optional<std::string> CancellationReasonString;  // "Requested", "Timeout", "Replaced"
    std::optional<DateTime> Created;
    EntityKey Creator;
    std::int32_t GiveUpAfterSeconds = 0;
    std::optional<std::string> MatchId;
    std::vector<MatchmakingPlayer> Members;
    std::optional<std::vector<EntityKey>> MembersToMatchWith;
    std::string QueueName;
    // "WaitingForPlayers", "WaitingForMatch", "WaitingForServer", "Canceled", "Matched"
    std::string Status;
    std::string TicketId;
};

struct GetMatchRequest : AuthenticatedRequest {
    bool EscapeObject = false;
    std::string MatchId;
    std::string QueueName;
    bool ReturnMemberAttributes = false;
};
struct GetMatchResult {
    std::string MatchId;
    std::vector<MatchmakingPlayerWithTeamAssignment> Members;
};

struct ListMatchmakingTicketsForPlayerRequest : AuthenticatedRequest {
    std::optional<EntityKey> Entity;  // absent: the caller's own entity
    std::string QueueName;
};
struct ListMatchmakingTicketsForPlayerResult {
    std::vector<std::string> TicketIds;
};

}  // namespace Platform::Backend
