/*
 * Answers the matchmaking operations that Register puts in the table. Each handler builds a
 * MatchmakingRequest, which loads the caller's account and holds the shared checks, and reads and
 * checks the body before it changes any ticket. Create and Join run the matcher at once when a
 * ticket becomes complete, so a match can form within the request. A client learns of it by
 * reading the ticket, whose MatchId then leads to GetMatch.
 */
#include "services/backend/MatchmakingOperations.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "services/backend/BackendError.h"
#include "services/backend/BackendStorage.h"
#include "services/backend/BackendServiceOptions.h"
#include "services/backend/IsoTime.h"
#include "services/backend/MatchmakingAdmission.h"
#include "services/backend/MatchmakingMatcher.h"
#include "services/backend/RequestFields.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

// The one entity type accepted for callers and members; the same text is written back in each key.
constexpr const char* kPlayerType = "title_player_account";
constexpr std::size_t kMaxIdLength = 64;
constexpr std::size_t kMaxQueueNameLength = 128;
// RequireTeamLeader compares this with both the group's admin role and the caller's own roles.
constexpr const char* kTeamLeaderRole = "leader";

json Key(const std::string& entityId) { return {{"Id", entityId}, {"Type", kPlayerType}}; }

// The stored text is JSON that ReadPlayer wrote, so it can be parsed again. With escape it goes
// out as one string and not as an object.
json Attributes(const std::string& stored, bool escape) {
    if (escape) return {{"EscapedDataObject", stored}};
    return {{"DataObject", json::parse(stored)}};
}

std::pair<std::string, std::string> ReadKey(const json& value, const char* name) {
    if (!value.is_object()) throw BackendError::InvalidParam(name, "must be an entity key {Id, Type}");
    return {RequestFields::Text(value, "Id", kMaxIdLength), RequestFields::Text(value, "Type", kMaxIdLength)};
}

// The result refers into the given object, so it must not outlive the request body. The form only
// serves the error text.
const json& RequireMember(const json& object, const char* name, const char* form) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_object()) throw BackendError::InvalidParam(name, std::string("is required: ") + form);
    return *it;
}

BackendError NotAuthorized(const std::string& message) {
    return BackendError(BackendErrorCode::MatchmakingNotAuthorized, message);
}

// One matchmaking request, run as the authenticated caller.
class MatchmakingRequest {
public:
    // The account is copied, so the caller's ids and name stay the same throughout the request. A
    // caller without an account is refused before the handler reads anything.
    explicit MatchmakingRequest(OperationContext& ctx) : ctx_(ctx), store_(ctx.storage.Matchmaking()) {
        auto account = ctx.storage.Accounts().Find(ctx.playerId);
        if (!account) throw BackendError(BackendErrorCode::PlayerNotFound, "Player not found");
        me_ = *account;
    }

    const json& Body() const { return ctx_.body; }
    const Account& Me() const { return me_; }
    MatchmakingStore& Store() { return store_; }
    std::int64_t Now() const { return ctx_.now; }

    // Only a queue name present in the store passes. The returned record also carries the team
    // size for ReadMembers and the user limits for the matcher.
    MatchmakingQueueRecord RequireQueue() {
        auto name = RequestFields::Text(Body(), "QueueName", kMaxQueueNameLength);
        auto queue = store_.FindQueue(name);
        if (!queue) {
            throw BackendError(BackendErrorCode::MatchmakingQueueNotFound, "Matchmaking queue not found",
                               {{"QueueName", {name}}});
        }
        return *queue;
    }

    // An entity the request names as the caller: only its own title player entity.
    void RequireOwnEntity(const json& value, const char* name) {
        // Both halves must match: the caller's own id under another type is refused as well.
        auto [id, type] = ReadKey(value, name);
        if (type != kPlayerType || id != me_.entityId) throw NotAuthorized("The entity is not the caller's");
    }

    // {"Entity", "Attributes": {"DataObject"}} of the caller; what is stored is the caller's own id
    // and display name with the role and rank it asked for.
    MatchmakingTicketPlayer ReadPlayer(const char* name, bool joining) {
        const auto& player = RequireMember(Body(), name, "{Entity, Attributes}");
        auto entity = player.find("Entity");
        if (entity == player.end()) throw BackendError::InvalidParam("Entity", "is required");
        RequireOwnEntity(*entity, "Entity");
        // Each level is checked before the next is looked up, so a body of the wrong shape ends in
        // an InvalidParam error and not in a JSON exception.
        const auto& data = RequireMember(RequireMember(player, "Attributes", "{DataObject}"), "DataObject",
                                         "{PlayFabId, Role, DisplayName, Rank}");
        // The size is that of the compact form, not of the text as sent. Replacing bad UTF-8
        // matters because the default handler would throw here.
        if (data.dump(-1, ' ', false, json::error_handler_t::replace).size() > MatchmakingOperations::kMaxAttributeBytes) {
            throw BackendError::InvalidParam("Attributes", "must be at most 1024 bytes of JSON");
        }
        auto role = data.find("Role");
        // The size test comes before begin(), which is then the only entry:
        // {"Killer":1,"Survivor":1} fails on its size, {"Killer":2} on its value.
        if (role == data.end() || !role->is_object() || role->size() != 1 ||
            !(role->contains("Killer") || role->contains("Survivor")) || !role->begin()->is_number_integer() ||
            role->begin()->get<std::int64_t>() != 1) {
            throw BackendError::InvalidParam("Role", "must be {\"Killer\":1} or {\"Survivor\":1}");
        }
        bool killer = role->contains("Killer");
        // So only a creator can be the killer, and a ticket holds at most one. InsertTicket relies
        // on this when it takes the ticket's role from its first player.
        if (joining && killer) throw BackendError::InvalidParam("Role", "of a joining member must be {\"Survivor\":1}");
        auto rank = data.find("Rank");
        // The type is tested first because get on a text would throw. 0 and 6 both pass; 2.0 does
        // not, as it is a float.
        if (rank == data.end() || !rank->is_number_integer() || rank->get<std::int64_t>() < 0 ||
            rank->get<std::int64_t>() > MatchmakingOperations::kMaxRank) {
            throw BackendError::InvalidParam("Rank", "must be an integer from 0 to 6");
        }
        // The ordered type keeps the keys in the order they are set here; plain json would sort
        // them.
        nlohmann::ordered_json stored;
        stored["PlayFabId"] = me_.playerId;
        stored["Role"] = {{killer ? "Killer" : "Survivor", 1}};
        stored["DisplayName"] = me_.displayName.value_or("");
        stored["Rank"] = rank->get<std::int64_t>();
        // Fields sent beyond the role and rank are dropped here, though they did count toward the
        // size limit.
        return {me_.playerId, me_.entityId, killer, stored.dump(-1, ' ', false, json::error_handler_t::replace)};
    }

    // The other players of a new ticket: distinct existing players, not the caller, within the team size.
    std::optional<std::vector<Account>> ReadMembers(const MatchmakingQueueRecord& queue) {
        // No list and an empty list differ: the first gives no value, the second an empty vector,
        // which the ticket keeps and GetMatchmakingTicket shows.
        auto it = Body().find("MembersToMatchWith");
        if (it == Body().end() || it->is_null()) return std::nullopt;
        // The caller takes one place, so a team size of 4 allows 3 others. The floor of 0 keeps a
        // team size of 0 from becoming a huge unsigned number.
        auto most = static_cast<std::size_t>(std::max(queue.maxTeamMembers - 1, 0));
        if (!it->is_array() || it->size() > most) {
            throw BackendError::InvalidParam("MembersToMatchWith",
                                             "must be an array of at most " + std::to_string(most) + " entity keys");
        }
        std::vector<Account> members;
        // Starting with the caller's own id makes naming oneself fail the same test as naming
        // someone twice.
        std::set<std::string> seen{me_.entityId};
        for (const auto& value : *it) {
            auto [id, type] = ReadKey(value, "MembersToMatchWith");
            // A key of another entity type is answered like an unknown player, without a lookup.
            auto account = type == kPlayerType ? ctx_.storage.Accounts().FindByEntityId(id) : std::nullopt;
            if (!account) {
                throw BackendError(BackendErrorCode::PlayerNotFound, "Player not found", {{"MembersToMatchWith", {id}}});
            }
            if (!seen.insert(id).second) {
                throw BackendError::InvalidParam("MembersToMatchWith", "must name other players, each once");
            }
            members.push_back(*account);
        }
        return members;
    }

    // A team is a group whose admin role is "leader": the caller must hold it in a team that every
    // member belongs to.
    void RequireTeamLeader(const std::vector<Account>& members) {
        auto& groups = ctx_.storage.Groups();
        // A single group has to satisfy everything: members spread over two of the caller's teams
        // do not pass.
        for (const auto& group : groups.GroupsOf(me_.playerId)) {
            if (group.adminRoleId != kTeamLeaderRole) continue;
            if (!groups.RolesOf(group.groupId, me_.playerId).count(kTeamLeaderRole)) continue;
            bool all = std::all_of(members.begin(), members.end(), [&](const Account& member) {
                // Holding any role in the group counts as belonging to it.
                return !groups.RolesOf(group.groupId, member.playerId).empty();
            });
            if (all) return;
        }
        throw BackendError(BackendErrorCode::MatchmakingNotTeamLeader,
                           "Only the leader of a team holding every member queues them");
    }

    MatchmakingTicketRecord RequireTicket(const MatchmakingQueueRecord& queue) {
        auto id = RequestFields::Text(Body(), "TicketId", kMaxIdLength);
        // The lookup takes the queue too, so a ticket id sent with another queue's name is not
        // found. The result is a snapshot that later writes do not update.
        auto ticket = store_.FindTicket(queue.name, id, Now());
        if (!ticket) {
            throw BackendError(BackendErrorCode::MatchmakingTicketNotFound, "Matchmaking ticket not found",
                               {{"TicketId", {id}}});
        }
        return *ticket;
    }

    // Its creator and the members who joined it.
    void RequireTicketPlayer(const MatchmakingTicketRecord& ticket) {
        if (!ticket.HasPlayer(me_.playerId)) throw NotAuthorized("The caller is not a player of that ticket");
    }

    // A player waits in one ticket at a time: the newer one wins.
    void ReplaceOtherTickets(const std::string& keep) {
        // Tickets are found by player and not by creator, so one the caller merely joined is
        // canceled too, for everyone in it.
        for (const auto& id : store_.WaitingTicketsOf(me_.playerId, "", Now())) {
            if (id != keep) store_.Cancel(id, "Replaced", Now());
        }
    }

private:
    OperationContext& ctx_;
    MatchmakingStore& store_;
    Account me_;
};

// The field is required. Its range is tested at 64 bits, so a huge number is refused before the
// cast to int could cut it.
int GiveUpSeconds(const json& body) {
    auto it = body.find("GiveUpAfterSeconds");
    if (it == body.end() || !it->is_number_integer() || it->get<std::int64_t>() < 1 ||
        it->get<std::int64_t>() > MatchmakingOperations::kMaxGiveUpSeconds) {
        throw BackendError::InvalidParam("GiveUpAfterSeconds", "must be an integer from 1 to 3600");
    }
    return static_cast<int>(it->get<std::int64_t>());
}

// The body is read and checked in full before the first write, so a malformed request leaves the
// caller's present ticket alone.
json CreateMatchmakingTicket(OperationContext& ctx) {
    MatchmakingRequest request(ctx);
    auto queue = request.RequireQueue();
    auto creator = request.ReadPlayer("Creator", false);
    auto giveUp = GiveUpSeconds(ctx.body);
    auto members = request.ReadMembers(queue);
    if (members && !members->empty()) request.RequireTeamLeader(*members);
    auto& store = request.Store();
    auto source = MatchmakingAdmission::SourceOf(ctx.sourceAddress);
    // A replaced ticket no longer fills a waiting place when Admit counts, but its creation still
    // counts toward the rates, which include finished tickets.
    request.ReplaceOtherTickets("");
    MatchmakingAdmission::Admit(store, ctx.options.matchmaking, queue.name, source, request.Me(), ctx.now);

    MatchmakingTicketRecord ticket;
    ticket.ticketId = MatchmakingStore::NewGuid();
    ticket.queueName = queue.name;
    ticket.creatorId = request.Me().playerId;
    ticket.creatorEntityId = request.Me().entityId;
    bool waitsForPlayers = members && !members->empty();
    // With members, the ticket stays out of matching until the last of them joins; without any, it
    // is ready at once.
    ticket.status = waitsForPlayers ? MatchmakingTicketStatus::WaitingForPlayers : MatchmakingTicketStatus::WaitingForMatch;
    if (members) {
        // Set even for an empty list, so that the answer can tell it from no list. Entity ids are
        // kept because Join looks for the caller's among them.
        ticket.listed.emplace();
        for (const auto& member : *members) ticket.listed->push_back(member.entityId);
    }
    ticket.giveUpSeconds = giveUp;
    ticket.createdAt = ctx.now;
    ticket.source = source;
    // Seconds become milliseconds: 120 gives a deadline 120,000 after now.
    ticket.giveUpAt = ctx.now + static_cast<std::int64_t>(giveUp) * 1000;
    // The creator must be the first player: that gives it ordinal 0 and makes its role the
    // ticket's.
    ticket.players.push_back(std::move(creator));

    store.InsertTicket(ticket);
    // The ticket has to be stored before this, as the matcher reads its candidates from the store.
    // It may already be matched when its id is returned.
    if (!waitsForPlayers) MatchmakingMatcher::Run(store, queue, ctx.now);
    return {{"TicketId", ticket.ticketId}};
}

// The order of checks matters: a player who has joined gets the same answer again even after the
// ticket was matched, and an unlisted caller is refused whatever the status.
json JoinMatchmakingTicket(OperationContext& ctx) {
    MatchmakingRequest request(ctx);
    auto queue = request.RequireQueue();
    auto member = request.ReadPlayer("Member", true);
    auto ticket = request.RequireTicket(queue);
    const auto& me = request.Me();
    if (ticket.HasPlayer(me.playerId)) return json::object();  // joined already: a repeated call
    bool listed = ticket.listed && std::find(ticket.listed->begin(), ticket.listed->end(), me.entityId) != ticket.listed->end();
    if (!listed) throw NotAuthorized("The ticket does not list the caller");
    if (ticket.status != MatchmakingTicketStatus::WaitingForPlayers) {
        throw BackendError(BackendErrorCode::MatchmakingTicketNotJoinable, "The ticket waits for no more players");
    }
    auto& store = request.Store();
    request.ReplaceOtherTickets(ticket.ticketId);
    // The creator holds ordinal 0, so with 2 players present the new one gets ordinal 2.
    store.AddPlayer(ticket.ticketId, member, static_cast<int>(ticket.players.size()));
    // The snapshot predates AddPlayer: the 1 on the left is the caller, the 1 on the right the
    // creator, who is not in the list. With 2 listed and one of them already in, 2 + 1 equals 2 +
    // 1 and the ticket is complete.
    if (ticket.players.size() + 1 == ticket.listed->size() + 1) {
        store.SetWaitingForMatch(ticket.ticketId);
        MatchmakingMatcher::Run(store, queue, ctx.now);
    }
    return json::object();
}

// Any player of the ticket may cancel it for all, while someone listed who has not joined may not.
// A repeated call gets the same answer as long as the ticket can be found.
json CancelMatchmakingTicket(OperationContext& ctx) {
    MatchmakingRequest request(ctx);
    auto queue = request.RequireQueue();
    auto ticket = request.RequireTicket(queue);
    request.RequireTicketPlayer(ticket);
    // A finished ticket stays as it finished.
    if (ticket.Waiting()) request.Store().Cancel(ticket.ticketId, "Requested", ctx.now);
    return json::object();
}

json GetMatchmakingTicket(OperationContext& ctx) {
    MatchmakingRequest request(ctx);
    auto escape = RequestFields::Bool(ctx.body, "EscapeObject", false);
    auto queue = request.RequireQueue();
    auto ticket = request.RequireTicket(queue);
    request.RequireTicketPlayer(ticket);
    json members = json::array();
    for (const auto& player : ticket.players) {
        members.push_back({{"Entity", Key(player.entityId)}, {"Attributes", Attributes(player.attributes, escape)}});
    }
    json answer = {{"TicketId", ticket.ticketId},
                   {"QueueName", ticket.queueName},
                   {"Status", MatchmakingTicketStatusName(ticket.status)},
                   {"Members", members},
                   {"Creator", Key(ticket.creatorEntityId)},
                   {"GiveUpAfterSeconds", ticket.giveUpSeconds},
                   {"Created", IsoTime::FormatMillis(ticket.createdAt)}};
    if (ticket.status == MatchmakingTicketStatus::Matched && ticket.matchId) answer["MatchId"] = *ticket.matchId;
    // A timeout shows here even before TimeOutDue has run, since FindTicket fills in the status
    // and reason itself.
    if (ticket.status == MatchmakingTicketStatus::Canceled && ticket.cancelReason) {
        answer["CancellationReasonString"] = *ticket.cancelReason;
    }
    // These are the players asked to join, whether or not they did; Members holds only those who
    // are in.
    if (ticket.listed) {
        json listed = json::array();
        for (const auto& id : *ticket.listed) listed.push_back(Key(id));
        answer["MembersToMatchWith"] = listed;
    }
    return answer;
}

json GetMatch(OperationContext& ctx) {
    MatchmakingRequest request(ctx);
    auto escape = RequestFields::Bool(ctx.body, "EscapeObject", false);
    auto withAttributes = RequestFields::Bool(ctx.body, "ReturnMemberAttributes", false);
    auto queue = request.RequireQueue();
    auto matchId = RequestFields::Text(ctx.body, "MatchId", kMaxIdLength);
    auto match = request.Store().FindMatch(queue.name, matchId);
    if (!match) {
        throw BackendError(BackendErrorCode::MatchmakingMatchNotFound, "Match not found", {{"MatchId", {matchId}}});
    }
    if (!match->HasPlayer(request.Me().playerId)) throw NotAuthorized("The caller is not a player of that match");
    json members = json::array();
    // The players run ticket by ticket with the killer's ticket first, in the order FormMatch
    // stored.
    for (const auto& player : match->players) {
        json member = {{"Entity", Key(player.entityId)}, {"TeamId", player.teamId}};
        if (withAttributes) member["Attributes"] = Attributes(player.attributes, escape);
        members.push_back(std::move(member));
    }
    return {{"MatchId", match->matchId}, {"Members", members}};
}

json ListMatchmakingTicketsForPlayer(OperationContext& ctx) {
    MatchmakingRequest request(ctx);
    request.RequireOwnEntity(RequireMember(ctx.body, "Entity", "{Id, Type}"), "Entity");
    auto queue = request.RequireQueue();
    // Tickets the caller joined are listed with those it created, oldest first; finished and
    // overdue ones are left out.
    return {{"TicketIds", request.Store().WaitingTicketsOf(request.Me().playerId, queue.name, ctx.now)}};
}

// True whatever the body, as the three operations registered with it only look up tickets and
// matches.
bool ReadsOnly(const json&, const CloudFunctionRegistry&) { return true; }

}  // namespace

// The three operations that change tickets are entered without ReadsOnly; a new operation that
// writes belongs with them.
void MatchmakingOperations::Register(BackendOperationTable& table) {
    table["CreateMatchmakingTicket"] = {OperationAuth::EntityToken, CreateMatchmakingTicket};
    table["JoinMatchmakingTicket"] = {OperationAuth::EntityToken, JoinMatchmakingTicket};
    table["CancelMatchmakingTicket"] = {OperationAuth::EntityToken, CancelMatchmakingTicket};
    table["GetMatchmakingTicket"] = {OperationAuth::EntityToken, GetMatchmakingTicket, ReadsOnly};
    table["GetMatch"] = {OperationAuth::EntityToken, GetMatch, ReadsOnly};
    table["ListMatchmakingTicketsForPlayer"] = {OperationAuth::EntityToken, ListMatchmakingTicketsForPlayer, ReadsOnly};
}

}  // namespace Orvik::Services::Backend
