/*
 * Maps battle pass definitions, player progress and the level price to and from JSON, and builds
 * the starting progress for a pass. Each struct has one member list shared by its reader and
 * writer, so the two directions keep the same keys.
 */
#include "src/data/BattlePass.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kPassMembers = [](auto& v, auto& r) {
    v("Id", r.Id);
    v("NormalPassMaxLevel", r.NormalPassMaxLevel);
    v("PremiumPassItemId", r.PremiumPassItemId);
};
// The two received lists are kept apart because a level can be claimed once on each track.
constexpr auto kStatusMembers = [](auto& v, auto& r) {
    v("BattlePassId", r.BattlePassId);
    v("Exp", r.Exp);
    v("Level", r.Level);
    v("ReceivedRewardLevels", r.ReceivedRewardLevels);
    v("ReceivedPremiumRewardLevels", r.ReceivedPremiumRewardLevels);
};
constexpr auto kPriceMembers = [](auto& v, auto& r) {
    v("CurrencyType", r.CurrencyType);
    v("Price", r.Price);
};
}  // namespace

BattlePassStatus BattlePassStatus::Create(const std::string& id) {
    BattlePassStatus status;
    status.BattlePassId = id;
    // A default-constructed status has level 0, so the first level must be set here; Exp stays 0
    // and both received lists stay empty.
    status.Level = 1;
    return status;
}

void ReadJson(const Json::Reader& in, BattlePass& value) { Json::ReadMembers(in, value, kPassMembers); }
void WriteJson(const Json::Writer& out, const BattlePass& value) { Json::WriteMembers(out, value, kPassMembers); }
void ReadJson(const Json::Reader& in, BattlePassStatus& value) { Json::ReadMembers(in, value, kStatusMembers); }
void WriteJson(const Json::Writer& out, const BattlePassStatus& value) {
    Json::WriteMembers(out, value, kStatusMembers);
}
void ReadJson(const Json::Reader& in, BattlePassPriceOfLevel& value) { Json::ReadMembers(in, value, kPriceMembers); }
void WriteJson(const Json::Writer& out, const BattlePassPriceOfLevel& value) {
    Json::WriteMembers(out, value, kPriceMembers);
}

}  // namespace Orvik::SharedModels
