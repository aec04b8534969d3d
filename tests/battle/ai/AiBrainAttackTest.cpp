/*
 * Checks how long an attack press is held, how it is handed over and what ends it. The first
 * fixture attacks through a whole brain and looks at its flags, its navigation and the input its
 * character receives. The second runs the presser alone on a cloned record, where the test itself
 * plays the part of the delivery by clearing the press. The waits are chosen to fall clearly
 * before or after the hold times.
 */
#include <gtest/gtest.h>

#include "platform/async/CancellationToken.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/world/ai/BrainVirtualInput.h"
#include "tests/battle/ai/AiBrainStage.h"

namespace Orvik::Testing {
namespace {

class AiBrainAttackTest : public AiBrainStageFixture {};

TEST_F(AiBrainAttackTest, AnAttackTriggersForItsDurationAndASecondOneWithinItIsIgnored) {
    auto mob = MakeBot(InGameCharacterRole::Mob, {0, 0, 0});
    // A move target and a running navigation are set up first, so that the attack has something to
    // stop and clear.
    mob.brain->SetMoveTarget(1.0f, {0, 0, 10});
    mob.brain->StartNavigation();
    mob.brain->Attack(0.5f);
    EXPECT_TRUE(mob.brain->IsAttackTriggering);
    EXPECT_TRUE(mob.brain->IsAttacking());
    EXPECT_FALSE(mob.brain->IsNavigating()) << "an attack stops navigation";
    EXPECT_FALSE(mob.brain->HasMoveTarget()) << "and clears the move target";

    Wait(0.3f);
    mob.brain->SetMoveTarget(1.0f, {0, 0, 10});
    mob.brain->Attack(2.0f);  // ignored: its effects would show
    EXPECT_TRUE(mob.brain->HasMoveTarget());
    // This reaches about 0.6 s after the first attack: past its 0.5 s, yet far short of the 2.3 s
    // at which an accepted second attack would end.
    Wait(0.3f);
    EXPECT_FALSE(mob.brain->IsAttackTriggering) << "the first attack's duration ended it";
}

TEST_F(AiBrainAttackTest, APressReachesExactlyOneCharacterUpdate) {
    auto mob = MakeBot(InGameCharacterRole::Mob, {0, 0, 0});
    Think(mob.brain);
    mob.brain->Attack(0.3f);
    int presses = 0;
    bool was = false;
    const float until = Now() + 0.6f;
    RunUntil([&] {
        const bool pressed = mob.c.character->CurrentInput().Buttons.AttackPressed();
        // Counts changes from released to pressed, so a press seen in consecutive frames adds one.
        if (pressed && !was) ++presses;
        was = pressed;
        return Now() >= until;
    }, 100);
    EXPECT_EQ(presses, 1) << "held for 0.3 s, handed over once";
    EXPECT_FALSE(mob.brain->CurrentInput()->Buttons.AttackPressed());
}

TEST_F(AiBrainAttackTest, ADestroyedBrainLeavesNoAttackFlowWaiting) {
    auto mob = MakeBot(InGameCharacterRole::Mob, {0, 0, 0});
    Think(mob.brain);
    mob.brain->Attack(0.5f);
    // The brain goes while its 0.5 s attack is still running, and the wait after it outlasts that
    // time.
    Platform::Core::Object::Destroy(mob.brain->gameObject());
    Wait(1.0f);  // a flow still waiting would write into the freed brain and its record
    SUCCEED();
}

// The presser alone, over a record of its own.
class AiBrainVirtualInputTest : public AiBrainStageFixture {
protected:
    void SetUp() override {
        AiBrainStageFixture::SetUp();
        character = Make(InGameCharacterRole::Mob, {0, 0, 0});
        record = character.character->CurrentInput().Clone();
        // The presser gets a raw pointer to the record, so the record has to outlive it; the
        // members are declared in that order too.
        presser = std::make_unique<Battle::BrainVirtualInput>(record.get(), life.Token());
    }
    void TearDown() override {
        // Cancelling comes first, so that waiting triggers are told to end while the presser and
        // the record still exist.
        life.Cancel();
        presser.reset();
        AiBrainStageFixture::TearDown();
    }
    BodyTestCharacter character;
    std::unique_ptr<Battle::InGameCharacterInput> record;
    Platform::Async::CancellationTokenSource life;
    std::unique_ptr<Battle::BrainVirtualInput> presser;
};

TEST_F(AiBrainVirtualInputTest, APressIsHeldForThePeriodThenReleased) {
    presser->Trigger(0.3f).Forget();
    RunFrames(2);
    EXPECT_TRUE(record->Buttons.AttackPressed());
    EXPECT_TRUE(record->Aiming);
    Wait(0.5f);
    EXPECT_FALSE(record->Buttons.AttackPressed());
}

TEST_F(AiBrainVirtualInputTest, AnUndeliveredPressDelaysTheNextOne) {
    record->Buttons.SetAttackPressed(true);  // pressed earlier, not yet taken
    auto trigger = presser->Trigger(0.1f);
    // Twice the trigger's own 0.1 s, which shows that the hold does not start counting before the
    // earlier press is gone.
    Wait(0.2f);
    EXPECT_TRUE(record->Buttons.AttackPressed());
    EXPECT_FALSE(record->Aiming) << "still waiting for the earlier press to go";
    record->Buttons.SetAttackPressed(false);  // delivered
    RunFrames(3);
    EXPECT_TRUE(record->Aiming);
    EXPECT_TRUE(record->Buttons.AttackPressed());
}

TEST_F(AiBrainVirtualInputTest, TheEndOfTheBrainsLifeEndsEveryWaitingTrigger) {
    auto trigger = presser->Trigger(0.5f);
    RunFrames(3);
    ASSERT_TRUE(record->Buttons.AttackPressed());
    life.Cancel();
    RunFrames(2);
    EXPECT_TRUE(trigger.IsCompleted());
    presser.reset();
    record->Buttons.SetAttackPressed(true);
    // Longer than the cancelled 0.5 s hold, whose release would have cleared the press just set by
    // hand.
    Wait(0.7f);
    EXPECT_TRUE(record->Buttons.AttackPressed()) << "nothing touched the record afterwards";
}

TEST_F(AiBrainVirtualInputTest, ANewerTriggerCutsTheHoldShort) {
    auto first = presser->Trigger(5.0f);
    RunFrames(3);
    // Without this the newer trigger would wait for the first press to be taken, as in the
    // undelivered case above.
    record->Buttons.SetAttackPressed(false);  // delivered
    presser->Trigger(0.1f).Forget();
    RunFrames(3);
    EXPECT_TRUE(first.IsCompleted());
    // Far less than the first trigger's 5 s, so the release has to come from the second.
    Wait(0.3f);
    EXPECT_FALSE(record->Buttons.AttackPressed()) << "released by the newer trigger's end";
}

}  // namespace
}  // namespace Orvik::Testing
