/*
 * Checks how a territory keeps its number of mobs filled through a factory that it is given.
 * StartSpawn asks the factory for as many mobs as are lacking, and each mob comes back through a
 * callback and joins the active list. A mob that goes down is replaced after an interval, a
 * despawned one at once, and one destroyed outright only leaves the list. The tests change the
 * territory's fields first, then call Initialize and StartSpawn, and count the requests the
 * factory noted. Waits are measured in real time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/ICharacterState.h"
#include "src/masterdata/MobMasterData.h"
#include "src/settings/GameSetting.h"
#include "tests/battle/stage/StageTestStage.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterBehaviour;
using Battle::CharacterStateType;
using Platform::Math::Vector3;

// Stands in for the real dying state, so that a bare mob can be set to Dying: it reports that type
// and its steps do nothing.
class TerritoryTestDyingState : public Battle::ICharacterState {
public:
    CharacterStateType Type() const override { return CharacterStateType::Dying; }
    bool Invincible() const override { return false; }
    bool CanAim() const override { return true; }
    void Start() override {}
    void End() override {}
    void FixedUpdate() override {}
    void AfterInputUpdate(float) override {}
};

// A territory at (4, 0, 7) on a code-built stage, and a factory that notes each request and, unless
// told to hold them, answers at once with a new mob.
class TerritoryTest : public EngineFixture {
protected:
    // The callback is kept with the request so that a test can answer it later, even after the
    // territory is gone.
    struct Request {
        Battle::Territory::MobRecord record;
        Vector3 position;
        Battle::Territory::SpawnCallback callback;
    };

    void SetUp() override {
        EngineFixture::SetUp();
        // The setting is global, so it is put in place before the stage is built and cleared last
        // in TearDown, after the stage and the engine are done with it.
        GameSetting::SetInstance(GameSetting::FromJson("{}", "GameSetting"));
        stage = std::make_unique<StageTestStage>();
        territory = stage->AddTerritory({4, 0, 7}, 5, 0.0f, 3.0f);
        territory->mobMasterData = record;
    }
    void TearDown() override {
        stage.reset();
        EngineFixture::TearDown();
        GameSetting::SetInstance(nullptr);
    }

    // Not part of SetUp, because tests first change the count or the wait, and one needs a
    // territory that has no factory yet.
    void Initialize() {
        territory->Initialize([this](Battle::Territory::MobRecord mob, Vector3 at, Battle::Territory::SpawnCallback done) {
            requests.push_back({mob, at, done});
            if (!holdRequests) done(MakeMob());
        });
    }
    CharacterBehaviour* MakeMob() {
        auto* mob = Platform::Core::GameObject::Create("Mob")->AddComponent<CharacterBehaviour>();
        mob->CharacterRole = Battle::InGameCharacterRole::Mob;
        // Set up before the mob is handed over, so that the territory and the tests can take it to
        // Dying at any time.
        mob->StateMachine()->SetStateBuilder(CharacterStateType::Dying, [](auto&, auto*) {
            return std::make_unique<TerritoryTestDyingState>();
        });
        mobs.push_back(mob);
        return mob;
    }
    // Runs frames until `seconds` of real time have passed.
    void WaitRealTime(double seconds) {
        // Unscaled time goes on at full speed when a test slows the game. The frame limit, 370 for
        // 1.8 s, leaves ample room at 60 frames a second and stops the loop if the clock stands
        // still.
        const double until = Platform::Core::Time::unscaledTimeAsDouble() + seconds;
        RunUntil([&] { return Platform::Core::Time::unscaledTimeAsDouble() >= until; }, static_cast<int>(seconds * 200) + 10);
    }

    std::shared_ptr<const MasterData::MobMasterData> record = std::make_shared<MasterData::MobMasterData>();
    std::unique_ptr<StageTestStage> stage;
    // A plain pointer that is not cleared when the object goes, so a test that destroys the
    // territory must not use it afterwards.
    Battle::Territory* territory = nullptr;
    std::vector<Request> requests;
    // In order of creation and never pruned, so indices stay fixed: with a count of 2, the first
    // replacement is mobs[2].
    std::vector<CharacterBehaviour*> mobs;
    bool holdRequests = false;
};

TEST_F(TerritoryTest, WithoutAWaitTheWholeCountIsAskedForAtOnceAtItsPlace) {
    Initialize();
    auto spawning = territory->StartSpawn();
    // No frame has run yet, so without a wait the spawning has to finish inside the call itself.
    ASSERT_TRUE(spawning.IsCompleted());
    ASSERT_EQ(requests.size(), 5u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.record, record);
        EXPECT_EQ(request.position, Vector3(4, 0, 7));
    }
    EXPECT_EQ(territory->ActiveMobs().size(), 5u);
}

TEST_F(TerritoryTest, TheInitialWaitRunsInRealTime) {
    territory->initialWaitInSeconds = 2.0f;
    // At a quarter of the speed, a wait in game time would need 8 s of real time, so the requests
    // expected after 2.2 s prove that the scale is ignored.
    Platform::Core::Time::SetTimeScale(0.25f);
    Initialize();
    auto spawning = territory->StartSpawn();
    WaitRealTime(1.8);
    EXPECT_TRUE(requests.empty());
    WaitRealTime(0.4);
    Platform::Core::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(spawning.IsCompleted());
    EXPECT_EQ(requests.size(), 5u);
}

TEST_F(TerritoryTest, NothingIsSpawnedWithoutAFactoryOrOnceTheTerritoryIsGone) {
    auto idle = territory->StartSpawn();
    EXPECT_TRUE(idle.IsCompleted()) << "a territory never initialised (as on clients) stays a marker";

    territory->initialWaitInSeconds = 1.0f;
    Initialize();
    auto spawning = territory->StartSpawn();
    // Destroyed while the wait still runs: the task must come to its end all the same, but ask for
    // nothing.
    Platform::Core::Object::Destroy(territory->gameObject());
    WaitRealTime(1.5);
    EXPECT_TRUE(spawning.IsCompleted());
    EXPECT_TRUE(requests.empty());
}

TEST_F(TerritoryTest, AMobThatGoesDownLeavesTheCountAtOnceAndIsReplacedAfterTheInterval) {
    territory->spawnCount = 2;
    Initialize();
    // The task is not awaited. With no initial wait and a factory that answers at once, both mobs
    // already exist on the next line.
    territory->StartSpawn().Forget();
    std::vector<CharacterBehaviour*> down;
    auto watch = territory->OnDead().Subscribe([&](CharacterBehaviour* mob) { down.push_back(mob); });

    mobs[0]->SetState(CharacterStateType::Dying);
    EXPECT_EQ(down, std::vector<CharacterBehaviour*>{mobs[0]});
    EXPECT_EQ(territory->ActiveMobs(), std::vector<CharacterBehaviour*>{mobs[1]});
    // 2.8 s is just short of the 3 s interval, and the 0.4 s after it go past it, so the
    // replacement must come in between.
    WaitRealTime(2.8);
    EXPECT_EQ(requests.size(), 2u);
    WaitRealTime(0.4);
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_EQ(territory->ActiveMobs().size(), 2u);
    // The callback refers to a local list, so it is taken off before that list goes out of scope;
    // the territory lives on until TearDown.
    watch->Dispose();
}

TEST_F(TerritoryTest, ADespawnedMobIsReplacedAtOnce) {
    territory->spawnCount = 2;
    Initialize();
    territory->StartSpawn().Forget();
    mobs[1]->Despawn();
    // Checked before any frame runs: the replacement is asked for within the Despawn call.
    EXPECT_EQ(requests.size(), 3u);
    RunFrames(1);
    EXPECT_EQ(territory->ActiveMobs(), (std::vector<CharacterBehaviour*>{mobs[0], mobs[2]}));
}

TEST_F(TerritoryTest, AReplacementIsAskedForOnlyWhileFewerThanTheCountLive) {
    territory->spawnCount = 1;
    Initialize();
    territory->StartSpawn().Forget();
    mobs[0]->SetState(CharacterStateType::Dying);
    // The count is filled again before the timer ends: the timer asks for nothing more.
    territory->StartSpawn().Forget();
    ASSERT_EQ(requests.size(), 2u);
    WaitRealTime(3.5);
    EXPECT_EQ(requests.size(), 2u);

    // Mobs still on their way do not count.
    holdRequests = true;
    // With the answers held back, this despawn makes request 3 and leaves no active mob, so
    // StartSpawn finds one lacking and makes request 4.
    mobs[1]->Despawn();
    territory->StartSpawn().Forget();
    EXPECT_EQ(requests.size(), 4u);
}

TEST_F(TerritoryTest, AMobThatOutlivesItsTerritoryOrArrivesLateIsLeftAlone) {
    territory->spawnCount = 2;
    holdRequests = true;
    Initialize();
    territory->StartSpawn().Forget();
    requests[0].callback(MakeMob());
    Platform::Core::Object::Destroy(territory->gameObject());
    RunFrames(1);
    // This answer reaches a territory that no longer exists, so the callback must find that out
    // before it uses anything of it.
    requests[1].callback(MakeMob());
    // The first mob had joined before the territory went, so its going down and its despawn must
    // no longer lead to a request, neither at once nor after the interval.
    mobs[0]->SetState(CharacterStateType::Dying);
    mobs[0]->Despawn();
    WaitRealTime(3.5);
    EXPECT_EQ(requests.size(), 2u);
}

// A downed mob still counts as despawned when it goes later: it is replaced at once, and the
// timer of its going down then finds the count full.
TEST_F(TerritoryTest, ADownedMobDespawnedLaterIsReplacedAtOnceWithinTheCount) {
    territory->spawnCount = 2;
    Initialize();
    territory->StartSpawn().Forget();
    mobs[0]->SetState(CharacterStateType::Dying);
    mobs[0]->Despawn();
    EXPECT_EQ(requests.size(), 3u);
    WaitRealTime(3.5);
    // 3.5 s is past the interval, so the timer has run out by now; it found two mobs alive and
    // asked for none.
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_EQ(territory->ActiveMobs(), (std::vector<CharacterBehaviour*>{mobs[1], mobs[2]}));
}

// Mobs the network drops without a despawn, before or after going down: the territory forgets
// them and never reaches into them again, its own end included.
TEST_F(TerritoryTest, AMobDestroyedMeanwhileLeavesTheCountAndIsNeverTouched) {
    territory->spawnCount = 3;
    Initialize();
    territory->StartSpawn().Forget();
    Platform::Core::Object::Destroy(mobs[0]->gameObject());
    mobs[1]->SetState(CharacterStateType::Dying);
    Platform::Core::Object::Destroy(mobs[1]->gameObject());
    RunFrames(1);
    EXPECT_EQ(territory->ActiveMobs(), std::vector<CharacterBehaviour*>{mobs[2]});
    EXPECT_EQ(requests.size(), 3u) << "a destroyed mob is no despawn";
    WaitRealTime(3.5);
    EXPECT_EQ(requests.size(), 4u) << "the downed one's timer still replaces it";
    // Of the three places, the timer refilled only the downed one's. The destroyed mob's place
    // stays open until this call, which finds 2 of 3 alive and asks for one.
    territory->StartSpawn().Forget();
    EXPECT_EQ(requests.size(), 5u);
    EXPECT_EQ(territory->ActiveMobs().size(), 3u);
    // The territory goes after two of its mobs did, so its clean-up must pass over those and deal
    // with the living ones only.
    Platform::Core::Object::Destroy(territory->gameObject());
    RunFrames(1);
}

TEST_F(TerritoryTest, TheDivineBeastReplacesTheRecordOnlyWhenGiven) {
    // Both records hold the same default data, so the comparisons below go by pointer to tell
    // which one was used.
    auto beast = std::make_shared<MasterData::MobMasterData>();
    territory->OvverrideMobMasterData(nullptr);
    EXPECT_EQ(territory->mobMasterData, record);
    territory->OvverrideMobMasterData(beast);
    territory->spawnCount = 1;
    Initialize();
    territory->StartSpawn().Forget();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].record, beast);
}

}  // namespace
}  // namespace Orvik::Testing
