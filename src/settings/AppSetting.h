#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/localization/LocalizedString.h"
#include "src/data/JsonFwd.h"
#include "src/settings/AppProfile.h"
#include "src/settings/OrvikLogger.h"

namespace Orvik {

// The application-wide settings asset "AppSetting": the active environment profile and the shell's
// tuning values. Loaded on first use; read through the static accessors. Main thread only.
class AppSetting {
public:
    static constexpr std::string_view ResourcePath = "AppSetting";

    // The loaded asset, loading "AppSetting" when none is cached; SettingsAssetException when it
    // (or an asset it references) is missing or malformed.
    static AppSetting& Instance();
    // Replaces the cached asset; null makes the next use load it again.
    static void SetInstance(std::shared_ptr<AppSetting> setting);
    static std::shared_ptr<AppSetting> Load(const std::string& resourcePath);
    static std::shared_ptr<AppSetting> FromJson(std::string_view json, const std::string& resourcePath);

    // The active profile; the profile accessors below throw std::logic_error when it is not set.
    static std::shared_ptr<const AppProfile> CurrentProfile();
    // Replaces the active profile of the loaded asset for the rest of the run.
    static void SetProfile(std::shared_ptr<const AppProfile> profile);

    static std::string BackendTitleId();
    static std::string RealtimeNetworkAppId();
    static std::shared_ptr<const Orvik::MatchMakingQueue> MatchMakingQueue();
    static std::shared_ptr<const Orvik::MatchMakingQueue> RankMatchMakingQueue();
    static std::shared_ptr<const Orvik::MatchMakingQueue> MatchMakingQueueForDebug();
    static std::shared_ptr<const Orvik::MatchMakingQueue> MatchMakingQueueFor1VS2Debug();
    static std::shared_ptr<const Orvik::MatchMakingQueue> SingleQueueForDebug();
    static std::shared_ptr<const Orvik::MatchMakingQueue> RoomQueueForDebug();
    static Orvik::AttributionEnvironment AttributionEnvironment();
    static std::string AndroidSettingJsonPath();
    static std::string AndroidSettingXmlPath();
    static std::string IOSSettingPListPath();
    static std::string GoogleAuthWebClientId();

    static bool UseDummyAPI();
    static OrvikLogger::Level NetworkLogLevel();
    static std::int32_t JoinRoomTimeout();
    static std::int32_t NormalMatchRoomTimeLimit();
    static std::int32_t RankMatchRoomTimeLimit();
    static std::int32_t MaxFriendCount();
    static std::string TutorialGachaLotteryId();
    static std::int32_t OtherProfileCacheDurationInMinutes();
    // Localised in the selected locale; "【ERROR】" for a broken reference.
    static std::string DefaultPlayerName();
    static std::string DefaultMessage();

    // The profile queue whose QueueName is `queueName` (ordinal comparison, queues tried in the
    // profile's order); std::out_of_range "Queue not found <name>" when none is.
    static std::shared_ptr<const Orvik::MatchMakingQueue> GetMatchMakingQueueFromName(const std::string& queueName);

private:
    friend void ReadJson(const Json::Reader& in, AppSetting& value);
    static const AppProfile& RequireProfile();

    std::string profileAddress_;
    std::shared_ptr<const AppProfile> profile_;
    bool useDummyAPI_ = false;
    OrvikLogger::Level networkLogLevel_ = OrvikLogger::Level::None;
    std::int32_t joinRoomTimeout_ = 30;
    std::int32_t normalMatchRoomTimeLimit_ = 30;
    std::int32_t rankMatchRoomTimeLimit_ = 60;
    Platform::Localization::LocalizedString defaultPlayerName_;
    Platform::Localization::LocalizedString defaultMessage_;
    std::int32_t maxFriendCount_ = 100;
    std::string tutorialGachaLotteryId_;
    std::int32_t otherProfileCacheDurationInMinutes_ = 15;
};

// Reads the fields; the profile is resolved by AppSetting::Load / FromJson.
void ReadJson(const Json::Reader& in, AppSetting& value);

}  // namespace Orvik
