#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/localization/LocalizedString.h"
#include "src/data/JsonFwd.h"

namespace Orvik {

// Settings of one matchmaking queue (a settings asset of its own, referenced from a profile).
class MatchMakingQueue {
public:
    // Loads the asset at `resourcePath`; SettingsAssetException when it is missing or malformed.
    static std::shared_ptr<const MatchMakingQueue> Load(const std::string& resourcePath);
    static std::shared_ptr<const MatchMakingQueue> FromJson(std::string_view json, const std::string& resourcePath);

    const std::string& QueueName() const { return queueName_; }
    bool IsRankMatch() const { return isRankMatch_; }
    std::int32_t MinUsers() const { return minUsers_; }
    std::int32_t MaxUsers() const { return maxUsers_; }
    std::int32_t MaxTeamMembers() const { return maxTeamMembers_; }
    std::int32_t TimeOutInSeconds() const { return timeOutInSeconds_; }
    // The localised name in the selected locale; "【ERROR】" for a broken reference.
    std::string DisplayName() const;

private:
    friend void ReadJson(const Json::Reader& in, MatchMakingQueue& value);

    std::string queueName_;
    bool isRankMatch_ = false;
    std::int32_t minUsers_ = 0;
    std::int32_t maxUsers_ = 0;
    std::int32_t maxTeamMembers_ = 0;
    std::int32_t timeOutInSeconds_ = 60;
    Platform::Localization::LocalizedString displayName_;
};

void ReadJson(const Json::Reader& in, MatchMakingQueue& value);

}  // namespace Orvik
