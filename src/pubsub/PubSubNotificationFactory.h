#pragma once
#include <memory>
#include <string_view>

#include "src/data/Notification.h"

namespace Orvik::AzureWebPubSub {

// Reads a notification as the record its Type names: "Reward" a RewardNotification,
// "BattleTeamInvitation" and "BattleTeamAcceptInvitation" a BattleTeamNotification, "LazyBattleResult"
// a LazyBattleResultNotification, any other type the plain Notification.
class PubSubNotificationFactory {
public:
    static std::shared_ptr<const SharedModels::Notification> Create(std::string_view json);
};

}  // namespace Orvik::AzureWebPubSub
