/*
 * Drives the unlocking, unboxing and healing states with recording fakes and checks when each one
 * asks for its work to be cancelled. A test starts a state around a worker, then changes the
 * worker's input, the object worked on or the healed one, and steps FixedUpdate; the request shows
 * as a higher `cancels` count on the worker. The state keeps using the fakes it was built with, so
 * they must outlive it. The lock device and item box are real components, which lets a test open
 * or destroy them in the middle of the work.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterHealingState.h"
#include "src/battle/character/CharacterUnboxingState.h"
#include "src/battle/character/CharacterUnlockingState.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "tests/battle/workstates/WorkStatesFakeCharacter.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik;
using Testing::WorkStatesFakeCharacter;

// Healing and SelfHealing both run as CharacterHealingState; only the character handed out by the
// resolver in Started tells them apart.
enum class BreakOffWork { Unlocking, Unboxing, Healing, SelfHealing };

const char* BreakOffWorkName(BreakOffWork work) {
    switch (work) {
    case BreakOffWork::Unlocking: return "Unlocking";
    case BreakOffWork::Unboxing: return "Unboxing";
    case BreakOffWork::Healing: return "Healing";
    case BreakOffWork::SelfHealing: return "SelfHealing";
    }
    // Reached only by a value outside the enumerators; it keeps the function returning a string on
    // every path.
    return "";
}

class BreakOffTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        deviceObject = Platform::Core::GameObject::Create("Tower");
        device = deviceObject->AddComponent<Battle::LockDeviceBehaviour>();
        boxObject = Platform::Core::GameObject::Create("Box");
        box = boxObject->AddComponent<Battle::ItemBoxBehaviour>();
    }

    // A started state of the work, with `worker` at work on `healed` for a heal.
    std::unique_ptr<Battle::ICharacterState> Started(BreakOffWork work, WorkStatesFakeCharacter& worker,
                                                     WorkStatesFakeCharacter& healed) {
        std::unique_ptr<Battle::ICharacterState> state;
        switch (work) {
        case BreakOffWork::Unlocking: state = std::make_unique<Battle::CharacterUnlockingState>(worker, device); break;
        case BreakOffWork::Unboxing: state = std::make_unique<Battle::CharacterUnboxingState>(worker, box); break;
        case BreakOffWork::Healing:
            // The healing state takes a resolver instead of a pointer, so what it finds can change
            // after construction. The lambda holds a reference to the caller's fake, which must
            // live as long as the returned state.
            state = std::make_unique<Battle::CharacterHealingState>(worker, [&healed] { return &healed; });
            break;
        case BreakOffWork::SelfHealing:
            // Handing back the worker itself is what makes this a self-heal; `healed` plays no
            // part in it.
            state = std::make_unique<Battle::CharacterHealingState>(worker, [&worker] { return &worker; });
            break;
        }
        // The state is already started when the caller gets it, so whatever a test changes
        // afterwards is first judged by the next FixedUpdate.
        state->Start();
        return state;
    }

    Platform::Core::GameObject* deviceObject = nullptr;
    Platform::Core::GameObject* boxObject = nullptr;
    // Both components belong to their game objects: once a test destroys the object, the pointer
    // here dangles and may only be compared.
    Battle::LockDeviceBehaviour* device = nullptr;
    Battle::ItemBoxBehaviour* box = nullptr;
};

// One row of the input table. `press` alters an otherwise idle input, so a row shows the effect of
// that one control.
struct BreakOffInputCase {
    const char* name;
    std::function<void(Battle::InGameCharacterInput&)> press;
    // Unlocking, Unboxing, Healing, SelfHealing.
    std::vector<bool> breaksOff;
};

// Each row runs against each work, and one step after the press decides. The stick limit is
// exclusive: 0.01 on X with -0.01 on Y keeps the work going, while 0.0101 on one axis ends it. A
// NaN stick has to count as a move, although a plain "greater than the limit" comparison is false
// for NaN. Attack is the one row where the works differ: it breaks off all but the self-heal.
TEST_F(BreakOffTest, InputBreaksOffByTheTableOfEachWork) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<BreakOffInputCase> cases = {
        {"no input", [](auto&) {}, {false, false, false, false}},
        {"stick exactly at the epsilon", [](auto& in) { in.LStickX = 0.01f; in.LStickY = -0.01f; }, {false, false, false, false}},
        {"stick X just beyond", [](auto& in) { in.LStickX = 0.0101f; }, {true, true, true, true}},
        {"stick Y backwards", [](auto& in) { in.LStickY = -0.02f; }, {true, true, true, true}},
        {"stick not a number", [nan](auto& in) { in.LStickX = nan; }, {true, true, true, true}},
        {"jump", [](auto& in) { in.Buttons.SetJumpPressed(true); }, {true, true, true, true}},
        {"movement", [](auto& in) { in.Buttons.SetMovementPressed(true); }, {true, true, true, true}},
        {"inventory", [](auto& in) { in.Buttons.SetInventoryPressed(true); }, {true, true, true, true}},
        {"skill", [](auto& in) { in.Buttons.SetSkillPressed(true); }, {true, true, true, true}},
        {"attack", [](auto& in) { in.Buttons.SetAttackPressed(true); }, {true, true, true, false}},
        {"contextual", [](auto& in) { in.Buttons.SetContextualPressed(true); }, {false, false, false, false}},
    };
    // The order must match the columns of `breaksOff`, because the same index picks the work and
    // its expected result.
    const BreakOffWork works[] = {BreakOffWork::Unlocking, BreakOffWork::Unboxing, BreakOffWork::Healing,
                                  BreakOffWork::SelfHealing};
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < 4; ++i) {
            // New fakes for every pair keep a cancel or a pressed button from leaking into the
            // next run; the device and the box are shared by all runs.
            WorkStatesFakeCharacter worker;
            WorkStatesFakeCharacter healed;
            auto state = Started(works[i], worker, healed);
            c.press(worker.input);
            state->FixedUpdate();
            EXPECT_EQ(worker.cancels > 0, c.breaksOff[i]) << c.name << " while " << BreakOffWorkName(works[i]);
            state->End();
        }
    }
}

// The state neither remembers that it has asked nor stops by itself: three steps with jump held
// give three requests, and the step after the release adds none. Input is therefore read afresh on
// every step.
TEST_F(BreakOffTest, TheRequestRepeatsOnEveryStepWhileItHolds) {
    WorkStatesFakeCharacter worker;
    WorkStatesFakeCharacter healed;
    auto state = Started(BreakOffWork::Unlocking, worker, healed);
    worker.input.Buttons.SetJumpPressed(true);
    for (int i = 0; i < 3; ++i) state->FixedUpdate();
    EXPECT_EQ(worker.cancels, 3);
    worker.input.Buttons.SetJumpPressed(false);
    state->FixedUpdate();
    EXPECT_EQ(worker.cancels, 3);
}

TEST_F(BreakOffTest, UnlockingBreaksOffOnceTheDeviceIsOpenOrGone) {
    WorkStatesFakeCharacter worker;
    WorkStatesFakeCharacter healed;
    auto state = Started(BreakOffWork::Unlocking, worker, healed);
    state->FixedUpdate();
    EXPECT_EQ(worker.cancels, 0);
    // Another survivor finished the device meanwhile.
    device->Unlock();
    // The worker's input is still idle, so the count can only go from 0 to 1 because of the opened
    // device.
    state->FixedUpdate();
    EXPECT_EQ(worker.cancels, 1);

    WorkStatesFakeCharacter second;
    // The fixture's device is open by now and would cause a cancel by itself, so the destroyed
    // case needs a closed one.
    auto* freshObject = Platform::Core::GameObject::Create("FreshTower");
    auto* fresh = freshObject->AddComponent<Battle::LockDeviceBehaviour>();
    auto gone = std::make_unique<Battle::CharacterUnlockingState>(second, fresh);
    gone->Start();
    // From here `fresh` dangles. The test only compares its address with what the start recorded
    // and never reads through it.
    Platform::Core::Object::DestroyImmediate(freshObject);
    gone->FixedUpdate();
    EXPECT_EQ(second.cancels, 1);
    // The end names no destroyed device: its readers would touch it.
    gone->End();
    // The start records entry 0 and the end entry 1. A shorter list must stop the test here,
    // before it is indexed.
    ASSERT_EQ(second.devices.size(), 2u);
    EXPECT_EQ(second.devices[0], fresh);
    EXPECT_EQ(second.devices[1], nullptr);
}

TEST_F(BreakOffTest, UnboxingBreaksOffOnceTheBoxIsOpenOrGone) {
    // A second survivor at a box someone else opens gets no progress; the box opening ends its wait.
    WorkStatesFakeCharacter worker;
    WorkStatesFakeCharacter healed;
    auto state = Started(BreakOffWork::Unboxing, worker, healed);
    state->FixedUpdate();
    EXPECT_EQ(worker.cancels, 0);
    box->Unlock();
    state->FixedUpdate();
    EXPECT_EQ(worker.cancels, 1);
    state->End();
    EXPECT_EQ(worker.log.back(), "ShowWeapon");
    // The text tells whether the box was open when the state ended. It is searched for in the
    // whole log because ShowWeapon comes after it.
    EXPECT_NE(std::find(worker.log.begin(), worker.log.end(), "EndUnboxing open"), worker.log.end());

    WorkStatesFakeCharacter second;
    auto gone = std::make_unique<Battle::CharacterUnboxingState>(second, box);
    gone->Start();
    // The box was opened above, yet after its destruction the end must report it as shut: a box
    // that is gone does not count as unboxed.
    Platform::Core::Object::DestroyImmediate(boxObject);
    gone->FixedUpdate();
    EXPECT_EQ(second.cancels, 1);
    gone->End();
    EXPECT_NE(std::find(second.log.begin(), second.log.end(), "EndUnboxing shut"), second.log.end());
}

// `happen` gets both fakes because the healed one differs by work: `healed` for a heal, `worker`
// for a self-heal.
struct BreakOffHealedCase {
    const char* name;
    std::function<void(WorkStatesFakeCharacter& worker, WorkStatesFakeCharacter& healed)> happen;
    bool healingBreaksOff;
    bool selfHealingBreaksOff;
};

TEST_F(BreakOffTest, HealingBreaksOffWhenTheHealedOneMoves) {
    const std::vector<BreakOffHealedCase> cases = {
        {"nothing happens", [](auto&, auto&) {}, false, false},
        {"the contextual target is no character",
         [](auto& worker, auto&) { worker.contextualIsCharacter = false; }, true, false},
        {"the healed one jumps", [](auto& worker, auto& healed) { worker.jumping = healed.jumping = true; }, true, true},
        // For a self-heal the healed one is the worker: its own acting never counts.
        {"the healed one acts", [](auto& worker, auto& healed) { worker.Act(); healed.Act(); }, true, false},
    };
    for (const auto& c : cases) {
        for (auto work : {BreakOffWork::Healing, BreakOffWork::SelfHealing}) {
            WorkStatesFakeCharacter worker;
            WorkStatesFakeCharacter healed;
            auto state = Started(work, worker, healed);
            // Runs between the start and the only step, with the input left idle, so a cancel can
            // come from nothing but this event.
            c.happen(worker, healed);
            state->FixedUpdate();
            const bool expected = work == BreakOffWork::Healing ? c.healingBreaksOff : c.selfHealingBreaksOff;
            EXPECT_EQ(worker.cancels > 0, expected) << c.name << " while " << BreakOffWorkName(work);
            state->End();
        }
    }
}

TEST_F(BreakOffTest, AHealedOneThatActedBeforeTheStartAlsoBreaksOff) {
    // The healed one's events are followed from construction, before the machine starts the state.
    WorkStatesFakeCharacter worker;
    WorkStatesFakeCharacter healed;
    Battle::CharacterHealingState state(worker, [&healed] { return &healed; });
    // Only the constructor has run at this point. The state has to keep what it heard until its
    // first step, where it turns into a cancel.
    healed.Act();
    state.Start();
    state.FixedUpdate();
    EXPECT_TRUE(state.TargetIsMoving());
    EXPECT_EQ(worker.cancels, 1);
    state.End();
}

TEST_F(BreakOffTest, AHealedOneThatIsGoneBreaksOffTheHeal) {
    WorkStatesFakeCharacter worker;
    auto healed = std::make_unique<WorkStatesFakeCharacter>();
    WorkStatesFakeCharacter* alive = healed.get();
    // Captures the pointer variable by reference, so assigning null to it later changes what the
    // state finds.
    Battle::CharacterHealingState state(worker, [&alive] { return alive; });
    state.Start();
    // Cleared before the fake is destroyed, so that the resolver never hands out a dead pointer.
    alive = nullptr;
    healed.reset();
    state.FixedUpdate();
    EXPECT_EQ(worker.cancels, 1);
    // The end, too, has to cope with a resolver that returns null.
    state.End();
}

}  // namespace
