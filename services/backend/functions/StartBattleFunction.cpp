/*
 * Checks a reported battle and records it for its players. Run looks first at the battle as a
 * whole (ids, number of players, caller, session, match), then at each player's character, skin,
 * items and skills. A failed check throws FunctionRefusal, which ends the call at the first fault
 * found. Writing starts only after the loop over the players, so one refused late leaves no
 * earlier player with a record of the battle.
 */
#include "services/backend/functions/StartBattleFunction.h"

#include <algorithm>
#include <map>
#include <set>

#include "services/backend/ServerApi.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/RealtimeSessionCheck.h"
#include "src/data/BattleParticipation.h"
#include "src/data/BattleRecord.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using SharedModels::StartBattlePlayerData;

// Top level for a skill that has no level costs of its own to set the limit.
constexpr std::int32_t kMaxSkillLevel = 100;

// Accepts a skill that is on the character's stairs or has a sharing range. One bad entry refuses
// the whole list, and an empty list passes.
void CheckSkills(GameTables& tables, const std::string& characterId,
                 const std::vector<SharedModel::SkillStatus>& skills) {
    // May be null; then each skill has to pass by its sharing range.
    const auto* stairs = tables.SkillStairs(characterId);
    for (const auto& skill : skills) {
        const SharedModel::SkillStairsTable::Skill* onStairs = nullptr;
        if (stairs) {
            auto it = std::find_if(stairs->Skills.begin(), stairs->Skills.end(),
                                   [&](const auto& s) { return s.Id == skill.SkillId; });
            if (it != stairs->Skills.end()) onStairs = &*it;
        }
        if (!onStairs && !tables.SkillSharingRange(skill.SkillId)) throw FunctionRefusal("INVALID_SKILL");
        // The number of level costs is the highest level: with 5 entries in LevelUpCost, levels 1
        // to 5 pass and 6 is refused. A skill found only by its sharing range, or with no costs
        // listed, may go up to kMaxSkillLevel.
        auto maxLevel = onStairs && !onStairs->LevelUpCost.empty()
                            ? static_cast<std::int32_t>(onStairs->LevelUpCost.size())
                            : kMaxSkillLevel;
        if (skill.Level < 1 || skill.Level > maxLevel) throw FunctionRefusal("INVALID_SKILL");
    }
}

// Compares how often each item id is listed with the uses the player has left, so listing an id
// twice needs two uses.
void CheckPortableItems(FunctionSession& session, const StartBattlePlayerData& player) {
    if (player.PortableItems.size() > StartBattleFunction::kMaxPortableItems)
        throw FunctionRefusal("PORTABLE_ITEM_NOT_OWNED");
    std::map<std::string, std::int64_t> wanted;
    for (const auto& itemId : player.PortableItems) ++wanted[itemId];
    if (wanted.empty()) return;
    std::map<std::string, std::int64_t> held;
    for (const auto& item : session.Inventory(player.PlayFabId)) {
        // Uses add up over separate stacks of one item: stacks with 1 and 2 uses left cover three
        // entries. A stack without a use count adds nothing.
        if (item.itemClass == "Portable") held[item.itemId] += item.remainingUses.value_or(0);
    }
    for (const auto& [itemId, count] : wanted) {
        // An item the player lacks gets a zero entry here and so fails against any wanted count.
        if (held[itemId] < count) throw FunctionRefusal("PORTABLE_ITEM_NOT_OWNED");
    }
}

bool Holds(FunctionSession& session, const std::string& playerId, const std::string& itemClass, const std::string& itemId) {
    for (const auto& item : session.Inventory(playerId)) {
        // Inventory ids are brought to canonical form first, so itemId must already be canonical.
        // An id without such a form gives an empty optional, which equals no string.
        if (item.itemClass == itemClass && GameTables::CanonicalId(item.itemId) == itemId) return true;
    }
    return false;
}

// The host's peer reports what each player plays; only what the player may play counts.
void CheckCharacterAndSkin(FunctionSession& session, const StartBattlePlayerData& player, const std::string& characterId,
                           const std::string& skinId) {
    auto& tables = session.Tables();
    // Any one of three grounds is enough: the player owns the character, it is on trial at the
    // session's time, or it is a default one.
    if (!Holds(session, player.PlayFabId, "Character", characterId) && !tables.OnTrial(characterId, session.Now()) &&
        !tables.IsDefaultCharacter(characterId))
        throw FunctionRefusal("CHARACTER_NOT_OWNED");
    auto skin = tables.Skin(skinId);
    if (!skin) throw FunctionRefusal("SKIN_NOT_FOUND");
    if (skin->CharacterId != characterId) throw FunctionRefusal("SKIN_NOT_FOR_CHARACTER");
    // Default skins need no ownership, but they have passed the character check above like the
    // others.
    if (!skin->IsDefault && !Holds(session, player.PlayFabId, "Skin", skinId)) throw FunctionRefusal("SKIN_NOT_OWNED");
}

// Looks in two places because Run overwrites BattleParticipation with each new battle; an earlier
// match can then be found only in BattleRecords.
bool AlreadyStarted(FunctionSession& session, const std::string& playerId, const std::string& matchId) {
    auto& player = session.Player(playerId);
    if (player.Read<SharedModels::BattleParticipation>("BattleParticipation").MatchId == matchId) return true;
    auto records = player.Read<std::vector<SharedModels::BattleRecord>>("BattleRecords");
    return std::any_of(records.begin(), records.end(), [&](const auto& r) { return r.MatchId == matchId; });
}

// A battle of a queue that matches players is one of its matches, with only that match's players;
// one of a one-user queue holds its caller alone.
void RequireMatch(FunctionSession& session, const std::string& queueName, const std::string& matchId,
                  const std::set<std::string>& playerIds) {
    auto& store = session.Server().Matchmaking();
    auto queue = store.FindQueue(queueName);
    if (!queue) throw FunctionRefusal("INVALID_BATTLE");
    // A maxUsers of zero or less counts as one, which also keeps the cast to an unsigned type from
    // turning a negative number into a huge one.
    if (playerIds.size() > static_cast<std::size_t>(std::max(queue->maxUsers, 1))) throw FunctionRefusal("INVALID_PLAYERS");
    // No match is looked up for such a queue. Run has already made sure that the caller is among
    // the ids, and at most one id gets this far, so it is the caller's.
    if (queue->maxUsers <= 1) return;
    auto match = store.FindMatch(queueName, matchId);
    if (!match) throw FunctionRefusal("MATCH_NOT_FOUND");
    for (const auto& playerId : playerIds) {
        if (!match->HasPlayer(playerId)) throw FunctionRefusal("PLAYER_NOT_IN_MATCH");
    }
}

}  // namespace

// The checks on the whole battle come before the loop because the loop relies on them: ids are
// unique and the player count is bounded.
CloudFunctionAnswer StartBattleFunction::Run(FunctionSession& session, const FunctionArguments& args) {
    SharedModels::BattleParticipation participation;
    participation.QueueName = args.Text("QueueName");
    participation.MatchId = args.Text("MatchId");
    participation.StageId = args.Text("StageId");
    participation.Players = args.Record<std::vector<StartBattlePlayerData>>("Players");
    participation.StartAt = session.Now();
    if (participation.QueueName.empty() || participation.MatchId.empty() || participation.StageId.empty()) {
        throw FunctionRefusal("INVALID_BATTLE");
    }
    auto& players = participation.Players;
    if (players.empty() || players.size() > kMaxPlayers) throw FunctionRefusal("INVALID_PLAYERS");
    // No killer at all is accepted; two or more are not.
    if (std::count_if(players.begin(), players.end(), [](const auto& p) { return p.IsKiller; }) > 1) {
        throw FunctionRefusal("INVALID_PLAYERS");
    }
    std::set<std::string> ids;
    for (const auto& player : players) {
        // A repeated player would be checked and written twice, so the second insert of an id
        // refuses the battle.
        if (!ids.insert(player.PlayFabId).second) throw FunctionRefusal("INVALID_PLAYERS");
    }
    if (!ids.count(session.CallerId())) throw FunctionRefusal("NOT_A_PARTICIPANT");
    RealtimeSessionCheck::Require(session, participation.MatchId, std::vector<std::string>(ids.begin(), ids.end()));
    RequireMatch(session, participation.QueueName, participation.MatchId, ids);

    auto& tables = session.Tables();
    for (auto& player : players) {
        if (!session.PlayerExists(player.PlayFabId)) throw FunctionRefusal("PLAYER_NOT_FOUND");
        auto characterId = GameTables::CanonicalId(player.CharacterId);
        // The optional id is dereferenced only once it is known to be set. A malformed id, an item
        // of another class and a character without a role all end in the same refusal.
        auto role = characterId && tables.IsCatalogItemOfClass(*characterId, "Character")
                        ? tables.CharacterRole(*characterId)
                        : std::nullopt;
        if (!role) throw FunctionRefusal("CHARACTER_NOT_FOUND");
        // Both sides must agree: a Killer character with IsKiller false is refused, and so is any
        // other role with IsKiller true.
        if ((*role == SharedModels::PlayerRole::Killer) != player.IsKiller) throw FunctionRefusal("ROLE_MISMATCH");
        auto skinId = GameTables::CanonicalId(player.SkinId);
        if (!skinId || !tables.IsCatalogItemOfClass(*skinId, "Skin")) throw FunctionRefusal("SKIN_NOT_FOUND");
        CheckCharacterAndSkin(session, player, *characterId, *skinId);
        // player refers into participation.Players, so the canonical ids replace the sent ones in
        // the record written below.
        player.CharacterId = *characterId;
        player.SkinId = *skinId;
        CheckPortableItems(session, player);
        if (player.LearnedSkills.size() > kMaxLearnedSkills || player.EquippedSkills.size() > kMaxEquippedSkills) {
            throw FunctionRefusal("INVALID_SKILL");
        }
        CheckSkills(tables, *characterId, player.LearnedSkills);
        CheckSkills(tables, *characterId, player.EquippedSkills);
        // One player who already has this match is enough to refuse the battle for all of them.
        if (AlreadyStarted(session, player.PlayFabId, participation.MatchId))
            throw FunctionRefusal("MATCH_ALREADY_STARTED");
    }

    // Each player gets the same full record, with the entries of all players in it.
    for (const auto& player : players) session.Player(player.PlayFabId).Write("BattleParticipation", participation);
    return CloudFunctionAnswer::Ok();
}

}  // namespace Orvik::Services::Backend::Functions
