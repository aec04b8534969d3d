#include "services/backend/functions/PubSubGroupRules.h"

#include <algorithm>
#include <charconv>

#include "services/backend/ServerApi.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/PubSubLink.h"

namespace Orvik::Services::Backend::Functions {
namespace {

std::optional<int> Decimal(const std::string& text) {
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::optional<int> PubSubGroupRules::LobbyChannel(FunctionSession& session, const std::string& group) {
    auto channel = Decimal(group);
    if (!channel) return std::nullopt;
    auto maxText = session.Server().GetTitleDataValue(LobbyChannelMaxKey);
    auto max = maxText && !maxText->empty() ? Decimal(*maxText) : std::optional<int>(0);
    if (!max || *channel > *max) return std::nullopt;
    return channel;
}

bool PubSubGroupRules::TeamMember(const PubSubLink& link, FunctionSession& session, const std::string& playerId,
                                  const std::string& group) {
    if (group.empty()) return false;
    if (link.isTeamMember) return link.isTeamMember(session, playerId, group);
    return !session.Server().GetGroupRoles(group, playerId).empty();
}

}  // namespace Orvik::Services::Backend::Functions
