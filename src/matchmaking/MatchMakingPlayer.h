#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/backend/AuthenticationContext.h"
#include "platform/backend/MultiplayerModels.h"

namespace Orvik::MatchMaking {

// One player of a matchmaking session.
class MatchMakingPlayer {
public:
    enum class PlayerRole : std::int32_t { Killer = 0, Survivor = 1 };

    // From a member of a ticket record: the name only (role stays Killer, team absent).
    explicit MatchMakingPlayer(const Platform::Backend::MatchmakingPlayer& ticketMember);
    // From a member of a match record: role, name and team.
    explicit MatchMakingPlayer(const Platform::Backend::MatchmakingPlayerWithTeamAssignment& matchMember);
    // For sessions built without a ticket; the name stays absent until set.
    MatchMakingPlayer(Platform::Backend::EntityKey entityKey, std::string backendId, PlayerRole role);

    const Platform::Backend::EntityKey& EntityKey() const { return entityKey_; }
    const std::string& BackendId() const { return backendId_; }

    void Update(const Platform::Backend::MatchmakingPlayer& ticketMember);
    void Update(const Platform::Backend::MatchmakingPlayerWithTeamAssignment& matchMember);
    void UpdateName(std::string name) { Name = std::move(name); }

    std::optional<std::string> TeamId;
    PlayerRole Role = PlayerRole::Killer;
    std::optional<std::string> Name;

    // "{entity id}: {entity type} Name: {name} Role: {role} Team: {team}"
    std::string ToString() const;

private:
    Platform::Backend::EntityKey entityKey_;
    std::string backendId_;
};

// "Killer" or "Survivor".
const char* ToString(MatchMakingPlayer::PlayerRole role);

}  // namespace Orvik::MatchMaking
