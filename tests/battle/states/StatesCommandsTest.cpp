/*
 * Runs character commands against StatesFakeCharacter and checks what the fake has recorded:
 * loads, melee ends, flags, skills and state requests. Some tests execute a command directly and
 * await it; others put commands through CharacterCommandLoop to check their order. Weapon loads
 * take frames, so the held item and the recorded item id can lag behind the call that started
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/battle/character/ChangeCurrentItemCommand.h"
#include "src/battle/character/CharacterCommandLoop.h"
#include "src/battle/character/InvokeSkillCommand.h"
#include "src/battle/character/LoadDefaultWeaponCommand.h"
#include "src/battle/character/LoadMedicalKitCommand.h"
#include "src/battle/character/LoadWeaponCommand.h"
#include "src/battle/character/PlayAttackMotionCommand.h"
#include "src/battle/character/SkillAttackCommand.h"
#include "src/battle/character/StopAttackMotionCommand.h"
#include "tests/battle/states/StatesFakeCharacter.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Orvik::MasterData::WeaponMasterData;
using Orvik::Testing::StatesFakeCharacter;

class StatesCommandsTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        character = std::make_unique<StatesFakeCharacter>();
    }
    void TearDown() override {
        character.reset();
        EngineFixture::TearDown();
    }
    // Waits for the command's task to end. An exception from the command comes out here, which the
    // check of an unknown animation type relies on.
    void Run(ICharacterBehaviourCommand& command) { Await(command.Execute()); }

    // Commands take the character by reference, so one must not be run after this pointer is
    // replaced or reset.
    std::unique_ptr<StatesFakeCharacter> character;
};

TEST_F(StatesCommandsTest, AnItemChangeChoosesWhatToLoad) {
    auto gun = character->WeaponItem("gun", std::make_shared<WeaponMasterData>());
    auto kit = character->KitItem("kit");
    character->inventory["gun"] = InventoryItemLookup{gun, nullptr};
    character->inventory["kit"] = InventoryItemLookup{nullptr, kit};
    character->inventory["treasure"] = InventoryItemLookup{};
    struct Case {
        bool hasInventory;
        std::string id;
        std::vector<std::string> enqueued;
    };
    // An empty id falls back to the default weapon, and so does a missing inventory, even when the
    // id is gun. An id the inventory lacks and an item that is neither weapon nor kit enqueue
    // nothing.
    const Case cases[] = {
        {true, "", {"LoadDefaultWeapon"}}, {false, "gun", {"LoadDefaultWeapon"}}, {true, "gun", {"LoadWeapon"}},
        {true, "kit", {"LoadMedicalKit"}}, {true, "missing", {}},                 {true, "treasure", {}},
    };
    for (const auto& c : cases) {
        character->enqueued.clear();
        character->hasInventory = c.hasInventory;
        ChangeCurrentItemCommand command(*character, c.id);
        Run(command);
        EXPECT_EQ(character->enqueued, c.enqueued) << c.id;
    }
    // These two fields are not cleared between cases, so they still hold what the gun and kit
    // cases passed on.
    EXPECT_EQ(character->enqueuedWeapon, gun);
    EXPECT_EQ(character->enqueuedKit, kit);
}

TEST_F(StatesCommandsTest, LoadsRecordTheHeldItemAndTouchMeleeAndAttackFlagAsTheirKindSays) {
    auto record = std::make_shared<WeaponMasterData>();
    auto gun = character->WeaponItem("gun", record);
    auto kit = character->KitItem("kit");

    // Set by hand to see which loads lower it. A weapon load ends the melee and lowers the flag, a
    // default load ends the melee but leaves the flag up, and a kit load does neither.
    character->isAttacking = true;
    LoadWeaponCommand loadWeapon(*character, gun);
    Run(loadWeapon);
    EXPECT_EQ(character->meleeEnds, 1);
    EXPECT_FALSE(character->isAttacking);
    EXPECT_EQ(character->currentWeapon, record);
    EXPECT_EQ(character->currentItemId, "gun");

    character->isAttacking = true;
    LoadDefaultWeaponCommand loadDefault(*character);
    Run(loadDefault);
    EXPECT_EQ(character->meleeEnds, 2);
    EXPECT_TRUE(character->isAttacking);
    EXPECT_EQ(character->currentWeapon, character->defaultWeapon);
    EXPECT_EQ(character->currentItemId, "");

    LoadMedicalKitCommand loadKit(*character, kit);
    Run(loadKit);
    EXPECT_EQ(character->meleeEnds, 2);
    EXPECT_TRUE(character->isAttacking);
    // A kit is not a weapon: the item id changes while the current weapon stays the one from the
    // load before.
    EXPECT_EQ(character->currentWeapon, character->defaultWeapon);
    EXPECT_EQ(character->currentItemId, "kit");
}

// A load from outside the loop (the skill attack's) replaces the command's waiting job: the
// command still completes, and records the model that is actually held.
TEST_F(StatesCommandsTest, ALoadWhoseJobWasDroppedRecordsTheHeldModelsItem) {
    auto mine = character->WeaponItem("mine", std::make_shared<WeaponMasterData>());
    auto skillRecord = std::make_shared<WeaponMasterData>();
    auto skillWeapon = character->WeaponItem("skill", skillRecord);
    LoadWeaponCommand command(*character, mine);
    // The command has started but its load is still waiting when the outside load takes its place.
    // The command records the item held at its end, which gives it skill instead of the weapon it
    // was built with.
    auto running = command.Execute();
    auto outside = character->CompositionLoadWeapon(skillWeapon);
    Await(running);
    EXPECT_TRUE(outside.IsCompleted());
    EXPECT_EQ(character->held.ItemId, "skill");
    EXPECT_EQ(character->currentItemId, "skill");
    EXPECT_EQ(character->currentWeapon, skillRecord);
}

TEST_F(StatesCommandsTest, ALoadOfACharacterThatWentRecordsNothing) {
    LoadWeaponCommand command(*character, character->WeaponItem("gone", std::make_shared<WeaponMasterData>()));
    auto running = command.Execute();
    // The character goes while the load is under way. The command has to complete rather than
    // hang, and the id still being unset shows that it recorded nothing.
    character->destroyed.Cancel();
    RunFrames(4);
    EXPECT_TRUE(running.IsCompleted());
    EXPECT_EQ(character->currentItemId, "unset");
}

TEST_F(StatesCommandsTest, ThreeQuickWeaponLoadsThroughTheQueueEndOnTheLast) {
    CharacterCommandLoop::Queue queue;
    std::vector<std::string> ids{"a", "b", "c"};
    for (const auto& id : ids)
        queue.push_back(std::make_shared<LoadWeaponCommand>(*character, character->WeaponItem(id, std::make_shared<WeaponMasterData>())));
    CharacterCommandLoop::Run([] { return true; }, queue).Forget();
    // Three attached loads show that each one ran in turn and none replaced another, unlike a load
    // started outside the queue. The limit of 60 keeps a stuck loop from hanging the test.
    EXPECT_TRUE(RunUntil([&] { return queue.empty() && character->loadsAttached == 3; }, 60));
    EXPECT_EQ(character->held.ItemId, "c");
    EXPECT_EQ(character->currentItemId, "c");
}

// A trigger's motion waits for the weapon change before it, and its stop comes after it.
TEST_F(StatesCommandsTest, CommandsOfOneFrameRunInArrivalOrderBehindALoad) {
    CharacterCommandLoop::Queue queue;
    WeaponTriggerParameter swing;
    swing.OverrideMotion = true;
    swing.AnimationType = WeaponAnimationType::Melee;
    swing.ChainIndex = 1;
    queue.push_back(std::make_shared<LoadWeaponCommand>(*character, character->WeaponItem("axe", std::make_shared<WeaponMasterData>())));
    queue.push_back(std::make_shared<PlayAttackMotionCommand>(*character, swing));
    queue.push_back(std::make_shared<StopAttackMotionCommand>(*character));
    CharacterCommandLoop::Run([] { return true; }, queue).Forget();
    // After one frame the load has ended the old melee but is not done, so the swing behind it has
    // not begun.
    RunFrames(1);
    EXPECT_TRUE(character->melees.empty());
    EXPECT_EQ(character->meleeEnds, 1);
    EXPECT_TRUE(RunUntil([&] { return queue.empty(); }, 30));
    EXPECT_EQ(character->currentItemId, "axe");
    EXPECT_EQ(character->melees, std::vector{1});
    // One end comes from the load and one from the stop command: 1 + 1 = 2.
    EXPECT_EQ(character->meleeEnds, 2);
    EXPECT_FALSE(character->isAttacking);
}

TEST_F(StatesCommandsTest, AttackMotionsByAnimationType) {
    struct Case {
        bool overrideMotion;
        WeaponAnimationType type;
        bool attacking;
        std::vector<int> melees;
        int shots;
        int skills;
    };
    // The attacking flag follows overrideMotion in each row, whatever the type. Melee passes on
    // its chain index, 2 here, while shots and body skills are counted.
    const Case cases[] = {
        {false, WeaponAnimationType::None, false, {}, 0, 0},
        {true, WeaponAnimationType::None, true, {}, 0, 0},
        {true, WeaponAnimationType::Melee, true, {2}, 0, 0},
        {false, WeaponAnimationType::Shot, false, {}, 1, 0},
        {false, WeaponAnimationType::Skill, false, {}, 0, 1},
    };
    for (const auto& c : cases) {
        // A new fake per case keeps the counts and flags of one row out of the next.
        character = std::make_unique<StatesFakeCharacter>();
        WeaponTriggerParameter parameter;
        parameter.OverrideMotion = c.overrideMotion;
        parameter.AnimationType = c.type;
        parameter.ChainIndex = 2;
        PlayAttackMotionCommand command(*character, parameter);
        Run(command);
        EXPECT_EQ(character->isAttacking, c.attacking);
        EXPECT_EQ(character->melees, c.melees);
        EXPECT_EQ(character->shots, c.shots);
        EXPECT_EQ(character->bodySkills, c.skills);
    }
    // A value outside the handled types is refused with an exception rather than treated as no
    // motion.
    WeaponTriggerParameter unknown;
    unknown.AnimationType = static_cast<WeaponAnimationType>(7);
    PlayAttackMotionCommand command(*character, unknown);
    EXPECT_THROW(Run(command), std::out_of_range);
}

TEST_F(StatesCommandsTest, StoppingTheAttackMotionEndsTheMeleeAndTheFlag) {
    character->isAttacking = true;
    StopAttackMotionCommand command(*character);
    Run(command);
    EXPECT_EQ(character->meleeEnds, 1);
    EXPECT_FALSE(character->isAttacking);
}

TEST_F(StatesCommandsTest, SkillsAreInvokedOnlyWhenHeld) {
    character->skills["dash"] = 0;
    InvokeSkillCommand held(*character, "dash");
    InvokeSkillCommand missing(*character, "none");
    Run(held);
    Run(missing);
    EXPECT_EQ(character->skills["dash"], 1);
    // Looked up with contains because indexing the map would insert the key and hide whether the
    // command had done so.
    EXPECT_FALSE(character->skills.contains("none"));
}

TEST_F(StatesCommandsTest, ASkillAttackRecordsItsWeaponAndAsksForTheSkillAttackState) {
    SkillAttackCommand command(*character, std::make_shared<WeaponMasterData>());
    Run(command);
    EXPECT_EQ(character->skillAttackWeaponMasterId, "");
    // The vector must hold exactly one entry, so a repeated request would fail here too.
    EXPECT_EQ(character->stateRequests, std::vector{CharacterStateType::SkillAttack});
}

}  // namespace
