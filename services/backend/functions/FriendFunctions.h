#pragma once
#include <cstdint>

#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "RequestFriend", "AcceptFriend" and "RemoveFriend" {"FriendPlayFabId"}: the relation between the
// caller and another player, kept on both sides at once with the tags "_friend", "_request" (sent,
// waiting) and "_requested" (received, waiting). A list holds at most the title data
// "MaxFriendCount" friends, and as many sent and as many received requests. Refusals change nothing:
// "MY_FRIEND_LIST_IS_FULL", "TARGET_FRIEND_LIST_IS_FULL", "CANNOT_BEFRIEND_SELF",
// "PLAYER_NOT_FOUND", "ALREADY_FRIEND", "ALREADY_REQUESTED", "FRIEND_REQUEST_NOT_FOUND",
// "FRIEND_NOT_FOUND".
class FriendFunctions {
public:
    static constexpr const char* RequestName = "RequestFriend";
    static constexpr const char* AcceptName = "AcceptFriend";
    static constexpr const char* RemoveName = "RemoveFriend";
    static constexpr const char* kMaxFriendCountKey = "MaxFriendCount";
    static constexpr std::int32_t kDefaultMaxFriendCount = 100;

    static CloudFunctionAnswer Request(FunctionSession& session, const FunctionArguments& args);
    static CloudFunctionAnswer Accept(FunctionSession& session, const FunctionArguments& args);
    static CloudFunctionAnswer Remove(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
