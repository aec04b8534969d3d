/*
 * Checks how tutorial progress answers for three kinds of question: by player role, by
 * out-of-battle scenario type and by free text key. The first two work on enums and throw for a
 * value they don't know, while the third treats an unknown key as not completed. A short last test
 * confirms that a player model returns what it was built with.
 */
#include <gtest/gtest.h>

#include "src/data/Exceptions.h"
#include "src/data/Json.h"
#include "src/data/PlayerModel.h"
#include "src/data/TutorialProgressionModel.h"

namespace Orvik {
namespace {

using SharedModels::PlayerRole;

TEST(TutorialProgressionModel, BattleTutorialsByRole) {
    TutorialProgressionModel progression;
    progression.KillerTutorial = true;
    EXPECT_TRUE(progression.IsTutorialCompleted(PlayerRole::Killer));
    EXPECT_FALSE(progression.IsTutorialCompleted(PlayerRole::Survivor));
    // The cast makes a role that has no tutorial flag. It must throw, because a plain false would
    // look like an unfinished tutorial.
    EXPECT_THROW(progression.IsTutorialCompleted(static_cast<PlayerRole>(2)), NotImplementedException);
}

TEST(TutorialProgressionModel, OutOfBattleTutorialsByType) {
    TutorialProgressionModel progression;
    progression.GachaTutorial = true;
    progression.PortableItemTutorial = true;
    // CharacterStory was left unset, which shows that the other two flags don't leak into it.
    EXPECT_FALSE(progression.IsTutorialCompleted(OutGameTutorialScenarioType::CharacterStory));
    EXPECT_TRUE(progression.IsTutorialCompleted(OutGameTutorialScenarioType::Gacha));
    EXPECT_TRUE(progression.IsTutorialCompleted(OutGameTutorialScenarioType::PortableItem));
    EXPECT_THROW(progression.IsTutorialCompleted(static_cast<OutGameTutorialScenarioType>(3)), NotImplementedException);
}

TEST(TutorialProgressionModel, SimpleTutorialsByKey) {
    // Progress without a SimpleTutorials member is valid input, so the lookup must cope with an
    // empty set.
    EXPECT_FALSE(Json::Parse<TutorialProgressionModel>("{}").IsSimpleTutorialCompleted("Shop"));
    const auto progression =
        Json::Parse<TutorialProgressionModel>(R"({"SimpleTutorials": {"Shop": true, "Friend": false}})");
    EXPECT_TRUE(progression.IsSimpleTutorialCompleted("Shop"));
    // Friend is stored as false and Gacha isn't stored at all; both read as not completed.
    EXPECT_FALSE(progression.IsSimpleTutorialCompleted("Friend"));
    EXPECT_FALSE(progression.IsSimpleTutorialCompleted("Gacha"));
}

TEST(PlayerModel, HoldsWhatItWasCreatedWith) {
    const PlayerModel player("A1B2", "プレイヤー", SharedModels::PlayerStatus::Default());
    EXPECT_EQ(player.ID(), "A1B2");
    EXPECT_EQ(player.DisplayName(), "プレイヤー");
    EXPECT_EQ(player.Status().Level, 1);
}

}  // namespace
}  // namespace Orvik
