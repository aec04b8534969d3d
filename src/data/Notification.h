#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "src/data/DateTime.h"
#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// The Type of a notification, naming the record it is read as; each value is the constant's name.
struct NotificationType {
    static constexpr std::string_view Reward = "Reward";                                          // RewardNotification
    static constexpr std::string_view BattleTeamInvitation = "BattleTeamInvitation";              // BattleTeamNotification
    static constexpr std::string_view BattleTeamAcceptInvitation = "BattleTeamAcceptInvitation";  // BattleTeamNotification
    static constexpr std::string_view ChatMessage = "ChatMessage";  // Notification; Message holds the chat envelope
    static constexpr std::string_view LazyBattleResult = "LazyBattleResult";  // LazyBattleResultNotification
};

// One pub/sub notification. The channels read this first, then the same JSON again as the subclass
// its Type names; any other type stays a plain notification.
struct Notification {
    std::string Message;
    std::string Type;
    DateTime CreatedAt = DateTimeMin;

    Notification() = default;
    Notification(const Notification&) = default;
    Notification& operator=(const Notification&) = default;
    virtual ~Notification() = default;
};

struct NotificationRewardData {
    std::vector<std::string> RewardIds;
    std::string StatisticsName;  // the statistic of the achievement the rewards belong to
};

struct RewardNotification : Notification {
    NotificationRewardData Data;
};

struct BattleTeamNotification : Notification {
    std::string From;   // the player who invited or accepted
    std::string Group;  // the battle team's group id
};

struct LazyBattleResultNotification : Notification {
    std::vector<std::string> MatchIds;
};

void ReadJson(const Json::Reader& in, Notification& value);
void WriteJson(const Json::Writer& out, const Notification& value);
void ReadJson(const Json::Reader& in, NotificationRewardData& value);
void WriteJson(const Json::Writer& out, const NotificationRewardData& value);
void ReadJson(const Json::Reader& in, RewardNotification& value);
void WriteJson(const Json::Writer& out, const RewardNotification& value);
void ReadJson(const Json::Reader& in, BattleTeamNotification& value);
void WriteJson(const Json::Writer& out, const BattleTeamNotification& value);
void ReadJson(const Json::Reader& in, LazyBattleResultNotification& value);
void WriteJson(const Json::Writer& out, const LazyBattleResultNotification& value);

}  // namespace Orvik::SharedModels
