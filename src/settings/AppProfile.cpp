/*
 * Builds an environment profile in two passes: ReadJson copies the asset's fields, with the queue
 * fields as plain paths, and FromJson then loads a queue for each path. The second pass needs the
 * first, and a throw in either leaves the caller without a profile.
 */
#include "src/settings/AppProfile.h"

#include "src/settings/SettingsAssetReader.h"

namespace Orvik {
namespace {

// Slot i names the field behind queues_[i], so the order must match the getters' indexes: slot 1,
// "rankMatchMakingQueue", is what RankMatchMakingQueue() returns.
constexpr std::array<const char*, AppProfile::QueueCount> kQueueFields{
    "matchMakingQueue",    "rankMatchMakingQueue", "matchMakingQueueForDebug", "matchMakingQueueFor1VS2Debug",
    "singleQueueForDebug", "roomQueueForDebug"};

}  // namespace

std::shared_ptr<const AppProfile> AppProfile::Load(const std::string& resourcePath) {
    return FromJson(SettingsAssetReader::LoadText(resourcePath), resourcePath);
}

std::shared_ptr<const AppProfile> AppProfile::FromJson(std::string_view json, const std::string& resourcePath) {
    auto profile = std::make_shared<AppProfile>();
    SettingsAssetReader::Read(resourcePath, json, *profile);
    // A lookup by name reads every queue it passes, so an empty slot would fail later, mid-flow.
    for (std::size_t i = 0; i < QueueCount; ++i) {
        // Stops at the first empty slot: with only slot 2 empty, slots 0 and 1 are loaded and then
        // "matchMakingQueueForDebug is not set" is thrown.
        if (profile->queueAddresses_[i].empty())
            throw SettingsAssetException(resourcePath, std::string(kQueueFields[i]) + " is not set");
        profile->queues_[i] = MatchMakingQueue::Load(profile->queueAddresses_[i]);
    }
    return profile;
}

void ReadJson(const Json::Reader& in, AppProfile& value) {
    Json::ReadMembers(in, value, [](auto& v, auto& r) {
        v("profileName", r.profileName_);
        v("backendTitleId", r.backendTitleId_);
        v("realtimeNetworkAppId", r.realtimeNetworkAppId_);
        for (std::size_t i = 0; i < AppProfile::QueueCount; ++i) v(kQueueFields[i], r.queueAddresses_[i]);
        v("externalUrls", r.externalUrls_);
        v("googleSignInProfile", r.googleSignInProfile_);
        v("attributionEnvironment", r.attributionEnvironment_);
    });
}

}  // namespace Orvik
