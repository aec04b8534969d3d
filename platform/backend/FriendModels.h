#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/AccountModels.h"
#include "platform/backend/AuthenticationContext.h"

namespace Platform::Backend {

// The caller's friend list. Friends of outside platforms are not kept by the title: asking for
// them changes nothing.
struct GetFriendsListRequest : AuthenticatedRequest {
    std::optional<bool> IncludeFacebookFriends;
    std::optional<bool> IncludeSteamFriends;
    std::string ExternalPlatformFriends;  // empty: not sent
    std::optional<PlayerProfileViewConstraints> ProfileConstraints;
};

// One relation, as the title's functions keep its tags ("_friend", "_request", "_requested").
struct FriendInfo {
    std::string FriendPlayFabId;
    std::string TitleDisplayName;  // empty while the friend has none
    std::vector<std::string> Tags;
    std::optional<PlayerProfileModel> Profile;  // only when profile constraints were given
};

struct GetFriendsListResult {
    std::vector<FriendInfo> Friends;  // oldest relation first
};

struct UpdateUserTitleDisplayNameRequest : AuthenticatedRequest {
    std::string DisplayName;
};

struct UpdateUserTitleDisplayNameResult {
    std::string DisplayName;
};

}  // namespace Platform::Backend
