// JSON of the identifiers' neighbours: schedules, reset time, player status and profile, exp table rows,
// maintenance, age limitation and the player state records.
#include <gtest/gtest.h>

#include "src/data/AgeLimitationModel.h"
#include "src/data/BattlePassExpTable.h"
#include "src/data/CharacterExpTable.h"
#include "src/data/EventSchedule.h"
#include "src/data/ExternalUrls.h"
#include "src/data/LazyResultCheckedAt.h"
#include "src/data/MaintenanceInfo.h"
#include "src/data/OptionSettingModel.h"
#include "src/data/PlayerExpTable.h"
#include "src/data/PlayerPublicProfile.h"
#include "src/data/PlayerStatus.h"
#include "src/data/ResetTime.h"
#include "src/data/ReviewStatusModel.h"
#include "src/data/SupportedVersionsInfo.h"
#include "src/data/TutorialProgressionModel.h"
#include "src/data/UserAgreementModel.h"
#include "tests/data/JsonCases.h"

namespace Orvik {
namespace {

using namespace SharedModels;
using Testing::BadInput;
using Testing::Record;

// The record type is hidden behind the readThenWrite function of the case, so one fixture can
// serve all the models. To cover another model, add a Record row to the list below; both tests
// then run for it without further code.
class ModelJson : public ::testing::TestWithParam<Testing::RecordCase> {};

// Values are compared after parsing, and the two objects must have the same members. A member that
// the model does not write fails the test, and so does one that the model writes but the fixture
// lacks, so a new model member has to be added to the full text as well. Give it a value other
// than its default, or a member that is written but never read would go unnoticed.
TEST_P(ModelJson, ReadsAndWritesEveryMember) { Testing::ExpectRoundTrip(GetParam()); }
// Members are written even when they were never read, so the defaults text has to list all of
// them. A date that was not set appears as 0001-01-01T00:00:00Z, not as null.
TEST_P(ModelJson, EmptyObjectGivesTheDefaults) { Testing::ExpectDefaults(GetParam()); }


// Defaults are not zero everywhere: OptionSettingModel starts with AutoFireEnabled true, levels of
// 3, 3, 2 and 0, and a sensitivity of 50, and its full text picks a different value for each
// member. SimpleTutorials and SupportedVersions default to null, which is distinct from an empty
// collection, so those models must be able to hold "not set". Fractions of a second are written
// without padding, as .25 in CloseAt shows. DayOfWeek is written as a number. CameraSensitivity
// uses 72.5, which a binary float holds exactly, so the comparison needs no tolerance.
INSTANTIATE_TEST_SUITE_P(
    Records, ModelJson,
    ::testing::Values(
        Record<EventSchedule>(
            "EventSchedule",
            R"({"SeasonId": "s1", "BattlePassId": "bp1", "ShopId": "shop", "LoginBonusId": "lb",
                "StartAt": "2024-05-01T00:00:00Z", "EndAt": "2024-06-01T00:00:00Z", "CloseAt": "2024-06-08T00:00:00.25Z"})",
            R"({"SeasonId": "", "BattlePassId": "", "ShopId": "", "LoginBonusId": "",
                "StartAt": "0001-01-01T00:00:00Z", "EndAt": "0001-01-01T00:00:00Z", "CloseAt": "0001-01-01T00:00:00Z"})"),
        Record<SimpleSchedule>("SimpleSchedule", R"({"StartAt": "2024-05-01T00:00:00Z", "EndAt": "2024-05-02T00:00:00Z"})",
                               R"({"StartAt": "0001-01-01T00:00:00Z", "EndAt": "0001-01-01T00:00:00Z"})"),
        Record<Season>("Season", R"({"Id": "season-3"})", R"({"Id": ""})"),
        Record<ResetTime>("ResetTime", R"({"Hour": 4, "Day": 15, "DayOfWeek": 1, "TimeSpanHour": 9})",
                          R"({"Hour": 0, "Day": 0, "DayOfWeek": 0, "TimeSpanHour": 0})"),
        Record<MaintenanceInfo>("MaintenanceInfo",
                                R"({"StartAt": "2024-05-01T01:00:00Z", "EndAt": "2024-05-01T05:00:00Z",
                                    "FinishBattleWaitingMinutes": 15, "Description": "メンテナンス中です"})",
                                R"({"StartAt": "0001-01-01T00:00:00Z", "EndAt": "0001-01-01T00:00:00Z",
                                    "FinishBattleWaitingMinutes": 0, "Description": ""})"),
        Record<PlayerStatus>("PlayerStatus",
                             R"({"Level": 12, "Exp": 3400, "KillerBattleRate": 210, "SurvivorBattleRate": 190,
                                 "KillerRankRate": 520, "SurvivorRankRate": 480})",
                             R"({"Level": 0, "Exp": 0, "KillerBattleRate": 0, "SurvivorBattleRate": 0,
                                 "KillerRankRate": 0, "SurvivorRankRate": 0})"),
        Record<PlayerPublicProfile>(
            "PlayerPublicProfile",
            R"({"Level": 30, "KillerBattleRate": 300, "SurvivorBattleRate": 250, "KillerRankRate": 1001,
                "SurvivorRankRate": 99, "TotalBattleCount": 120, "Icon": "icon-1", "Frame": "frame-2", "Title": "title-3",
                "Message": "よろしく", "KillerWinCount": 40, "SurvivorWinCount": 35, "LoginAt": "2024-05-10T10:00:00Z"})",
            R"({"Level": 0, "KillerBattleRate": 0, "SurvivorBattleRate": 0, "KillerRankRate": 0, "SurvivorRankRate": 0,
                "TotalBattleCount": 0, "Icon": "", "Frame": "", "Title": "", "Message": "", "KillerWinCount": 0,
                "SurvivorWinCount": 0, "LoginAt": "0001-01-01T00:00:00Z"})"),
        Record<PlayerExpTableRow>("PlayerExpTableRow", R"({"Level": 2, "BaseExp": 100})", R"({"Level": 0, "BaseExp": 0})"),
        Record<BattlePassExpTableRow>("BattlePassExpTableRow", R"({"Level": 3, "BaseExp": 250})",
                                      R"({"Level": 0, "BaseExp": 0})"),
        Record<CharacterExpTableRow>("CharacterExpTableRow", R"({"Level": 3, "BaseExp": 250, "SkillPoint": 2, "ItemId": "x"})",
                                     R"({"Level": 0, "BaseExp": 0, "SkillPoint": 0, "ItemId": ""})"),
        Record<AgeLimitationModel>("AgeLimitationModel",
                                   R"({"BirthYear": 2008, "BirthMonth": 3, "LastPurchasedAt": "2024-02-29T15:00:00Z",
                                       "CurrencySum": 4800})",
                                   R"({"BirthYear": 0, "BirthMonth": 0, "LastPurchasedAt": "0001-01-01T00:00:00Z",
                                       "CurrencySum": 0})"),
        Record<TutorialProgressionModel>(
            "TutorialProgressionModel",
            R"({"KillerTutorial": true, "SurvivorTutorial": true, "CharacterStoryTutorial": true, "GachaTutorial": true,
                "PortableItemTutorial": true, "SimpleTutorials": {"Shop": true, "Friend": false}})",
            R"({"KillerTutorial": false, "SurvivorTutorial": false, "CharacterStoryTutorial": false,
                "GachaTutorial": false, "PortableItemTutorial": false, "SimpleTutorials": null})"),
        Record<UserAgreementModel>("UserAgreementModel",
                                   R"({"TermsOfUse": "2024-01-02T03:04:05Z", "GameBalance": "2024-01-02T03:04:06Z"})",
                                   R"({"TermsOfUse": "0001-01-01T00:00:00Z", "GameBalance": "0001-01-01T00:00:00Z"})"),
        Record<ReviewStatusModel>("ReviewStatusModel", R"({"IsRequested": true})", R"({"IsRequested": false})"),
        Record<LazyResultCheckedAt>("LazyResultCheckedAt", R"({"At": "2024-05-10T19:00:00Z"})",
                                    R"({"At": "0001-01-01T00:00:00Z"})"),
        Record<SupportedVersionsInfo>("SupportedVersionsInfo",
                                      R"({"SupportedVersions": ["1.2.0", "1.3.0"], "VersionCheckIgnored": true})",
                                      R"({"SupportedVersions": null, "VersionCheckIgnored": false})"),
        Record<ExternalUrls>("ExternalUrls",
                             R"({"LobbyInformation": "https://example.test/info", "BattlePassHelp": "bp", "GachaHelp": "g",
                                 "ShopHelp": "s", "LoginPack": "lp", "MirrativBroadcastUrl": "b", "MirrativWatchUrl": "w"})",
                             R"({"LobbyInformation": "", "BattlePassHelp": "", "GachaHelp": "", "ShopHelp": "",
                                 "LoginPack": "", "MirrativBroadcastUrl": "", "MirrativWatchUrl": ""})"),
        Record<OptionSettingModel>(
            "OptionSettingModel",
            R"({"AutoFireEnabled": false, "TapFireEnabled": true, "IsToggleBehindLook": true, "CameraShakeDisabled": true,
                "ResolutionLevel": 0, "FrameRateLevel": 4, "LodBiasLevel": 1, "TrackableLevel": 4, "CameraSensitivity": 72.5})",
            R"({"AutoFireEnabled": true, "TapFireEnabled": false, "IsToggleBehindLook": false, "CameraShakeDisabled": false,
                "ResolutionLevel": 3, "FrameRateLevel": 3, "LodBiasLevel": 2, "TrackableLevel": 0, "CameraSensitivity": 50.0})")));

// These cases stay apart from the round trips because they have no output to compare, only an
// error and its path.
class ModelBadInput : public ::testing::TestWithParam<Testing::BadInputCase> {};

// Only Json::ReadError counts as a proper refusal. Another exception type would escape the handler
// and fail the test, and so would a read that succeeds.
TEST_P(ModelBadInput, NamesTheMember) { Testing::ExpectNamedError(GetParam()); }

// Several rows sit just past what is allowed. DayOfWeek takes 0 to 6, so 7 is refused;
// TrackableLevel 4 is accepted in the full record above, so 5 is the first bad level. A date
// without a time is not enough for EndAt, and Exp 1.5 is refused rather than rounded. In the
// EventSchedules row the first element is valid, so the path must point at the second,
// "[1].StartAt". The MaintenanceInfo row gives an array where an object is needed, so it fails at
// the document itself, before a member is reached.
INSTANTIATE_TEST_SUITE_P(
    Records, ModelBadInput,
    ::testing::Values(BadInput<EventSchedule>("EventSchedule", R"({"EndAt": "2024-06-01"})", "EndAt"),
                      BadInput<std::vector<EventSchedule>>("EventSchedules", R"([{}, {"StartAt": 5}])", "[1].StartAt"),
                      BadInput<ResetTime>("ResetTime", R"({"DayOfWeek": 7})", "DayOfWeek"),
                      BadInput<ResetTime>("ResetTime", R"({"Hour": "four"})", "Hour"),
                      BadInput<PlayerStatus>("PlayerStatus", R"({"Exp": 1.5})", "Exp"),
                      BadInput<PlayerPublicProfile>("PlayerPublicProfile", R"({"Message": ["hi"]})", "Message"),
                      BadInput<std::vector<CharacterExpTableRow>>("CharacterExpTable", R"([{"ItemId": 3}])", "[0].ItemId"),
                      BadInput<AgeLimitationModel>("AgeLimitationModel", R"({"LastPurchasedAt": "last week"})",
                                                   "LastPurchasedAt"),
                      BadInput<TutorialProgressionModel>("TutorialProgressionModel",
                                                         R"({"SimpleTutorials": {"Shop": "yes"}})", "SimpleTutorials.Shop"),
                      BadInput<SupportedVersionsInfo>("SupportedVersionsInfo", R"({"SupportedVersions": "1.2.0"})",
                                                      "SupportedVersions"),
                      BadInput<OptionSettingModel>("OptionSettingModel", R"({"TrackableLevel": 5})", "TrackableLevel"),
                      BadInput<MaintenanceInfo>("MaintenanceInfo", R"([])", "")));

TEST(ModelJsonRead, OffsetDateTimesAreHeldInUtc) {
    // Midnight on 1 March at +09:00 is nine hours earlier in UTC: 15:00 on 29 February, as 2024 is
    // a leap year. The conversion therefore crosses a day and a month.
    const auto schedule = Json::Parse<EventSchedule>(R"({"StartAt": "2024-03-01T00:00:00+09:00"})");
    EXPECT_EQ(schedule.StartAt, ParseIsoDateTime("2024-02-29T15:00:00Z"));
    // The offset is not remembered. Writing gives the same instant in UTC with a Z, so a text with
    // another offset does not come back as it was written, which is why the round-trip fixtures
    // above use only Z times.
    EXPECT_EQ(Testing::AsJson(Json::Dump(schedule))["StartAt"], "2024-02-29T15:00:00Z");
}

TEST(ModelJsonRead, AProfileWithoutMessageKeepsEmptyText) {
    // Only Level is present, as in a profile stored before the other members were filled in.
    // Missing members are not an error, and the record stays usable.
    const auto profile = Json::Parse<PlayerPublicProfile>(R"({"Level": 3})");
    EXPECT_EQ(profile.Message, "");
    EXPECT_EQ(profile.Level, 3);
    // A login time that was never sent is DateTimeMin rather than an empty optional, so code that
    // shows it has to check for that value.
    EXPECT_EQ(profile.LoginAt, DateTimeMin);
}

TEST(ModelJsonRead, TitleDataArraysAndAbsentKeys) {
    // Title data holds a table as a plain array of rows, and the rows keep the order of the text.
    const auto rows = Json::Parse<std::vector<PlayerExpTableRow>>(R"([{"Level": 1, "BaseExp": 0}, {"Level": 2, "BaseExp": 100}])");
    // Must stop the test on a wrong size, because the next line indexes the second row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].BaseExp, 100);
    // A key without a value arrives as an empty object although a list is expected. Reading it as
    // an empty list spares callers a special case for tables that were never set.
    EXPECT_TRUE(Json::Parse<std::vector<EventSchedule>>("{}").empty());
}

}  // namespace
}  // namespace Orvik
