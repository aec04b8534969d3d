#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviortree/TreeComponent.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "platform/scenes/SceneManager.h"
#include "src/app/App.h"
#include "src/app/Boot.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/hud/cinematics/CinematicsObject.h"
#include "src/battle/assembly/ItemTemplates.h"
#include "src/battle/assembly/SkillTemplates.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/Harmful.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/RockBehaviour.h"
#include "src/battle/world/SplinePath.h"
#include "src/battle/world/StageIntroCinematics.h"
#include "src/battle/world/Territory.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/network/InGameStageInfo.h"
#include "src/network/LoadInGameSceneToken.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/StageNavigation.h"
#include "src/sound/VoiceTemplates.h"
#include "tests/match/GameServerFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Math::Vector3;

struct HazardStageCase {
    const char* name;
    const char* stageId;
    const char* scene;
    bool battleScene;  // the battle scene over the stage, as the client loads it; else the stage scene alone
    bool hostIsLocal;  // whose battle scene this process shows: the host's (the killer) or the last client's
};

void PrintTo(const HazardStageCase& c, std::ostream* os) { *os << c.name; }

// A battle on a shipped stage as the client loads it: the battle scene over the stage scene, for
// one peer's network (in one process only one peer can show a battle scene), the client's weapons,
// items, skill parts and voice sets, the shipped brains and their trees, and the game server
// started on it. The other peers' scenes live in their own processes; here they stand idle.
class ShippedStageHazardsTest : public GameServerFixture, public ::testing::WithParamInterface<HazardStageCase> {
protected:
    void SetUp() override {
        Platform::Math::Random::InitState(69);
        KeepProblems();
        GameServerFixture::SetUp();
        peers[0].Session()->SetStage(GetParam().stageId, 0);
        RunFrames(3);
    }
    void BeforeBoot() override {
        GameServerFixture::BeforeBoot();
        AddCatalogAsset(GetParam().scene, "Scene");
        AddScene("Home", {}, Boot::HomeSceneAddress);
        AddShippedBattleContent();
    }
    void TearDown() override {
        // A line naming an address under "Assets/Orvik/" is shipped content that did not load. The
        // battle scene's HUD loads views this fixture's catalog does not list (the content check
        // covers them), so only the stage's own battles are held to it.
        if (!GetParam().battleScene)
            for (const auto& line : MissingAddresses()) ADD_FAILURE() << line;
        GameServerFixture::TearDown();
    }
    // The battle scene loads for the local peer's network, as the scene loader loads it, and the
    // host registers the stage's placed objects.
    void BuildStage() override {
        if (!GetParam().battleScene)
            LoadStageScene(GetParam().scene);
        else
            LoadBattleScene();
        RegisterPlacedObjects(*peers[0].network, 600);
    }
    void LoadBattleScene() {
        auto& local = GetParam().hostIsLocal ? peers.front() : peers.back();
        for (std::size_t i = 0; i < peers.size() && Network::OrvikNetwork::Current() != local.network.get(); ++i)
            peers[0].network->SwitchContext();
        ASSERT_EQ(Network::OrvikNetwork::Current(), local.network.get());
        localPeer = &local;
        auto token = std::make_shared<Network::LoadInGameSceneToken>(Network::InGameStageInfo(GetParam().stageId, 0));
        auto load = App::LoadMainScene(std::string(Network::OrvikNetworkSceneLoader::InGameScenePath), TransitionType::None, std::move(token));
        ASSERT_TRUE(RunUntilDone(load, 1800));
        ASSERT_FALSE(load.IsFaulted());
        RunFrames(2);
    }

    // Started as the starter starts it: the game server, the opening on every peer, then the game.
    void StartBattle() {
        ASSERT_NE(StartGameServer(), nullptr);
        if (GetParam().battleScene) PlayOpeningOnEveryPeer();
        Await(gameServer->StartGame(), 6000);
        ASSERT_NE(gameServer->Situation()->Rule(), nullptr);
        for (auto* character : gameServer->MainCharacters()) {
            if (character->CharacterBehaviour()->IsSurvivor()) survivors.push_back(character);
            else killer = character;
        }
        ASSERT_EQ(survivors.size(), 4u);
        ASSERT_NE(killer, nullptr);
    }
    // Every peer is asked; the local peer's battle scene plays the stage's cinematics and answers
    // when they end, the others (whose scenes are elsewhere) answer when asked.
    void PlayOpeningOnEveryPeer() {
        for (auto& peer : peers) {
            if (&peer == localPeer) continue;
            Platform::Core::Ref<Network::NetworkSession> session(peer.Session());
            subscriptions.Add(peer.Session()->OnS2CPlayOpeningRequested().Subscribe([session](Platform::Reactive::Unit) {
                if (auto* live = session.get()) live->NotifyOpeningFinished();
            }));
        }
        subscriptions.Add(peers[0].Session()->OnC2SOpeningFinished().Subscribe([this](Platform::Realtime::PlayerRef player) {
            openingFinished.push_back(player);
            if (player == localPeer->Ref()) localFinishedWhilePlaying = Cinematics() && Cinematics()->gameObject()->activeSelf();
        }));
        peers[0].Session()->PlayOpening();
        ASSERT_TRUE(RunUntil([&] { return Cinematics() && Cinematics()->gameObject()->activeSelf(); }, 120)) << "the cinematics play";
        cinematicsStarted = true;
        ASSERT_TRUE(RunUntil([&] { return openingFinished.size() == peers.size(); }, 900)) << openingFinished.size();
    }
    Cinematics::CinematicsObject* Cinematics() const {
        auto* environment = Battle::GameEnvironment::Instance();
        auto* intro = environment ? environment->StageIntroCinematics() : nullptr;
        auto* object = intro ? intro->CinematicsObject() : nullptr;
        return object ? object->GetComponent<Cinematics::CinematicsObject>() : nullptr;
    }

    // The character's copy on a peer.
    static Battle::CharacterBehaviour* CopyOn(const MatchPeer& peer, const Battle::CharacterBehaviour* hostSide) {
        auto* network = hostSide->GetComponent<Battle::NetworkCharacter>();
        auto* object = network ? peer.network->Runner()->FindObject(network->Object()->Id()) : nullptr;
        auto* copy = object ? object->GetComponent<Battle::NetworkCharacter>() : nullptr;
        return copy ? copy->CharacterBehaviour() : nullptr;
    }
    // Puts a player's survivor somewhere as a warp of the host's does: every peer's copy there,
    // the host measuring the steering peer's next reports from there.
    void Place(Battle::NetworkCharacter* character, const Vector3& at) {
        for (auto& peer : peers)
            if (auto* copy = CopyOn(peer, character->CharacterBehaviour())) copy->Teleport(at);
        character->Position = at;
        character->ResetPositionReach(at);
    }
    // The stage's ground under a point.
    static Vector3 Ground(const Vector3& p) {
        Platform::Physics::RaycastHit hit;
        const int stage = Platform::Core::LayerMask::GetMask("Default");
        if (Platform::Physics::Physics::Raycast(p + Vector3(0, 5, 0), Vector3(0, -1, 0), hit, 20.0f, stage,
                                                Platform::Physics::QueryTriggerInteraction::Ignore))
            return hit.point;
        return p;
    }
    // Open ground `distance` or nearer ahead of a character, on its level and in its sight.
    static std::optional<Vector3> OpenGroundAhead(const Battle::CharacterBehaviour* character, float distance) {
        const Vector3 from = PositionOf(character);
        const int stage = Platform::Core::LayerMask::GetMask("Default");
        for (float angle : {0.0f, 20.0f, -20.0f, 40.0f, -40.0f}) {
            const Vector3 ahead = Platform::Math::Quaternion::AngleAxis(angle, Vector3::up()) * character->transform()->forward();
            for (float d = distance; d >= 3.0f; d -= 1.0f) {
                const Vector3 at = Ground(from + ahead * d);
                if (std::abs(at.y - from.y) > 0.8f) continue;
                if (Platform::Physics::Physics::Raycast(from + Vector3(0, 1, 0), ahead, d, stage,
                                                        Platform::Physics::QueryTriggerInteraction::Ignore))
                    continue;
                return at;
            }
        }
        return std::nullopt;
    }
    static Vector3 PositionOf(const Battle::CharacterBehaviour* character) { return character->transform()->position(); }
    static float Flat(const Vector3& a, const Vector3& b) { return Vector3::Distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z)); }

    // Every territory's mobs, once each territory keeps its count.
    std::vector<std::pair<Battle::Territory*, std::vector<Battle::CharacterBehaviour*>>> SpawnedMobs(bool firstOnly = false) {
        std::vector<std::pair<Battle::Territory*, std::vector<Battle::CharacterBehaviour*>>> found;
        auto territories = Battle::GameEnvironment::Instance()->Territories();
        if (firstOnly && !territories.empty()) territories.resize(1);
        float wait = 0.0f;
        for (auto* territory : territories) wait = std::max(wait, territory->initialWaitInSeconds);
        const bool all = RunUntil(
            [&] {
                return std::all_of(territories.begin(), territories.end(), [](Battle::Territory* t) {
                    return static_cast<int>(t->ActiveMobs().size()) == t->spawnCount;
                });
            },
            static_cast<int>((wait + 10.0f) * 60.0f));
        if (!all) return found;
        for (auto* territory : territories) found.push_back({territory, territory->ActiveMobs()});
        return found;
    }

    const MatchPeer* localPeer = nullptr;
    std::vector<Platform::Realtime::PlayerRef> openingFinished;
    bool cinematicsStarted = false;
    bool localFinishedWhilePlaying = false;
    Battle::NetworkCharacter* killer = nullptr;
    std::vector<Battle::NetworkCharacter*> survivors;
};

// The local peer plays the stage's intro cinematics and answers only once they have ended; the host
// starts the game only after every peer's answer.
class ShippedStageOpeningTest : public ShippedStageHazardsTest {};

TEST_P(ShippedStageOpeningTest, TheIntroCinematicsPlayAndEndOnEveryPeerBeforeTheBattleStarts) {
    ASSERT_NE(StartGameServer(), nullptr);
    auto* situation = gameServer->Situation();
    ASSERT_NE(situation, nullptr);
    bool startedBeforeOpeningEnded = false;
    subscriptions.Add(situation->OnGameStarted().Subscribe([&](Platform::Reactive::Unit) {
        startedBeforeOpeningEnded = openingFinished.size() < peers.size();
    }));
    ASSERT_NE(Cinematics(), nullptr) << "the stage's intro cinematics are built";
    EXPECT_FALSE(Cinematics()->gameObject()->activeSelf());
    PlayOpeningOnEveryPeer();
    EXPECT_TRUE(cinematicsStarted);
    EXPECT_FALSE(localFinishedWhilePlaying) << "the local peer answered while its cinematics still played";
    EXPECT_FALSE(Cinematics()->gameObject()->activeSelf());
    EXPECT_EQ(situation->Rule(), nullptr) << "the game waits for the opening";
    Await(gameServer->StartGame(), 6000);
    EXPECT_NE(situation->Rule(), nullptr);
    EXPECT_FALSE(startedBeforeOpeningEnded);
}

// Every territory's walking mobs spawn on the host and every peer sees them; left alone they patrol
// near their post; a survivor that comes near is taken as the target and chased.
TEST_P(ShippedStageHazardsTest, WalkingMobsSpawnInEveryTerritoryPatrolAndChaseASurvivorThatComesNear) {
    StartBattle();
    auto spawned = SpawnedMobs();
    ASSERT_FALSE(spawned.empty()) << "not every territory keeps its count";
    std::vector<Battle::CharacterBehaviour*> mobs;
    for (auto& [territory, own] : spawned) {
        SCOPED_TRACE(territory->gameObject()->name());
        for (auto* mob : own) {
            EXPECT_TRUE(mob->IsMob());
            ASSERT_NE(mob->Brain(), nullptr) << "the mob has the shipped brain";
            ASSERT_NE(mob->Brain()->BehaviorTree(), nullptr);
            mobs.push_back(mob);
        }
    }
    // On every peer, and the host's brains think.
    ASSERT_TRUE(RunUntil(
        [&] {
            return std::all_of(mobs.begin(), mobs.end(), [&](Battle::CharacterBehaviour* mob) {
                return mob->Brain()->Thinking() && std::all_of(peers.begin(), peers.end(), [&](const MatchPeer& p) { return CopyOn(p, mob); });
            });
        },
        600));

    // Patrol: the mobs of each territory walk off the spots they stood on, and stay by their post.
    std::vector<Vector3> from;
    for (auto* mob : mobs) from.push_back(PositionOf(mob));
    std::vector<float> farthest(mobs.size(), 0.0f);
    // Until a mob of each territory has moved: one held by its first point walks on to a new point
    // once that patrol's moving time is spent.
    RunUntil(
        [&] {
            for (std::size_t i = 0; i < mobs.size(); ++i) farthest[i] = std::max(farthest[i], Flat(PositionOf(mobs[i]), from[i]));
            std::size_t at = 0;
            for (auto& [territory, own] : spawned) {
                bool moved = false;
                for (std::size_t k = 0; k < own.size(); ++k, ++at) moved = moved || farthest[at] > 0.5f;
                if (!moved) return false;
            }
            return true;
        },
        20 * 60);
    std::size_t next = 0;
    for (auto& [territory, own] : spawned) {
        SCOPED_TRACE(territory->gameObject()->name());
        bool patrolled = false;
        for (std::size_t k = 0; k < own.size(); ++k, ++next) {
            patrolled = patrolled || farthest[next] > 0.5f;
            EXPECT_LT(Flat(PositionOf(own[k]), territory->transform()->position()), 25.0f) << "mob " << k << " left its post";
        }
        EXPECT_TRUE(patrolled) << "none of its mobs patrolled";
    }

    // Chase: a survivor stands a few steps ahead of a mob (the first with open ground before it);
    // the mob takes it as its target and closes in, on every peer.
    auto* target = survivors.front();
    // In one process every peer's copies share the one environment: the host's search must find
    // the host's copy of the survivor only, as in the host's own process.
    for (std::size_t p = 1; p < peers.size(); ++p)
        if (auto* copy = CopyOn(peers[p], target->CharacterBehaviour())) Battle::GameEnvironment::Instance()->Unregister(copy);
    Battle::CharacterBehaviour* mob = nullptr;
    float start = 0.0f;
    for (auto* candidate : mobs) {
        const auto near = OpenGroundAhead(candidate, 5.0f);
        if (!near) continue;
        Place(target, *near);
        RunFrames(5);
        start = Flat(PositionOf(candidate), PositionOf(target->CharacterBehaviour()));
        if (RunUntil([&] { return candidate->Brain()->ApproachingTarget() == target->CharacterBehaviour(); }, 5 * 60)) {
            mob = candidate;
            break;
        }
        ADD_FAILURE() << candidate->gameObject()->name() << " never took the survivor " << start << " ahead as its target";
    }
    ASSERT_NE(mob, nullptr) << "no mob chased";
    float nearest = start;
    EXPECT_TRUE(RunUntil(
        [&] {
            nearest = std::min(nearest, Flat(PositionOf(mob), PositionOf(target->CharacterBehaviour())));
            return nearest < 3.0f;
        },
        10 * 60))
        << "from " << start << " it came no nearer than " << nearest;
    RunFrames(30);
    // Every peer sees it come for the survivor (a client's copy glides after the host's).
    for (auto& peer : peers) {
        auto* copy = CopyOn(peer, mob);
        ASSERT_NE(copy, nullptr);
        // Nearer than it started, or at the survivor if it started close (it stops at its reach).
        EXPECT_LT(Flat(PositionOf(copy), PositionOf(target->CharacterBehaviour())), std::max(start - 1.0f, 3.5f))
            << peer.name << " sees the chase";
    }
}

// A mob whose tree is switched off stands still, whatever it was doing: walking its patrol by the
// stick, or led back to its post along the navigation mesh.
TEST_P(ShippedStageHazardsTest, AMobWhoseTreeIsOffStandsStill) {
    StartBattle();
    auto spawned = SpawnedMobs(true);
    ASSERT_FALSE(spawned.empty());
    struct StillCase {
        const char* name;
        float awayFromPost;  // where the mob is put before its tree goes off (0: where it patrols)
        bool byMesh;         // led by the navigation mesh, as when the way is blocked
    };
    const StillCase cases[] = {{"patrolling", 0.0f, false}, {"led back to its post by the navigation mesh", 22.0f, true}};
    auto own = spawned.front().second;
    ASSERT_GE(own.size(), 1u);
    std::size_t index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* mob = own[index++ % own.size()];
        auto* brain = mob->Brain();
        ASSERT_NE(brain, nullptr);
        if (c.awayFromPost > 0.0f) {
            const Vector3 post = brain->PostPosition;
            Vector3 away = Ground(post + Vector3(c.awayFromPost, 0, 0));
            if (Flat(away, post) < c.awayFromPost - 1.0f) away = Ground(post - Vector3(c.awayFromPost, 0, 0));
            mob->Teleport(away);
            RunFrames(10);
            if (c.byMesh) {
                brain->StartNavigation();
                ASSERT_TRUE(RunUntil([&] { return mob->NavMeshAgent() && mob->NavMeshAgent()->enabled(); }, 300))
                    << "the mesh never led it";
            }
        }
        // Moving at the moment it goes off.
        Vector3 last = PositionOf(mob);
        ASSERT_TRUE(RunUntil(
            [&] {
                const Vector3 now = PositionOf(mob);
                const bool moving = Flat(now, last) > 0.01f;
                last = now;
                return moving;
            },
            600))
            << "it never moved";
        brain->BehaviorTree()->SetEnabled(false);
        ASSERT_FALSE(brain->Thinking());
        RunFrames(6);  // the step it was in ends
        const Vector3 off = PositionOf(mob);
        RunFrames(180);
        EXPECT_LT(Flat(PositionOf(mob), off), 0.2f) << "it walked on without its tree";
        brain->BehaviorTree()->SetEnabled(true);
    }
}

// The stage's hazard takes its damage from a survivor who walks into it, once while it stands there.
TEST_P(ShippedStageHazardsTest, TheHazardDamagesASurvivorStandingInIt) {
    StartBattle();
    Battle::Harmful* hazard = nullptr;
    for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
        if (auto* harmful = go->GetComponent<Battle::Harmful>(); harmful && go->CompareTag("Harmful") && !go->GetComponentInParent<Battle::RockBehaviour>())
            hazard = harmful;
    ASSERT_NE(hazard, nullptr) << "the stage's hazard has its Harmful";
    ASSERT_GT(hazard->damage, 0);
    auto* target = survivors.front();
    auto* behaviour = target->CharacterBehaviour();
    const auto before = behaviour->ActualHp();
    ASSERT_GT(before, hazard->damage);
    Place(target, Ground(hazard->transform()->position()));
    EXPECT_TRUE(RunUntil([&] { return behaviour->ActualHp() == before - hazard->damage; }, 120)) << behaviour->ActualHp();
    RunFrames(static_cast<int>(hazard->cooldownTime * 60.0f) * 3);
    EXPECT_EQ(behaviour->ActualHp(), before - hazard->damage) << "standing in it, it hurts once per entry";
    // Every peer is told of the loss.
    for (auto& peer : peers) {
        auto* copy = CopyOn(peer, behaviour);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->ActualHp(), before - hazard->damage) << peer.name;
    }
}

// The killer pushes a stage rock down its own path into the survivor standing there, who loses the
// rock's damage once; the rock then lies still and harms no one who touches it.
TEST_P(ShippedStageHazardsTest, TheKillerPushesARockDownItsPathAndItHurtsWhomItHitsUntilItStops) {
    StartBattle();
    Battle::RockBehaviour* rock = nullptr;
    for (auto* go : engine->AllGameObjects()) {
        auto* candidate = go->GetComponent<Battle::RockBehaviour>();
        auto* object = go->GetComponent<Platform::Realtime::NetworkObject>();
        if (candidate && object && object->Runner() == peers[0].network->Runner() && candidate->Path()) rock = candidate;
    }
    ASSERT_NE(rock, nullptr) << "the stage places its rocks on the host with their paths";
    EXPECT_FALSE(rock->Rolling());
    auto* hit = survivors[0];
    auto* behaviour = hit->CharacterBehaviour();
    Place(hit, Ground(rock->Path()->Point(0.8f)));
    RunFrames(10);
    const auto before = behaviour->ActualHp();
    ASSERT_GT(before, Battle::RockBehaviour::RockDamage);

    killer->CharacterBehaviour()->Sensor()->SetContextualActionTarget(rock);
    killer->ContextualAction();
    EXPECT_TRUE(RunUntil([&] { return rock->Rolling(); }, 60)) << "the push starts the roll";
    EXPECT_TRUE(RunUntil([&] { return behaviour->ActualHp() == before - Battle::RockBehaviour::RockDamage; }, 300))
        << behaviour->ActualHp();
    EXPECT_TRUE(RunUntil([&] { return !rock->Rolling(); }, 300)) << "the roll ends";
    EXPECT_FALSE(rock->harmful->canHarm);
    EXPECT_EQ(behaviour->ActualHp(), before - Battle::RockBehaviour::RockDamage);

    // A survivor who walks into the rock where it lies is not hurt.
    auto* other = survivors[1];
    const auto otherBefore = other->CharacterBehaviour()->ActualHp();
    Place(other, Ground(rock->transform()->position() + Vector3(1.0f, 0, 0)));
    RunFrames(120);
    EXPECT_EQ(other->CharacterBehaviour()->ActualHp(), otherBefore);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedStages, ShippedStageHazardsTest,
    ::testing::Values(HazardStageCase{"AbandonedVillage", "144b3d6a-734d-4a9e-9a1c-e61b43f298e6", "Assets/Orvik/Scenes/Stages/AbandonedVillage", false, false},
                      HazardStageCase{"OldSchool", "1b1e8b2c-ef50-4740-80c1-8f2707e1c70a", "Assets/Orvik/Scenes/Stages/OldSchool", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    ShippedStages, ShippedStageOpeningTest,
    ::testing::Values(HazardStageCase{"AbandonedVillageHost", "144b3d6a-734d-4a9e-9a1c-e61b43f298e6", "Assets/Orvik/Scenes/Stages/AbandonedVillage", true, true},
                      HazardStageCase{"AbandonedVillageClient", "144b3d6a-734d-4a9e-9a1c-e61b43f298e6", "Assets/Orvik/Scenes/Stages/AbandonedVillage", true, false},
                      HazardStageCase{"OldSchoolHost", "1b1e8b2c-ef50-4740-80c1-8f2707e1c70a", "Assets/Orvik/Scenes/Stages/OldSchool", true, true},
                      HazardStageCase{"OldSchoolClient", "1b1e8b2c-ef50-4740-80c1-8f2707e1c70a", "Assets/Orvik/Scenes/Stages/OldSchool", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvik::Testing
