#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "src/data/JsonFwd.h"
#include "src/settings/AttributionEnvironment.h"
#include "src/settings/GoogleSignInProfile.h"
#include "src/settings/MatchMakingQueue.h"
#include "src/settings/ProfileExternalUrls.h"

namespace Orvik {

// One environment's settings: backend title, realtime application, matchmaking queues, external
// addresses, sign-in and attribution. A settings asset of its own; its queue fields hold the
// resource paths of queue assets, all six of which must be set.
class AppProfile {
public:
    // Loads the asset and the queues it references; SettingsAssetException when any is missing,
    // malformed, or a queue is not set.
    static std::shared_ptr<const AppProfile> Load(const std::string& resourcePath);
    static std::shared_ptr<const AppProfile> FromJson(std::string_view json, const std::string& resourcePath);

    const std::string& ProfileName() const { return profileName_; }
    const std::string& BackendTitleId() const { return backendTitleId_; }
    const std::string& RealtimeNetworkAppId() const { return realtimeNetworkAppId_; }
    const std::shared_ptr<const Orvik::MatchMakingQueue>& MatchMakingQueue() const { return queues_[0]; }
    const std::shared_ptr<const Orvik::MatchMakingQueue>& RankMatchMakingQueue() const { return queues_[1]; }
    const std::shared_ptr<const Orvik::MatchMakingQueue>& MatchMakingQueueForDebug() const { return queues_[2]; }
    const std::shared_ptr<const Orvik::MatchMakingQueue>& MatchMakingQueueFor1VS2Debug() const { return queues_[3]; }
    const std::shared_ptr<const Orvik::MatchMakingQueue>& SingleQueueForDebug() const { return queues_[4]; }
    const std::shared_ptr<const Orvik::MatchMakingQueue>& RoomQueueForDebug() const { return queues_[5]; }
    const ProfileExternalUrls& ExternalUrls() const { return externalUrls_; }
    const Orvik::GoogleSignInProfile& GoogleSignInProfile() const { return googleSignInProfile_; }
    Orvik::AttributionEnvironment AttributionEnvironment() const { return attributionEnvironment_; }

    static constexpr std::size_t QueueCount = 6;
    // The six queues in the order a lookup by name tries them.
    const std::array<std::shared_ptr<const Orvik::MatchMakingQueue>, QueueCount>& Queues() const { return queues_; }

private:
    friend void ReadJson(const Json::Reader& in, AppProfile& value);

    std::string profileName_;
    std::string backendTitleId_;
    std::string realtimeNetworkAppId_;
    std::array<std::string, QueueCount> queueAddresses_;
    std::array<std::shared_ptr<const Orvik::MatchMakingQueue>, QueueCount> queues_;
    ProfileExternalUrls externalUrls_;
    Orvik::GoogleSignInProfile googleSignInProfile_;
    Orvik::AttributionEnvironment attributionEnvironment_ = Orvik::AttributionEnvironment::Sandbox;
};

// Reads the fields; the queues are resolved by AppProfile::Load / FromJson.
void ReadJson(const Json::Reader& in, AppProfile& value);

}  // namespace Orvik
