/*
 * Turns matchmaking calls into JSON requests and their JSON answers into typed results. Each
 * public method copies its request into a lambda that builds the body, then hands that to Run with
 * the operation name and a reader. Run sends the call with the entity token, awaits the answer and
 * applies the reader. Readers throw on an answer that breaks the expected form, and Run turns that
 * into a failed BackendResult, so refused and unreadable answers reach the caller the same way.
 */
#include <nlohmann/json.hpp>

#include "platform/backend/MultiplayerAPI.h"

#include <stdexcept>
#include <utility>

#include "platform/backend/BackendCall.h"
#include "platform/backend/BackendJson.h"
#include "platform/backend/JsonFields.h"

namespace Platform::Backend {
namespace {

using nlohmann::json;

// More players than any queue seats, or ticket ids than a player can hold, is not an answer of ours.
constexpr std::size_t kMaxListedEntries = 256;

using JsonFields::Member;
using JsonFields::Required;
using JsonFields::Text;
using JsonFields::TextOf;
using JsonFields::Wrong;

// Absent and null both give nullopt, but a present member of another type still throws: a number
// is refused, not dropped.
std::optional<std::string> OptionalText(const json& j, const char* name) {
    const json* member = Member(j, name);
    if (!member) return std::nullopt;
    return TextOf(*member, name);
}

// The cap is inclusive: 256 entries pass, 257 throw. The returned reference points into j and is
// valid only as long as j is.
const json& ListOf(const json& j, const char* name) {
    const json& list = Required(j, name);
    if (!list.is_array()) Wrong(name, "an array");
    if (list.size() > kMaxListedEntries) Wrong(name, "a short list");
    return list;
}

// Filled by position: both parts are texts, so swapping them would still compile.
EntityKey ReadKey(const json& j) { return {Text(j, "Id"), Text(j, "Type")}; }

std::optional<std::vector<EntityKey>> OptionalKeys(const json& j, const char* name) {
    // ListOf throws on an absent member, so absence is settled first. An empty array gives an
    // engaged, empty vector, distinct from nullopt.
    if (!Member(j, name)) return std::nullopt;
    std::vector<EntityKey> keys;
    for (const auto& key : ListOf(j, name)) keys.push_back(ReadKey(key));
    return keys;
}

// An empty Attributes object yields a value with both fields unset, not nullopt. One that is not
// an object throws in the inner Member call.
std::optional<MatchmakingPlayerAttributes> ReadAttributes(const json& j) {
    const json* attributes = Member(j, "Attributes");
    if (!attributes) return std::nullopt;
    MatchmakingPlayerAttributes value;
    if (const json* data = Member(*attributes, "DataObject")) {
        // Compact text on one line. The replace handler substitutes invalid UTF-8, where the
        // default handler would throw and fail the whole answer.
        value.DataObject = data->dump(-1, ' ', false, json::error_handler_t::replace);
    }
    value.EscapedDataObject = OptionalText(*attributes, "EscapedDataObject");
    return value;
}

MatchmakingPlayer ReadPlayer(const json& j) { return {ReadAttributes(j), ReadKey(Required(j, "Entity"))}; }

json KeyJson(const EntityKey& key) { return {{"Id", key.Id}, {"Type", key.Type}}; }

// The data object travels as nested JSON, not as quoted text, so it is parsed here: the text
// {"a":1} is sent as an object, while [1] or malformed text throws. Without a DataObject the
// Attributes member is left out.
json PlayerJson(const MatchmakingPlayer& player) {
    json entry = {{"Entity", KeyJson(player.Entity)}};
    if (player.Attributes && player.Attributes->DataObject) {
        json data;
        if (ParseJsonText(*player.Attributes->DataObject, data) != JsonTextProblem::None || !data.is_object()) {
            throw std::invalid_argument("a ticket player's data object must be a JSON object");
        }
        entry["Attributes"] = {{"DataObject", std::move(data)}};
    }
    return entry;
}

// The request is a reference to the calling method's parameter, so it is read only before the
// co_await. The operation name is used again after it, which holds because the callers pass string
// literals.
template <class T>
Platform::Async::Task<BackendResult<T>> Run(const char* operation, const AuthenticatedRequest& request,
                                            std::function<json()> body, T (*read)(const json&)) {
    auto pending = BackendCall::Send(operation, std::move(body), CallAuth::EntityToken,
                                     request.AuthenticationContext.value_or(AuthenticationContext{}));
    auto raw = co_await pending;
    if (raw.Error) co_return BackendResult<T>::Failure(std::move(*raw.Error));
    try {
        co_return BackendResult<T>::Success(read(raw.Result));
    } catch (const std::exception& e) {
        // Covers both the readers' own exceptions and those of the JSON library, which also derive
        // from std::exception.
        co_return BackendResult<T>::Failure(BackendError::Unreadable(operation, 200, e.what()));
    }
}

// Ignores the answer's content, so nothing in it can fail the call.
EmptyResponse ReadEmpty(const json&) { return {}; }

CreateMatchmakingTicketResult ReadCreated(const json& j) { return {Text(j, "TicketId")}; }

GetMatchmakingTicketResult ReadTicket(const json& j) {
    GetMatchmakingTicketResult value;
    value.CancellationReasonString = OptionalText(j, "CancellationReasonString");
    if (auto created = OptionalText(j, "Created")) {
        // A text that does not parse must not pass for an absent date, so it fails the whole
        // answer.
        value.Created = ParseIsoDateTime(*created);
        if (!value.Created) Wrong("Created", "an ISO 8601 date-time");
    }
    value.Creator = ReadKey(Required(j, "Creator"));
    if (const json* seconds = Member(j, "GiveUpAfterSeconds")) {
        // Checked on the JSON value before it is narrowed to 32 bits: 86400 passes, 86401 and 1.5
        // throw. An absent member leaves the default 0.
        if (!seconds->is_number_integer() || *seconds < 0 || *seconds > 86400) Wrong("GiveUpAfterSeconds", "0 to 86400");
        value.GiveUpAfterSeconds = seconds->get<std::int32_t>();
    }
    value.MatchId = OptionalText(j, "MatchId");
    for (const auto& member : ListOf(j, "Members")) value.Members.push_back(ReadPlayer(member));
    value.MembersToMatchWith = OptionalKeys(j, "MembersToMatchWith");
    value.QueueName = Text(j, "QueueName");
    value.Status = Text(j, "Status");
    value.TicketId = Text(j, "TicketId");
    return value;
}

GetMatchResult ReadMatch(const json& j) {
    GetMatchResult value;
    value.MatchId = Text(j, "MatchId");
    for (const auto& member : ListOf(j, "Members")) {
        // The team is optional, but a member without an Entity fails the whole match.
        value.Members.push_back({ReadAttributes(member), ReadKey(Required(member, "Entity")), OptionalText(member, "TeamId")});
    }
    return value;
}

ListMatchmakingTicketsForPlayerResult ReadTicketIds(const json& j) {
    ListMatchmakingTicketsForPlayerResult value;
    // A single entry that is not a text fails the whole list.
    for (const auto& id : ListOf(j, "TicketIds")) value.TicketIds.push_back(TextOf(id, "TicketIds"));
    return value;
}

}  // namespace

MultiplayerAPI::Call<CreateMatchmakingTicketResult> MultiplayerAPI::CreateMatchmakingTicket(
    CreateMatchmakingTicketRequest request) {
    // Captures a copy, so that building the body does not depend on the lifetime of this method's
    // parameter.
    auto body = [request] {
        json body = {{"Creator", PlayerJson(request.Creator)},
                     {"GiveUpAfterSeconds", request.GiveUpAfterSeconds},
                     {"QueueName", request.QueueName}};
        if (request.MembersToMatchWith) {
            // Starts as an explicit array so that an engaged but empty list is sent as []; a
            // default json would be sent as null.
            json members = json::array();
            for (const auto& key : *request.MembersToMatchWith) members.push_back(KeyJson(key));
            body["MembersToMatchWith"] = std::move(members);
        }
        return body;
    };
    return Run<CreateMatchmakingTicketResult>("CreateMatchmakingTicket", request, std::move(body), ReadCreated);
}

MultiplayerAPI::Call<EmptyResponse> MultiplayerAPI::JoinMatchmakingTicket(JoinMatchmakingTicketRequest request) {
    auto body = [request] {
        return json{{"Member", PlayerJson(request.Member)}, {"QueueName", request.QueueName}, {"TicketId", request.TicketId}};
    };
    return Run<EmptyResponse>("JoinMatchmakingTicket", request, std::move(body), ReadEmpty);
}

MultiplayerAPI::Call<EmptyResponse> MultiplayerAPI::CancelMatchmakingTicket(CancelMatchmakingTicketRequest request) {
    auto body = [request] { return json{{"QueueName", request.QueueName}, {"TicketId", request.TicketId}}; };
    return Run<EmptyResponse>("CancelMatchmakingTicket", request, std::move(body), ReadEmpty);
}

MultiplayerAPI::Call<GetMatchmakingTicketResult> MultiplayerAPI::GetMatchmakingTicket(GetMatchmakingTicketRequest request) {
    auto body = [request] {
        return json{{"EscapeObject", request.EscapeObject}, {"QueueName", request.QueueName}, {"TicketId", request.TicketId}};
    };
    return Run<GetMatchmakingTicketResult>("GetMatchmakingTicket", request, std::move(body), ReadTicket);
}

MultiplayerAPI::Call<GetMatchResult> MultiplayerAPI::GetMatch(GetMatchRequest request) {
    auto body = [request] {
        return json{{"EscapeObject", request.EscapeObject},
                    {"MatchId", request.MatchId},
                    {"QueueName", request.QueueName},
                    {"ReturnMemberAttributes", request.ReturnMemberAttributes}};
    };
    return Run<GetMatchResult>("GetMatch", request, std::move(body), ReadMatch);
}

MultiplayerAPI::Call<ListMatchmakingTicketsForPlayerResult> MultiplayerAPI::ListMatchmakingTicketsForPlayer(
    ListMatchmakingTicketsForPlayerRequest request) {
    auto body = [request] {
        // A braced list whose items are all pairs led by a string becomes a JSON object, even with
        // a single item as here.
        json body = {{"QueueName", request.QueueName}};
        if (request.Entity) body["Entity"] = KeyJson(*request.Entity);
        return body;
    };
    return Run<ListMatchmakingTicketsForPlayerResult>("ListMatchmakingTicketsForPlayer", request, std::move(body),
                                                      ReadTicketIds);
}

}  // namespace Platform::Backend
