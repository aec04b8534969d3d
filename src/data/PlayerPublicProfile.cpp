/*
 * Builds the starting public profile and maps profiles to and from JSON through one shared member
 * list. Default takes its rates from PlayerStatus::DefaultRate, which keeps a new profile in step
 * with PlayerStatus::Default.
 */
#include "src/data/PlayerPublicProfile.h"

#include "src/data/Json.h"
#include "src/data/PlayerStatus.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("Level", r.Level);
    v("KillerBattleRate", r.KillerBattleRate);
    v("SurvivorBattleRate", r.SurvivorBattleRate);
    v("KillerRankRate", r.KillerRankRate);
    v("SurvivorRankRate", r.SurvivorRankRate);
    v("TotalBattleCount", r.TotalBattleCount);
    v("Icon", r.Icon);
    v("Frame", r.Frame);
    v("Title", r.Title);
    v("Message", r.Message);
    v("KillerWinCount", r.KillerWinCount);
    v("SurvivorWinCount", r.SurvivorWinCount);
    v("LoginAt", r.LoginAt);
};
}  // namespace

// Fields not set here keep their initialisers: empty texts, zero counts and DateTimeMin. With
// TotalBattleCount at 0, the rank getters give Beginner, although the rate of 200 alone would
// place the player in Bronze 2.
PlayerPublicProfile PlayerPublicProfile::Default() {
    PlayerPublicProfile profile;
    profile.Level = 1;
    profile.KillerBattleRate = PlayerStatus::DefaultRate;
    profile.SurvivorBattleRate = PlayerStatus::DefaultRate;
    profile.KillerRankRate = PlayerStatus::DefaultRate;
    profile.SurvivorRankRate = PlayerStatus::DefaultRate;
    return profile;
}

void ReadJson(const Json::Reader& in, PlayerPublicProfile& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const PlayerPublicProfile& value) {
    Json::WriteMembers(out, value, kMembers);
}

}  // namespace Orvik::SharedModels
