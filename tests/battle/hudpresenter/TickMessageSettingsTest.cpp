/*
 * Feeds JSON to the tick message settings and checks which texts come out and which input is
 * refused. Small inline documents cover lookup and formatting, a parameterized suite passes
 * malformed or oversized input that must throw std::invalid_argument, and the last test reads the
 * real asset through LoadShipped. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "src/battle/hud/widgets/InGameTickMessageSettings.h"

namespace Orvik::Testing {
namespace {

using Battle::InGameTickMessageSettings;
using Battle::TickType;

TEST(TickMessageSettingsTest, TextsFormatEveryPlaceholderAndMissingTypesAreEmpty) {
    auto settings = InGameTickMessageSettings::FromJson(R"({"informationText": {"OnDeadSurvivor": "{0} fell, {0}!", "OnExitOpened": "open"}})");
    EXPECT_EQ(settings->Format(TickType::OnDeadSurvivor, "Aoi"), "Aoi fell, Aoi!");
    // A text without {0} comes back unchanged and the argument is dropped.
    EXPECT_EQ(settings->Format(TickType::OnExitOpened, "x"), "open");
    // OnPickFail is absent from the JSON above: it reads as an empty text instead of throwing, and
    // formatting it stays empty too.
    EXPECT_EQ(settings->Text(TickType::OnPickFail), "");
    EXPECT_EQ(settings->Format(TickType::OnPickFail, "x"), "");
}

struct TickMessageSettingsBadCase {
    // Becomes the suffix of the gtest name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    const char* name;
    std::string json;
};

class TickMessageSettingsBadTest : public ::testing::TestWithParam<TickMessageSettingsBadCase> {};

TEST_P(TickMessageSettingsBadTest, IsRefused) { EXPECT_THROW(InGameTickMessageSettings::FromJson(GetParam().json), std::invalid_argument); }

INSTANTIATE_TEST_SUITE_P(
    Assets, TickMessageSettingsBadTest,
    ::testing::Values(TickMessageSettingsBadCase{"NotJson", "{"}, TickMessageSettingsBadCase{"NotAnObject", "[]"},
                      TickMessageSettingsBadCase{"TextsNotAnObject", R"({"informationText": []})"},
                      TickMessageSettingsBadCase{"UnknownType", R"({"informationText": {"OnSomething": "x"}})"},
                      TickMessageSettingsBadCase{"NumberText", R"({"informationText": {"OnTimeOver": 3}})"},
                      TickMessageSettingsBadCase{"LongText", R"({"informationText": {"OnTimeOver": ")" + std::string(2000, 'a') + "\"}}"},
                      TickMessageSettingsBadCase{"HugeAsset", "{\"pad\": \"" + std::string(70 * 1024, 'a') + "\"}"}),
    [](const auto& info) { return std::string(info.param.name); });

// The battle reads the shipped asset: a text for every notice the presenter gives.
TEST(TickMessageSettingsTest, TheShippedAssetHasATextForEveryNotice) {
    auto settings = InGameTickMessageSettings::LoadShipped();
    // The list is written by hand, so a new TickType is not checked until it is added here. A
    // failure prints the enum's number.
    for (auto type : {TickType::OnExitOpened, TickType::OnHalfTimeAgo, TickType::OnRemainingOneMinutes, TickType::OnTimeOver,
                      TickType::OnDeadSurvivor, TickType::OnExitSurvivor, TickType::OnTowerUnlocked, TickType::OnPickFail,
                      TickType::OnSpawnTreasure, TickType::OnPickTreasure, TickType::OnDropTreasure})
        EXPECT_FALSE(settings->Text(type).empty()) << static_cast<int>(type);
    // Without {0} in these two texts, Format would have no place to put its argument.
    EXPECT_NE(settings->Text(TickType::OnDeadSurvivor).find("{0}"), std::string::npos);
    EXPECT_NE(settings->Text(TickType::OnTowerUnlocked).find("{0}"), std::string::npos);
}

}  // namespace
}  // namespace Orvik::Testing
