/*
 * Checks how the room's player collection hands out its five slots. The parameterised cases add
 * players in a given order and compare the ids slot by slot, while the last test covers removal,
 * lookup and index limits. Slot 0 belongs to the local player and slot 4 is where another killer
 * goes first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/matchmaking/RoomPlayer.h"
#include "src/matchmaking/room/RoomPlayerCollection.h"

namespace Orvik {
namespace {

using SharedModels::PlayerRole;

std::shared_ptr<RoomPlayer> Player(const std::string& id, PlayerRole role, bool isMe = false) {
    auto player = std::make_shared<RoomPlayer>();
    player->PlayerId = id;
    player->Role = role;
    player->IsMe = isMe;
    return player;
}

struct Arrival {
    const char* id;
    PlayerRole role;
    bool isMe;
};

struct SlotCase {
    // Becomes part of the generated test's name, so it must be unique and hold only characters
    // that are valid there.
    const char* name;
    std::vector<Arrival> arrivals;
    // The player id in each slot, "" for an empty one.
    std::vector<std::string> slots;
};

// Lets GoogleTest print the case's name when a test fails.
std::ostream& operator<<(std::ostream& out, const SlotCase& c) { return out << c.name; }

class RoomPlayerCollectionSlotTest : public ::testing::TestWithParam<SlotCase> {};

TEST_P(RoomPlayerCollectionSlotTest, PlacesEachArrival) {
    RoomPlayerCollection collection;
    // Arrival order is part of the case, since the other survivors take the free slots in that
    // order.
    for (const auto& a : GetParam().arrivals) collection.AddPlayer(Player(a.id, a.role, a.isMe));
    std::vector<std::string> slots;
    for (const auto& p : collection.RoomPlayers()) slots.push_back(p ? p->PlayerId : "");
    EXPECT_EQ(slots, GetParam().slots);
}

constexpr auto K = PlayerRole::Killer;
constexpr auto S = PlayerRole::Survivor;

// In LocalSurvivor s2 arrives first yet gets slot 1, because slot 0 waits for the local player; k
// goes to 4, and s3 and s4 fill 2 and 3. With a local killer, slot 4 is open to a fourth survivor.
// That is also why the late killer in the last case finds no place: s4 already holds slot 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoomPlayerCollectionSlotTest,
    ::testing::Values(
        SlotCase{"LocalSurvivor", {{"s2", S, false}, {"k", K, false}, {"me", S, true}, {"s3", S, false}, {"s4", S, false}},
                 {"me", "s2", "s3", "s4", "k"}},
        SlotCase{"LocalKiller", {{"s1", S, false}, {"me", K, true}, {"s2", S, false}, {"s3", S, false}, {"s4", S, false}},
                 {"me", "s1", "s2", "s3", "s4"}},
        SlotCase{"SamePlayerTwice", {{"me", S, true}, {"s1", S, false}, {"s1", S, false}}, {"me", "s1", "", "", ""}},
        // Beyond one killer and four others nobody loses a slot.
        SlotCase{"SecondKiller", {{"me", S, true}, {"k1", K, false}, {"k2", K, false}}, {"me", "", "", "", "k1"}},
        SlotCase{"FifthOtherSurvivor",
                 {{"me", K, true}, {"s1", S, false}, {"s2", S, false}, {"s3", S, false}, {"s4", S, false}, {"s5", S, false}},
                 {"me", "s1", "s2", "s3", "s4"}},
        SlotCase{"KillerAfterFourOtherSurvivors",
                 {{"me", S, true}, {"s1", S, false}, {"s2", S, false}, {"s3", S, false}, {"s4", S, false}, {"k", K, false}},
                 {"me", "s1", "s2", "s3", "s4"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoomPlayerCollectionTest, ALeaversSlotGoesToTheNextArrival) {
    RoomPlayerCollection collection;
    auto me = Player("me", S, true);
    auto s1 = Player("s1", S);
    auto s2 = Player("s2", S);
    collection.AddPlayer(me);
    collection.AddPlayer(s1);
    collection.AddPlayer(s2);
    collection.RemovePlayer(s1);
    EXPECT_FALSE(collection.Contains("s1"));
    EXPECT_EQ(collection.IndexOf("s1"), -1);
    // Slot 1 is free again and AddPlayer returns it. The s2 entry keeps slot 2, so a removal does
    // not shift the others.
    EXPECT_EQ(collection.AddPlayer(Player("s3", S)), 1);
    EXPECT_EQ(collection.IndexOf("s2"), 2);
    // Valid indexes run from 0 to 4; outside them Get throws and does not return null.
    EXPECT_THROW(collection.Get(5), std::out_of_range);
    EXPECT_THROW(collection.Get(-1), std::out_of_range);
}

}  // namespace
}  // namespace Orvik
