/*
 * Checks how the application settings load from JSON assets, how the current profile is replaced
 * and how a queue is found by name. The fixture writes a small set of assets: six queues, two
 * profiles that list them in opposite order, and a settings asset that points to the first
 * profile. AppSetting is read through static calls over one cached instance, so a test that
 * rewrites the asset after a read must drop that instance to see the change. The last test leaves
 * the fixture aside and loads the shipped assets.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/resources/Resources.h"
#include "src/settings/AppSetting.h"
#include "src/settings/SettingsAssetException.h"
#include "tests/settings/ResourceRootFixture.h"

namespace {

using Orvik::AppProfile;
using Orvik::AppSetting;
using Orvik::SettingsAssetException;

// The profile's keys for its six queues, in the order in which a search by name goes through them.
// WriteProfile pairs them with its list by position, so that list may hold at most six names.
constexpr const char* kSlots[] = {"matchMakingQueue",         "rankMatchMakingQueue",
                                  "matchMakingQueueForDebug", "matchMakingQueueFor1VS2Debug",
                                  "singleQueueForDebug",      "roomQueueForDebug"};

class AppSettingTest : public Orvik::Testing::ResourceRootFixture {
protected:
    void SetUp() override {
        ResourceRootFixture::SetUp();
        // There is deliberately no entry "Absent": the default message below refers to it, to show
        // what a missing text turns into.
        Write("Localization/Texts_ja", R"({"entries": {"Name": "ゲスト", "Normal": "ノーマル"}})");
        for (const char* name : {"Normal", "Rank", "Debug", "OneVsTwo", "Single", "Room"}) WriteQueue(name, name);
        WriteProfile("Profiles/Main", "MAIN", {"Normal", "Rank", "Debug", "OneVsTwo", "Single", "Room"});
        // The reverse of the main profile, so every slot holds a different queue after a switch:
        // the first goes from "Normal" to "Room".
        WriteProfile("Profiles/Other", "OTHER", {"Room", "Single", "OneVsTwo", "Debug", "Rank", "Normal"});
        Write("AppSetting", R"({"profile": "Profiles/Main", "networkLogLevel": "Verbose",
                               "defaultPlayerName": {"table": "Texts", "entry": "Name"},
                               "defaultMessage": {"table": "Texts", "entry": "Absent"}})");
    }

    // The file name and the queue name are separate so that two files can carry the same queue
    // name. The name is pasted into the JSON as it is, so it must not need escaping. Fields left
    // out here, such as the timeout, take their defaults.
    void WriteQueue(const std::string& file, const std::string& queueName, bool rank = false) {
        Write("Queues/" + file, R"({"queueName": ")" + queueName + R"(", "isRankMatch": )" + (rank ? "true" : "false") +
                                    R"(, "displayName": {"table": "Texts", "entry": "Normal"}})");
    }

    // The title id also serves as the profile name, so a test can recognise a profile by either.
    // The queues are given by file name and stored as references to the queue assets.
    void WriteProfile(const std::string& path, const std::string& titleId, const std::vector<std::string>& queues) {
        nlohmann::json profile{
            {"profileName", titleId},
            {"backendTitleId", titleId},
            {"externalUrls", {{"googlePlayStoreUrl", "https://play/orvik"}, {"appStoreUrl", "https://apps/orvik"}}}};
        for (size_t i = 0; i < queues.size(); ++i) profile[kSlots[i]] = "Queues/" + queues[i];
        Write(path, profile.dump());
    }
};

TEST_F(AppSettingTest, EachProfileQueueIsFoundByItsOwnNameOnly) {
    struct Case {
        const char* name;
        std::shared_ptr<const Orvik::MatchMakingQueue> (*slot)();
    };
    for (const Case& c :
         {Case{"Normal", &AppSetting::MatchMakingQueue}, Case{"Rank", &AppSetting::RankMatchMakingQueue},
          Case{"Debug", &AppSetting::MatchMakingQueueForDebug},
          Case{"OneVsTwo", &AppSetting::MatchMakingQueueFor1VS2Debug}, Case{"Single", &AppSetting::SingleQueueForDebug},
          Case{"Room", &AppSetting::RoomQueueForDebug}}) {
        // Compares shared pointers, so the lookup has to return the very object held in the slot
        // and not an equal copy.
        EXPECT_EQ(AppSetting::GetMatchMakingQueueFromName(c.name), c.slot()) << c.name;
        EXPECT_EQ(c.slot()->QueueName(), c.name);
    }
}

TEST_F(AppSettingTest, UnknownOrDifferentlyCasedNamesAreNotFound) {
    // Only an exact match counts: other case, a trailing space and the empty name all fail.
    for (const char* name : {"normal", "NORMAL", "Normal ", "", "Lobby"}) {
        try {
            AppSetting::GetMatchMakingQueueFromName(name);
            ADD_FAILURE() << "found " << name;
        } catch (const std::out_of_range& e) {
            // The message repeats the name unchanged, so "NORMAL" gives "Queue not found NORMAL".
            // Checking this text is why the test catches the exception itself.
            EXPECT_EQ(std::string(e.what()), std::string("Queue not found ") + name);
        }
    }
}

TEST_F(AppSettingTest, TheEarlierQueueOfTwoWithTheSameNameWins) {
    // Both this file and "Debug" carry the queue name "Debug". The profile puts this one in the
    // second slot and the other in the third, so the search must stop at the second; the rank flag
    // tells them apart.
    WriteQueue("RankAsDebug", "Debug", true);
    WriteProfile("Profiles/Twice", "TWICE", {"Normal", "RankAsDebug", "Debug", "OneVsTwo", "Single", "Room"});
    AppSetting::SetProfile(AppProfile::Load("Profiles/Twice"));
    auto found = AppSetting::GetMatchMakingQueueFromName("Debug");
    EXPECT_EQ(found, AppSetting::RankMatchMakingQueue());
    EXPECT_TRUE(found->IsRankMatch());
}

TEST_F(AppSettingTest, SetProfileChangesLaterReadsOnly) {
    const std::string titleIdAtStart = AppSetting::BackendTitleId();
    // Holds the old profile's queue across the switch. It must still read "Normal" afterwards,
    // while a new read of the same slot gives "Room".
    auto normalAtStart = AppSetting::MatchMakingQueue();
    AppSetting::SetProfile(AppProfile::Load("Profiles/Other"));
    EXPECT_EQ(titleIdAtStart, "MAIN");
    EXPECT_EQ(AppSetting::BackendTitleId(), "OTHER");
    EXPECT_EQ(AppSetting::CurrentProfile()->ProfileName(), "OTHER");
    EXPECT_EQ(normalAtStart->QueueName(), "Normal");
    EXPECT_EQ(AppSetting::MatchMakingQueue()->QueueName(), "Room");
    // The other profile lists "Normal" last, which is the room slot.
    EXPECT_EQ(AppSetting::GetMatchMakingQueueFromName("Normal"), AppSetting::RoomQueueForDebug());
}

TEST_F(AppSettingTest, StoreUrlIsTheGooglePlayAddress) {
    const auto& urls = AppSetting::CurrentProfile()->ExternalUrls();
    EXPECT_EQ(urls.StoreUrl(), "https://play/orvik");
    EXPECT_EQ(urls.AppStoreUrl(), "https://apps/orvik");
}

TEST_F(AppSettingTest, AbsentFieldsKeepTheirDefaultsAndTextsAreLocalisedSafely) {
    EXPECT_EQ(AppSetting::NetworkLogLevel(), Orvik::OrvikLogger::Level::Verbose);
    // From here on, the values not set by the fixture's assets are defaults; changing one in the
    // settings classes has to be matched here.
    EXPECT_FALSE(AppSetting::UseDummyAPI());
    EXPECT_EQ(AppSetting::JoinRoomTimeout(), 30);
    EXPECT_EQ(AppSetting::NormalMatchRoomTimeLimit(), 30);
    EXPECT_EQ(AppSetting::RankMatchRoomTimeLimit(), 60);
    EXPECT_EQ(AppSetting::MaxFriendCount(), 100);
    EXPECT_EQ(AppSetting::OtherProfileCacheDurationInMinutes(), 15);
    EXPECT_EQ(AppSetting::TutorialGachaLotteryId(), "");
    EXPECT_EQ(AppSetting::AttributionEnvironment(), Orvik::AttributionEnvironment::Sandbox);
    EXPECT_EQ(AppSetting::MatchMakingQueue()->TimeOutInSeconds(), 60);
    EXPECT_EQ(AppSetting::MatchMakingQueue()->DisplayName(), "ノーマル");
    EXPECT_EQ(AppSetting::DefaultPlayerName(), "ゲスト");
    // The entry is missing from the table, so a visible marker comes back instead of an exception.
    EXPECT_EQ(AppSetting::DefaultMessage(), "【ERROR】");
}

TEST_F(AppSettingTest, TheAssetLoadsOnFirstUseAndStaysCached) {
    EXPECT_EQ(AppSetting::JoinRoomTimeout(), 30);
    Write("AppSetting", R"({"profile": "Profiles/Main", "joinRoomTimeout": 45})");
    // The asset now says 45, but the cached instance still answers 30. Dropping the instance makes
    // the next read load the file again.
    EXPECT_EQ(AppSetting::JoinRoomTimeout(), 30);
    AppSetting::SetInstance(nullptr);
    EXPECT_EQ(AppSetting::JoinRoomTimeout(), 45);
}

TEST_F(AppSettingTest, BrokenAssetsFailToLoadNamingTheAsset) {
    struct Case {
        const char* setting;
        const char* names;
    };
    // Five of the six slots are set, so loading has to fail on the missing room queue.
    Write("Profiles/NoRoomQueue", R"({"backendTitleId": "X", "matchMakingQueue": "Queues/Normal",
        "rankMatchMakingQueue": "Queues/Rank", "matchMakingQueueForDebug": "Queues/Debug",
        "matchMakingQueueFor1VS2Debug": "Queues/OneVsTwo", "singleQueueForDebug": "Queues/Single"})");
    // The profile is loaded together with the settings, so its faults already appear in
    // Instance(). A wrong type is reported by field name, and the cut-off JSON in the last case by
    // the name of the asset.
    for (const Case& c :
         {Case{R"({"profile": "Profiles/Absent"})", "Profiles/Absent"},
          Case{R"({"profile": "Profiles/NoRoomQueue"})", "roomQueueForDebug is not set"},
          Case{R"({"networkLogLevel": 7})", "networkLogLevel"},
          Case{R"({"joinRoomTimeout": "soon"})", "joinRoomTimeout"}, Case{R"({"profile": )", "AppSetting"}}) {
        Write("AppSetting", c.setting);
        // Without this, an instance loaded earlier would be returned and the new text never read.
        AppSetting::SetInstance(nullptr);
        try {
            AppSetting::Instance();
            ADD_FAILURE() << c.setting;
        } catch (const SettingsAssetException& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
}

TEST_F(AppSettingTest, WithoutAProfileTheProfileReadsFail) {
    Write("AppSetting", R"({"maxFriendCount": 50})");
    // Settings without a profile still load, and values that do not come from the profile stay
    // readable. Only reads that go through the profile throw.
    EXPECT_EQ(AppSetting::MaxFriendCount(), 50);
    EXPECT_EQ(AppSetting::CurrentProfile(), nullptr);
    EXPECT_THROW(AppSetting::BackendTitleId(), std::logic_error);
    EXPECT_THROW(AppSetting::GetMatchMakingQueueFromName("Normal"), std::logic_error);
}

// The shipped settings: the profile talks to the embedded local services, and its queues are distinct.
TEST(ShippedAppSetting, ProfileServesTheLocalBackendTitleWithSixDistinctQueues) {
    Platform::Resources::Resources::SetRoot("");
    // This test has no fixture, so it drops any cached instance itself before the first read.
    AppSetting::SetInstance(nullptr);
    auto title = nlohmann::json::parse(std::ifstream(Platform::Resources::Resources::Root() + "/services/title.json"));
    EXPECT_EQ(AppSetting::BackendTitleId(), title.at("TitleId").get<std::string>());
    EXPECT_FALSE(AppSetting::RealtimeNetworkAppId().empty());
    std::set<std::string> names;
    for (const auto& queue : AppSetting::CurrentProfile()->Queues()) {
        names.insert(queue->QueueName());
        // If two queues shared a name, the lookup would return the earlier one and this would fail
        // for the later.
        EXPECT_EQ(AppSetting::GetMatchMakingQueueFromName(queue->QueueName()), queue);
        EXPECT_LE(queue->MinUsers(), queue->MaxUsers()) << queue->QueueName();
        // The bracket opens the marker that stands in for a missing text, so finding it would mean
        // a shipped queue has no display name.
        EXPECT_EQ(queue->DisplayName().find("【"), std::string::npos) << queue->QueueName();
    }
    // The set merges equal names, so its size reaches the queue count only when all names differ.
    EXPECT_EQ(names.size(), AppProfile::QueueCount);
    EXPECT_TRUE(AppSetting::RankMatchMakingQueue()->IsRankMatch());
    EXPECT_EQ(AppSetting::SingleQueueForDebug()->MaxUsers(), 1);
    EXPECT_EQ(AppSetting::DefaultPlayerName().find("【"), std::string::npos);
    EXPECT_EQ(AppSetting::DefaultMessage().find("【"), std::string::npos);
    EXPECT_FALSE(AppSetting::CurrentProfile()->ExternalUrls().StoreUrl().empty());
    // Leaves neither the shipped settings nor the loaded texts cached for tests that run later in
    // the same process.
    AppSetting::SetInstance(nullptr);
    Platform::Localization::LocalizationSettings::Reset();
}

}  // namespace
