// JSON of the records the backend keeps for battles, grants, notifications, login bonuses, battle
// passes, lotteries, achievements, characters and stores: fixtures as the backend writes them.
#include <gtest/gtest.h>

#include "src/data/AbstractGrantItemReason.h"
#include "src/data/BattleParticipation.h"
#include "src/data/BattlePass.h"
#include "src/data/BattlePassRewardTable.h"
#include "src/data/BattleRecord.h"
#include "src/data/CharacterRoleTable.h"
#include "src/data/CharacterStatus.h"
#include "src/data/ChatBanInfo.h"
#include "src/data/ChatMessage.h"
#include "src/data/ConsumedHistory.h"
#include "src/data/GrantedHistory.h"
#include "src/data/GrantedItemsResponse.h"
#include "src/data/LastBattleResult.h"
#include "src/data/LoginBonusRaw.h"
#include "src/data/LoginBonusStatus.h"
#include "src/data/LotteryResponse.h"
#include "src/data/MasterAchievement.h"
#include "src/data/MasterLottery.h"
#include "src/data/Notification.h"
#include "src/data/ScenarioRewardTable.h"
#include "src/data/ScenarioStatus.h"
#include "src/data/SkillSharingRangeTable.h"
#include "src/data/SkillSlotStatus.h"
#include "src/data/SkillStairsResetPrice.h"
#include "src/data/SkillStairsStatus.h"
#include "src/data/SkillStairsTable.h"
#include "src/data/StoreItemCustomData.h"
#include "src/data/StoreItemStockStatus.h"
#include "src/data/TrialCharacter.h"
#include "src/data/UserAchievement.h"
#include "src/data/UserLottery.h"
#include "tests/data/JsonCases.h"

namespace Orvik::SharedModels {
namespace {

using Testing::BadInput;
using Testing::Record;

// All record types share this one suite, and each group below adds its cases under its own prefix.
// A case carries a name, a JSON text with the members filled in and a JSON text of the defaults.
// RecordCase is the common parameter type, which lets records of unrelated C++ types stand in the
// same list.
class SharedRecordJson : public ::testing::TestWithParam<Testing::RecordCase> {};

// Values that differ from the defaults carry the weight here. An AttackCount of 4 can come back
// only if it was really read, whereas 0 would also come from a fresh object. A new member
// therefore belongs in the filled-in text with a value of its own.
TEST_P(SharedRecordJson, ReadsAndWritesEveryMember) { Testing::ExpectRoundTrip(GetParam()); }
// This fixes two rules at once: a missing key is no error, and a member at its default is still
// written instead of being left out. The defaults text thus lists each key, with null, an empty
// list, an empty object or an empty string told apart. A change of a default in a record shows up
// here, even though the round trip still passes.
TEST_P(SharedRecordJson, EmptyObjectGivesTheDefaults) { Testing::ExpectDefaults(GetParam()); }

// This text is spliced into the larger fixtures below. The strings are built at start-up in the
// order in which they stand, so a part must be defined above the text that uses it; moved below,
// it would still be unconstructed when read. UnlockAmount is the one fractional value and shows
// that the member isn't cut to an integer. State is 3, the last value before 4, which the bad
// input table expects to be refused.
const std::string kScoreFull =
    R"({"AttackCount": 4, "FatalAttackCount": 1, "ActiveSkillInvokeCount": 3, "TakenDamage": 120,
        "UnlockAmount": 37.5, "HealCount": 2, "HealDyingSurvivorCount": 1, "UnlockCount": 2, "MedicalKitCount": 1,
        "KillerFatalAttackCount": 1, "ImmortalKillerFatalAttackCount": 0, "ImmortalKillerTransitionCount": 1,
        "SensingCount": 5, "SensingSuccessCount": 2, "PsychokinesisCount": 1, "State": 3})";

// Used on its own and inside the defaults of PlayerRecord, since a player record without a score
// still writes a whole score object and not null. A counter added to the score needs an entry here
// as well as in the text above, and both records then pick it up.
const std::string kScoreDefaults =
    R"({"AttackCount": 0, "FatalAttackCount": 0, "ActiveSkillInvokeCount": 0, "TakenDamage": 0, "UnlockAmount": 0.0,
        "HealCount": 0, "HealDyingSurvivorCount": 0, "UnlockCount": 0, "MedicalKitCount": 0,
        "KillerFatalAttackCount": 0, "ImmortalKillerFatalAttackCount": 0, "ImmortalKillerTransitionCount": 0,
        "SensingCount": 0, "SensingSuccessCount": 0, "PsychokinesisCount": 0, "State": 0})";

// The literal stops right after the PlayerScore key. The score text brings its own braces, and the
// added one closes the player record. PlayerRole and Result are stored as numbers; a role given by
// name, such as "Killer", is refused in the bad input table.
const std::string kPlayerRecordFull =
    R"({"PlayerId": "P1", "PlayerRole": 1, "CharacterId": "0f8fad5b-d9cb-469f-a165-70867728950e",
        "SkinId": "7c9e6679-7425-40de-944b-e07fc1f90ae7", "Result": 1, "PlayerScore": )" + kScoreFull + "}";

// StartedAt and FinishedAt are kept as text, not as dates. That is why the offset and all seven
// decimals must come back exactly as written, and why the default is an empty string instead of
// the year 1. It differs from StartAt in BattleParticipation, which is a real date written in UTC.
// The text must still be a JSON string: a number is refused below.
const std::string kBattleRecordFull =
    R"({"QueueName": "ranked", "MatchId": "m-1", "StageId": "stage-2", "StartedAt": "2024-05-10T19:00:00+09:00",
        "FinishedAt": "2024-05-10T19:12:30.1234567+09:00", "Result": 4, "PlayerRecords": [)" + kPlayerRecordFull + "]}";

// The GD amount of 3000000000 is chosen for its size. It is above 2147483647, the largest signed
// 32-bit value, so a plain int would fail to hold it. Amounts below zero are refused, as the case
// with -1 in the bad input table shows. The currencies form a map keyed by code, so their default
// is an empty object, while Items defaults to an empty list.
const std::string kGrantedFull =
    R"({"Items": [{"ItemId": "gem-pack", "Amount": 2}], "VirtualCurrencies": {"GD": 3000000000, "TS": 5}})";

// Index is 0 here and null in the defaults, and the two must stay apart: 0 is the first position,
// null means that no index was given. A plain integer would merge them. The text appears both in
// GrantedItemsResponse and in LotteryResponse, so a change to it affects two groups.
const std::string kGrantedDetailFull =
    R"({"Index": 0, "ItemIds": ["bundle"], "ExpandedItemIds": ["a", "b"], "GrantedItemIds": ["a"],
        "GrantedItemIdsFromRandomTable": ["b"], "GrantedRedeemCrystals": [{"Amount": 3, "ConvertedItemId": "crystal"}],
        "GrantedSkins": [{"Series": ["s1", "s2"], "ItemId": "s1", "ConvertedItemId": ""}], "Guaranteed": true})";

// The records are nested in one another: a score sits in a player record, that in a battle record,
// and that in the last battle result. A fault in the score therefore fails four cases, and the
// innermost failing one points to the cause. In the defaults the nested objects are written out in
// full, down to each From and To of 0, while lists are simply empty. LastBattleResult also shows
// both forms of an unset time side by side: CreatedAt is a date and gives the year 1, whereas the
// battle record inside gives empty text.
INSTANTIATE_TEST_SUITE_P(
    Battle, SharedRecordJson,
    ::testing::Values(
        Record<StartBattlePlayerData>(
            "StartBattlePlayerData",
            R"({"PlayFabId": "P1", "CharacterId": "0f8fad5b-d9cb-469f-a165-70867728950e",
                "SkinId": "7c9e6679-7425-40de-944b-e07fc1f90ae7", "PortableItems": ["medkit"],
                "LearnedSkills": [{"SkillId": "dash", "Level": 2}, {"SkillId": "sense", "Level": 1}],
                "EquippedSkills": [{"SkillId": "dash", "Level": 2}], "IsKiller": true})",
            R"({"PlayFabId": "", "CharacterId": "", "SkinId": "", "PortableItems": [], "LearnedSkills": [],
                "EquippedSkills": [], "IsKiller": false})"),
        Record<BattleParticipation>(
            "BattleParticipation",
            R"({"QueueName": "casual", "MatchId": "m-1", "StageId": "stage-1", "StartAt": "2024-05-10T10:00:00Z",
                "Players": [{"PlayFabId": "P1", "CharacterId": "c", "SkinId": "s", "PortableItems": [],
                             "LearnedSkills": [], "EquippedSkills": [], "IsKiller": false}]})",
            R"({"QueueName": "", "MatchId": "", "StageId": "", "Players": [], "StartAt": "0001-01-01T00:00:00Z"})"),
        Record<PlayerScore>("PlayerScore", kScoreFull, kScoreDefaults),
        Record<PlayerRecord>("PlayerRecord", kPlayerRecordFull,
                             R"({"PlayerId": "", "PlayerRole": 0, "CharacterId": "", "SkinId": "", "Result": 0,
                                 "PlayerScore": )" + kScoreDefaults + "}"),
        Record<BattleRecord>("BattleRecord", kBattleRecordFull,
                             R"({"QueueName": "", "MatchId": "", "StageId": "", "StartedAt": "", "FinishedAt": "",
                                 "Result": 0, "PlayerRecords": []})"),
        Record<LastBattleResult>(
            "LastBattleResult",
            R"({"QueueName": "ranked", "RoomId": "room-9", "RateChange": {"From": 200, "To": 215}, "Role": 1,
                "TotalBattleCount": 11, "CreatedAt": "2024-05-10T10:13:00Z",
                "PlayerGrowth": {"PlayerId": "P1", "PlayerLevelChange": {"From": 3, "To": 4},
                                 "PlayerExpChange": {"From": 240, "To": 310}, "CharacterId": "c",
                                 "CharacterLevelChange": {"From": 1, "To": 2}, "CharacterExpChange": {"From": 0, "To": 120},
                                 "BattlePassGrowth": [{"BattlePassId": "bp1", "LevelChange": {"From": 1, "To": 1},
                                                       "ExpChange": {"From": 10, "To": 60}}]},
                "BattleRecord": )" + kBattleRecordFull + "}",
            R"({"QueueName": "", "RoomId": "", "RateChange": {"From": 0, "To": 0}, "Role": 0, "TotalBattleCount": 0,
                "CreatedAt": "0001-01-01T00:00:00Z",
                "PlayerGrowth": {"PlayerId": "", "PlayerLevelChange": {"From": 0, "To": 0},
                                 "PlayerExpChange": {"From": 0, "To": 0}, "CharacterId": "",
                                 "CharacterLevelChange": {"From": 0, "To": 0}, "CharacterExpChange": {"From": 0, "To": 0},
                                 "BattlePassGrowth": []},
                "BattleRecord": {"QueueName": "", "MatchId": "", "StageId": "", "StartedAt": "", "FinishedAt": "",
                                 "Result": 0, "PlayerRecords": []}})")));

// GrantedItemInstances defaults to null, while the lists next to it default to empty, so a reader
// must be able to tell no list from an empty one. The two reason types carry a fixed ReasonType:
// even an empty object gives 0 for the general reason and 1 for the login pack, which lets a
// reader pick the right type from the written text. The Reason inside CustomData is itself JSON
// kept as a string, so "{}" must not turn into an object.
INSTANTIATE_TEST_SUITE_P(
    Grants, SharedRecordJson,
    ::testing::Values(
        Record<Granted>("Granted", kGrantedFull, R"({"Items": [], "VirtualCurrencies": {}})"),
        Record<GrantedDetail>("GrantedDetail", kGrantedDetailFull,
                              R"({"Index": null, "ItemIds": [], "ExpandedItemIds": [], "GrantedItemIds": [],
                                  "GrantedItemIdsFromRandomTable": [], "GrantedRedeemCrystals": [], "GrantedSkins": [],
                                  "Guaranteed": false})"),
        Record<GrantedItemsResponse>(
            "GrantedItemsResponse",
            R"({"Granted": )" + kGrantedFull + R"(, "Results": [)" + kGrantedDetailFull + R"(],
                "ItemGrants": [{"ItemId": "gem-pack"}],
                "GrantedItemInstances": [{"ItemId": "s1", "ItemInstanceId": "inst-1", "ItemClass": "Skin",
                    "CatalogVersion": "main", "CustomData": {"Reason": "{}"},
                    "GrantedRedeemCrystals": [], "GrantedSkin": {"Series": ["s1"], "ItemId": "s1", "ConvertedItemId": ""},
                    "Guaranteed": true}]})",
            R"({"Granted": {"Items": [], "VirtualCurrencies": {}}, "Results": [], "ItemGrants": [],
                "GrantedItemInstances": null})"),
        Record<GrantedHistory>("GrantedHistory",
                               R"({"Granted": )" + kGrantedFull + R"(, "GrantedSource": "PurchaseItem",
                                   "AdditionalInfo": {"StoreId": "main"}, "DateTime": "2024-05-10T10:00:00Z"})",
                               R"({"Granted": {"Items": [], "VirtualCurrencies": {}}, "GrantedSource": "",
                                   "AdditionalInfo": {}, "DateTime": "0001-01-01T00:00:00Z"})"),
        Record<ConsumedHistory>(
            "ConsumedHistory",
            R"({"Consumed": {"Items": [{"ItemId": "ticket", "Amount": 1}], "VirtualCurrencies": {"TS": 300}},
                "ConsumedSource": "DrawLottery", "AdditionalInfo": {"LotteryId": "l1"}, "DateTime": "2024-05-10T10:00:00Z"})",
            R"({"Consumed": {"Items": [], "VirtualCurrencies": {}}, "ConsumedSource": "", "AdditionalInfo": {},
                "DateTime": "0001-01-01T00:00:00Z"})"),
        Record<GrantItemGeneralReason>("GrantItemGeneralReason",
                                       R"({"ReasonType": 0, "ReasonLocalizedString": {"ja": "お詫び", "en": "Apology"}})",
                                       R"({"ReasonType": 0, "ReasonLocalizedString": {}})"),
        Record<GrantItemLoginPackReason>("GrantItemLoginPackReason",
                                         R"({"ReasonType": 1, "LoginPackId": "pack-30", "Day": 4})",
                                         R"({"ReasonType": 1, "LoginPackId": "", "Day": 0})")));

// The derived notifications write Message, Type and CreatedAt at the same level as their own
// members; only the reward kind puts its content under Data. Reading an empty object leaves Type
// empty for these kinds too, so the C++ type alone doesn't set it. The player comment behaves
// differently and gives MessageType "PlayerComment" even from an empty object. In ChatMessage the
// Data member is a string, hence the escaped quotes: it must come back as the same text and not as
// an object.
INSTANTIATE_TEST_SUITE_P(
    Messages, SharedRecordJson,
    ::testing::Values(
        Record<Notification>("Notification",
                             R"({"Message": "hello", "Type": "Info", "CreatedAt": "2024-05-10T10:00:00Z"})",
                             R"({"Message": "", "Type": "", "CreatedAt": "0001-01-01T00:00:00Z"})"),
        Record<RewardNotification>(
            "RewardNotification",
            R"({"Message": "", "Type": "Reward", "CreatedAt": "2024-05-10T10:00:00Z",
                "Data": {"RewardIds": ["r1", "r2"], "StatisticsName": "EscapeCount"}})",
            R"({"Message": "", "Type": "", "CreatedAt": "0001-01-01T00:00:00Z",
                "Data": {"RewardIds": [], "StatisticsName": ""}})"),
        Record<BattleTeamNotification>(
            "BattleTeamNotification",
            R"({"Message": "", "Type": "BattleTeamInvitation", "CreatedAt": "2024-05-10T10:00:00Z", "From": "P2",
                "Group": "G1"})",
            R"({"Message": "", "Type": "", "CreatedAt": "0001-01-01T00:00:00Z", "From": "", "Group": ""})"),
        Record<LazyBattleResultNotification>(
            "LazyBattleResultNotification",
            R"({"Message": "", "Type": "LazyBattleResult", "CreatedAt": "2024-05-10T10:00:00Z", "MatchIds": ["m-1"]})",
            R"({"Message": "", "Type": "", "CreatedAt": "0001-01-01T00:00:00Z", "MatchIds": []})"),
        Record<ChatMessage>("ChatMessage", R"({"Type": "PlayerComment", "Data": "{\"PlayerId\":\"P1\"}"})",
                            R"({"Type": "", "Data": ""})"),
        Record<ChatMessagePlayerComment>(
            "ChatMessagePlayerComment",
            R"({"MessageType": "PlayerComment", "PlayerId": "P1", "IconId": "i", "FrameId": "f", "Message": "やあ"})",
            R"({"MessageType": "PlayerComment", "PlayerId": "", "IconId": "", "FrameId": "", "Message": ""})"),
        Record<OrvikApi::SharedModels::ChatBanInfo>("ChatBanInfo", R"({"BanUntil": "2024-05-10T10:00:00Z"})",
                                                    R"({"BanUntil": "0001-01-01T00:00:00Z"})")));

// LoginPackDay and EndAt are null when they don't apply, and their keys are still written.
// CheckedAt can't be null, so an unset check reads as the year 1, which is earlier than any real
// reset. The entry response holds a list of results with nulls inside, which shows that optional
// members also work one level down. Its flags are all true in the filled-in text because false is
// what an ignored key would give. GrantedItemsResponse appears complete in the defaults, with its
// own null for GrantedItemInstances.
INSTANTIATE_TEST_SUITE_P(
    LoginBonuses, SharedRecordJson,
    ::testing::Values(
        Record<LoginBonusRaw>("LoginBonusRaw",
                              R"({"Id": "lb1", "Repeat": true, "Permanent": true, "LoginPackId": "pack-30",
                                  "PrefabPath": "LoginBonus/Default"})",
                              R"({"Id": "", "Repeat": false, "Permanent": false, "LoginPackId": "", "PrefabPath": ""})"),
        Record<LoginBonusReward>("LoginBonusReward", R"({"Id": "lb1", "Day": 3, "ItemId": "gold-100"})",
                                 R"({"Id": "", "Day": 0, "ItemId": ""})"),
        Record<LoginBonusStatus>("LoginBonusStatus",
                                 R"({"LoginBonusId": "lb1", "CheckedAt": "2024-05-10T19:30:00Z", "Day": 3})",
                                 R"({"LoginBonusId": "", "CheckedAt": "0001-01-01T00:00:00Z", "Day": 0})"),
        Record<LoginBonusResult>(
            "LoginBonusResult",
            R"({"Id": "lb1", "Day": 3, "RewardId": "gold-100", "LoginPackDay": 2, "EndAt": "2024-05-31T19:00:00Z"})",
            R"({"Id": "", "Day": 0, "RewardId": "", "LoginPackDay": null, "EndAt": null})"),
        Record<EntryApiResponse>(
            "EntryApiResponse",
            R"({"LoginBonusResult": [{"Id": "lb1", "Day": 3, "RewardId": "gold-100", "LoginPackDay": null, "EndAt": null}],
                "IsExistsPresent": true, "IsExistsAchievementReward": true, "IsExistsBattlePassReward": true,
                "IsExistsFriendRequest": true,
                "GrantedItemsResponse": {"Granted": )" + kGrantedFull + R"(, "Results": [], "ItemGrants": [],
                                         "GrantedItemInstances": null}})",
            R"({"LoginBonusResult": [], "IsExistsPresent": false, "IsExistsAchievementReward": false,
                "IsExistsBattlePassReward": false, "IsExistsFriendRequest": false,
                "GrantedItemsResponse": {"Granted": {"Items": [], "VirtualCurrencies": {}}, "Results": [],
                                         "ItemGrants": [], "GrantedItemInstances": null}})")));

// The status keeps normal and premium rewards in separate lists of levels. The filled-in text
// gives them different contents, [1, 2, 3] and [1], so mixing up the two keys would be noticed. In
// the same way Exp 450 and Level 5 can't be swapped unseen. Premium and Promoted are both true in
// the reward row, since their default is false.
INSTANTIATE_TEST_SUITE_P(
    BattlePasses, SharedRecordJson,
    ::testing::Values(
        Record<BattlePass>("BattlePass", R"({"Id": "bp1", "NormalPassMaxLevel": 30, "PremiumPassItemId": "bp1-premium"})",
                           R"({"Id": "", "NormalPassMaxLevel": 0, "PremiumPassItemId": ""})"),
        Record<BattlePassStatus>("BattlePassStatus",
                                 R"({"BattlePassId": "bp1", "Exp": 450, "Level": 5, "ReceivedRewardLevels": [1, 2, 3],
                                     "ReceivedPremiumRewardLevels": [1]})",
                                 R"({"BattlePassId": "", "Exp": 0, "Level": 0, "ReceivedRewardLevels": [],
                                     "ReceivedPremiumRewardLevels": []})"),
        Record<BattlePassPriceOfLevel>("BattlePassPriceOfLevel", R"({"CurrencyType": "TS", "Price": 150})",
                                       R"({"CurrencyType": "", "Price": 0})"),
        Record<BattlePassRewardTableRow>(
            "BattlePassRewardTableRow",
            R"({"BattlePassId": "bp1", "Level": 10, "RewardId": "skin-x", "Premium": true, "Promoted": true})",
            R"({"BattlePassId": "", "Level": 0, "RewardId": "", "Premium": false, "Promoted": false})")));

// The display texts, the image and the address are maps keyed by language, so their defaults are
// empty objects. StartAt and EndAt are null when unset, which leaves a lottery without dates
// distinct from one dated in the year 1. DrawnCount exists for the whole lottery and again for
// each pod, and the values 21 and 1 keep the two levels apart. One pod has a ResetAt and the other
// has null, so both forms of the optional date are read in a single case. LimitedType 2 is
// accepted, while 5 is refused in the bad input table.
INSTANTIATE_TEST_SUITE_P(
    Lotteries, SharedRecordJson,
    ::testing::Values(
        Record<MasterLottery>(
            "MasterLottery",
            R"({"LotteryId": "l1", "Image": {"ja": "banner.png"}, "DisplayName": {"ja": "ガチャ"},
                "InformationUrl": {"ja": "https://example.test/l1"}, "StartAt": "2024-05-01T00:00:00Z",
                "EndAt": "2024-06-01T00:00:00Z", "DisplayOrder": 2,
                "Guarantees": [{"Count": 10, "ItemId": "ssr-ticket", "GuaranteesRarityTypes": ["SSR"]}],
                "MasterLotteryPods": [{"LotteryPodId": "ten", "ItemId": "pod-10",
                    "Costs": [{"CostType": 1, "CostTypeDetail": "TS", "CostAmount": 3000},
                              {"CostType": 2, "CostTypeDetail": "ticket", "CostAmount": 10}],
                    "DrawCount": 10, "LimitedCounts": 1, "DrawItemIds": ["table-1"], "LimitedType": 2}],
                "LineUps": [{"LineUpId": "lu1", "DisplayName": {"ja": "ラインナップ"}, "DisplayOrder": 1,
                             "RandomTableId": "table-1"}],
                "PickUps": [{"ObjectId": "skin-x", "DisplayOrder": 1, "Description": {"ja": "注目"}}]})",
            R"({"LotteryId": "", "Image": {}, "DisplayName": {}, "InformationUrl": {}, "StartAt": null, "EndAt": null,
                "DisplayOrder": 0, "Guarantees": [], "MasterLotteryPods": [], "LineUps": [], "PickUps": []})"),
        Record<UserLottery>("UserLottery",
                            R"({"LotteryId": "l1", "DrawnCount": 21, "GainedPromotedGuarantees": true,
                                "LotteryPods": [{"LotteryPodId": "ten", "DrawnCount": 1, "ResetAt": "2024-05-11T19:00:00Z"},
                                                {"LotteryPodId": "one", "DrawnCount": 1, "ResetAt": null}]})",
                            R"({"LotteryId": "", "DrawnCount": 0, "GainedPromotedGuarantees": false, "LotteryPods": []})"),
        Record<LotteryResponse>(
            "LotteryResponse",
            R"({"Granted": )" + kGrantedFull + R"(, "Results": [)" + kGrantedDetailFull + R"(],
                "LotteryInfo": {"LotteryId": "l1", "LotteryPodId": "ten", "DrawnCount": 20,
                                "Guarantees": [{"Count": 10, "ItemId": "ssr-ticket", "GuaranteesRarityTypes": []}]}})",
            R"({"Granted": {"Items": [], "VirtualCurrencies": {}}, "Results": [],
                "LotteryInfo": {"LotteryId": "", "LotteryPodId": "", "DrawnCount": 0, "Guarantees": []}})")));

// ResetType is written as a number, and a name such as "Hourly" is refused further down. A master
// achievement without dates has null for both, as with lotteries. In the user record the three
// times of a reward differ from one another, 10:00, 11:00 and 19:00, so reading one key into
// another member would fail the comparison. A user achievement that has no rewards still writes
// the empty list.
INSTANTIATE_TEST_SUITE_P(
    Achievements, SharedRecordJson,
    ::testing::Values(
        Record<MasterAchievement>(
            "MasterAchievement",
            R"({"AchievementId": "a1", "StatisticsName": "EscapeCount", "Description": "脱出する", "Category": "Daily",
                "ResetType": 1, "StartAt": "2024-05-01T00:00:00Z", "EndAt": "2024-06-01T00:00:00Z", "DisplayOrder": 3,
                "Notifiable": true, "Rewards": [{"RewardId": "r1", "ItemId": "gold-100", "Count": 5}]})",
            R"({"AchievementId": "", "StatisticsName": "", "Description": "", "Category": "", "ResetType": 0,
                "StartAt": null, "EndAt": null, "DisplayOrder": 0, "Notifiable": false, "Rewards": []})"),
        Record<RewardItemCustomData>("RewardItemCustomData",
                                     R"({"AchievementId": "a1", "StatisticsName": "EscapeCount", "RewardId": "r1"})",
                                     R"({"AchievementId": "", "StatisticsName": "", "RewardId": ""})"),
        Record<UserAchievement>(
            "UserAchievement",
            R"({"StatisticsName": "EscapeCount", "Rewards": [{"AchievementId": "a1", "RewardId": "r1", "Count": 5,
                "AchievedAt": "2024-05-10T10:00:00Z", "ReceivedAt": "2024-05-10T11:00:00Z",
                "ResetAt": "2024-05-10T19:00:00Z"}]})",
            R"({"StatisticsName": "", "Rewards": []})")));

// Some of these types live in SharedModel and not in the enclosing SharedModels, so the qualifier
// is needed although the names look alike. The empty entry in SkillIds must be kept: dropping it
// would shorten the list and lose the position. TrialCharacter has plain dates that default to the
// year 1. StoreItemCustomData uses null for its items, its schedule and its stock limit, but an
// empty string for Platform, so code that tests for absence has to treat that member differently.
INSTANTIATE_TEST_SUITE_P(
    CharactersAndStores, SharedRecordJson,
    ::testing::Values(
        Record<CharacterStatus>("CharacterStatus", R"({"CharacterId": "c1", "Level": 7, "Exp": 900, "SkillPoint": 3})",
                                R"({"CharacterId": "", "Level": 0, "Exp": 0, "SkillPoint": 0})"),
        Record<SharedModel::SkillStairsStatus>(
            "SkillStairsStatus", R"({"CharacterId": "c1", "Steps": [{"SkillId": "dash", "Level": 3}]})",
            R"({"CharacterId": "", "Steps": []})"),
        Record<SharedModel::SkillSlotStatus>("SkillSlotStatus", R"({"CharacterId": "c1", "SkillIds": ["dash", ""]})",
                                             R"({"CharacterId": "", "SkillIds": []})"),
        Record<ScenarioStatus>("ScenarioStatus", R"({"Id": "sc1", "IsRead": true})", R"({"Id": "", "IsRead": false})"),
        Record<TrialCharacter>("TrialCharacter",
                               R"({"CharacterId": "c1", "StartAt": "2024-05-01T00:00:00Z", "EndAt": "2024-05-08T00:00:00Z"})",
                               R"({"CharacterId": "", "StartAt": "0001-01-01T00:00:00Z", "EndAt": "0001-01-01T00:00:00Z"})"),
        Record<SharedModel::SkillStairsResetPrice>("SkillStairsResetPrice", R"({"CurrencyType": "GD", "Price": 500})",
                                                   R"({"CurrencyType": "", "Price": 0})"),
        Record<SharedModel::SkillStairsTable>(
            "SkillStairsTable",
            R"({"CharacterId": "c1", "Skills": [{"Id": "dash", "StepIndex": 0, "LevelUpCost": [1, 2, 3]}]})",
            R"({"CharacterId": "", "Skills": []})"),
        Record<SharedModel::SkillSharingRangeTable>("SkillSharingRangeTable", R"({"SkillId": "dash", "Role": 1})",
                                                    R"({"SkillId": "", "Role": 0})"),
        Record<SharedModel::CharacterRoleTable>("CharacterRoleTable", R"({"CharacterId": "c1", "Role": 1})",
                                                R"({"CharacterId": "", "Role": 0})"),
        Record<SharedModel::ScenarioRewardTable>(
            "ScenarioRewardTable", R"({"Id": "sc1", "CharacterId": "c1", "RequiredLevel": 5, "RewardItemId": "gold-100"})",
            R"({"Id": "", "CharacterId": "", "RequiredLevel": 0, "RewardItemId": ""})"),
        Record<StoreItemCustomData>(
            "StoreItemCustomData",
            R"({"ExchangeItems": [{"ItemId": "x", "Amount": 2}],
                "Schedule": {"StartAt": "2024-05-01T00:00:00Z", "EndAt": "2024-06-01T00:00:00Z"},
                "StockPerUser": {"Id": "stock-1", "Count": 3}, "Platform": "Android"})",
            R"({"ExchangeItems": null, "Schedule": null, "StockPerUser": null, "Platform": ""})"),
        Record<StoreItemStockStatus>("StoreItemStockStatus", R"({"StoreStockId": "stock-1", "PurchaseCount": 2})",
                                     R"({"StoreStockId": "", "PurchaseCount": 0})")));

// A suite of its own is needed because its parameter type differs from that of the record cases.
// Each case names a type, a faulty text and the member that the error must point to.
class SharedRecordBadInput : public ::testing::TestWithParam<Testing::BadInputCase> {};

// An error that names only the record would be of little use for a nested text, so the full path
// is expected. Members are joined with dots, list positions stand in brackets and count from zero,
// and map keys appear like member names: a fault in the entry "c1" is reported as c1.Level.
TEST_P(SharedRecordBadInput, NamesTheMember) { Testing::ExpectNamedError(GetParam()); }

// Take the BattleRecords case: the outer list has one battle, and its first player is an empty
// object, which is valid and gives defaults. The second has Result 9, so the path is
// [0].PlayerRecords[1].Result. Other rows show that values aren't converted quietly: "true" isn't
// a bool, 1.5 isn't cut to 1 and a count of seconds isn't a date. CreatedAt refuses null because
// it isn't optional, while LoginPackDay accepts null and fails only on the fraction. The enum rows
// cover both a name in place of a number and a number out of range.
INSTANTIATE_TEST_SUITE_P(
    Records, SharedRecordBadInput,
    ::testing::Values(
        BadInput<PlayerRecord>("PlayerRecord", R"({"PlayerRole": "Killer"})", "PlayerRole"),
        BadInput<PlayerRecord>("PlayerRecord", R"({"PlayerScore": {"State": 4}})", "PlayerScore.State"),
        BadInput<std::vector<BattleRecord>>("BattleRecords", R"([{"PlayerRecords": [{}, {"Result": 9}]}])",
                                            "[0].PlayerRecords[1].Result"),
        BadInput<BattleRecord>("BattleRecord", R"({"StartedAt": 5})", "StartedAt"),
        BadInput<LastBattleResult>("LastBattleResult", R"({"RateChange": {"From": "a lot"}})", "RateChange.From"),
        BadInput<GrantedItemsResponse>("GrantedItemsResponse", R"({"Granted": {"VirtualCurrencies": {"GD": -1}}})",
                                       "Granted.VirtualCurrencies.GD"),
        BadInput<GrantedItemsResponse>("GrantedItemsResponse", R"({"Results": [{"Index": "first"}]})", "Results[0].Index"),
        BadInput<GrantedHistory>("GrantedHistory", R"({"DateTime": "yesterday"})", "DateTime"),
        BadInput<RewardNotification>("RewardNotification", R"({"Data": {"RewardIds": "r1"}})", "Data.RewardIds"),
        BadInput<Notification>("Notification", R"({"CreatedAt": null})", "CreatedAt"),
        BadInput<EntryApiResponse>("EntryApiResponse", R"({"IsExistsPresent": "true"})", "IsExistsPresent"),
        BadInput<LoginBonusResult>("LoginBonusResult", R"({"LoginPackDay": 1.5})", "LoginPackDay"),
        BadInput<BattlePassStatus>("BattlePassStatus", R"({"ReceivedRewardLevels": [1, "two"]})",
                                   "ReceivedRewardLevels[1]"),
        BadInput<MasterLottery>("MasterLottery", R"({"MasterLotteryPods": [{"LimitedType": 5}]})",
                                "MasterLotteryPods[0].LimitedType"),
        BadInput<MasterLottery>("MasterLottery", R"({"StartAt": "May"})", "StartAt"),
        BadInput<MasterAchievement>("MasterAchievement", R"({"ResetType": "Hourly"})", "ResetType"),
        BadInput<UserAchievement>("UserAchievement", R"({"Rewards": [{"ResetType": 1, "ReceivedAt": "soon"}]})",
                                  "Rewards[0].ReceivedAt"),
        BadInput<std::map<std::string, CharacterStatus>>("CharacterStatus", R"({"c1": {"Level": "max"}})", "c1.Level"),
        BadInput<StoreItemCustomData>("StoreItemCustomData", R"({"StockPerUser": {"Count": "3 left"}})",
                                      "StockPerUser.Count"),
        BadInput<OrvikApi::SharedModels::ChatBanInfo>("ChatBanInfo", R"({"BanUntil": 1715335200})", "BanUntil")));

}  // namespace
}  // namespace Orvik::SharedModels
