/*
 * Maps a player's growth through a battle to and from JSON. The three member lists nest: a
 * PlayerGrowth holds IntChange values and a vector of BattlePassGrowth, and each of those holds
 * further IntChange values. Every type has its own ReadJson and WriteJson pair, and both halves of
 * a pair use the same list, so reading and writing agree on the keys.
 */
#include "src/data/PlayerGrowth.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kIntChangeMembers = [](auto& v, auto& r) {
    v("From", r.From);
    v("To", r.To);
};
// LevelChange and ExpChange are IntChange values, so their inner keys come from kIntChangeMembers
// and not from this list.
constexpr auto kBattlePassGrowthMembers = [](auto& v, auto& r) {
    v("BattlePassId", r.BattlePassId);
    v("LevelChange", r.LevelChange);
    v("ExpChange", r.ExpChange);
};
constexpr auto kMembers = [](auto& v, auto& r) {
    v("PlayerId", r.PlayerId);
    v("PlayerLevelChange", r.PlayerLevelChange);
    v("PlayerExpChange", r.PlayerExpChange);
    v("CharacterId", r.CharacterId);
    v("CharacterLevelChange", r.CharacterLevelChange);
    v("CharacterExpChange", r.CharacterExpChange);
    v("BattlePassGrowth", r.BattlePassGrowth);
};
}  // namespace

void ReadJson(const Json::Reader& in, IntChange& value) { Json::ReadMembers(in, value, kIntChangeMembers); }
void WriteJson(const Json::Writer& out, const IntChange& value) { Json::WriteMembers(out, value, kIntChangeMembers); }
void ReadJson(const Json::Reader& in, BattlePassGrowth& value) {
    Json::ReadMembers(in, value, kBattlePassGrowthMembers);
}
void WriteJson(const Json::Writer& out, const BattlePassGrowth& value) {
    Json::WriteMembers(out, value, kBattlePassGrowthMembers);
}
void ReadJson(const Json::Reader& in, PlayerGrowth& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const PlayerGrowth& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
