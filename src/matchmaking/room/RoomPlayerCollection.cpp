/*
 * Assigns the players of a match room to five fixed slots and finds them again by id. AddPlayer
 * chooses the slot by who the player is and refuses a player rather than overwrite a filled slot.
 */
#include "src/matchmaking/room/RoomPlayerCollection.h"

#include <stdexcept>

#include "platform/core/Debug.h"
#include "src/matchmaking/RoomPlayer.h"

namespace Orvik {

int RoomPlayerCollection::IndexOf(const std::string& playerId) const {
    for (int i = 0; i < SlotCount; ++i)
        if (roomPlayers_[i] && roomPlayers_[i]->PlayerId == playerId) return i;
    return -1;
}

const RoomPlayerCollection::Player& RoomPlayerCollection::Get(int index) const {
    if (index < 0 || index >= SlotCount) throw std::out_of_range("No room slot " + std::to_string(index));
    return roomPlayers_[static_cast<std::size_t>(index)];
}

int RoomPlayerCollection::AddPlayer(const Player& player) {
    // A repeated id is turned away without a warning, and the slots stay as they were.
    if (!player || Contains(player->PlayerId)) return -1;
    int index = -1;
    // The local player takes 0 even as the killer, which leaves 1 to 4 for four survivors. With a
    // local survivor in 0 and three more in 1 to 3, a killer still finds 4 empty, whatever the
    // order of arrival.
    if (player->IsMe) {
        index = MainCharacterIndex;
    } else if (player->Role == SharedModels::PlayerRole::Killer) {
        index = KillerIndex;
    } else {
        for (int i = 1; i < SlotCount; ++i)
            if (!roomPlayers_[i]) {
                index = i;
                break;
            }
    }
    // A room holds one killer and at most four others; a player beyond that must not take a filled
    // slot.
    if (index < 0 || roomPlayers_[static_cast<std::size_t>(index)]) {
        Platform::Core::Debug::LogWarning("[MatchRoom] No slot is left for player " + player->PlayerId + "; not shown");
        return -1;
    }
    roomPlayers_[static_cast<std::size_t>(index)] = player;
    return index;
}

void RoomPlayerCollection::RemovePlayer(const Player& player) {
    if (!player) return;
    // Matches by pointer and not by PlayerId, so another object with the same id removes nothing.
    for (auto& slot : roomPlayers_)
        if (slot == player) slot.reset();
}

}  // namespace Orvik
