/*
 * Answers matchmaking requests from memory, as wire answers with status 200 and a Data object or
 * 400 and an Error object. Handle records a request first, then looks for a queued refusal, then
 * for a queued answer, and runs the operation on the ticket and match maps if there is neither. A
 * queued entry is used up by the request it serves. Time plays no part: a ticket waits until a
 * cancel request or the test changes it, and Match makes the match that GetMatch then finds.
 */
#include "tests/matchmaking/FakeMatchmakingService.h"

#include <cstdio>

namespace Orvik::MatchMaking::Testing {
namespace {

using nlohmann::json;
using Platform::Backend::BackendWireAnswer;

BackendWireAnswer Data(json data) { return {200, json{{"Data", std::move(data)}}.dump(), {}}; }

BackendWireAnswer Error(Platform::Backend::BackendErrorCode code, const std::string& message) {
    auto name = std::string(Platform::Backend::BackendErrorCodeName(code));
    return {400, json{{"Error", {{"HttpStatus", 400}, {"Code", static_cast<int>(code)}, {"Name", name}, {"Message", message}}}}.dump(), {}};
}

}  // namespace

std::string FakeMatchmakingService::NewId() {
    char id[37];
    // Tickets and matches draw on the same counter, so their ids differ from each other too. The
    // first group is hexadecimal and the last decimal: counter 10 gives
    // 0000000A-AAAA-4BBB-8CCC-000000000010, 36 characters and the terminator.
    std::snprintf(id, sizeof id, "%08X-AAAA-4BBB-8CCC-%012d", nextId_, nextId_);
    ++nextId_;
    return id;
}

BackendWireAnswer FakeMatchmakingService::Handle(const Platform::Backend::BackendWireRequest& request) {
    // A body that is not valid JSON throws here, before the request is recorded.
    Request kept{request.operation, {}, json::parse(request.body)};
    for (const auto& [name, value] : request.headers) {
        if (name == "X-EntityToken") kept.entityToken = value;
    }
    // Recorded ahead of the queued refusals and answers, so Requests also finds the requests those
    // served.
    requests.push_back(kept);
    const json& body = kept.body;
    // With both queued for one operation, the refusal goes first and the answer waits for the
    // request after it.
    if (auto refusal = refusals_.find(request.operation); refusal != refusals_.end()) {
        auto code = refusal->second;
        refusals_.erase(refusal);
        return Error(code, "Refused by the test");
    }
    if (auto answer = answers_.find(request.operation); answer != answers_.end()) {
        auto data = answer->second;
        answers_.erase(answer);
        return Data(std::move(data));
    }
    if (request.operation == "CreateMatchmakingTicket") {
        auto id = NewId();
        Ticket ticket;
        ticket.queue = body.at("QueueName");
        ticket.members.push_back(body.at("Creator"));
        ticket.creatorToken = kept.entityToken;
        tickets[id] = ticket;
        ticketsOfEntity[body.at("Creator").at("Entity").at("Id")].push_back(id);
        return Data({{"TicketId", id}});
    }
    if (request.operation == "JoinMatchmakingTicket") {
        auto it = tickets.find(body.at("TicketId"));
        if (it == tickets.end()) return Error(Platform::Backend::BackendErrorCode::InvalidParams, "No such ticket");
        it->second.members.push_back(body.at("Member"));
        return Data(json::object());
    }
    if (request.operation == "CancelMatchmakingTicket") {
        auto it = tickets.find(body.at("TicketId"));
        if (it != tickets.end() && it->second.status != "Matched") it->second.status = "Canceled";
        // The id leaves the lists even if the ticket was matched and kept its status, and an
        // unknown ticket is answered with success as well.
        for (auto& [entity, ids] : ticketsOfEntity) std::erase(ids, body.at("TicketId").get<std::string>());
        return Data(json::object());
    }
    if (request.operation == "GetMatchmakingTicket") {
        auto it = tickets.find(body.at("TicketId"));
        if (it == tickets.end()) return Error(Platform::Backend::BackendErrorCode::InvalidParams, "No such ticket");
        // The creator is read from members.at(0): creation and AddTicket put it in first, and
        // joining appends behind it.
        const Ticket& ticket = it->second;
        json data = {{"TicketId", it->first},
                     {"QueueName", ticket.queue},
                     {"Status", ticket.status},
                     {"Members", ticket.members},
                     {"Creator", ticket.members.at(0).at("Entity")},
                     {"GiveUpAfterSeconds", 60},
                     {"Created", "2026-01-01T00:00:00.000Z"}};
        if (ticket.matchId) data["MatchId"] = *ticket.matchId;
        if (ticket.status == "Canceled") data["CancellationReasonString"] = "Requested";
        return Data(std::move(data));
    }
    if (request.operation == "GetMatch") {
        auto it = matches.find(body.at("MatchId"));
        if (it == matches.end()) return Error(Platform::Backend::BackendErrorCode::InvalidParams, "No such match");
        return Data(it->second);
    }
    if (request.operation == "ListMatchmakingTicketsForPlayer") {
        // An entity without tickets gets an empty list here, not an error.
        return Data({{"TicketIds", ticketsOfEntity[body.at("Entity").at("Id")]}});
    }
    return Error(Platform::Backend::BackendErrorCode::UnknownOperation, "Not a matchmaking operation");
}

void FakeMatchmakingService::Refuse(const std::string& operation, Platform::Backend::BackendErrorCode code) {
    // One refusal is held per operation, so a second call before the request comes replaces the
    // first.
    refusals_[operation] = code;
}

void FakeMatchmakingService::AnswerOnce(const std::string& operation, json data) { answers_[operation] = std::move(data); }

std::string FakeMatchmakingService::Match(const std::string& ticketId, const std::vector<std::string>& teamIds) {
    Ticket& ticket = tickets.at(ticketId);
    auto matchId = NewId();
    ticket.status = "Matched";
    ticket.matchId = matchId;
    json members = json::array();
    for (std::size_t i = 0; i < ticket.members.size(); ++i) {
        json member = ticket.members[i];
        // Team ids go by position, with a numbered name for members past the end: two members and
        // {"red"} give "red" and "team1". The id is set on a copy, so the ticket's own members
        // stay without it.
        member["TeamId"] = i < teamIds.size() ? teamIds[i] : "team" + std::to_string(i);
        members.push_back(std::move(member));
    }
    matches[matchId] = {{"MatchId", matchId}, {"Members", members}};
    return matchId;
}

std::string FakeMatchmakingService::AddTicket(const std::string& queue, json creator) {
    auto id = NewId();
    Ticket ticket;
    ticket.queue = queue;
    ticket.members.push_back(std::move(creator));
    // The ticket is not filed in ticketsOfEntity, so listing the creator's tickets does not show
    // it.
    tickets[id] = ticket;
    return id;
}

std::vector<FakeMatchmakingService::Request> FakeMatchmakingService::Requests(const std::string& operation) const {
    std::vector<Request> found;
    for (const auto& request : requests) {
        if (request.operation == operation) found.push_back(request);
    }
    return found;
}

}  // namespace Orvik::MatchMaking::Testing
