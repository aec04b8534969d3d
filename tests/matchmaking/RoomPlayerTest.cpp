/*
 * Checks two promises of RoomPlayer: its observable values replay the current value to a new
 * subscriber and then report real changes only, and the queue passed to GetRank selects one of its
 * two ranks.
 */
#include <gtest/gtest.h>

#include "src/matchmaking/RoomPlayer.h"

namespace Orvik {
namespace {

TEST(RoomPlayerTest, ReactiveValuesGiveTheCurrentValueThenChangesOnly) {
    RoomPlayer player;
    std::vector<bool> readiness;
    auto ready = player.OnReadyChanged().Subscribe([&](bool value) { readiness.push_back(value); });
    // Subscribing already delivered false, so this equal value adds nothing. The next call adds
    // true and the repeated true is dropped, which leaves {false, true}.
    player.SetReady(false);
    player.SetReady(true);
    player.SetReady(true);
    EXPECT_EQ(readiness, (std::vector<bool>{false, true}));

    const CharacterWithSkin chosen(CharacterId("7a1c2f00-0000-4000-8000-000000000001"),
                                   CharacterSkinId("7a1c2f00-0000-4000-8000-000000000002"));
    std::vector<CharacterWithSkin> characters;
    auto character = player.OnCharacterChanged().Subscribe([&](const CharacterWithSkin& value) { characters.push_back(value); });
    player.SetCharacterWithSkin(chosen);
    // An equal pair built afresh and passed through the other setter must stay silent too: changes
    // are judged by value, across both setters. The list keeps two entries, the initial empty pair
    // and the chosen one.
    player.SetCharacterMasterData(CharacterWithSkin(chosen.CharacterId(), chosen.SkinId()));
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_TRUE(characters[0].IsEmpty());
    EXPECT_EQ(characters[1], chosen);
    ready->Dispose();
    character->Dispose();
}

TEST(RoomPlayerTest, TheQueueDecidesWhichRankCounts) {
    RoomPlayer player;
    player.PlayerRank = SharedModels::PlayerRank(5000, 300);
    player.PlayerBattleRank = SharedModels::PlayerRank(0, 300);
    auto rank = MatchMakingQueue::FromJson(R"({"queueName":"RankMatch","isRankMatch":true})", "RankMatch");
    auto normal = MatchMakingQueue::FromJson(R"({"queueName":"NormalMatch","isRankMatch":false})", "NormalMatch");
    // The two grades must differ, otherwise the checks below would pass even if GetRank returned
    // the wrong rank.
    ASSERT_NE(player.PlayerRank->Grade(), player.PlayerBattleRank->Grade());
    EXPECT_EQ(player.GetRank(*rank)->Grade(), player.PlayerRank->Grade());
    EXPECT_EQ(player.GetRank(*normal)->Grade(), player.PlayerBattleRank->Grade());
}

}  // namespace
}  // namespace Orvik
