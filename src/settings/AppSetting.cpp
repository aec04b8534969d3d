/*
 * Keeps one settings object behind a function-local pointer and lets the static getters read it
 * through Instance(). Getters for environment values go one step further, through RequireProfile()
 * to the profile held by that object, while the tuning values come from the object itself.
 * FromJson reads the fields first and then loads the profile they name. SetInstance swaps the
 * whole object and SetProfile just its profile, so a later SetInstance also drops a profile set by
 * hand.
 */
#include "src/settings/AppSetting.h"

#include <stdexcept>

#include "src/settings/SettingsAssetReader.h"
#include "src/strings/LocalizedObjectExtensions.h"
#include "src/strings/LocalizedStringJson.h"

namespace Orvik {
namespace {

// A function-local static is built on the first call, so a getter used while other statics are
// being initialised still finds a constructed pointer.
std::shared_ptr<AppSetting>& Cached() {
    static std::shared_ptr<AppSetting> instance;
    return instance;
}

}  // namespace

AppSetting& AppSetting::Instance() {
    auto& cached = Cached();
    // The pointer is assigned after Load has returned. If Load throws, it stays null and the next
    // getter tries the load again.
    if (!cached) cached = Load(std::string(ResourcePath));
    return *cached;
}

// References obtained from Instance() die with the old object unless someone else still owns it.
void AppSetting::SetInstance(std::shared_ptr<AppSetting> setting) { Cached() = std::move(setting); }

std::shared_ptr<AppSetting> AppSetting::Load(const std::string& resourcePath) {
    return FromJson(SettingsAssetReader::LoadText(resourcePath), resourcePath);
}

std::shared_ptr<AppSetting> AppSetting::FromJson(std::string_view json, const std::string& resourcePath) {
    auto setting = std::make_shared<AppSetting>();
    SettingsAssetReader::Read(resourcePath, json, *setting);
    // An empty address is accepted and leaves the profile null; the tuning values then work, but
    // RequireProfile() throws until SetProfile supplies one. A filled address that fails to load
    // makes the whole FromJson fail.
    if (!setting->profileAddress_.empty()) setting->profile_ = AppProfile::Load(setting->profileAddress_);
    return setting;
}

std::shared_ptr<const AppProfile> AppSetting::CurrentProfile() { return Instance().profile_; }

// Loads the settings first if none are cached, since the profile is stored inside them. Null is
// accepted and makes the profile getters throw.
void AppSetting::SetProfile(std::shared_ptr<const AppProfile> profile) { Instance().profile_ = std::move(profile); }

// The reference points into the profile currently held, so use it at once and do not keep it
// across SetProfile or SetInstance.
const AppProfile& AppSetting::RequireProfile() {
    const auto& profile = Instance().profile_;
    if (!profile) throw std::logic_error("AppSetting has no profile");
    return *profile;
}

// Returned by value, so the text outlives a later change of profile. The queue getters below
// likewise copy the shared pointer, which keeps the queue alive on its own.
std::string AppSetting::BackendTitleId() { return RequireProfile().BackendTitleId(); }
std::string AppSetting::RealtimeNetworkAppId() { return RequireProfile().RealtimeNetworkAppId(); }
std::shared_ptr<const MatchMakingQueue> AppSetting::MatchMakingQueue() { return RequireProfile().MatchMakingQueue(); }
std::shared_ptr<const MatchMakingQueue> AppSetting::RankMatchMakingQueue() {
    return RequireProfile().RankMatchMakingQueue();
}
std::shared_ptr<const MatchMakingQueue> AppSetting::MatchMakingQueueForDebug() {
    return RequireProfile().MatchMakingQueueForDebug();
}
std::shared_ptr<const MatchMakingQueue> AppSetting::MatchMakingQueueFor1VS2Debug() {
    return RequireProfile().MatchMakingQueueFor1VS2Debug();
}
std::shared_ptr<const MatchMakingQueue> AppSetting::SingleQueueForDebug() {
    return RequireProfile().SingleQueueForDebug();
}
std::shared_ptr<const MatchMakingQueue> AppSetting::RoomQueueForDebug() { return RequireProfile().RoomQueueForDebug(); }
AttributionEnvironment AppSetting::AttributionEnvironment() { return RequireProfile().AttributionEnvironment(); }
std::string AppSetting::AndroidSettingJsonPath() {
    return RequireProfile().GoogleSignInProfile().AndroidSettingJsonPath();
}
std::string AppSetting::AndroidSettingXmlPath() {
    return RequireProfile().GoogleSignInProfile().AndroidSettingXmlPath();
}
std::string AppSetting::IOSSettingPListPath() { return RequireProfile().GoogleSignInProfile().IosSettingPListPath(); }
std::string AppSetting::GoogleAuthWebClientId() { return RequireProfile().GoogleSignInProfile().OAuthWebClientId(); }

// From here to DefaultMessage no profile is involved, so these work while it is null.
bool AppSetting::UseDummyAPI() { return Instance().useDummyAPI_; }
OrvikLogger::Level AppSetting::NetworkLogLevel() { return Instance().networkLogLevel_; }
std::int32_t AppSetting::JoinRoomTimeout() { return Instance().joinRoomTimeout_; }
std::int32_t AppSetting::NormalMatchRoomTimeLimit() { return Instance().normalMatchRoomTimeLimit_; }
std::int32_t AppSetting::RankMatchRoomTimeLimit() { return Instance().rankMatchRoomTimeLimit_; }
std::int32_t AppSetting::MaxFriendCount() { return Instance().maxFriendCount_; }
std::string AppSetting::TutorialGachaLotteryId() { return Instance().tutorialGachaLotteryId_; }
std::int32_t AppSetting::OtherProfileCacheDurationInMinutes() { return Instance().otherProfileCacheDurationInMinutes_; }

// The localized text is resolved on each call and not stored here.
std::string AppSetting::DefaultPlayerName() {
    return LocalizedObjectExtensions::GetSafeLocalizedString(Instance().defaultPlayerName_);
}

std::string AppSetting::DefaultMessage() {
    return LocalizedObjectExtensions::GetSafeLocalizedString(Instance().defaultMessage_);
}

std::shared_ptr<const MatchMakingQueue> AppSetting::GetMatchMakingQueueFromName(const std::string& queueName) {
    // Slots are dereferenced untested, so the profile must have all its queues filled, as
    // AppProfile::FromJson does. When slots 0 and 2 share a name, slot 0 is returned.
    for (const auto& queue : RequireProfile().Queues())
        if (queue->QueueName() == queueName) return queue;
    throw std::out_of_range("Queue not found " + queueName);
}

void ReadJson(const Json::Reader& in, AppSetting& value) {
    Json::ReadMembers(in, value, [](auto& v, auto& r) {
        // Just the path is stored here; profile_ remains unset until FromJson resolves it.
        v("profile", r.profileAddress_);
        v("useDummyAPI", r.useDummyAPI_);
        v("networkLogLevel", r.networkLogLevel_);
        v("joinRoomTimeout", r.joinRoomTimeout_);
        v("normalMatchRoomTimeLimit", r.normalMatchRoomTimeLimit_);
        v("rankMatchRoomTimeLimit", r.rankMatchRoomTimeLimit_);
        v("defaultPlayerName", r.defaultPlayerName_);
        v("defaultMessage", r.defaultMessage_);
        v("maxFriendCount", r.maxFriendCount_);
        v("tutorialGachaLotteryId", r.tutorialGachaLotteryId_);
        v("otherProfileCacheDurationInMinutes", r.otherProfileCacheDurationInMinutes_);
    });
}

}  // namespace Orvik
