/*
 * Converts received achievement rewards, and the key, item and currency records declared with
 * them, to and from JSON. Each type has one member list that its reader and writer share, so a
 * field added to the list takes part in both directions and one left out is in neither.
 */
#include "src/models/ReceivedAchievementRewards.h"

#include "src/data/Json.h"

namespace Orvik {

namespace {
// The quoted text is the name in the JSON and the r member is the C++ field; renaming the field
// alone keeps existing data readable.
constexpr auto kKey = [](auto& v, auto& r) {
    v("StatisticsName", r.StatisticsName);
    v("RewardId", r.RewardId);
};
constexpr auto kItem = [](auto& v, auto& r) {
    v("ItemId", r.ItemId);
    v("DisplayName", r.DisplayName);
    v("Amount", r.Amount);
};
constexpr auto kCurrency = [](auto& v, auto& r) {
    v("VirtualCurrency", r.VirtualCurrency);
    v("Balance", r.Balance);
    v("BalanceChange", r.BalanceChange);
};
constexpr auto kReceived = [](auto& v, auto& r) {
    v("ReceivedRewards", r.ReceivedRewards);
    v("GrantedItems", r.GrantedItems);
    v("GrantedVirtualCurrencies", r.GrantedVirtualCurrencies);
};
}  // namespace

// The overloads differ in the value's type, which picks the member list at compile time.
void ReadJson(const Json::Reader& in, ReceivedRewardKey& value) { Json::ReadMembers(in, value, kKey); }
void WriteJson(const Json::Writer& out, const ReceivedRewardKey& value) { Json::WriteMembers(out, value, kKey); }
void ReadJson(const Json::Reader& in, GrantedItem& value) { Json::ReadMembers(in, value, kItem); }
void WriteJson(const Json::Writer& out, const GrantedItem& value) { Json::WriteMembers(out, value, kItem); }
void ReadJson(const Json::Reader& in, GrantedVirtualCurrency& value) { Json::ReadMembers(in, value, kCurrency); }
void WriteJson(const Json::Writer& out, const GrantedVirtualCurrency& value) {
    Json::WriteMembers(out, value, kCurrency);
}
void ReadJson(const Json::Reader& in, ReceivedAchievementRewards& value) { Json::ReadMembers(in, value, kReceived); }
void WriteJson(const Json::Writer& out, const ReceivedAchievementRewards& value) {
    Json::WriteMembers(out, value, kReceived);
}

}  // namespace Orvik
