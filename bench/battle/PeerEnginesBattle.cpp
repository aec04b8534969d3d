/*
 * Runs one battle with an engine and a network for each player, and records what each engine's
 * frame costs. Start boots the engines, joins them to one room, loads the stage on each, starts
 * the game on the host and notes which object each peer will walk. Frame then moves those objects
 * and runs one frame, and the two client-frame hooks fill the times and allocation counts that the
 * benchmark reads afterwards. Work on a peer's objects is wrapped in In or AwaitIn with that
 * peer's index, which is the same index in the networks, the walkers and the measurements. Stop
 * follows Start even when Start returned false.
 */
#include "bench/battle/PeerEnginesBattle.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "apps/orvik/BattleRegistrations.h"
#include "bench/common/BenchSmoke.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "platform/scenes/SceneManager.h"
#include "src/battle/assembly/BodyKindBuilders.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/hud/BattleHud.h"
#include "src/battle/hud/result/BattleResultScene.h"
#include "src/battle/assembly/BattleEffectTemplates.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/Territory.h"
#include "src/battle/assembly/BrainTemplates.h"
#include "src/battle/world/ai/tasks/BehaviorTreeTasks.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "src/matchmaking/MatchMakingSession.h"
#include "src/network/BodyTemplates.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkScenes.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikNetworkFactory.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/OrvikServer.h"
#include "src/network/RoomRequest.h"
#include "src/network/StageNavigation.h"
#include "src/network/match/MatchScenes.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/settings/MatchMakingQueue.h"

namespace Orvik::Bench {
namespace {

using Platform::Math::Vector3;

constexpr int Host = 0;  // the killer's player hosts
constexpr int Mobs = 20;
// A shipped stage record (its rule included); the game server reads it by the session's stage id.
constexpr const char* StageRecord = "144b3d6a-734d-4a9e-9a1c-e61b43f298e6";
constexpr const char* Wanderer = "c2d1f19e-0489-48fe-8d40-17aa8f97dde6";

// Gives 1 << 20, or 1,048,576, hit points. The maximum goes up first, so the current value is
// never set above the maximum in force. Null characters and ones without a behaviour are skipped.
void Outlast(const std::vector<Battle::NetworkCharacter*>& characters) {
    for (auto* character : characters)
        if (auto* behaviour = character ? character->CharacterBehaviour() : nullptr) {
            behaviour->SetMaxHp(1 << 20);
            behaviour->SetActualHp(1 << 20);
        }
}

}  // namespace

// The callback returns a running total, not a count per frame; the client-frame hooks take the
// difference. An empty callback is accepted and makes the allocation figures zero.
PeerEnginesBattle::PeerEnginesBattle(std::string stageScene, std::function<long long()> allocations)
    : stageScene_(std::move(stageScene)), allocations_(std::move(allocations)) {}

// Registers the code behind the content first, then lists in the catalog the addresses it is
// loaded by.
void PeerEnginesBattle::BeforeBoot() {
    Network::NetworkScenes::Register();
    Network::MatchScenes::Register();
    Battle::BattleHud::Install();
    Battle::BodyKindBuilders::Install();
    Battle::BehaviorTreeTasks::Register();
    Battle::BrainTemplates::Register();
    Battle::BattleEffectTemplates::Register();
    ::Orvik::Client::BattleRegistrations::Register();
    // Tells Stop that there are registrations to undo. It stays false if setup ended before this
    // point.
    registered_ = true;
    for (const auto& effect : Battle::BattleEffectTemplates::Addresses()) AddCatalogAsset(effect, "GameObject");
    for (const auto& address : ::Orvik::Client::BattleRegistrations::TemplateAddresses()) AddCatalogAsset(address, "GameObject");
    AddCatalogAsset(Network::OrvikNetworkFactory::Path, "GameObject");
    AddCatalogAsset(Network::NetworkScenes::ServerTemplate, "GameObject");
    AddCatalogAsset(Network::OrvikNetworkSceneLoader::MatchMakingRoomScenePath, "Scene");
    AddCatalogAsset(Network::OrvikNetworkSceneLoader::InGameScenePath, "Scene");
    AddCatalogAsset(Battle::BattleResultScene::ScenePath, "Scene");
    for (const auto& body : Network::BodyTemplates::Entries()) AddCatalogAsset(body.address, "GameObject");
    for (const auto& brain : Battle::BrainTemplates::Entries()) AddCatalogAsset(brain.address, "GameObject");
    // The catalog is read from the source tree the bench was built from. If the file can't be
    // opened, the parse throws.
    std::ifstream shipped(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
    const auto catalog = nlohmann::json::parse(shipped);
    // These types are added with the file that holds their data, unlike the entries above, which
    // give an address and a type alone. The catalog is const, so indexing can't add a missing key:
    // each entry needs a type, and those taken need an address and a file too.
    for (const auto& asset : catalog["assets"])
        if (asset["type"] == "AnimatorController" || asset["type"] == "AnimatorOverrideController" || asset["type"] == "BehaviorTree" ||
            asset["type"] == "CueSheet" || asset["type"] == "TimelineAsset")
            AddCatalogAsset(asset["address"], asset["type"], asset["file"]);
}

// Returns false at the first step that fails and leaves what was already made for Stop to release.
bool PeerEnginesBattle::Start() {
    // Added before SetUp so that messages from the boot are caught as well.
    sink_ = Platform::Core::Debug::AddSink([this](const Platform::Core::LogEntry& entry) {
        if (entry.type != Platform::Core::LogType::Log && entry.message.find("Assets/Orvik/") != std::string::npos)
            missing_.push_back(entry.message);
    });
    SetUp();
    for (int i = 0; i < Players; ++i) AddClient(i == Host ? "Killer" : "Survivor" + std::to_string(i));
    // Until these are sized, the client-frame hooks return at once, so frames run during the setup
    // above are not measured.
    frameSeconds_.assign(Players, 0);
    frameAllocations_.assign(Players, 0);
    frameStarted_.assign(Players, 0);
    allocationsBefore_.assign(Players, 0);
    // The order matters: LoadStage uses the networks that Connect stores.
    if (!Connect() || !LoadStage()) return false;
    auto* server = networks_[Host]->Server();
    if (!server) return false;
    // The stage is set before the game server is added, because the game server finds its stage
    // record through the session.
    In(Host, [&] {
        server->ForceSetAllPLayersReady();
        networks_[Host]->Session()->SetStage(StageRecord, 0);
    });
    RunFrames(3);
    gameServer_ = AwaitIn(Host, [&] { return server->AddServerComponent<Network::OrvikGameServer>(); }, 6000).get();
    if (!gameServer_) return false;
    AwaitIn(Host, [&] { return gameServer_->StartGame(); }, 6000);
    // The mobs carry their weapons: the players outlast them, so the battle stays steady.
    In(Host, [&] { Outlast(gameServer_->MainCharacters()); });
    if (!SpawnMobs()) return false;
    // Every player walks its own character, as its peer steers it.
    walkers_.assign(Players, {});
    // Players are matched by id, so the order in which the session lists them doesn't matter. One
    // without a main character keeps the default id assigned above.
    In(Host, [&] {
        for (auto* player : networks_[Host]->Session()->Players())
            for (int i = 0; i < Players; ++i)
                if (player->PlayerId.Get().ToString() == PlayerId(i))
                    if (auto* object = player->MainCharacterObject.Get()) walkers_[static_cast<std::size_t>(i)] = object->Id();
    });
    // A second for the walkers and mobs to settle (a smoke run only starts them).
    RunFrames(static_cast<int>(BenchCount(60)));
    return true;
}

// Each client gets a match session of its own, but with the same match id, room id and player
// list, so all of them ask for the same room. They connect one at a time, the host first.
bool PeerEnginesBattle::Connect() {
    auto queue = MatchMakingQueue::FromJson(R"({"queueName":"BenchQueue"})", "BenchQueue");
    for (int client = 0; client < Players; ++client) {
        auto match = std::make_shared<MatchMaking::MatchMakingSession>(Session(client), queue, client == Host);
        match->SetMatchId("match-bench-peers");
        match->SetRoomId("bench-peers");
        for (int i = 0; i < Players; ++i) {
            const auto role =
                i == Host ? MatchMaking::MatchMakingPlayer::PlayerRole::Killer : MatchMaking::MatchMakingPlayer::PlayerRole::Survivor;
            match->AddPlayer(std::make_shared<MatchMaking::MatchMakingPlayer>(Entity(i), PlayerId(i), role));
        }
        auto request = std::make_shared<const Network::RoomRequest>(Session(client), match, 0, 1, Players);
        // The result is stored even when it is null, which keeps a network's position equal to its
        // client's index.
        networks_.emplace_back(AwaitIn(client, [&] { return Network::OrvikNetworkFactory::ConnectToRoom(request); }, 2400));
        if (!networks_.back()) return false;
    }
    // Being connected is not enough: each peer's own session must list every player. With five
    // players that is five sessions of five entries.
    return RunUntil(
        [&] {
            for (int i = 0; i < Players; ++i) {
                auto* session = networks_[static_cast<std::size_t>(i)] ? networks_[static_cast<std::size_t>(i)]->Session() : nullptr;
                if (!session || In(i, [&] { return session->Players().size(); }) != static_cast<std::size_t>(Players)) return false;
            }
            return true;
        },
        2400);
}

// Every peer loads the stage scene and registers its placed objects, the host first; then the
// host's navigation is built.
bool PeerEnginesBattle::LoadStage() {
    // Seeded before the first scene load, so the host's random draws start from the same state in
    // each run.
    In(Host, [] { Platform::Math::Random::InitState(67); });
    for (int i = 0; i < Players; ++i) {
        auto op = In(i, [&] {
            return Platform::Scenes::SceneManager::LoadSceneAsync(stageScene_, {Platform::Scenes::LoadSceneMode::Additive});
        });
        if (!Await(op->GetTask(), 600)) return false;
        RunFrames(2);
        auto* network = networks_[static_cast<std::size_t>(i)].get();
        if (!network) return false;
        AwaitIn(i, [&] { return network->SceneLoader()->RegisterPlacedObject(); }, 600);
    }
    return RunUntil(
        [&] {
            // The first navigation object found decides the answer. Finding none counts as not
            // ready, so the wait goes on.
            return In(Host, [] {
                for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
                    if (auto* navigation = go->GetComponent<Network::StageNavigation>()) return !navigation->Results().empty();
                return false;
            });
        },
        600);
}

// Wanderers on a ring to make twenty with the stage's territories' own, which come after their
// first wait.
bool PeerEnginesBattle::SpawnMobs() {
    // The repository outlives its answer.
    auto repository = In(Host, [] { return std::make_unique<MasterData::MobMasterDataRepository>(); });
    auto wanderer = AwaitIn(Host, [&] { return repository->Get(Wanderer); });
    // Released inside the host's engine, where it was made, and only after the awaited answer has
    // arrived.
    In(Host, [&] { repository.reset(); });
    if (!wanderer) return false;
    int territoryMobs = 0;
    In(Host, [&] {
        if (auto* environment = Battle::GameEnvironment::Instance())
            for (auto* territory : environment->Territories()) territoryMobs += territory->spawnCount;
    });
    // Territories that bring 12 mobs leave 8 to spawn here; 20 or more leave none. With 8, the mob
    // at i = 2 stands a quarter turn round, at about (0, 0, 30).
    const int extra = std::max(0, Mobs - territoryMobs);
    int spawned = 0;
    In(Host, [&] {
        for (int i = 0; i < extra; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(std::max(extra, 1));
            gameServer_->SpawnMob(wanderer, {30.0f * std::cos(angle), 0.0f, 30.0f * std::sin(angle)},
                                  [&](Battle::CharacterBehaviour* mob) { spawned += mob ? 1 : 0; });
        }
    });
    // A spawn that yields null isn't counted, so the wait runs out and Start fails. With nothing
    // extra to spawn, the condition holds at once.
    if (!RunUntil([&] { return spawned == extra; }, 3000)) return false;
    // At least, not exactly, since the territories alone may bring more than twenty.
    return RunUntil([&] { return LiveMobs() >= Mobs; }, 3000);
}

int PeerEnginesBattle::LiveMobs() {
    auto* server = networks_[Host] ? networks_[Host]->Server() : nullptr;
    if (!server) return 0;
    return In(Host, [&] {
        int count = 0;
        for (auto* character : server->Characters())
            if (character && character->CharacterBehaviour() && character->CharacterBehaviour()->IsMob()) ++count;
        return count;
    });
}

// The networks go while their engines still exist, then the engines, then the registrations in
// reverse order. The log sink goes last, so warnings during shutdown still reach the list that the
// benchmark checks after Stop.
void PeerEnginesBattle::Stop() {
    networks_.clear();
    gameServer_ = nullptr;
    TearDown();
    if (registered_) {
        ::Orvik::Client::BattleRegistrations::Unregister();
        Battle::BattleEffectTemplates::Unregister();
        Battle::BrainTemplates::Unregister();
        Battle::BodyKindBuilders::Uninstall();
        Battle::BattleHud::Uninstall();
        Network::MatchScenes::Unregister();
        Network::NetworkScenes::Unregister();
        registered_ = false;
    }
    Platform::Core::Debug::RemoveSink(sink_);
}

void PeerEnginesBattle::Frame() {
    // The heading turns 0.02 radians a frame and each step is 0.05 long, so a full circle takes
    // about 314 frames and has a radius of 2.5. The step is added to the current position, so
    // other movement is kept.
    const float angle = 0.02f * static_cast<float>(step_++);
    for (int i = 0; i < Players; ++i) {
        auto* runner = Runner(i);
        if (!runner) continue;
        In(i, [&] {
            // Looked up by id each frame instead of keeping a pointer, so a character that is gone
            // is simply not moved.
            auto* object = runner->FindObject(walkers_[static_cast<std::size_t>(i)]);
            auto* character = object ? object->GetComponent<Battle::CharacterBehaviour>() : nullptr;
            if (!character) return;
            const auto at = character->transform()->position();
            character->Teleport(at + Vector3{0.05f * std::cos(angle), 0.0f, 0.05f * std::sin(angle)});
        });
    }
    RunFrames(1);
}

void PeerEnginesBattle::BeforeClientFrame(int client) {
    if (client < 0 || client >= static_cast<int>(frameStarted_.size())) return;
    // The allocation total is read before the clock here and after it in AfterClientFrame, so the
    // callback's own time stays out of the measured span.
    allocationsBefore_[static_cast<std::size_t>(client)] = allocations_ ? allocations_() : 0;
    frameStarted_[static_cast<std::size_t>(client)] =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Overwrites the client's last figures instead of adding to them, so they must be copied after
// each Frame. Totals of 1500 before and 1720 after give 220 allocations.
void PeerEnginesBattle::AfterClientFrame(int client) {
    if (client < 0 || client >= static_cast<int>(frameStarted_.size())) return;
    const auto at = static_cast<std::size_t>(client);
    frameSeconds_[at] = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count() - frameStarted_[at];
    frameAllocations_[at] = (allocations_ ? allocations_() : 0) - allocationsBefore_[at];
}

// Returns null for an index out of range, including a peer not yet connected or any peer after
// Stop, and for an empty slot. Callers take null to mean that the peer has left.
Platform::Realtime::NetworkRunner* PeerEnginesBattle::Runner(int peer) const {
    if (peer < 0 || peer >= static_cast<int>(networks_.size())) return nullptr;
    auto* network = networks_[static_cast<std::size_t>(peer)].get();
    return network ? network->Runner() : nullptr;
}

}  // namespace Orvik::Bench
