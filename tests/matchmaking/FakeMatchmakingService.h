#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendTransport.h"
#include "platform/backend/protocol/BackendErrorCode.h"

namespace Orvik::MatchMaking::Testing {

// The matchmaking operations as a test sees them: every request is kept, tickets change only when the
// test says so, and a refusal can be queued for any operation. Callers are known by their entity token.
class FakeMatchmakingService {
public:
    struct Request {
        std::string operation;
        std::string entityToken;
        nlohmann::json body;
    };
    struct Ticket {
        std::string queue;
        std::string status = "WaitingForMatch";
        std::optional<std::string> matchId;
        nlohmann::json members = nlohmann::json::array();  // ticket players as the wire has them
        std::string creatorToken;
    };

    Platform::Backend::BackendWireAnswer Handle(const Platform::Backend::BackendWireRequest& request);

    // The next request of that operation is refused with the code.
    void Refuse(const std::string& operation, Platform::Backend::BackendErrorCode code);
    // Answers the next request of that operation with this data instead.
    void AnswerOnce(const std::string& operation, nlohmann::json data);
    // The match: its members are the ticket's, with team ids, under a new match id.
    std::string Match(const std::string& ticketId, const std::vector<std::string>& teamIds = {});
    void SetStatus(const std::string& ticketId, const std::string& status) { tickets.at(ticketId).status = status; }
    // Puts a ticket of someone else's in place, for a member to join.
    std::string AddTicket(const std::string& queue, nlohmann::json creator);

    std::vector<Request> Requests(const std::string& operation) const;

    std::map<std::string, Ticket> tickets;
    std::map<std::string, nlohmann::json> matches;
    std::vector<Request> requests;
    // Ticket ids each player's entity id holds, answered by ListMatchmakingTicketsForPlayer.
    std::map<std::string, std::vector<std::string>> ticketsOfEntity;

private:
    std::string NewId();
    std::map<std::string, Platform::Backend::BackendErrorCode> refusals_;
    std::map<std::string, nlohmann::json> answers_;
    int nextId_ = 1;
};

}  // namespace Orvik::MatchMaking::Testing
