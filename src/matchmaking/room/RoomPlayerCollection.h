#pragma once
#include <array>
#include <memory>
#include <string>

namespace Orvik {

class RoomPlayer;

// The match room's five slots: the local player in 0, a killer who is not the local player in 4,
// the others in 1 to 4 in the order they arrive. A player who has no slot left is not added.
class RoomPlayerCollection {
public:
    using Player = std::shared_ptr<RoomPlayer>;
    static constexpr int SlotCount = 5;
    static constexpr int MainCharacterIndex = 0;
    static constexpr int KillerIndex = 4;

    const std::array<Player, SlotCount>& RoomPlayers() const { return roomPlayers_; }

    bool Contains(const std::string& playerId) const { return IndexOf(playerId) >= 0; }
    // -1 when absent.
    int IndexOf(const std::string& playerId) const;
    // The slot's entry, possibly empty; std::out_of_range outside 0 to 4.
    const Player& Get(int index) const;
    // The slot taken, or -1 when the player is already held or no slot is left for it (logged).
    int AddPlayer(const Player& player);
    void RemovePlayer(const Player& player);

private:
    std::array<Player, SlotCount> roomPlayers_;
};

}  // namespace Orvik
