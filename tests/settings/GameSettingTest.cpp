/*
 * Checks how GameSetting reads its JSON asset: the defaults for an empty object, the conversion of
 * key-value lists into maps, and the error text for malformed fields. These tests write an asset
 * into the fixture's temporary root and drop the cached instance, so that the next accessor loads
 * the new text. The last test runs without the fixture, sets the root itself and checks that the
 * loaded maps cover whole enumerations.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "src/data/Enum.h"
#include "src/settings/GameSetting.h"
#include "src/settings/SettingsAssetException.h"
#include "tests/settings/ResourceRootFixture.h"

namespace {

using Orvik::GameSetting;
using Orvik::PhysicsAttributeType;
using Orvik::SettingsAssetException;
using Platform::Math::Color;

class GameSettingTest : public Orvik::Testing::ResourceRootFixture {
protected:
    // The cached instance is dropped after the write; otherwise settings loaded earlier in the
    // same test could answer instead of the new file.
    void Use(const std::string& json) {
        Write("GameSetting", json);
        GameSetting::SetInstance(nullptr);
    }
};

TEST_F(GameSettingTest, AnEmptyAssetGivesTheDefaults) {
    Use("{}");
    // CenterTickTypes as the first use loads the asset like any other accessor.
    EXPECT_TRUE(GameSetting::CenterTickTypes().empty());
    EXPECT_TRUE(GameSetting::ProcessDamageOnServer());
    EXPECT_FLOAT_EQ(GameSetting::EnemyWhiffDetectionRange(), 15.0f);
    EXPECT_EQ(GameSetting::SurvivorDyingTimeInSeconds(), 60);
    EXPECT_EQ(GameSetting::MobDyingTimeInSeconds(), 60);
    EXPECT_FALSE(GameSetting::EnableSurvivorDeadState());
    EXPECT_EQ(GameSetting::DetectSensingSilhouetteColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(GameSetting::DetectKillerSilhouetteColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(GameSetting::DetectFellowSilhouetteColor(), Color(0, 0, 1, 1));
    // Byte channels 235 and 4 scaled to the 0 to 1 range, about 0.922 and 0.016.
    EXPECT_EQ(GameSetting::HighlightColor(), Color(1, 235.0f / 255.0f, 4.0f / 255.0f, 1));
    EXPECT_TRUE(GameSetting::OnHitEffectTypeMap().empty());
    EXPECT_EQ(GameSetting::DyingCharacterRecoveryHp(), 20);
    EXPECT_EQ(GameSetting::ImmortalPower().MaxValue(), 100);
    EXPECT_FLOAT_EQ(GameSetting::ParameterCorrection().EyeParameterCorrectionMin(), 0.1f);
    EXPECT_FLOAT_EQ(GameSetting::ParameterCorrection().HealTimeParameterCorrectionMax(), 2.0f);
    EXPECT_FLOAT_EQ(GameSetting::MaxCopyMimicTargetDistance(), 3.0f);
    // The layer has no default: an absent field stays an empty optional.
    EXPECT_FALSE(GameSetting::WorldSpaceSoundLayer().has_value());
    EXPECT_FLOAT_EQ(GameSetting::RippleGenerateInterval(), 0.1f);
    EXPECT_EQ(GameSetting::StopFoundedEnemyVoiceSpan(), 10);
    EXPECT_EQ(GameSetting::DisplayRankLimit(), 10000);
    EXPECT_EQ(GameSetting::DisplayTopRankingLimit(), 100);
    EXPECT_EQ(GameSetting::EmergencyFallSpeed(), -100);
    EXPECT_EQ(GameSetting::AfetrEmrgencyForbiddenTime(), 120);
    EXPECT_EQ(GameSetting::AfetrCancelingEmrgencyForbiddenTime(), 10);
    EXPECT_EQ(GameSetting::ContinuousEmergencyCallPenaltyTime(), 30);
    EXPECT_EQ(GameSetting::DisconnectionDyingTimeInSeconds(), 10);
    EXPECT_FLOAT_EQ(GameSetting::BattlePausedPenaltySeconds(), 5.0f);
    EXPECT_FLOAT_EQ(GameSetting::BattlePausedPenaltyTotalSeconds(), 15.0f);
}

TEST_F(GameSettingTest, MapsAndRecordsReadFromKeyValueLists) {
    // Enumeration values come both as names and as numbers, and the lower-case "water" still has
    // to match Water. Key 1 reads as PhysicsAttributeType::Iron and value 1 as
    // OnHitEffectType::Iron, while 12 in the tick list is TickType::None.
    Use(R"({
        "onHitEffectTypeMap": [{"key": "Grass", "value": "Sand"}, {"key": 1, "value": 1}],
        "characterSoundMaterialTypeMap": [{"key": "water", "value": "Shallow"}],
        "mobMoodTrackableColor": [{"key": 0.5, "value": "#FF000080"}, {"key": 0, "value": "#00FF00"}],
        "staggerThresholdAndDurations": [{"key": 30, "value": 1.0}, {"key": 10, "value": 0.5}],
        "possession": {"catchPeriod": 1.5, "possessionPeriod": 3, "releasePossessionPeriod": 1, "catchVfx": "Fx/Catch"},
        "immortalPower": {"immortalPowerTable": [{"key": "SurvivorDying", "value": 25}], "maxValue": 80},
        "centerTickTypes": ["OnExitOpened", 12],
        "worldSpaceSoundLayer": "WorldSpace"})");
    EXPECT_EQ(GameSetting::OnHitEffectTypeMap().at(PhysicsAttributeType::Grass), Orvik::OnHitEffectType::Sand);
    EXPECT_EQ(GameSetting::OnHitEffectTypeMap().at(PhysicsAttributeType::Iron), Orvik::OnHitEffectType::Iron);
    EXPECT_EQ(GameSetting::CharacterSoundMaterialTypeMap().at(PhysicsAttributeType::Water),
              Orvik::Sound::CharacterSoundMaterialType::Shallow);

    const auto& moods = GameSetting::MobMoodTrackableColor();
    ASSERT_EQ(moods.size(), 2u);
    EXPECT_FLOAT_EQ(moods.begin()->first, 0.0f);  // ascending, whatever the authored order
    EXPECT_EQ(moods.begin()->second, Color(0, 1, 0, 1));
    // The alpha byte 80 is hexadecimal, so 128 / 255, about 0.5; the six-digit colour above
    // carries no alpha and reads as opaque.
    EXPECT_EQ(moods.at(0.5f), Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(GameSetting::StaggerThresholdAndDurations().begin()->first, 10);

    // 1.5 + 3 = 4.5; the release period of 1 is not part of the total.
    EXPECT_FLOAT_EQ(GameSetting::Possession().TotalPossessionPeriod(), 4.5f);
    EXPECT_EQ(GameSetting::Possession().CatchVfx(), "Fx/Catch");
    EXPECT_EQ(GameSetting::ImmortalPower().GetPower(Orvik::ImmortalPowerTriggerType::SurvivorDying), 25);
    EXPECT_EQ(GameSetting::ImmortalPower().MaxValue(), 80);
    // A trigger missing from the table throws instead of counting as zero.
    EXPECT_THROW(GameSetting::ImmortalPower().GetPower(Orvik::ImmortalPowerTriggerType::TowerUnlocked),
                 std::out_of_range);
    EXPECT_EQ(GameSetting::CenterTickTypes(),
              (std::vector<Orvik::TickType>{Orvik::TickType::OnExitOpened, Orvik::TickType::None}));
    EXPECT_EQ(GameSetting::WorldSpaceSoundLayer()->Name(), "WorldSpace");
}

// The message has to contain the field's path with a zero-based index. "Iron" and 1 are the same
// key, so the second entry is the duplicate and [1].key is blamed; 8 and 13 are each one past
// their enumeration's last number. An entry without a key is blamed as a whole, and highlightColor
// refuses the hex string form that the mood colours accept.
TEST_F(GameSettingTest, MalformedValuesFailNamingTheField) {
    struct Case {
        const char* json;
        const char* names;
    };
    for (const Case& c : {
             Case{R"({"onHitEffectTypeMap": [{"key": "Iron", "value": 1}, {"key": 1, "value": 2}]})",
                  "onHitEffectTypeMap[1].key"},
             Case{R"({"onHitEffectTypeMap": [{"key": 8, "value": 1}]})", "onHitEffectTypeMap[0].key"},
             Case{R"({"onHitEffectTypeMap": [{"value": 1}]})", "onHitEffectTypeMap[0]"},
             Case{R"({"mobMoodTrackableColor": [{"key": 0, "value": "green"}]})", "mobMoodTrackableColor[0].value"},
             Case{R"({"centerTickTypes": [13]})", "centerTickTypes[0]"},
             Case{R"({"highlightColor": "#FFFFFF"})", "highlightColor"},
         }) {
        Use(c.json);
        try {
            // Instance() forces the load, so the failure line below is reached only when the
            // malformed asset was accepted.
            GameSetting::Instance();
            ADD_FAILURE() << c.json;
        } catch (const SettingsAssetException& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
}

// Without the fixture nothing resets the cache, so it is cleared before the checks, to force a
// load from this root, and after them, to leave nothing for later tests.
TEST(ShippedGameSetting, LoadsWithASurfaceEntryForEveryPhysicsAttribute) {
    Platform::Resources::Resources::SetRoot("");
    GameSetting::SetInstance(nullptr);
    // Walking the enumeration's own entries means that a newly added attribute fails here until
    // both maps cover it.
    for (const auto& entry : Orvik::EnumEntries(PhysicsAttributeType{})) {
        EXPECT_TRUE(GameSetting::OnHitEffectTypeMap().contains(entry.value)) << entry.name;
        EXPECT_TRUE(GameSetting::CharacterSoundMaterialTypeMap().contains(entry.value)) << entry.name;
    }
    // GetPower throws for a trigger without an entry, so this loop demands a full table as well as
    // values within the maximum.
    for (const auto& entry : Orvik::EnumEntries(Orvik::ImmortalPowerTriggerType{}))
        EXPECT_LE(GameSetting::ImmortalPower().GetPower(entry.value), GameSetting::ImmortalPower().MaxValue());
    EXPECT_TRUE(GameSetting::WorldSpaceSoundLayer().has_value());
    EXPECT_GT(GameSetting::Possession().TotalPossessionPeriod(), 0.0f);
    GameSetting::SetInstance(nullptr);
}

}  // namespace
