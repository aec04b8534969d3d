/*
 * Exercises the world objects that survivors work on: lock devices with their terminals and seats,
 * item boxes, an auto unlocker and pickables. SetUp builds a fresh stage and each test makes the
 * objects it needs, calling them directly and running frames only where time or a deferred step
 * matters. Progress moves by speed times the stage's step, is held between 0 and the maximum, and
 * unlocks for good on reaching the maximum. Recording starts once the starting state is set, so
 * the lists hold only what the tested calls tell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/battle/world/PickableBehaviour.h"
#include "src/masterdata/ImmediateRecoveryMasterData.h"
#include "tests/battle/hosttasks/HostTasksStage.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Platform::Math::Vector3;

class ObjectsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RunFrames(1);
        stage = std::make_unique<HostTasksStage>();
    }
    void TearDown() override {
        // The stage goes first, while the engine its objects live in is still up.
        stage.reset();
        EngineFixture::TearDown();
    }
    // A speed that moves a progress by `amount` in one call.
    static float SpeedFor(float amount) { return amount / HostTasksStage::Step(); }

    std::unique_ptr<HostTasksStage> stage;
};

struct ObjectsUnlockCase {
    const char* name;
    float start;
    float step;
    float expectedAmount;
    float expectedProgress;
    bool expectedUnlocked;
};

TEST_F(ObjectsTest, TryUnlockAddsAtMostWhatIsLeftAndReportsTheCallThatUnlocks) {
    const ObjectsUnlockCase cases[] = {
        {"last step clamped", 9.9f, 0.5f, 0.1f, 10.0f, true},
        {"plain step", 2.0f, 0.5f, 0.5f, 2.5f, false},
        {"negative speed adds nothing", 3.0f, -1.0f, 0.0f, 3.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tower = stage->MakeTower();
        // Sets the start directly, before the recording begins, so the event this causes is not
        // counted below.
        if (c.start > 0) tower.device->ReplicateProgression(c.start);
        auto emitted = stage->Record(tower.device->OnProgressChanged());
        auto unlockedEvents = stage->Record(tower.device->OnUnlocked());
        // A value that no case expects, so a passing check shows that the call wrote the amount,
        // even when it is 0.
        float amount = -1.0f;
        // In the clamped case 9.9 + 0.5 would be 10.4. Only 0.1 is left to the maximum, so that is
        // the amount, and the call returns true.
        EXPECT_EQ(tower.device->TryUnlock(SpeedFor(c.step), amount), c.expectedUnlocked);
        EXPECT_NEAR(amount, c.expectedAmount, 1e-4f);
        EXPECT_NEAR(tower.device->Progress(), c.expectedProgress, 1e-4f);
        // Every call tells its progress, even an unchanged one.
        ASSERT_EQ(emitted->size(), 1u);
        EXPECT_NEAR(emitted->back(), c.expectedProgress, 1e-4f);
        EXPECT_EQ(unlockedEvents->size(), c.expectedUnlocked ? 1u : 0u);
    }
}

TEST_F(ObjectsTest, AnUnlockedDeviceTakesNoMoreProgressNorRewind) {
    auto tower = stage->MakeTower();
    ASSERT_TRUE(tower.device->TryUnlock(SpeedFor(20.0f)));
    auto emitted = stage->Record(tower.device->OnProgressChanged());
    float amount = -1.0f;
    // The device is already unlocked, so the call returns false and writes 0: true belongs only to
    // the call that unlocks.
    EXPECT_FALSE(tower.device->TryUnlock(SpeedFor(1.0f), amount));
    EXPECT_EQ(amount, 0.0f);
    tower.device->TryRewind(SpeedFor(5.0f));
    tower.device->ReplicateProgression(3.0f);
    EXPECT_TRUE(tower.device->Unlocked());
    EXPECT_EQ(tower.device->Progress(), 10.0f);
    EXPECT_TRUE(emitted->empty());
}

TEST_F(ObjectsTest, RewindStopsAtZero) {
    auto tower = stage->MakeTower();
    tower.device->ReplicateProgression(0.2f);
    // 0.2 - 0.5 would be -0.3 and is held at 0.
    tower.device->TryRewind(SpeedFor(0.5f));
    EXPECT_EQ(tower.device->Progress(), 0.0f);
}

TEST_F(ObjectsTest, ReplicatedMaximumTellsTheProgressOnceBeforeUnlocking) {
    auto tower = stage->MakeTower();
    std::vector<std::string> order;
    // Both callbacks append to one list, which shows the order between the two streams as well as
    // the count in each.
    stage->subscriptions.Add(tower.device->OnProgressChanged().Subscribe([&](float v) { order.push_back(std::to_string(v)); }));
    stage->subscriptions.Add(tower.device->OnUnlocked().Subscribe([&](auto) { order.push_back("unlocked"); }));
    tower.device->ReplicateProgression(10.0f);
    // Arriving a second time, by the unlocked flag, changes nothing.
    tower.device->Unlock();
    EXPECT_EQ(order, (std::vector<std::string>{std::to_string(10.0f), "unlocked"}));
}

TEST_F(ObjectsTest, TerminalAreaCountsItsBoundaryAsInside) {
    auto tower = stage->MakeTower();
    struct AreaCase {
        float x;
        bool inside;
    };
    for (auto c : {AreaCase{2.0f, true}, AreaCase{2.001f, false}, AreaCase{0.5f, true}}) {
        SCOPED_TRACE(c.x);
        auto* survivor = stage->Survivor("Survivor", Vector3(c.x, 0, 0));
        EXPECT_EQ(tower.terminal->CanInteract(survivor), c.inside);
        // Removed at once, so the next case does not share the terminal with this survivor.
        Platform::Core::Object::DestroyImmediate(survivor->gameObject());
    }
}

TEST_F(ObjectsTest, TerminalRefusesOtherRolesAndAnUnlockedDevice) {
    auto tower = stage->MakeTower();
    auto* survivor = stage->Survivor("Survivor", Vector3(0.5f, 0, 0));
    auto* killer = stage->Survivor("Killer", Vector3(0.5f, 0, 0));
    // The helper makes survivors, so the role is changed afterwards. Both stand at the same spot,
    // which leaves the role as the only difference.
    killer->CharacterRole = Battle::InGameCharacterRole::Killer;
    EXPECT_FALSE(tower.terminal->CanInteract(killer));
    EXPECT_TRUE(tower.terminal->CanInteract(survivor));
    tower.device->Unlock();
    EXPECT_FALSE(tower.terminal->CanInteract(survivor));
}

TEST_F(ObjectsTest, OnlyTheTwoNearestSeatsCount) {
    auto tower = stage->MakeTower(10.0f, 3);
    auto* first = stage->Survivor("OnSeat0", Vector3(0, 0, 0));
    auto* second = stage->Survivor("OnSeat1", Vector3(1, 0, 0));
    HostTasksStage::Engage(first, tower.terminal, CharacterStateType::Unlocking);
    HostTasksStage::Engage(second, tower.terminal, CharacterStateType::Unlocking);
    ASSERT_TRUE(first->StateMachine()->Unlocking());
    // The newcomer stands about 0.41 m from the survivor on seat 0 and 0.61 m from the one on seat
    // 1.
    auto* newcomer = stage->Survivor("Newcomer", Vector3(0.4f, 0, 0.1f));
    // Seat 2 is free, but it is not among the newcomer's two nearest.
    EXPECT_EQ(tower.terminal->GetAvailableSeat(newcomer), nullptr);
    EXPECT_FALSE(tower.terminal->CanInteract(newcomer));
    // RentSeat gives the nearest seat even though it is taken; a caller that needs a free one has
    // to ask GetAvailableSeat or CanInteract.
    EXPECT_EQ(tower.terminal->RentSeat(newcomer), tower.terminal->seats[0]);

    // Leaving the Unlocking state frees the seat, although the survivor has not moved.
    second->SetState(CharacterStateType::Default);
    EXPECT_EQ(tower.terminal->GetAvailableSeat(newcomer), tower.terminal->seats[1]);
    EXPECT_TRUE(tower.terminal->CanInteract(newcomer));
}

TEST_F(ObjectsTest, ASurvivorControlledHereDoesNotTakeItsSeat) {
    auto tower = stage->MakeTower(10.0f, 1);
    auto* local = stage->Survivor("Local", Vector3(0, 0, 0));
    HostTasksStage::Engage(local, tower.terminal, CharacterStateType::Unlocking);
    // With control enabled the survivor does not count as occupying the seat, though it is engaged
    // and stands on it.
    local->SetControlEnabled(true);
    auto* other = stage->Survivor("Other", Vector3(0.5f, 0, 0));
    EXPECT_EQ(tower.terminal->GetAvailableSeat(other), tower.terminal->seats[0]);
}

// Skills find terminals through the environment: a terminal is there from its first frame on and
// gone with it.
TEST_F(ObjectsTest, TerminalIsKnownToTheEnvironmentWhileItLives) {
    auto tower = stage->MakeTower();
    RunFrames(1);
    auto near = stage->environment->FindTerminals(Vector3(0, 0, 0), 1.0f);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near.front(), tower.terminal);
    // Destroyed immediately and checked with no frame in between: the terminal must leave the
    // environment as it dies.
    Platform::Core::Object::DestroyImmediate(tower.terminal->gameObject());
    EXPECT_TRUE(stage->environment->Terminals().empty());
}

TEST_F(ObjectsTest, TerminalWithoutSeatsOffersNothing) {
    // Without seats CanInteract is false for a survivor in the area, and RentSeat returns null,
    // which callers have to expect.
    auto tower = stage->MakeTower(10.0f, 0);
    auto* survivor = stage->Survivor("Survivor", Vector3(0.5f, 0, 0));
    EXPECT_FALSE(tower.terminal->CanInteract(survivor));
    EXPECT_EQ(tower.terminal->RentSeat(survivor), nullptr);
}

TEST_F(ObjectsTest, BoxOpensAtItsMaximumAndIgnoresLaterValues) {
    auto* box = stage->MakeBox();
    // 9.95 + 0.2 passes the maximum, so the box stops at 10 and opens. This value is set before
    // the recording, which leaves one event to count.
    box->ReplicateProgression(9.95f);
    auto emitted = stage->Record(box->OnProgressChanged());
    auto opened = stage->Record(box->OnUnlocked());
    box->TryUnlock(SpeedFor(0.2f));
    EXPECT_EQ(box->Progress(), 10.0f);
    ASSERT_EQ(emitted->size(), 1u);
    EXPECT_EQ(emitted->back(), 10.0f);
    EXPECT_EQ(opened->size(), 1u);
    // An open box ignores a lower replicated value and a reset alike, and tells neither.
    box->ReplicateProgression(3.0f);
    box->ResetProgression();
    EXPECT_EQ(box->Progress(), 10.0f);
    EXPECT_EQ(emitted->size(), 1u);
}

TEST_F(ObjectsTest, BoxResetIsSilent) {
    auto* box = stage->MakeBox();
    box->TryUnlock(SpeedFor(4.0f));
    auto emitted = stage->Record(box->OnProgressChanged());
    // Unlike TryUnlock, the reset tells nothing, so whoever shows the progress has to read it
    // again.
    box->ResetProgression();
    EXPECT_EQ(box->Progress(), 0.0f);
    EXPECT_TRUE(emitted->empty());
}

TEST_F(ObjectsTest, SealedBoxOpensToSurvivorsOnlyAfterItsDeviceUnseals) {
    auto tower = stage->MakeTower();
    auto* go = Platform::Core::GameObject::Create("SealedBox");
    // Inactive while lockDevice is set, so the box already has its device when it wakes.
    go->SetActive(false);
    auto* box = go->AddComponent<Battle::ItemBoxBehaviour>();
    box->lockDevice = tower.device;
    go->SetActive(true);
    auto* survivor = stage->Survivor("Survivor", Vector3(0, 0, 0));
    EXPECT_TRUE(box->IsSealed());
    EXPECT_FALSE(box->CanInteract(survivor));
    // The seal goes with the device's unsealing timeline; the device's progress is not touched
    // here.
    tower.device->ReceivePlayUnSealingTimeline();
    EXPECT_TRUE(box->CanInteract(survivor));
    survivor->CharacterRole = Battle::InGameCharacterRole::Killer;
    EXPECT_FALSE(box->CanInteract(survivor));
}

TEST_F(ObjectsTest, AnEndedAutoUnlockerGoesThreeSecondsLater) {
    auto tower = stage->MakeTower();
    auto* unlocker = stage->MakeAutoUnlocker(nullptr, tower.terminal, 1.0f);
    int starts = 0;
    int ends = 0;
    unlocker->onStartUnlock = [&] { ++starts; };
    unlocker->onEndUnlock = [&] { ++ends; };
    Platform::Core::Ref<Battle::AutoUnlocker> alive(unlocker);
    unlocker->StartUnlocking();
    unlocker->EndUnlocking();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    // At 60 frames a second, 170 frames are 2.83 s and 190 are 3.17 s, either side of the three
    // seconds.
    RunFrames(170);
    EXPECT_TRUE(alive);
    RunFrames(20);
    EXPECT_FALSE(alive);
}

class ObjectsPickableTest : public ObjectsTest {
protected:
    Battle::PickableBehaviour* MakePickable() {
        auto* go = Platform::Core::GameObject::Create("Pickable");
        auto* model = Platform::Core::GameObject::Create("Model", go->transform());
        auto* pickable = go->AddComponent<Battle::PickableBehaviour>();
        // The model is a child of its own, so a pick can hide it while the pickable object stays
        // active.
        pickable->modelRoot = model;
        return pickable;
    }
    static std::shared_ptr<const MasterData::AbstractInGameItemMasterData> Recovery() {
        return std::make_shared<MasterData::ImmediateRecoveryMasterData>();
    }
    // Frames of the manual clock in a number of seconds.
    static int Frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
};

TEST_F(ObjectsPickableTest, PreparationRunsFromTheFirstFrameNotFromInitialisation) {
    auto* pickable = MakePickable();
    // 18 frames pass before Initialize. The preparation is counted from CreateAt, so this time is
    // already part of it and not added on top.
    RunFrames(Frames(0.3f));
    pickable->Initialize(Recovery(), 1, 1, false);
    Battle::PickableBehaviour::PickedItem item;
    EXPECT_FALSE(pickable->TryPick(item));
    const float pickableAt = pickable->CreateAt() + pickable->preparationTime;
    ASSERT_TRUE(RunUntil([&] { return pickable->Pickable(); }, Frames(2.0f)));
    // Time moves in frames of 1/60 s, so the moment can only be met to within about a frame.
    EXPECT_NEAR(Platform::Core::Time::time(), pickableAt, 1.5f / 60.0f);
}

TEST_F(ObjectsPickableTest, OnlyTheFirstPickGetsTheItem) {
    auto* pickable = MakePickable();
    pickable->Initialize(Recovery(), 2, 3, false);
    // 1.1 s is 66 frames, enough for the preparation to end; an earlier pick would be refused.
    RunFrames(Frames(1.1f));
    Battle::PickableBehaviour::PickedItem item;
    ASSERT_TRUE(pickable->TryPick(item));
    EXPECT_EQ(item.master, pickable->ItemMasterData());
    EXPECT_EQ(item.useCount, 2);
    EXPECT_EQ(item.maxUseCount, 3);
    EXPECT_FALSE(pickable->modelRoot->activeSelf());
    Battle::PickableBehaviour::PickedItem second;
    EXPECT_FALSE(pickable->TryPick(second));
    // A refused pick leaves the caller's item as it was, so the return value or a null master
    // tells the loser.
    EXPECT_EQ(second.master, nullptr);
}

TEST_F(ObjectsPickableTest, OfferedOnlyToSurvivorsOnceInitialised) {
    auto* pickable = MakePickable();
    auto* survivor = stage->Survivor("Survivor", Vector3(0, 0, 0));
    EXPECT_FALSE(pickable->CanInteract(survivor));
    pickable->Initialize(Recovery(), 1, 1, true);
    // Offered straight after Initialize, with no frame run: CanInteract does not wait for the
    // preparation, while TryPick does.
    EXPECT_TRUE(pickable->CanInteract(survivor));
    EXPECT_TRUE(pickable->ShowedDropEffect());
    survivor->CharacterRole = Battle::InGameCharacterRole::Mob;
    EXPECT_FALSE(pickable->CanInteract(survivor));
}

TEST_F(ObjectsPickableTest, PickAndDestroyTakesThePickableAway) {
    auto* pickable = MakePickable();
    Platform::Core::Ref<Battle::PickableBehaviour> alive(pickable);
    pickable->Initialize(Recovery(), 1, 1, false);
    // The result is not awaited. The pickable must be gone one frame later, even though its
    // preparation has not run.
    pickable->PickAndDestroy(nullptr).Forget();
    RunFrames(1);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace Orvik::Testing
