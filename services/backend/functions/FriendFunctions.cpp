/*
 * Keeps a friendship as two entries, one in each player's list, whose tags tell its state. Request
 * puts "_request" on the caller's side and "_requested" on the other, Accept sets both to
 * "_friend", and Remove clears both. Each method finishes its checks before its first write, and
 * both sides must be written together for the tags to agree.
 */
#include "services/backend/functions/FriendFunctions.h"

#include <algorithm>
#include <charconv>

#include "services/backend/ServerApi.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"

namespace Orvik::Services::Backend::Functions {
namespace {

constexpr const char* kFriend = "_friend";
constexpr const char* kRequest = "_request";
constexpr const char* kRequested = "_requested";

bool Holds(const FriendRecord& entry, const char* tag) {
    return std::find(entry.tags.begin(), entry.tags.end(), tag) != entry.tags.end();
}

// Reads the player's list anew at every call.
std::size_t CountTagged(FunctionSession& session, const std::string& playerId, const char* tag) {
    auto list = session.Server().GetFriends(playerId);
    return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [tag](const FriendRecord& e) { return Holds(e, tag); }));
}

// The title's cap; a value that is missing or unreadable keeps the default.
std::size_t MaxFriendCount(FunctionSession& session) {
    auto text = session.Server().GetTitleDataValue(FriendFunctions::kMaxFriendCountKey);
    std::int32_t value = FriendFunctions::kDefaultMaxFriendCount;
    if (text) {
        std::int32_t parsed = 0;
        auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), parsed);
        // The whole text must be a number of 0 or more: "50" is taken, while "50x" and "-1" keep
        // the default. A cap of 0 is valid and makes every request and acceptance refused, since
        // any count reaches it.
        if (error == std::errc() && end == text->data() + text->size() && parsed >= 0) value = parsed;
    }
    return static_cast<std::size_t>(value);
}

// The other player, known to the title and not the caller.
std::string Other(FunctionSession& session, const FunctionArguments& args) {
    auto friendId = args.Text("FriendPlayFabId", 64);
    if (friendId == session.CallerId()) throw FunctionRefusal("CANNOT_BEFRIEND_SELF");
    if (friendId.empty() || !session.PlayerExists(friendId)) throw FunctionRefusal("PLAYER_NOT_FOUND");
    return friendId;
}

}  // namespace

CloudFunctionAnswer FriendFunctions::Request(FunctionSession& session, const FunctionArguments& args) {
    auto friendId = Other(session, args);
    const auto& me = session.CallerId();
    // Any entry blocks a new request. That includes one received from the other player, which
    // answers "ALREADY_REQUESTED" and is to be accepted instead.
    if (auto entry = session.Server().GetFriend(me, friendId)) {
        throw FunctionRefusal(Holds(*entry, kFriend) ? "ALREADY_FRIEND" : "ALREADY_REQUESTED");
    }
    auto cap = MaxFriendCount(session);
    // Friends and sent requests are each held against the cap, not their sum: with a cap of 50, a
    // player with 49 of both may still send one.
    if (CountTagged(session, me, kFriend) >= cap || CountTagged(session, me, kRequest) >= cap) {
        throw FunctionRefusal("MY_FRIEND_LIST_IS_FULL");
    }
    // For the other player only waiting requests are counted here; their friends are counted in
    // Accept.
    if (CountTagged(session, friendId, kRequested) >= cap) throw FunctionRefusal("TARGET_FRIEND_LIST_IS_FULL");
    session.SetFriendTags(me, friendId, {kRequest});
    session.SetFriendTags(friendId, me, {kRequested});
    return CloudFunctionAnswer::Ok();
}

CloudFunctionAnswer FriendFunctions::Accept(FunctionSession& session, const FunctionArguments& args) {
    auto friendId = Other(session, args);
    const auto& me = session.CallerId();
    auto entry = session.Server().GetFriend(me, friendId);
    // Only the receiving side carries "_requested", so the sender cannot accept their own request.
    if (!entry || !Holds(*entry, kRequested)) throw FunctionRefusal("FRIEND_REQUEST_NOT_FOUND");
    auto cap = MaxFriendCount(session);
    // Counted again for both players, because either list may have filled up since the request was
    // sent.
    if (CountTagged(session, me, kFriend) >= cap) throw FunctionRefusal("MY_FRIEND_LIST_IS_FULL");
    if (CountTagged(session, friendId, kFriend) >= cap) throw FunctionRefusal("TARGET_FRIEND_LIST_IS_FULL");
    session.SetFriendTags(me, friendId, {kFriend});
    session.SetFriendTags(friendId, me, {kFriend});
    return CloudFunctionAnswer::Ok();
}

// Unfriends, declines a received request or withdraws a sent one: both sides go.
CloudFunctionAnswer FriendFunctions::Remove(FunctionSession& session, const FunctionArguments& args) {
    auto friendId = Other(session, args);
    const auto& me = session.CallerId();
    // An entry on either side is enough, so a relation left on only one of them can still be
    // removed.
    if (!session.Server().GetFriend(me, friendId) && !session.Server().GetFriend(friendId, me)) {
        throw FunctionRefusal("FRIEND_NOT_FOUND");
    }
    session.SetFriendTags(me, friendId, {});
    session.SetFriendTags(friendId, me, {});
    return CloudFunctionAnswer::Ok();
}

}  // namespace Orvik::Services::Backend::Functions
