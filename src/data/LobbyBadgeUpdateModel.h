#pragma once
#include <optional>

namespace Orvik {

// Published to the lobby: a present value turns that badge on or off, an absent one leaves it as it
// is, so each publisher sets only its own badge.
struct LobbyBadgeUpdateModel {
    std::optional<bool> PresentBoxBadge;
    std::optional<bool> AchievementBadge;
    std::optional<bool> BattlePassBadge;
    std::optional<bool> FriendRequestBadge;
    std::optional<bool> CharacterBadge;
};

}  // namespace Orvik
