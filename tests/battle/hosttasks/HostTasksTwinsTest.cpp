/*
 * Plays a host and two clients against each other and checks that what the host does to a stage
 * object shows up on each peer's copy. SetUp registers the templates and starts the session; a
 * test then spawns an object by its address and picks a peer's copy with At, where 0 is the host
 * and 1 and 2 are the clients. Changes are made on one copy, and RunUntil or RunFrames lets the
 * frames pass that the messages need before the other copies are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"
#include "src/battle/world/InGameServerUnlockTask.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/NetworkItemBox.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/battle/world/NetworkDynamicObstacle.h"
#include "src/battle/world/NetworkEffectVolume.h"
#include "src/battle/world/NetworkLockDevice.h"
#include "src/battle/world/NetworkPickable.h"
#include "src/battle/world/PickableBehaviour.h"
#include "src/masterdata/AbstractInGameItemMasterData.h"
#include "src/masterdata/EffectVolumeMasterData.h"
#include "src/masterdata/ImmediateRecoveryMasterData.h"
#include "tests/testing/TwinsFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Realtime::NetworkObject;
using Platform::Realtime::PlayerRef;

// Each address is used as the registry key, as the address stored in the template's NetworkObject
// and as the argument of Spawn, so the three have to stay the same.
constexpr const char* TwinsTowerAddress = "Test/HostTasks/Tower.prefab";
constexpr const char* TwinsNamedItemAddress = "Test/HostTasks/NamedItem.prefab";
constexpr const char* TwinsBoxAddress = "Test/HostTasks/ItemBox.prefab";
// A medical kit of the shipped master data.
constexpr const char* TwinsKitId = "a6e2306f-a4f8-4fef-a11e-d9ab90f47b55";
// An effect volume of the shipped master data.
constexpr const char* TwinsVolumeId = "48570670-ebfc-463a-917b-6da00f288f97";

// A host and two clients; the host spawns the stage objects.
class TwinsTest : public TwinsFixture {
protected:
    // Templates are registered before the session starts, so each peer can resolve an address from
    // its first frame on.
    void SetUp() override {
        TwinsFixture::SetUp();
        RegisterTemplate(TwinsTowerAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("Tower");
            root->AddComponent<NetworkObject>()->SetTemplateAddress(TwinsTowerAddress);
            auto* device = root->AddComponent<Battle::LockDeviceBehaviour>();
            // The twin gets its device by pointer, so the device component is added first; the
            // terminal below is tied to the same device.
            root->AddComponent<Battle::NetworkLockDevice>()->lockDevice = device;
            auto* terminal = Platform::Core::GameObject::Create("Terminal", root->transform());
            terminal->AddComponent<Battle::LockDeviceTerminal>()->lockDeviceBehaviour = device;
            return root;
        });
        RegisterTemplate(TwinsNamedItemAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("NamedItem");
            root->AddComponent<NetworkObject>()->SetTemplateAddress(TwinsNamedItemAddress);
            auto* pickable = root->AddComponent<Battle::PickableBehaviour>();
            // The item is part of the template itself, so this pickable knows its record without
            // LoadItem being called.
            pickable->itemMasterData = std::make_shared<MasterData::ImmediateRecoveryMasterData>();
            root->AddComponent<Battle::NetworkPickable>()->pickable = pickable;
            return root;
        });
        RegisterTemplate(TwinsBoxAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("ItemBox");
            root->AddComponent<NetworkObject>()->SetTemplateAddress(TwinsBoxAddress);
            auto* box = root->AddComponent<Battle::ItemBoxBehaviour>();
            root->AddComponent<Battle::NetworkItemBox>()->itemBox = box;
            return root;
        });
        Battle::NetworkPickable::RegisterTemplate();
        Battle::NetworkEffectVolume::RegisterTemplate();
        Battle::NetworkDynamicObstacle::RegisterTemplate();
        // The 2 counts clients only; with the host, peers has three entries.
        peers = StartSession("room-1", 2);
    }
    // The base fixture goes first, so whatever it still does with the session finds these
    // templates registered.
    void TearDown() override {
        TwinsFixture::TearDown();
        Battle::NetworkPickable::UnregisterTemplate();
        Battle::NetworkEffectVolume::UnregisterTemplate();
        Battle::NetworkDynamicObstacle::UnregisterTemplate();
    }

    // Sorted, so that the result can be compared with Heard whatever order the notices came in.
    std::vector<PlayerRef> Everyone() const {
        std::vector<PlayerRef> players;
        for (const auto& peer : peers) players.push_back(peer.runner->LocalPlayer());
        std::sort(players.begin(), players.end());
        return players;
    }
    // Collects the players a twin has announced up to now. Repeats are kept on purpose: a player
    // heard twice makes the list longer than Everyone and fails the comparison.
    template <class T>
    std::vector<PlayerRef> Heard(const T* twin) {
        std::vector<PlayerRef> heard;
        // Replayed: every notice so far arrives inside Subscribe.
        auto subscription = twin->OnSpawned().Subscribe([&heard](PlayerRef player) { heard.push_back(player); });
        // The handler writes to a local vector by reference, so it has to be detached before this
        // function returns.
        subscription->Dispose();
        std::sort(heard.begin(), heard.end());
        return heard;
    }
};

TEST_F(TwinsTest, TheHostsTowerProgressReachesTheClientsInThousandths) {
    auto* object = Spawn(TwinsTowerAddress);
    auto* hostDevice = At<Battle::LockDeviceBehaviour>(0, object);
    hostDevice->ReplicateProgression(3.14159f);
    // The limit lies well below the expected value, so a wrongly rounded number ends the wait and
    // fails the exact check below instead of running into a timeout.
    ASSERT_TRUE(RunUntil([&] { return At<Battle::LockDeviceBehaviour>(1, object)->Progress() > 3.0f; }));
    // 3.14159 is 3141.59 thousandths, which rounds to 3142 and arrives as 3.142. Cutting off the
    // fraction would give 3.141.
    EXPECT_FLOAT_EQ(At<Battle::LockDeviceBehaviour>(1, object)->Progress(), 3.142f);
    EXPECT_FLOAT_EQ(At<Battle::LockDeviceBehaviour>(2, object)->Progress(), 3.142f);

    hostDevice->Unlock();
    ASSERT_TRUE(RunUntil([&] { return At<Battle::LockDeviceBehaviour>(2, object)->Unlocked(); }));
    EXPECT_TRUE(At<Battle::LockDeviceBehaviour>(1, object)->Unlocked());
    // Unlocking brings the client to the full 10, although the last progress replicated was
    // 3.14159. The template sets no maximum, so 10 is the device's own default.
    EXPECT_EQ(At<Battle::LockDeviceBehaviour>(1, object)->Progress(), 10.0f);
}

// The unlocker is a plain local object with no network twin, and the task is started once, on one
// terminal. The other peers can learn of it only through the replicated device.
TEST_F(TwinsTest, TheUnlockTaskWakesEveryPeersTerminalThroughTheTwin) {
    auto* object = Spawn(TwinsTowerAddress);
    auto* terminal = object->gameObject()->GetComponentInChildren<Battle::LockDeviceTerminal>();
    auto* unlocker = Platform::Core::GameObject::Create("AutoUnlocker")->AddComponent<Battle::AutoUnlocker>();
    unlocker->Initialize(nullptr, terminal, 1.0f);
    Battle::InGameServerUnlockTask task;
    task.Start(unlocker);
    auto working = [&](bool value) {
        // The inner lambda copies value because the parameter is gone once working returns, while
        // RunUntil calls the lambda later. The object is captured by reference and lives as long
        // as the test body.
        return [&, value] {
            for (int peer = 0; peer < 3; ++peer)
                if (At<Battle::LockDeviceBehaviour>(peer, object)->TerminalWorking() != value) return false;
            return true;
        };
    };
    EXPECT_TRUE(RunUntil(working(true)));
    task.End(unlocker);
    EXPECT_TRUE(RunUntil(working(false)));
}

TEST_F(TwinsTest, TheHostsBoxIsMirroredAndItsUnboxingHeardEverywhere) {
    auto* object = Spawn(TwinsBoxAddress);
    auto box = [&](int peer) { return At<Battle::ItemBoxBehaviour>(peer, object); };
    // Makes a condition for RunUntil that is met when the check holds on all three peers in the
    // same frame. The check is copied into the inner lambda, as it often comes from a temporary.
    auto everywhere = [&](const std::function<bool(Battle::ItemBoxBehaviour*)>& holds) {
        return [&, holds] {
            for (int peer = 0; peer < 3; ++peer)
                if (!holds(box(peer))) return false;
            return true;
        };
    };
    auto* twin = At<Battle::NetworkItemBox>(0, object);
    // The start and end of unpacking go through the twin, while progress and unlocking are set on
    // the host's box and picked up from there.
    twin->StartUnpacking();
    EXPECT_TRUE(RunUntil(everywhere([](auto* b) { return b->Unboxing(); })));
    box(0)->ReplicateProgression(4.0f);
    EXPECT_TRUE(RunUntil(everywhere([](auto* b) { return b->Progress() == 4.0f; })));
    box(0)->Unlock();
    twin->FinishUnpacking();
    // Unlocking and the end of unpacking are two separate calls, so the wait asks for both and
    // does not depend on which one arrives first.
    EXPECT_TRUE(RunUntil(everywhere([](auto* b) { return b->Unlocked() && !b->Unboxing(); })));
    // Full progress again comes from the unlock; the last value replicated was 4.
    EXPECT_EQ(box(1)->Progress(), 10.0f);
}

TEST_F(TwinsTest, EverySpawnedTwinHearsEachPeerOnce) {
    for (const char* address : {Battle::NetworkPickable::TemplateAddress, Battle::NetworkEffectVolume::TemplateAddress,
                                Battle::NetworkDynamicObstacle::TemplateAddress}) {
        SCOPED_TRACE(address);
        auto* object = Spawn(address);
        // A fixed number of frames, not a wait for the third notice, so that a surplus one also
        // has time to arrive and be counted.
        RunFrames(10);
        std::vector<PlayerRef> heard;
        // At gives null for a component the object lacks, so the branch that fits the current
        // address fills the list. If none did, the list would stay empty and the comparison would
        // fail.
        if (auto* pickable = At<Battle::NetworkPickable>(0, object)) heard = Heard(pickable);
        if (auto* volume = At<Battle::NetworkEffectVolume>(0, object)) heard = Heard(volume);
        if (auto* obstacle = At<Battle::NetworkDynamicObstacle>(0, object)) heard = Heard(obstacle);
        EXPECT_EQ(heard, Everyone());
    }
}

// Both extra notices are sent by client 1, which has already been counted. Adding player 40 or
// counting the repeat would make four entries where three are expected.
TEST_F(TwinsTest, ANoticeCountsItsSenderNotThePlayerItNames) {
    auto* object = Spawn(Battle::NetworkPickable::TemplateAddress);
    // Lets the regular notices of all peers arrive first, so the two below are truly extra.
    RunFrames(10);
    // Client 1 speaks for a player that has no copy, then repeats its own notice.
    At<Battle::NetworkPickable>(1, object)->RPC_C2S_NotifySpawned(PlayerRef::FromIndex(40));
    At<Battle::NetworkPickable>(1, object)->RPC_C2S_NotifySpawned(peers[1].runner->LocalPlayer());
    RunFrames(10);
    EXPECT_EQ(Heard(At<Battle::NetworkPickable>(0, object)), Everyone());
}

TEST_F(TwinsTest, ALoadedItemIsInitialisedOnEveryPeerAndAPickTakesItAway) {
    auto* object = Spawn(Battle::NetworkPickable::TemplateAddress);
    auto* host = At<Battle::NetworkPickable>(0, object);
    EXPECT_FALSE(host->IsInitialized());
    // The use count and its maximum differ, so swapping them on the way would be noticed below.
    host->LoadItem(TwinsKitId, 1, 2, true);
    // Asserted, because the loop that follows reads the records and needs them loaded.
    ASSERT_TRUE(RunUntil([&] {
        for (int peer = 0; peer < 3; ++peer)
            if (!At<Battle::NetworkPickable>(peer, object)->IsInitialized()) return false;
        return true;
    }));
    for (int peer = 0; peer < 3; ++peer) {
        auto* pickable = At<Battle::NetworkPickable>(peer, object)->Pickable();
        ASSERT_NE(pickable->ItemMasterData(), nullptr);
        EXPECT_EQ(pickable->ItemMasterData()->Id(), TwinsKitId);
        EXPECT_EQ(pickable->UseCount(), 1);
        EXPECT_EQ(pickable->MaxUseCount(), 2);
        EXPECT_TRUE(pickable->ShowedDropEffect());
    }
    // Taken before the pick, since the twins cannot be asked afterwards. A Ref turns false when
    // its object is destroyed, where a plain pointer would be left dangling.
    std::vector<Platform::Core::Ref<Battle::PickableBehaviour>> copies;
    for (int peer = 0; peer < 3; ++peer) copies.emplace_back(At<Battle::NetworkPickable>(peer, object)->Pickable());
    host->PickAndDestroy(nullptr);
    EXPECT_TRUE(RunUntil([&] {
        return std::none_of(copies.begin(), copies.end(), [](const auto& copy) { return static_cast<bool>(copy); });
    }));
    // Gives messages still under way for the removed object a chance to be handled within the
    // test.
    RunFrames(10);
}

// There is no wait after Spawn, so each peer's twin must be initialised by the time Spawn returns.
TEST_F(TwinsTest, ATemplateThatNamesItsItemIsInitialisedOnSpawnWithoutALoadMessage) {
    auto* object = Spawn(TwinsNamedItemAddress);
    for (int peer = 0; peer < 3; ++peer) {
        auto* twin = At<Battle::NetworkPickable>(peer, object);
        EXPECT_TRUE(twin->IsInitialized());
        EXPECT_TRUE(twin->Pickable()->IsInitialized());
    }
}

TEST_F(TwinsTest, AnUnknownItemLeavesThePickableUnloaded) {
    auto* object = Spawn(Battle::NetworkPickable::TemplateAddress);
    At<Battle::NetworkPickable>(0, object)->LoadItem("00000000-0000-0000-0000-000000000000", 1, 1, false);
    // The condition already holds at the start, so RunUntil would return at once and prove
    // nothing. Thirty frames leave room for a late load to show itself.
    RunFrames(30);
    for (int peer = 0; peer < 3; ++peer) EXPECT_FALSE(At<Battle::NetworkPickable>(peer, object)->IsInitialized());
}

// Covers the missing owner as well: the null given on the host has to come out as null on each
// peer.
TEST_F(TwinsTest, ALoadedEffectVolumeHasItsRecordOnEveryPeer) {
    auto* object = Spawn(Battle::NetworkEffectVolume::TemplateAddress);
    At<Battle::NetworkEffectVolume>(0, object)->LoadEffectVolume(TwinsVolumeId, nullptr);
    ASSERT_TRUE(RunUntil([&] {
        for (int peer = 0; peer < 3; ++peer)
            if (!At<Battle::NetworkEffectVolume>(peer, object)->IsInitialized()) return false;
        return true;
    }));
    for (int peer = 0; peer < 3; ++peer) {
        auto* volume = At<Battle::NetworkEffectVolume>(peer, object);
        EXPECT_EQ(volume->MasterData()->Id(), TwinsVolumeId);
        EXPECT_EQ(volume->Owner(), nullptr);
    }
}

TEST_F(TwinsTest, MoveStartRaisesEveryBuriedObstacle) {
    auto* object = Spawn(Battle::NetworkDynamicObstacle::TemplateAddress);
    RunFrames(5);
    // The buried state is checked first, so that the movement seen later is known to come from
    // MoveStart.
    for (int peer = 0; peer < 3; ++peer) EXPECT_TRUE(At<Battle::NetworkDynamicObstacle>(peer, object)->Buried());
    // Called on the host's copy alone; the clients' obstacles have to follow by replication.
    At<Battle::NetworkDynamicObstacle>(0, object)->MoveStart();
    EXPECT_TRUE(RunUntil([&] {
        for (int peer = 0; peer < 3; ++peer)
            if (!At<Battle::NetworkDynamicObstacle>(peer, object)->Moving()) return false;
        return true;
    }));
}

}  // namespace
}  // namespace Orvik::Testing
