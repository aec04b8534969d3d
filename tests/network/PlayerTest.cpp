/*
 * Plays whole rooms in one engine and checks what the host accepts about a player and what the
 * other peers then see: its character and skills, id, ready flag, portable items, feed messages
 * and place in the match. A test connects its peers, acts through one peer's copy of a player
 * object and runs frames until the copies agree. Forged calls are made on a copy or an RPC member
 * directly and must leave the state unchanged. The ready and leaving tests follow how the host's
 * server fixes the players.
 */
#include <gtest/gtest.h>

#include "platform/reactive/Disposables.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/hud/FeedMessageOrganizer.h"
#include "src/data/CharacterId.h"
#include "src/data/CharacterSkinId.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "tests/network/NetworkFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Orvik::Testing {
namespace {

using Network::NetworkPlayer;
using Platform::Core::LogType;
using Platform::Reactive::Unit;

using namespace Orvik::Testing::Shipped;
// Used both in the stored JSON and in the checks on what was loaded from it.
constexpr const char* kCaretaker = "e3103f90-f2c2-4923-8000-57de673f5c4f";
constexpr const char* kTenacity = "140f1e9f-5290-4b66-8b8a-f8d8a4fff5b7";

class PlayerTest : public NetworkFixture {
protected:
    // Every peer's copy of `player` satisfies `check`.
    bool EveryPeerSees(const std::vector<MatchPeer>& peers, const MatchPeer& player,
                       const std::function<bool(NetworkPlayer&)>& check, int maxFrames = 600) {
        // A copy that is not resolved yet counts as not seen, so the check is never run on null.
        // One peer that disagrees is enough to keep waiting until the frames run out.
        return RunUntil(
            [&] {
                for (const auto& peer : peers) {
                    auto* copy = peer.PlayerOf(player);
                    if (!copy || !check(*copy)) return false;
                }
                return true;
            },
            maxFrames);
    }
};

TEST_F(PlayerTest, AChosenCharacterBringsItsLearnedAndEquippedSkillsToEveryPeer) {
    auto peers = StartRoom("room-skills", 1);
    const auto& chooser = peers[1];
    // Stored before the character is chosen, because choosing it is what loads the skills. Here
    // Caretaker is at level 2 and Tenacity at level 1.
    SetReadOnlyData(chooser.Id(), "SkillStairsStatus",
                    std::string(R"([{"CharacterId":")") + kAoi + R"(","Steps":[{"SkillId":")" + kCaretaker +
                        R"(","Level":2},{"SkillId":")" + kTenacity + R"(","Level":1}]}])");
    // The slots hold Tenacity, nothing, Caretaker, nothing. The empty ones are dropped, which
    // leaves two equipped skills, in the opposite order to the learned list.
    SetReadOnlyData(chooser.Id(), "SkillSlotStatus",
                    std::string(R"([{"CharacterId":")") + kAoi + R"(","SkillIds":[")" + kTenacity + R"(","",")" + kCaretaker +
                        R"(",""]}])");
    // The host's default character (a survivor's) loads nothing.
    EXPECT_TRUE(chooser.Me()->LearnedSkills().empty());

    CharacterWithSkin choice{CharacterId{std::string_view(kAoi)}, CharacterSkinId{std::string_view(kAoiFestival)}};
    std::vector<CharacterWithSkin> changes;
    Platform::Reactive::CompositeDisposable subscriptions;
    subscriptions.Add(chooser.Me()->OnCharacterAndSkinIdChanged().Subscribe([&](const CharacterWithSkin& c) { changes.push_back(c); }));
    chooser.Me()->SetCharacterWithSkin(choice);
    // Waits for the skills and not just for the character, since they have to be loaded from the
    // backend data first.
    ASSERT_TRUE(EveryPeerSees(peers, chooser, [](NetworkPlayer& p) { return p.EquippedSkills().size() == 2; }));
    for (const auto& peer : peers) {
        auto* copy = peer.PlayerOf(chooser);
        EXPECT_EQ(copy->CharacterWithSkin(), choice);
        auto learned = copy->LearnedSkills();
        // Fatal, because the entries are indexed right after it.
        ASSERT_EQ(learned.size(), 2u);
        EXPECT_EQ(learned[0].id.ToString(), kCaretaker);
        EXPECT_EQ(learned[0].level, 2);
        EXPECT_EQ(learned[1].id.ToString(), kTenacity);
        auto equipped = copy->EquippedSkills();
        // Slot order, each at its stairs level.
        EXPECT_EQ(equipped[0].id.ToString(), kTenacity);
        // The slot data carries no level; the 1 comes from the learned skills.
        EXPECT_EQ(equipped[0].level, 1);
        EXPECT_EQ(equipped[1].id.ToString(), kCaretaker);
        EXPECT_EQ(equipped[1].level, 2);
    }
    // Only the last change is compared, so the test does not depend on how many notices the choice
    // raises.
    EXPECT_EQ(changes.back(), choice);

    // A character with nothing stored: no learned skills and four empty slots.
    chooser.Me()->SetCharacterWithSkin(CharacterWithSkin(CharacterId(std::string_view(kRen)), CharacterSkinId()));
    // The character is part of the condition because empty lists alone would not tell whose skills
    // they are.
    ASSERT_TRUE(EveryPeerSees(peers, chooser, [](NetworkPlayer& p) {
        return p.CharacterId() == std::string_view(kRen) && p.LearnedSkills().empty() && p.EquippedSkills().empty();
    }));
}

TEST_F(PlayerTest, APlayerIdThatIsNotTheAuthenticatedUsersIsIgnored) {
    auto peers = StartRoom("room-spoof-id", 1);
    auto* own = peers[1].Me();
    // The client claims the host's id for its own player object, calling the RPC directly.
    own->RPC_C2S_SetPlayerId(NetworkPlayer::Text128(peers[0].Id()));
    RunFrames(10);
    EXPECT_TRUE(log->Contains(LogType::Warning, "does not name its authenticated user"));
    // Checked on each peer, the sender included: the refused id may not stay behind on any copy.
    for (const auto& peer : peers) EXPECT_EQ(peer.PlayerOf(peers[1])->PlayerId.Get().ToString(), peers[1].Id());
    EXPECT_EQ(Server(peers)->NetworkPlayers().size(), 2u);
}

TEST_F(PlayerTest, OnlyThePlayersOwnPeerMakesItReady) {
    auto peers = StartRoom("room-spoof-ready", 2);
    // The second client's player as the first client holds it: a copy that exists on this peer but
    // belongs to another.
    auto* othersCopy = peers[1].PlayerOf(peers[2]);
    othersCopy->NotifyReady(true);
    RunFrames(10);
    EXPECT_TRUE(log->Contains(LogType::Warning, "RPC_C2S_NotifyReady was not sent"));
    // Read from the host's copy, where an accepted call would have taken effect.
    EXPECT_FALSE(peers[0].PlayerOf(peers[2])->Ready.Get());

    std::vector<bool> seen;
    Platform::Reactive::CompositeDisposable subscriptions;
    // Subscribed after the refused call, so exactly one `true` is expected: no starting value and
    // no repeat.
    subscriptions.Add(peers[1].PlayerOf(peers[2])->OnReadyChanged().Subscribe([&](bool ready) { seen.push_back(ready); }));
    peers[2].Me()->NotifyReady(true);
    ASSERT_TRUE(EveryPeerSees(peers, peers[2], [](NetworkPlayer& p) { return p.Ready.Get(); }));
    EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST_F(PlayerTest, PortableItemsFillTheirTwoSlotsAndAnyOtherSlotIsIgnored) {
    auto peers = StartRoom("room-items", 1);
    auto* own = peers[1].Me();
    own->SetPortableItem(PortableItemSlotIndex::First, PortableItemId("bell"));
    own->SetPortableItem(PortableItemSlotIndex::Second, PortableItemId("charm"));
    ASSERT_TRUE(EveryPeerSees(peers, peers[1], [](NetworkPlayer& p) {
        return p.PortableItemIds() == std::vector<std::string>{"bell", "charm"};
    }));
    // Slots a client makes up change nothing on the host, which goes on.
    for (int index : {2, -1, 1 << 30}) own->RPC_C2S_SetPortableItem(index, "forged");
    own->RemovePortableItem(PortableItemSlotIndex::Second);
    // The removal is sent after the forged slots, so seeing it take effect shows that the host
    // went on working past them.
    ASSERT_TRUE(EveryPeerSees(peers, peers[1], [](NetworkPlayer& p) {
        return p.PortableItemIds() == std::vector<std::string>{"bell"};
    }));
    // One line for each forged index: just past the two slots, below zero and far out of range.
    EXPECT_EQ(log->Count("which does not exist; ignored"), 3);
}

TEST_F(PlayerTest, FeedMessagesAreShownOnSurvivorsPeersOnly) {
    // The peers share one engine and therefore this one organizer, so `shown` adds up the messages
    // of all of them: two survivors give two.
    auto* organizer = Platform::Core::GameObject::Create("Feed")->AddComponent<Battle::FeedMessageOrganizer>();
    auto peers = StartRoom("room-feed", 2);
    int shown = 0;
    Platform::Reactive::CompositeDisposable subscriptions;
    subscriptions.Add(organizer->OnShow().Subscribe([&](const Battle::FeedMessageOrganizer::Entry& entry) {
        EXPECT_EQ(entry.second, MasterData::FeedMessageType::Escaped);
        ++shown;
    }));
    // Called on the host's copy of the first client's player, yet the second client has to show
    // the message as well.
    peers[0].PlayerOf(peers[1])->Feed(MasterData::FeedMessageType::Escaped);
    ASSERT_TRUE(RunUntil([&] { return shown == 2; }));
    // Leaves time for a third message, which the count of two alone would not rule out.
    RunFrames(10);
    // The killer's peer (the host) showed none.
    EXPECT_EQ(shown, 2);
}

// The ready set fixes the players once it matches the session's players and has the room's minimum.
struct ReadyCase {
    int minUsers;
    bool fixedWhenAllReady;
};

// Each parameter runs in a room of its own, with the peers and helpers of PlayerTest.
class ReadyRuleTest : public PlayerTest, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(ReadyRuleTest, TheReadySetFixesThePlayersUnderTheRoomsMinimum) {
    auto c = GetParam();
    // One client makes two players in both cases, so only the minimum differs.
    auto peers = StartRoom("room-ready", 1, c.minUsers);
    auto* server = Server(peers);
    int fixed = 0;
    Platform::Reactive::CompositeDisposable subscriptions;
    subscriptions.Add(server->OnAllPlayersReady().Subscribe([&](Unit) { ++fixed; }));
    // Each change replicates at the host's next tick: a frame apart they are two changes.
    peers[0].Me()->NotifyReady(true);
    RunFrames(3);
    peers[0].Me()->NotifyReady(false);
    RunFrames(3);
    peers[1].Me()->NotifyReady(true);
    // Now the client is ready and the host is not. Had the host's withdrawn flag still counted,
    // both players would be ready here.
    RunFrames(20);
    // The host turned its flag off again.
    EXPECT_EQ(fixed, 0);
    peers[0].Me()->NotifyReady(true);
    RunFrames(20);
    // Two players are ready: enough for a minimum of 2, too few for a minimum of 3.
    EXPECT_EQ(fixed, c.fixedWhenAllReady ? 1 : 0);
    if (!c.fixedWhenAllReady) {
        // The room's count-down forces it.
        server->ForceSetAllPLayersReady();
        EXPECT_TRUE(log->Contains(LogType::Warning, "Force All players ready"));
        EXPECT_EQ(fixed, 1);
    }
    // The fixing happens on the host; the client learns of it some frames later.
    ASSERT_TRUE(RunUntil([&] { return peers[1].Session()->ArePlayersFixed(); }));
    // Both players get a score entry under their backend ids, whether the ready rule or the force
    // fixed them.
    EXPECT_EQ(server->PlayerScoreMap().size(), 2u);
    EXPECT_EQ(server->PlayerScoreMap().count(peers[1].Id()), 1u);
}

INSTANTIATE_TEST_SUITE_P(MinimumUsers, ReadyRuleTest, ::testing::Values(ReadyCase{2, true}, ReadyCase{3, false}));

// Three players with a minimum of two. Two ready players meet the minimum but not the three in the
// session; once the third leaves, two ready match two present and the players are fixed without
// another ready call.
TEST_F(PlayerTest, APlayerWhoLeavesBeforeThePlayersAreFixedLeavesTheReadyRule) {
    auto peers = StartRoom("room-leave-early", 2, 2);
    auto* server = Server(peers);
    int fixed = 0;
    std::vector<Platform::Realtime::PlayerRef> disconnected;
    Platform::Reactive::CompositeDisposable subscriptions;
    subscriptions.Add(server->OnAllPlayersReady().Subscribe([&](Unit) { ++fixed; }));
    subscriptions.Add(server->OnPlayerDisconnected().Subscribe([&](Platform::Realtime::PlayerRef p) { disconnected.push_back(p); }));
    peers[0].Me()->NotifyReady(true);
    peers[1].Me()->NotifyReady(true);
    RunFrames(20);
    EXPECT_EQ(fixed, 0);
    // Taken before the shutdown, while the runner still knows its own player.
    auto leaver = peers[2].network->Runner()->LocalPlayer();
    peers[2].network->Shutdown();
    ASSERT_TRUE(RunUntil([&] { return fixed == 1; }));
    EXPECT_EQ(disconnected, std::vector<Platform::Realtime::PlayerRef>{leaver});
    EXPECT_EQ(server->NetworkPlayers().size(), 2u);
    EXPECT_EQ(server->PlayerScoreMap().size(), 2u);
    EXPECT_EQ(peers[0].Session()->PlayerRefs().size(), 2u);
    // The client that stays sees the leaver's player object go.
    EXPECT_TRUE(RunUntil([&] { return peers[1].Session()->Players().size() == 2; }));
}

TEST_F(PlayerTest, APlayerWhoLeavesAfterThePlayersAreFixedKeepsItsPlace) {
    auto peers = StartRoom("room-leave-late", 1, 1);
    auto* server = Server(peers);
    // Fixes the players with nobody ready, so that the departure below comes after it.
    server->ForceSetAllPLayersReady();
    ASSERT_TRUE(RunUntil([&] { return peers[1].Session()->ArePlayersFixed(); }));
    auto leaver = peers[1].network->Runner()->LocalPlayer();
    peers[1].network->Shutdown();
    // The session's list of connected players shrinks, while the server's map of fixed players
    // must keep both entries.
    ASSERT_TRUE(RunUntil([&] { return peers[0].Session()->PlayerRefs().size() == 1; }));
    EXPECT_TRUE(log->Contains(LogType::Warning, "OnPlayerLeft 1 Client1"));
    EXPECT_EQ(server->NetworkPlayers().size(), 2u);
    EXPECT_EQ(server->PlayerScoreMap().count(peers[1].Id()), 1u);

    // When its player object goes, the entry stays with an empty reference, and a late subscriber
    // hears only of the player that is still there.
    for (const auto& [ref, player] : server->NetworkPlayers())
        if (ref == leaver && player) peers[0].network->Runner()->Despawn(player->Object());
    // Lists the entries whose player object still exists. A despawned player keeps its key in the
    // map, but its reference tests false.
    auto live = [&] {
        std::vector<Network::NetworkPlayer*> players;
        for (const auto& [ref, player] : server->NetworkPlayers())
            if (player) players.push_back(player.get());
        return players;
    };
    // Subscribing has to wait until the despawn has emptied the reference; before that there would
    // still be two players to report.
    ASSERT_TRUE(RunUntil([&] { return live().size() == 1; }));
    std::vector<Network::NetworkPlayer*> initialised;
    Platform::Reactive::CompositeDisposable subscriptions;
    subscriptions.Add(server->OnPlayerInitialized().Subscribe([&](Network::NetworkPlayer* p) { initialised.push_back(p); }));
    // Compared right after subscribing, with no frame run in between: the players already there
    // must be reported during Subscribe itself.
    EXPECT_EQ(initialised, live());
}

}  // namespace
}  // namespace Orvik::Testing
