/*
 * Spawns characters of several kinds through the host's spawner and checks their copies on the
 * host and on two clients. The fixture registers two small prefab templates, boots the shipped
 * assets, starts a room of three peers and then builds the spawner on the host's server. The tests
 * spawn there and use the new character's network id to find its counterpart on each peer. A log
 * sink collects messages above plain log level, which one test requires to be absent and the other
 * counts. The three peers share one process, so physics settings, template registrations and the
 * master data source are shared state and are put back afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Disposables.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/CharacterController.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/skill/NetworkInventory.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "src/network/BodyTemplates.h"
#include "src/network/NetworkCharacterSpawner.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::NetworkCharacter;
using Platform::Math::Quaternion;

constexpr const char* SpawnedCharacterAddress = "Test/SpawnedCharacter.prefab";
constexpr const char* SpawnedInventoryAddress = "Test/SpawnedInventory.prefab";
// Shipped master data: a killer with an immortal form, a survivor, a mob and a portable weapon.
constexpr const char* SpawnedOnibi = "4a64530e-3995-4c36-b25c-6730071a7bfd";
constexpr const char* SpawnedGouka = "2cb74b6f-c012-4a1f-b04f-5fe83601687d";  // the killer's immortal form
constexpr const char* SpawnedAoi = "42a9a3af-c89a-40f4-80d2-b0a2a432fb37";
constexpr const char* SpawnedWanderer = "c2d1f19e-0489-48fe-8d40-17aa8f97dde6";
constexpr const char* SpawnedTalismanGun = "97a0f546-4182-4ac6-b7e8-3470c90d8e2e";

// Builds the character prefab in code. The behaviour's public pointers are wired by hand to
// components on the same root, so a component added here that the behaviour needs must also be
// assigned to it.
std::shared_ptr<Platform::Core::GameObject> SpawnedCharacterTemplate() {
    auto root = Platform::Core::GameObject::CreateTemplate("SpawnedCharacter");
    // On the character layer, the capsule passes through its own body's hit volumes.
    root->SetLayer(Platform::Core::LayerMask::Character);
    // The address stored on the network object is the one the factory is registered under in
    // SetUp; the two must stay equal for the address to lead back to this template.
    root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(SpawnedCharacterAddress);
    auto* character = root->AddComponent<Battle::CharacterBehaviour>();
    character->characterController = root->AddComponent<Platform::Physics::CharacterController>();
    auto* agent = root->AddComponent<Platform::Navigation::NavMeshAgent>();
    // The agent is present so that the behaviour's pointer is not null, but it starts switched
    // off.
    agent->SetEnabled(false);
    character->navMeshAgent = agent;
    auto* composition = root->AddComponent<Battle::CharacterComposition>();
    character->composition = composition;
    root->AddComponent<Battle::CharacterInGameVoiceController>();
    root->AddComponent<NetworkCharacter>();
    return root;
}

// The inventory needs no more than its network identity and the inventory component, with its
// address matching the registration as for the character.
std::shared_ptr<Platform::Core::GameObject> SpawnedInventoryTemplate() {
    auto root = Platform::Core::GameObject::CreateTemplate("SpawnedInventory");
    root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(SpawnedInventoryAddress);
    root->AddComponent<Battle::NetworkInventory>();
    return root;
}

// A host and two clients; the host's spawner makes real network characters, which every peer loads
// from the shipped master data.
class SpawnedCharactersTest : public NetworkFixture {
protected:
    // The order matters: the templates are registered before the base fixture boots, the room
    // exists before its server is asked for, and the server has both templates before the spawner
    // is built on it.
    void SetUp() override {
        Platform::Assets::TemplateRegistry::Register(SpawnedCharacterAddress, SpawnedCharacterTemplate);
        Platform::Assets::TemplateRegistry::Register(SpawnedInventoryAddress, SpawnedInventoryTemplate);
        NetworkFixture::SetUp();
        AddShippedBodyAssets();
        peers = StartRoom("room-spawned", 2);
        auto* server = Server(peers);
        // Find returns the registered factory, and the second pair of parentheses calls it, so the
        // server holds a template object of its own.
        server->NetworkCharacterTemplate = Platform::Assets::TemplateRegistry::Find(SpawnedCharacterAddress)();
        server->NetworkInventoryTemplate = Platform::Assets::TemplateRegistry::Find(SpawnedInventoryAddress)();
        spawner = std::make_unique<Network::NetworkCharacterSpawner>(server, nullptr);
        spawnPoint = Platform::Core::GameObject::Create("SpawnPoint")->transform();
        // The three peers' copies of a character share this process's physics: they must not push
        // one another out of the same spot.
        Platform::Physics::Physics::IgnoreLayerCollision(Platform::Core::LayerMask::Character, Platform::Core::LayerMask::Character, true);
        // The characters stand on a floor (top at y = 0) rather than fall for ever.
        auto* floor = Platform::Core::GameObject::Create("SpawnedFloor");
        // The box is 1 high and centred at -0.5, so its top is at -0.5 + 0.5 = 0. It reaches 100
        // units from the origin each way, well beyond the spawn positions used below, which stay
        // within 4.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Platform::Physics::BoxCollider>()->SetSize({200, 1, 200});
        // Added last, so warnings logged earlier in SetUp are not counted. The sink holds this
        // fixture's pointer and must therefore be removed before the fixture goes away.
        warningSink = Platform::Core::Debug::AddSink([this](const Platform::Core::LogEntry& entry) {
            if (entry.type != Platform::Core::LogType::Log) problems.push_back(entry.message);
        });
    }
    // The characters load what the client's do: their weapons, voice sets and skill parts.
    void BeforeBoot() override {
        NetworkFixture::BeforeBoot();
        AddShippedBattleContent();
    }
    // The sink goes first, so messages logged during shutdown no longer reach the fixture. The
    // collision rule is a static setting that would otherwise carry over into later tests. The
    // spawner holds the server's pointer, so it is released before the base fixture tears the
    // network down.
    void TearDown() override {
        Platform::Core::Debug::RemoveSink(warningSink);
        Platform::Physics::Physics::IgnoreLayerCollision(Platform::Core::LayerMask::Character, Platform::Core::LayerMask::Character, false);
        spawner.reset();
        NetworkFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(SpawnedInventoryAddress);
        Platform::Assets::TemplateRegistry::Unregister(SpawnedCharacterAddress);
    }

    // The character's copies on the host and the two clients.
    std::array<NetworkCharacter*, 3> Copies(const Network::AbstractNetworkCharacter* character) const {
        // The slots start as null, and a peer that does not know the object leaves null in its
        // slot, so callers check each entry before using it. The array has three places, so the
        // room must not grow beyond three peers without widening it.
        std::array<NetworkCharacter*, 3> copies{};
        for (std::size_t i = 0; i < peers.size(); ++i) {
            // The host's network id is the key shared by the peers; the host's own component
            // pointer would lead only to its own copy.
            auto* object = peers[i].network->Runner()->FindObject(character->Object()->Id());
            copies[i] = object ? object->GetComponent<NetworkCharacter>() : nullptr;
        }
        return copies;
    }
    // The character the last spawn made.
    Network::AbstractNetworkCharacter* Last() const { return Server(peers)->Characters().back(); }

    // Index 0 is the host, whose server and spawner the tests use; 1 and 2 are the clients.
    std::vector<MatchPeer> peers;
    std::unique_ptr<Network::NetworkCharacterSpawner> spawner;
    Platform::Core::Transform* spawnPoint = nullptr;
    // Messages of entries that are not of the plain Log type, in the order they arrived.
    std::vector<std::string> problems;
    int warningSink = 0;
};

// Pairs a character with a default-constructed skin id, so the tests choose no particular skin.
CharacterWithSkin SpawnedPair(const char* character) { return CharacterWithSkin(CharacterId(character), CharacterSkinId()); }

// Runs one table of spawns in a single room, so characters from earlier rows are still there when
// later ones load. Player-owned rows expect the player's display name and matching hit points,
// while the others expect the name "Bot".
TEST_F(SpawnedCharactersTest, EveryKindLoadsOnEveryPeerAndThePlayersOnesGetTheirHp) {
    // Both players are taken from the host's point of view, because the spawner runs there. This
    // one belongs to the second client, so its character is owned by a remote peer.
    auto* clientPlayer = peers[0].PlayerOf(peers[2]);
    auto* hostPlayer = peers[0].PlayerOf(peers[0]);
    std::shared_ptr<const MasterData::MobMasterData> wanderer;
    {
        // The repository is needed only for the lookup; the shared pointer keeps the record usable
        // after the block ends.
        MasterData::MobMasterDataRepository repository;
        wanderer = Await(repository.Get(SpawnedWanderer));
    }
    // A named vector, because the coroutine below captures it by reference and may use it after a
    // suspension.
    const std::vector<std::string> weapons{SpawnedTalismanGun};
    struct Case {
        const char* kind;
        std::function<Platform::Async::Task<>()> spawn;
        std::string name;
        bool withHp;
        CharacterStateType state;
    };
    // The spawns are stored, not run, so each starts only when the loop reaches it. The expected
    // names are read here, before the first spawn.
    const std::vector<Case> cases = {
        {"client player's survivor",
         [&]() -> Platform::Async::Task<> {
             // The captures of a coroutine lambda live in the closure, not in the coroutine. The
             // closure stays in the table until the loop is over, so the references remain valid
             // while the task is suspended.
             auto spawning = spawner->SpawnCharacter(SpawnedPair(SpawnedAoi), {}, {}, weapons, {}, *spawnPoint, clientPlayer);
             co_await spawning;
         },
         clientPlayer->DisplayName.Get().ToString(), true, CharacterStateType::Default},
        {"host player's killer",
         [&]() -> Platform::Async::Task<> {
             // Each character stands apart, as a stage's spawn points do.
             spawnPoint->SetPosition({-3, 0, -3});
             auto spawning = spawner->SpawnCharacter(SpawnedPair(SpawnedOnibi), {}, {}, {}, {}, *spawnPoint, hostPlayer);
             co_await spawning;
         },
         hostPlayer->DisplayName.Get().ToString(), true, CharacterStateType::Default},
        {"mob", [&] { return spawner->SpawnMob(wanderer, {2, 0, 2}, nullptr); }, "Bot", false, CharacterStateType::Default},
        {"immortal killer",
         [&] { return spawner->SpawnImmortalKiller(SpawnedPair(SpawnedGouka), {4, 0, -4}, Quaternion::identity(), nullptr); }, "Bot",
         false, CharacterStateType::Initial},
        {"mimic survivor",
         [&] { return spawner->SpawnMimicSurvivor(SpawnedPair(SpawnedAoi), {}, {-4, 0, 4}, Quaternion::identity(), nullptr); }, "Bot",
         false, CharacterStateType::Initial},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Waits for the whole spawn before Last is read, since Last simply takes the newest entry
        // of the server's list.
        Await(c.spawn(), 3000);
        auto copies = Copies(Last());
        for (auto* copy : copies) {
            ASSERT_NE(copy, nullptr);
            auto* behaviour = copy->CharacterBehaviour();
            EXPECT_TRUE(behaviour->IsInitialized());
            // The state is polled for a while rather than read once, because a peer may enter it
            // some frames after the spawn has finished on the host.
            EXPECT_TRUE(RunUntil([&] { return behaviour->StateMachine()->CurrentStateType() == c.state; }, 120));
            EXPECT_EQ(behaviour->PlayerName(), c.name);
            // Compares the networked value with the one the local behaviour computes on the same
            // peer.
            if (c.withHp) EXPECT_EQ(copy->CurrentHp(), behaviour->ActualHp());
        }
    }
    // Every part the shipped records name loads: nothing to tell.
    std::string told;
    // The messages are joined so that a failure prints them together.
    for (const auto& problem : problems) told += problem + "\n";
    EXPECT_TRUE(told.empty()) << told;
}

// A mob whose record is missing wherever it loads fails every peer's load; each peer says so, and
// the spawner takes those answers instead of waiting for ever.
TEST_F(SpawnedCharactersTest, AMobThatNoPeerCanLoadDoesNotStallTheSpawner) {
    // The record is read while the shipped index is still in use: the spawner needs it as an
    // argument, whereas the peers look the mob up for themselves and find nothing.
    std::shared_ptr<const MasterData::MobMasterData> wanderer;
    {
        MasterData::MobMasterDataRepository repository;
        wanderer = Await(repository.Get(SpawnedWanderer));
    }
    // From here on the mob index is empty.
    TempDir masterData;
    const auto repository = std::filesystem::path(masterData.path()) / "MasterData" / "Repository";
    std::filesystem::create_directories(repository);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the source is pointed at it.
    std::ofstream(repository / "MobMasterDataRepositoryIndex.asset")
        << R"({"$type": "MobMasterDataRepositoryIndex", "map": {"keys": [], "values": []}})";
    // This setting is shared by the three peers, so the host loses the record as well as the
    // clients.
    MasterData::MasterDataAssetSource::UseFilesUnder(masterData.path());

    Await(spawner->SpawnMob(wanderer, {}, nullptr), 1200);
    // Put back before the checks, because a failing ASSERT leaves the test at once and would
    // otherwise leave the empty index in place for later tests.
    MasterData::MasterDataAssetSource::UseFilesUnder(ORVIK_SOURCE_DIR "/assets");
    int failedPeers = 0;
    for (const auto& problem : problems)
        if (problem.find("failed to load on") != std::string::npos) ++failedPeers;
    // One message from the host and one from each of the two clients.
    EXPECT_EQ(failedPeers, 3);
    // The network object still exists on each peer after the failed load. Its behaviour stays
    // uninitialised, but the name and the bot flag have arrived, so neither depends on the load
    // succeeding.
    for (auto* copy : Copies(Last())) {
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->CharacterBehaviour()->IsInitialized());
        EXPECT_EQ(copy->CharacterBehaviour()->PlayerName(), "Bot");
        EXPECT_TRUE(copy->IsBot.Get());
    }
}

}  // namespace
}  // namespace Orvik::Testing
