#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/DoorBehaviour.h"
#include "src/battle/world/ExitBehaviour.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/NetworkInteractive.h"
#include "src/battle/world/NetworkItemBox.h"
#include "src/battle/world/NetworkPickable.h"
#include "src/battle/world/PickableBehaviour.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/network/BattleSession.h"
#include "src/network/NetworkSession.h"
#include "tests/match/BattleScriptFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::NetworkCharacter;
using Platform::Math::Vector3;
using Platform::Realtime::NetworkObject;

constexpr const char* StageObjectsDoorAddress = "Test/StageObjects/Door.prefab";
constexpr const char* StageObjectsSealedBoxAddress = "Test/StageObjects/SealedBox.prefab";
constexpr double StageObjectsUnsealSeconds = 0.5;

// A door that writes down each look it runs, on every peer's copy.
class StageObjectsJournalDoor : public Battle::DoorBehaviour {
public:
    StageObjectsJournalDoor() = default;
    StageObjectsJournalDoor(const StageObjectsJournalDoor& other) : DoorBehaviour(other) {}
    std::vector<bool> looks;

protected:
    void OnTurnOn() override {
        looks.push_back(true);
        DoorBehaviour::OnTurnOn();
    }
    void OnTurnOff() override {
        looks.push_back(false);
        DoorBehaviour::OnTurnOff();
    }
};

// Stage objects the host spawns in a started battle, seen on the host and the four clients.
class StageObjectsBattleTest : public BattleScriptFixture {
protected:
    void SetUp() override {
        Platform::Assets::TemplateRegistry::Register(StageObjectsDoorAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("StageObjectsDoor");
            root->AddComponent<NetworkObject>()->SetTemplateAddress(StageObjectsDoorAddress);
            auto* door = root->AddComponent<StageObjectsJournalDoor>();
            root->AddComponent<Battle::NetworkInteractive>()->interactive = door;
            return root;
        });
        // A box sealed to a device of its own, which the stage's sequencing unseals on each peer; it
        // opens in a second.
        Platform::Assets::TemplateRegistry::Register(StageObjectsSealedBoxAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("StageObjectsSealedBox");
            root->AddComponent<NetworkObject>()->SetTemplateAddress(StageObjectsSealedBoxAddress);
            auto* box = root->AddComponent<Battle::ItemBoxBehaviour>();
            box->maxProgress = 1.0f;
            box->useCount = 2;
            box->normalBox = Platform::Core::GameObject::Create("Normal", root->transform());
            box->sealedBox = Platform::Core::GameObject::Create("Sealed", root->transform());
            box->lockDevice = Platform::Core::GameObject::Create("Seal", root->transform())->AddComponent<Battle::LockDeviceBehaviour>();
            auto asset = std::make_shared<Platform::Timeline::TimelineAsset>();
            asset->durationMode = Platform::Timeline::TimelineAsset::DurationMode::FixedLength;
            asset->fixedDuration = StageObjectsUnsealSeconds;
            auto* director = Platform::Core::GameObject::Create("Unseal", root->transform())->AddComponent<Platform::Timeline::PlayableDirector>();
            director->playOnAwake = false;
            director->playableAsset = asset;
            director->extrapolationMode = Platform::Timeline::DirectorWrapMode::Hold;
            box->unSealingTimeline = director;
            root->AddComponent<Battle::NetworkItemBox>()->itemBox = box;
            return root;
        });
        BattleScriptFixture::SetUp();
        unboxer = gameServer->MainCharacters()[4];
    }
    void TearDown() override {
        BattleScriptFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(StageObjectsDoorAddress);
        Platform::Assets::TemplateRegistry::Unregister(StageObjectsSealedBoxAddress);
    }

    template <class T>
    std::vector<T*> StageObjectsCopies(const NetworkObject* object) const {
        std::vector<T*> copies;
        for (const auto& peer : peers) {
            auto* copy = peer.network->Runner()->FindObject(object->Id());
            copies.push_back(copy ? copy->GetComponent<T>() : nullptr);
        }
        return copies;
    }
    // The object of the template at `address` spawned by the host at `at`, once on every peer.
    NetworkObject* StageObjectsSpawn(const char* address, Vector3 at) {
        auto original = Platform::Assets::TemplateRegistry::Find(address)();
        auto* object = HostRunner()->Spawn(original->GetComponent<NetworkObject>(), at, Platform::Math::Quaternion::identity());
        const auto onEveryPeer = [&] {
            const auto copies = StageObjectsCopies<NetworkObject>(object);
            return std::find(copies.begin(), copies.end(), nullptr) == copies.end();
        };
        return object && RunUntil(onEveryPeer, 600) ? object : nullptr;
    }
    // The unboxer aims at its peer's copy of the box on every peer and acts on the host.
    void StageObjectsActOn(const NetworkObject* boxObject) {
        const auto boxes = StageObjectsCopies<Battle::ItemBoxBehaviour>(boxObject);
        for (std::size_t i = 0; i < peers.size(); ++i)
            if (auto* copy = CopyOn<NetworkCharacter>(peers[i], unboxer))
                copy->CharacterBehaviour()->Sensor()->SetContextualActionTarget(boxes[i]);
        unboxer->ContextualAction();
    }

    // The last client's survivor: the one character a client of this process steers for real.
    NetworkCharacter* unboxer = nullptr;
};

// Back and forth within the debounce: every peer's door runs the final look once and never the
// closing one in between.
TEST_F(StageObjectsBattleTest, ADoorToggledTwiceWithinThreeFramesRunsItsLooksOnceOnEveryPeer) {
    auto* object = StageObjectsSpawn(StageObjectsDoorAddress, PositionOf(killer) + Vector3(3, 0, 0));
    ASSERT_NE(object, nullptr);
    RunFrames(10);
    auto* hostDoor = object->gameObject()->GetComponent<StageObjectsJournalDoor>();
    hostDoor->TurnOn();
    RunFrames(1);
    hostDoor->TurnOff();
    RunFrames(1);
    hostDoor->TurnOn();
    RunFrames(60);
    const auto doors = StageObjectsCopies<StageObjectsJournalDoor>(object);
    for (std::size_t i = 0; i < doors.size(); ++i) {
        SCOPED_TRACE(peers[i].Id());
        ASSERT_NE(doors[i], nullptr);
        EXPECT_TRUE(doors[i]->IsOn());
        EXPECT_EQ(doors[i]->looks, std::vector<bool>{true});
    }
}

// Sealed, the box refuses the survivor; once the stage unseals it on every peer its timeline plays
// through, the survivor opens it and the host lays its item, which every peer gets.
TEST_F(StageObjectsBattleTest, ASealedBoxUnsealsByItsTimelineOpensAndTheHostLaysItsItem) {
    auto* boxObject = StageObjectsSpawn(StageObjectsSealedBoxAddress, PositionOf(unboxer) + Vector3(0, 0, 1));
    ASSERT_NE(boxObject, nullptr);
    auto* box = boxObject->gameObject()->GetComponent<Battle::ItemBoxBehaviour>();
    {
        MasterData::InGameItemMasterDataRepository repository;
        box->itemMaster = Await(repository.Get(ActionWeaponId));
    }
    ASSERT_TRUE(box->itemMaster);
    const auto boxes = StageObjectsCopies<Battle::ItemBoxBehaviour>(boxObject);
    for (auto* copy : boxes) {
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->IsSealed());
    }
    const auto before = HostPickables();
    // Sealed, it is offered to no survivor on any peer.
    const auto canUnbox = [&](std::size_t i) {
        auto* copy = CopyOn<NetworkCharacter>(peers[i], unboxer);
        return copy && boxes[i]->CanInteract(copy->CharacterBehaviour());
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_FALSE(canUnbox(i)) << peers[i].Id();

    for (auto* copy : boxes) copy->lockDevice->ReceivePlayUnSealingTimeline();
    RunFrames(static_cast<int>(StageObjectsUnsealSeconds * 60) / 2);
    EXPECT_TRUE(box->IsSealed());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(peers[i].Id());
        EXPECT_TRUE(RunUntil([&] { return !boxes[i]->IsSealed(); }, 60));
        EXPECT_TRUE(canUnbox(i));
    }
    EXPECT_TRUE(NewPickables(before).empty());

    StageObjectsActOn(boxObject);
    ASSERT_TRUE(RunUntil([&] { return box->Unlocked(); }, 1200));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(peers[i].Id());
        EXPECT_TRUE(RunUntil([&] { return boxes[i]->Unlocked(); }, 300));
    }
    Battle::NetworkPickable* laid = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            auto added = NewPickables(before);
            laid = added.size() == 1 && added[0]->IsInitialized() ? added[0] : nullptr;
            return laid != nullptr;
        },
        600));
    EXPECT_EQ(laid->Pickable()->ItemMasterData()->Id(), ActionWeaponId);
    EXPECT_EQ(laid->Pickable()->UseCount(), 2);
    for (const auto& peer : peers) {
        SCOPED_TRACE(peer.Id());
        EXPECT_TRUE(RunUntil([&] { return CopyOn<Battle::NetworkPickable>(peer, laid) != nullptr; }, 300));
    }
}

// The exit waits for the battle's hub, which may come after it, and opens once the host's
// announcement reaches it, not before.
TEST_F(StageObjectsBattleTest, TheExitOpensWhenTheHostAnnouncesTheOpenExit) {
    auto* exit = Platform::Core::GameObject::Create("StageObjectsExit")->AddComponent<Battle::ExitBehaviour>();
    RunFrames(5);
    ASSERT_EQ(Network::BattleSession::Instance(), nullptr);
    Platform::Core::GameObject::Create("BattleSession")->AddComponent<Network::BattleSession>();
    RunFrames(30);
    EXPECT_FALSE(exit->IsOpen());
    auto* session = server->NetworkSession();
    ASSERT_NE(session, nullptr);
    session->ExitOpened();
    EXPECT_TRUE(RunUntil([&] { return exit->IsOpen(); }, 300));
}

}  // namespace
}  // namespace Orvik::Testing
