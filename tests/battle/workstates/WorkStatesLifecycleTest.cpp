/*
 * Follows the work states from construction to their end and checks what they announce, in which
 * order, and what they show on the HUD. Start and End are called by hand on states built around
 * fakes, whose logs are compared as whole lists, so an extra or swapped step fails as well.
 * Progress goes to a HUD view at the start and is withdrawn with a null target at the end. The
 * healing state also holds a subscription to the healed one, which it must give up whether or not
 * it was ever started.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
using Battle::CharacterStateType;
using Testing::WorkStatesFakeCharacter;
using LifecycleLog = std::vector<std::string>;

class LifecycleTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        device = Platform::Core::GameObject::Create("Tower")->AddComponent<Battle::LockDeviceBehaviour>();
        box = Platform::Core::GameObject::Create("Box")->AddComponent<Battle::ItemBoxBehaviour>();
    }

    // Returns the state as an unnamed temporary, so it is built directly in the caller's variable
    // and is neither copied nor moved. It keeps a reference to `healed`, which must outlive it.
    Battle::CharacterHealingState Heal(WorkStatesFakeCharacter& worker, WorkStatesFakeCharacter& healed) {
        return Battle::CharacterHealingState(worker, [&healed] { return &healed; });
    }

    Battle::LockDeviceBehaviour* device = nullptr;
    Battle::ItemBoxBehaviour* box = nullptr;
    // Stands for the healed character's identity in the events.
    int lifecycleHealedTag = 0;
};

TEST_F(LifecycleTest, TheWorkStatesCanBeAttackedAndCannotAim) {
    WorkStatesFakeCharacter worker;
    WorkStatesFakeCharacter healed;
    Battle::CharacterUnlockingState unlocking(worker, device);
    Battle::CharacterUnboxingState unboxing(worker, box);
    Battle::CharacterHealingState healing(worker, [&healed] { return &healed; });
    Battle::CharacterHealingState selfHealing(worker, [&worker] { return &worker; });
    // The states are used without being started: type, flags and holding still do not depend on
    // Start.
    const std::vector<std::pair<Battle::ICharacterState*, CharacterStateType>> cases = {
        {&unlocking, CharacterStateType::Unlocking},
        {&unboxing, CharacterStateType::Unboxing},
        {&healing, CharacterStateType::Healing},
        {&selfHealing, CharacterStateType::SelfHealing},
    };
    for (const auto& [state, type] : cases) {
        EXPECT_EQ(state->Type(), type);
        EXPECT_FALSE(state->Invincible()) << Battle::CharacterStateTypeName(type);
        EXPECT_FALSE(state->CanAim()) << Battle::CharacterStateTypeName(type);
        state->AfterInputUpdate(1.0f / 60);
    }
    // Every work holds the character in place.
    EXPECT_EQ(worker.stills, 4);
    // Both are the same class; the difference comes from the resolver alone, which hands the
    // second one its own worker.
    EXPECT_FALSE(healing.SelfHealing());
    EXPECT_TRUE(selfHealing.SelfHealing());
}

TEST_F(LifecycleTest, UnlockingAnnouncesItselfHidesTheWeaponAndFollowsTheDevice) {
    WorkStatesFakeCharacter worker;
    Battle::CharacterUnlockingState state(worker, device);
    state.Start();
    // Unlocking announces itself before it touches aim or weapon, whereas unboxing does so after
    // them. The whole list is compared to hold each work to its own order.
    EXPECT_EQ(worker.log, (LifecycleLog{"StartUnlocking", "DisableAimIK", "HideWeapon", "HideInventory"}));
    EXPECT_EQ(worker.progressBar.label, "解除中...");
    EXPECT_EQ(worker.progressBar.target, device);
    // Emptied so that the next comparison covers only the steps of the end. `devices` is left
    // alone and still spans both.
    worker.log.clear();
    state.End();
    EXPECT_EQ(worker.log, (LifecycleLog{"EndUnlocking", "ShowWeapon"}));
    EXPECT_EQ(worker.progressBar.target, nullptr);
    // The device still exists at the end, so both events name it.
    EXPECT_EQ(worker.devices, (std::vector<Battle::LockDeviceBehaviour*>{device, device}));
}

TEST_F(LifecycleTest, UnboxingHidesTheWeaponBeforeItAnnouncesItself) {
    WorkStatesFakeCharacter worker;
    Battle::CharacterUnboxingState state(worker, box);
    state.Start();
    EXPECT_EQ(worker.log, (LifecycleLog{"DisableAimIK", "HideWeapon", "StartUnboxing", "HideInventory"}));
    EXPECT_EQ(worker.taskProgression.label, "開封中…");
    EXPECT_EQ(worker.taskProgression.header, "");
    EXPECT_EQ(worker.taskProgression.target, box);
    worker.log.clear();
    state.End();
    // Nothing opened the box during the work, so the end reports it as shut.
    EXPECT_EQ(worker.log, (LifecycleLog{"EndUnboxing shut", "ShowWeapon"}));
    EXPECT_EQ(worker.taskProgression.target, nullptr);
}

// Three works run one after another on one worker. The inventory is hidden once per work, giving
// 3, even when no HUD is found; for another peer's character neither the inventory nor a bar is
// touched.
TEST_F(LifecycleTest, OnlyTheLocalPlayerSeesTheProgressAndNoneFoundIsNoFault) {
    struct Case {
        const char* name;
        bool controlEnabled;
        bool hasHud;
        bool inventoryHidden;
        int barCalls;
    };
    const Case cases[] = {
        {"another peer's character", false, true, false, 0},
        {"the local player without a HUD", true, false, true, 0},
        {"the local player", true, true, true, 2},
    };
    for (const auto& c : cases) {
        WorkStatesFakeCharacter worker;
        WorkStatesFakeCharacter healed;
        worker.controlEnabled = c.controlEnabled;
        worker.hasHud = c.hasHud;
        Battle::CharacterUnlockingState unlocking(worker, device);
        Battle::CharacterUnboxingState unboxing(worker, box);
        auto healing = Heal(worker, healed);
        // The casts give the list one common pointer type, which could not be deduced from three
        // different classes.
        for (Battle::ICharacterState* state : {static_cast<Battle::ICharacterState*>(&unlocking),
                                               static_cast<Battle::ICharacterState*>(&unboxing),
                                               static_cast<Battle::ICharacterState*>(&healing)}) {
            state->Start();
            state->End();
        }
        const auto hidden = std::count(worker.log.begin(), worker.log.end(), "HideInventory");
        EXPECT_EQ(hidden, c.inventoryHidden ? 3 : 0) << c.name;
        EXPECT_EQ(worker.progressBar.targetCalls, c.barCalls) << c.name;
        // The unboxing and healing states share the task progression.
        EXPECT_EQ(worker.taskProgression.targetCalls, 2 * c.barCalls) << c.name;
    }
}

TEST_F(LifecycleTest, OnlyARevivePutsTheHeldItemAway) {
    struct Case {
        const char* name;
        bool self;
        bool healedDown;
        bool hides;
    };
    const Case cases[] = {
        {"a dying ally", false, true, true},
        {"a standing ally", false, false, false},
        {"oneself", true, false, false},
    };
    for (const auto& c : cases) {
        WorkStatesFakeCharacter worker;
        WorkStatesFakeCharacter healed;
        healed.deadOrDying = c.healedDown;
        // For the self case the worker is its own target, and `healed` stays out of the heal.
        WorkStatesFakeCharacter& target = c.self ? worker : healed;
        Battle::CharacterHealingState state(worker, [&target] { return &target; });
        state.Start();
        // `hid` requires each of the two steps exactly once, while `touched` is true if even one
        // of them happened. Together they also catch a state that does only half: with `hides`
        // false, a lone DisableAimIK leaves `hid` false but makes `touched` true.
        const bool hid = std::count(worker.log.begin(), worker.log.end(), "HideWeapon") == 1 &&
                         std::count(worker.log.begin(), worker.log.end(), "DisableAimIK") == 1;
        const bool touched = std::count(worker.log.begin(), worker.log.end(), "HideWeapon") +
                                 std::count(worker.log.begin(), worker.log.end(), "DisableAimIK") >
                             0;
        EXPECT_EQ(hid, c.hides) << c.name;
        EXPECT_EQ(touched, c.hides) << c.name;
        state.End();
    }
}

TEST_F(LifecycleTest, HealingShowsTheHealedOnesNameAndProgressAndEndsInOrder) {
    WorkStatesFakeCharacter worker;
    WorkStatesFakeCharacter healed;
    healed.playerName = "Aoi";
    // The address serves only as a distinct value to recognise in the events. It is no real
    // character and must never be read through.
    healed.identity = reinterpret_cast<Battle::CharacterBehaviour*>(&lifecycleHealedTag);
    auto state = Heal(worker, healed);
    state.Start();
    EXPECT_EQ(worker.taskProgression.label, "回復中…");
    EXPECT_EQ(worker.taskProgression.header, "Aoi");
    EXPECT_EQ(worker.taskProgression.target, &healed.healing);
    EXPECT_EQ(state.Target(), &healed);
    worker.log.clear();
    state.End();
    // Here the weapon returns before the end is announced, the reverse of unlocking and unboxing.
    // ShowWeapon comes even though this ally was standing and the start hid nothing.
    EXPECT_EQ(worker.log, (LifecycleLog{"ShowWeapon", "EndHealing"}));
    EXPECT_EQ(worker.taskProgression.target, nullptr);
    EXPECT_EQ(worker.healed, (std::vector<Battle::CharacterBehaviour*>{healed.identity, healed.identity}));

    WorkStatesFakeCharacter nameless;
    auto other = Heal(worker, nameless);
    // Planted so that a start which skips the header for a nameless character would leave it
    // visible.
    worker.taskProgression.header = "stale";
    other.Start();
    EXPECT_EQ(worker.taskProgression.header, "");
    other.End();
}

TEST_F(LifecycleTest, TheHealedOnesEventsAreLetGoAtTheEndOrWithAnUnstartedState) {
    WorkStatesFakeCharacter worker;
    WorkStatesFakeCharacter healed;
    {
        auto state = Heal(worker, healed);
        // The subscription exists as soon as the state is built, before any Start.
        EXPECT_TRUE(healed.acting.HasObservers());
        state.Start();
        state.End();
        // The state is still alive here, so it is End that released the subscription, not the
        // destructor.
        EXPECT_FALSE(healed.acting.HasObservers());
    }
    {
        // Built for a change that never started it.
        auto unstarted = Heal(worker, healed);
        EXPECT_TRUE(healed.acting.HasObservers());
    }
    // With no End called, only the destruction at the closing brace can have released it.
    EXPECT_FALSE(healed.acting.HasObservers());
    // A self-heal never follows its own acting.
    Battle::CharacterHealingState self(worker, [&worker] { return &worker; });
    EXPECT_FALSE(worker.acting.HasObservers());
}

}  // namespace
