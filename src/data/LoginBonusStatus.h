#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/data/DateTime.h"
#include "src/data/GrantedItemsResponse.h"
#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// Read-only data "LoginBonusStatus" is a map from login bonus id to this.
struct LoginBonusStatus {
    std::string LoginBonusId;
    DateTime CheckedAt = DateTimeMin;  // received today while this lies in the current reset day
    std::int32_t Day = 0;
};

// One bonus granted by "Entry".
struct LoginBonusResult {
    std::string Id;
    std::int32_t Day = 0;
    std::string RewardId;
    std::optional<std::int32_t> LoginPackDay;  // shown instead of Day for a login-pack bonus
    std::optional<DateTime> EndAt;
};

// The result of "Entry": the bonuses granted now and the lobby's badge flags.
struct EntryApiResponse {
    std::vector<SharedModels::LoginBonusResult> LoginBonusResult;
    bool IsExistsPresent = false;
    bool IsExistsAchievementReward = false;
    bool IsExistsBattlePassReward = false;
    bool IsExistsFriendRequest = false;
    SharedModels::GrantedItemsResponse GrantedItemsResponse;
};

void ReadJson(const Json::Reader& in, LoginBonusStatus& value);
void WriteJson(const Json::Writer& out, const LoginBonusStatus& value);
void ReadJson(const Json::Reader& in, LoginBonusResult& value);
void WriteJson(const Json::Writer& out, const LoginBonusResult& value);
void ReadJson(const Json::Reader& in, EntryApiResponse& value);
void WriteJson(const Json::Writer& out, const EntryApiResponse& value);

}  // namespace Orvik::SharedModels
