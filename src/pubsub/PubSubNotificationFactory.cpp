/*
 * Reads the JSON twice when needed: first as the plain record to learn its Type, then again as the
 * richer record that Type calls for.
 */
#include "src/pubsub/PubSubNotificationFactory.h"

#include "src/data/Json.h"

namespace Orvik::AzureWebPubSub {

using namespace SharedModels;

std::shared_ptr<const Notification> PubSubNotificationFactory::Create(std::string_view json) {
    auto notification = Json::Parse<Notification>(json);
    const auto& type = notification.Type;
    if (type == NotificationType::Reward) return std::make_shared<RewardNotification>(Json::Parse<RewardNotification>(json));
    // Invitation and acceptance share one record, so receivers must look at Type to tell them
    // apart.
    if (type == NotificationType::BattleTeamInvitation || type == NotificationType::BattleTeamAcceptInvitation) {
        return std::make_shared<BattleTeamNotification>(Json::Parse<BattleTeamNotification>(json));
    }
    if (type == NotificationType::LazyBattleResult) {
        return std::make_shared<LazyBattleResultNotification>(Json::Parse<LazyBattleResultNotification>(json));
    }
    // Other types, unknown ones included, reuse the first read and do not fail.
    return std::make_shared<Notification>(std::move(notification));
}

}  // namespace Orvik::AzureWebPubSub
