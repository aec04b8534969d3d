/*
 * Value records for the outcome of claiming achievement rewards: the keys of the rewards taken,
 * and the items and currencies granted with them. The last record nests the other three as lists,
 * and each record has its own pair of JSON functions.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/data/JsonFwd.h"

namespace Orvik {

// What a receipt of achievement rewards answers.

struct ReceivedRewardKey {
    std::string StatisticsName;
    std::string RewardId;
};

// Not the shared record SharedModels::GrantedItem.
struct GrantedItem {
    std::string ItemId;
    std::string DisplayName;
    // Without the initializer a default-made item would hold an indeterminate amount.
    std::int32_t Amount = 0;
};

struct GrantedVirtualCurrency {
    std::string VirtualCurrency;  // currency code
    std::int32_t Balance = 0;     // after the grant
    // Already contained in Balance: a Balance of 150 with a change of 50 means 100 before the
    // grant.
    std::int32_t BalanceChange = 0;
};

struct ReceivedAchievementRewards {
    std::vector<ReceivedRewardKey> ReceivedRewards;
    std::vector<GrantedItem> GrantedItems;
    std::vector<GrantedVirtualCurrency> GrantedVirtualCurrencies;
};

void ReadJson(const Json::Reader& in, ReceivedRewardKey& value);
void WriteJson(const Json::Writer& out, const ReceivedRewardKey& value);
void ReadJson(const Json::Reader& in, GrantedItem& value);
void WriteJson(const Json::Writer& out, const GrantedItem& value);
void ReadJson(const Json::Reader& in, GrantedVirtualCurrency& value);
void WriteJson(const Json::Writer& out, const GrantedVirtualCurrency& value);
void ReadJson(const Json::Reader& in, ReceivedAchievementRewards& value);
void WriteJson(const Json::Writer& out, const ReceivedAchievementRewards& value);

}  // namespace Orvik
