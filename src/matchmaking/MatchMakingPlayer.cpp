/*
 * Turns ticket members, match members or directly given values into a player and refreshes one
 * later from newer records. Both record constructors first read the backend id out of the
 * attributes and then hand over to the matching Update. Entity key and backend id are set at
 * construction, and no Update changes them.
 */
#include "src/matchmaking/MatchMakingPlayer.h"

#include <stdexcept>

#include "src/matchmaking/MatchMakingPlayerAttributes.h"

namespace Orvik::MatchMaking {
namespace {

// The plain data object wins when both forms are present; the escaped one is the fallback. With
// neither, this throws, so construction or Update fails.
MatchMakingPlayerAttributes AttributesOf(const std::optional<Platform::Backend::MatchmakingPlayerAttributes>& attributes) {
    if (attributes && attributes->DataObject) return MatchMakingPlayerAttributes::FromRequestObject(*attributes->DataObject);
    if (attributes && attributes->EscapedDataObject) {
        return MatchMakingPlayerAttributes::FromRequestObject(*attributes->EscapedDataObject);
    }
    throw std::runtime_error("A ticket player carries no attributes");
}

}  // namespace

MatchMakingPlayer::MatchMakingPlayer(const Platform::Backend::MatchmakingPlayer& ticketMember)
    : entityKey_(ticketMember.Entity), backendId_(AttributesOf(ticketMember.Attributes).BackendId) {
    Update(ticketMember);
}

MatchMakingPlayer::MatchMakingPlayer(const Platform::Backend::MatchmakingPlayerWithTeamAssignment& matchMember)
    : entityKey_(matchMember.Entity), backendId_(AttributesOf(matchMember.Attributes).BackendId) {
    Update(matchMember);
}

MatchMakingPlayer::MatchMakingPlayer(Platform::Backend::EntityKey entityKey, std::string backendId, PlayerRole role)
    : Role(role), entityKey_(std::move(entityKey)), backendId_(std::move(backendId)) {}

// Role and team keep their values, because only the match overload writes them.
void MatchMakingPlayer::Update(const Platform::Backend::MatchmakingPlayer& ticketMember) {
    Name = AttributesOf(ticketMember.Attributes).DisplayName;
}

void MatchMakingPlayer::Update(const Platform::Backend::MatchmakingPlayerWithTeamAssignment& matchMember) {
    // Parsed before the first assignment, so attributes that throw leave role, name and team
    // unchanged.
    auto attributes = AttributesOf(matchMember.Attributes);
    Role = attributes.IsKiller ? PlayerRole::Killer : PlayerRole::Survivor;
    Name = attributes.DisplayName;
    TeamId = matchMember.TeamId;
}

std::string MatchMakingPlayer::ToString() const {
    return entityKey_.Id + ": " + entityKey_.Type + " Name: " + Name.value_or("") + " Role: " + MatchMaking::ToString(Role) +
           " Team: " + TeamId.value_or("");
}

const char* ToString(MatchMakingPlayer::PlayerRole role) {
    switch (role) {
        case MatchMakingPlayer::PlayerRole::Killer:
            return "Killer";
        case MatchMakingPlayer::PlayerRole::Survivor:
            return "Survivor";
    }
    // Reached only for a value cast from outside the two enumerators.
    return "";
}

}  // namespace Orvik::MatchMaking
