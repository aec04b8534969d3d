/*
 * Brings up a running battle for the stage world tests and takes it down again. SetUp registers
 * the code-built stage, starts a room of peers, loads the scene, starts the game on the host and
 * waits for the towers to reach the peers. The lookup methods start from the host's objects and
 * find a peer's copy by network object id, because all peers live in one engine. RunBattleSeconds
 * moves the battle on by its own clock, and Rule turns a few numbers into a loaded stage rule.
 */
#include "tests/stageworld/StageWorldFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/FrameClock.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/scenes/SceneManager.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/network/BattleSession.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/MasterDataLoader.h"

namespace Orvik::Testing {

void StageWorldFixture::SetUp() {
    NetworkFixture::SetUp();
    AddShippedBodyAssets();
    // The peers' copies of a character share this process's physics.
    Platform::Physics::Physics::IgnoreLayerCollision(Platform::Core::LayerMask::Character,
                                                     Platform::Core::LayerMask::Character, true);
    // Has to come before the load below, which asks for the scene by the stage's address.
    StageWorldStage::Register(StageLayout());
    // The battle's hub that every peer's session reports to (the battle scene holds it).
    if (!Network::BattleSession::Instance()) Platform::Core::GameObject::Create("BattleSession")->AddComponent<Network::BattleSession>();
    peers = StartRoom("room-stage-world", Survivors());
    server = Server(peers);
    server->ForceSetAllPLayersReady();
    // The sink captures this fixture, so TearDown must remove it. Lines logged while the room
    // starts come too early for either list; later warnings and errors land in both.
    sink_ = Platform::Core::Debug::AddSink([this](const Platform::Core::LogEntry& entry) {
        logs.push_back(entry.message);
        if (entry.type != Platform::Core::LogType::Log) problems.push_back(entry.message);
    });
    auto load = Platform::Scenes::SceneManager::LoadSceneAsync(StageWorldStage::SceneAddress,
                                                               {Platform::Scenes::LoadSceneMode::Additive});
    Await(load->GetTask());
    peers[0].Session()->SetStage(StageWorldStageId, 0);
    RunFrames(3);
    gameServer = Await(server->AddServerComponent<Network::OrvikGameServer>(), 6000).get();
    ASSERT_NE(gameServer, nullptr);
    Await(gameServer->StartGame(), 6000);
    tasks = server->GetServerComponent<Network::OrvikGameTaskServer>().get();
    ASSERT_NE(tasks, nullptr);
    auto mains = gameServer->MainCharacters();
    // Checked before the indexing below: the killer comes first and the rest are survivors, so the
    // default two survivors make three characters.
    ASSERT_EQ(mains.size(), static_cast<std::size_t>(Survivors() + 1));
    killer = mains[0];
    survivors.assign(mains.begin() + 1, mains.end());
    ASSERT_TRUE(killer->CharacterBehaviour()->IsKiller());
    for (auto* survivor : survivors) ASSERT_TRUE(survivor->CharacterBehaviour()->IsSurvivor());
    // Every peer holds every tower before the scenario starts.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& peer : peers)
                for (auto* tower : HostTowers())
                    if (!TowerOn(peer, tower)) return false;
            // While the host has no towers the loops above pass without checking anything, so this
            // count keeps the wait from ending too early.
            return HostTowers().size() == static_cast<std::size_t>(StageWorldStage::TowerCount);
        },
        600));
}

void StageWorldFixture::TearDown() {
    // Goes first, so that messages logged during the network teardown no longer reach the lists.
    Platform::Core::Debug::RemoveSink(sink_);
    subscriptions.Dispose();
    Platform::Physics::Physics::IgnoreLayerCollision(Platform::Core::LayerMask::Character,
                                                     Platform::Core::LayerMask::Character, false);
    NetworkFixture::TearDown();
    StageWorldStage::Unregister();
}

std::shared_ptr<const MasterData::StageRuleMasterData> StageWorldFixture::Rule(int minimumTowers, int timeLimit) {
    if (!ruleDir_) ruleDir_ = std::make_unique<TempDir>();
    nlohmann::json record = {{"$type", "StageRuleMasterData"},
                             {"minimumTowerCountToUnlock", minimumTowers},
                             {"timeLimitTimeInSeconds", timeLimit},
                             {"timeUpDamage", 1},
                             {"timeUpDamageInterval", 3}};
    // The counter gives each call its own file, rule1.asset and then rule2.asset, so a second rule
    // doesn't overwrite the first.
    const auto relative = "Rules/rule" + std::to_string(++rules_) + ".asset";
    const auto file = std::filesystem::path(ruleDir_->path()) / relative;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the record is on disk before the
    // loader reads it.
    std::ofstream(file) << record.dump();
    MasterData::MasterDataAssetSource source(ruleDir_->path());
    auto rule = std::make_shared<MasterData::StageRuleMasterData>();
    Await(MasterData::MasterDataLoader::Load(source, relative, "StageRuleMasterData", *rule), 600);
    return rule;
}

// Keeps one entry for each peer, null where a copy is missing, so an index here matches the same
// index in peers.
std::vector<Battle::InGameSituation*> StageWorldFixture::Situations() const {
    std::vector<Battle::InGameSituation*> found;
    auto* host = HostSituation();
    auto* network = host ? host->GetComponent<Battle::NetworkInGameSituation>() : nullptr;
    for (const auto& peer : peers) {
        auto* copy = network ? CopyOn<Battle::NetworkInGameSituation>(peer, network) : nullptr;
        found.push_back(copy ? copy->InGameSituation() : nullptr);
    }
    return found;
}

// Walks the layout outside and the engine's objects inside, so the result follows the layout's
// order. A position without a live tower adds nothing, which moves later towers down an index;
// check the size before indexing.
std::vector<Battle::LockDeviceBehaviour*> StageWorldFixture::HostTowers() const {
    std::vector<Battle::LockDeviceBehaviour*> towers;
    const auto& layout = StageWorldStage::CurrentLayout();
    for (const auto& at : layout.towers) {
        for (auto* go : engine->AllGameObjects()) {
            auto* device = go->GetComponent<Battle::NetworkLockDevice>();
            // The other peers' copies stand at the same positions in this engine, so the runner is
            // what tells the host's tower from theirs.
            if (!device || go->IsDestroyRequested() || !device->Object() || device->Object()->Runner() != HostRunner()) continue;
            if ((go->transform()->position() - at).magnitude() < 0.01f) towers.push_back(device->LockDevice());
        }
    }
    return towers;
}

// Null at any stage, from the given tower to the peer's object, comes out as null, so callers can
// poll this while towers are still spawning.
Battle::LockDeviceBehaviour* StageWorldFixture::TowerOn(const MatchPeer& peer, const Battle::LockDeviceBehaviour* hostTower) const {
    auto* network = hostTower ? hostTower->GetComponent<Battle::NetworkLockDevice>() : nullptr;
    auto* copy = network ? CopyOn<Battle::NetworkLockDevice>(peer, network) : nullptr;
    return copy ? copy->LockDevice() : nullptr;
}

Battle::LockDeviceTerminal* StageWorldFixture::TerminalOf(const Battle::LockDeviceBehaviour* tower) {
    return tower ? tower->gameObject()->GetComponentInChildren<Battle::LockDeviceTerminal>() : nullptr;
}

// The sensor's target is set first because the action takes no argument. This only begins the
// unlock; the caller has to run frames to see progress.
void StageWorldFixture::StartUnlocking(Battle::NetworkCharacter* survivor, Battle::LockDeviceBehaviour* tower) {
    survivor->CharacterBehaviour()->Sensor()->SetContextualActionTarget(TerminalOf(tower));
    survivor->ContextualAction();
}

// The seconds are the battle's age, not a further span: asking for 10 when it is already 12
// seconds old leaves nothing to wait for. Delta and time scale must be above zero, as both divide
// the frame limit. Returns false if that limit runs out first.
bool StageWorldFixture::RunBattleSeconds(int seconds, double delta, double timeScale) {
    auto* clock = dynamic_cast<Platform::Core::ManualClock*>(&engine->clock());
    const double old = clock ? clock->FrameDelta() : 0.0;
    const float oldScale = Platform::Core::Time::timeScale();
    const float oldMaximum = Platform::Core::Time::maximumDeltaTime();
    if (clock) clock->SetFrameDelta(delta);
    Platform::Core::Time::SetTimeScale(static_cast<float>(timeScale));
    // No frame is longer than the clock's own, so the fixed steps catch up a frame's worth at most
    // instead of the scaled game time's.
    if (timeScale > 1) Platform::Core::Time::SetMaximumDeltaTime(static_cast<float>(std::min<double>(delta, oldMaximum)));
    // The limit allows five extra seconds and ten extra frames: 60 seconds at a delta of 0.1 and a
    // scale of 4 give 65 / 0.4, cut to 162, plus 10, so 172 frames.
    const bool reached = RunUntil([&] { return HostSituation()->TimeElapsed() >= seconds; },
                                  static_cast<int>((seconds + 5) / (delta * timeScale)) + 10);
    // Put back whether or not the age was reached, so later frames run at the caller's pace.
    Platform::Core::Time::SetTimeScale(oldScale);
    Platform::Core::Time::SetMaximumDeltaTime(oldMaximum);
    if (clock) clock->SetFrameDelta(old);
    return reached;
}

}  // namespace Orvik::Testing
