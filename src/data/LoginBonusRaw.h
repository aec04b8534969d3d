#pragma once
#include <cstdint>
#include <string>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// Title data "LoginBonus" (an array): one login bonus.
struct LoginBonusRaw {
    std::string Id;
    bool Repeat = false;     // the backend's
    bool Permanent = false;  // the backend's
    std::string LoginPackId;  // the login pack the bonus belongs to; empty for an ordinary bonus
    std::string PrefabPath;   // not read by the client
};

// Title data "LoginBonusRewardTable" (one array for all bonuses): the reward of one day.
struct LoginBonusReward {
    std::string Id;  // the login bonus
    std::int32_t Day = 0;
    std::string ItemId;
};

void ReadJson(const Json::Reader& in, LoginBonusRaw& value);
void WriteJson(const Json::Writer& out, const LoginBonusRaw& value);
void ReadJson(const Json::Reader& in, LoginBonusReward& value);
void WriteJson(const Json::Writer& out, const LoginBonusReward& value);

}  // namespace Orvik::SharedModels
