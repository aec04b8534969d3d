#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/AuthenticationContext.h"

namespace Platform::Backend {

struct GetTitleDataRequest : AuthenticatedRequest {
    std::optional<std::vector<std::string>> Keys;  // absent: every key
};

struct GetTitleDataResult {
    std::map<std::string, std::string> Data;  // keys without a value are absent
};

enum class UserDataPermission { Private, Public };

struct UserDataRecord {
    std::string Value;
    std::optional<DateTime> LastUpdated;
    std::optional<UserDataPermission> Permission;
};

// For user data and read-only user data alike.
struct GetUserDataRequest : AuthenticatedRequest {
    std::string PlayFabId;  // empty: the caller; another player's answer holds its public records only
    std::optional<std::vector<std::string>> Keys;
};

struct GetUserDataResult {
    std::map<std::string, UserDataRecord> Data;  // keys without a value are absent
};

struct UpdateUserDataRequest : AuthenticatedRequest {
    std::map<std::string, std::string> Data;
    std::optional<UserDataPermission> Permission;  // unset: not sent (the service takes Private)
};

struct GetPlayerStatisticsRequest : AuthenticatedRequest {
    // Any number; the SDK asks in requests of at most 25 names.
    std::vector<std::string> StatisticNames;
};

struct StatisticValue {
    std::string StatisticName;
    std::int32_t Value = 0;
    std::uint32_t Version = 0;
};

struct GetPlayerStatisticsResult {
    std::vector<StatisticValue> Statistics;  // names the player has a value for, in asked order
};

}  // namespace Platform::Backend
