/*
 * Checks a character's behaviour over time: its command queue, the guard against a second
 * initialization, the hand-over of input, the decay of noise and the contextual button. A test
 * makes a character through the fixture, changes it directly, moves time on with RunFrames or an
 * explicit UpdateLogic, and then reads the result back. The order of those steps is part of what
 * is tested, since noise and contextual actions depend on SetInitialized having been called before
 * the frames run. The commands used here write into a log owned by the test, which is how the
 * queue's order and timing become visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterInitializationParameter.h"
#include "src/battle/character/ICharacterBehaviourCommand.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/hud/ControllerInputData.h"
#include "tests/battle/character/CharacterBehaviourFixture.h"
#include "tests/testing/ExpectFailure.h"

namespace Orvik::Testing {
namespace {

class CharacterBehaviourLifeTest : public CharacterBehaviourFixture {};

// Records when it ran; fails, waits a frame, or completes at once.
class LifeRecordingCommand : public Battle::ICharacterBehaviourCommand {
public:
    // The three ways a command can go for the loop that awaits it: done in the same frame, done
    // one frame later, or ended by an exception.
    enum class Kind { AtOnce, NextFrame, Fails };
    LifeRecordingCommand(std::vector<std::string>& log, std::string name, Kind kind)
        : log_(log), name_(std::move(name)), kind_(kind) {}
    Platform::Async::Task<> Execute() override {
        // Logged before the failure or the wait, so a failing command still leaves its entry, and
        // the number is the frame the command started in, such as "d@40".
        log_.push_back(name_ + "@" + std::to_string(Platform::Core::Time::frameCount()));
        if (kind_ == Kind::Fails) throw std::runtime_error("broken " + name_);
        if (kind_ == Kind::NextFrame) co_await Platform::Async::NextFrame();
    }

private:
    // Refers to a vector local to the test, so the vector has to live as long as a queued command
    // may still run.
    std::vector<std::string>& log_;
    std::string name_;
    Kind kind_;
};

TEST_F(CharacterBehaviourLifeTest, QueuedCommandsRunInOrderBackToBackAndPastAFailure) {
    auto* character = Make(InGameCharacterRole::Survivor);
    std::vector<std::string> log;
    using Kind = LifeRecordingCommand::Kind;
    character->EnqueueCommand(std::make_shared<LifeRecordingCommand>(log, "a", Kind::AtOnce));
    character->EnqueueCommand(std::make_shared<LifeRecordingCommand>(log, "b", Kind::Fails));
    character->EnqueueCommand(std::make_shared<LifeRecordingCommand>(log, "c", Kind::AtOnce));
    character->EnqueueCommand(std::make_shared<LifeRecordingCommand>(log, "d", Kind::NextFrame));
    character->EnqueueCommand(std::make_shared<LifeRecordingCommand>(log, "e", Kind::AtOnce));
    // Read before the loop starts, so expectations are relative to it: with a start of 40, "d" is
    // logged as "d@40" and "e", held back by the wait of "d", as "e@41".
    int start = Platform::Core::Time::frameCount();
    character->StartCommandQueue().Forget();
    RunFrames(3);
    auto at = [&](int frame) { return "@" + std::to_string(start + frame); };
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0], "a" + at(0));
    EXPECT_EQ(log[1], "b" + at(0));
    EXPECT_EQ(log[2], "c" + at(0)) << "the next command runs after a failing one, in the same frame";
    EXPECT_EQ(log[3], "d" + at(0));
    EXPECT_EQ(log[4], "e" + at(1)) << "a waiting command holds back the later ones";
    // Zero also shows that the failing command left the queue and was not kept for another
    // attempt.
    EXPECT_EQ(character->QueuedCommandCount(), 0u);
}

TEST_F(CharacterBehaviourLifeTest, TheCommandLoopEndsWithTheCharacter) {
    auto* character = Make(InGameCharacterRole::Survivor);
    std::vector<std::string> log;
    character->StartCommandQueue().Forget();
    // Gives the loop a frame with an empty queue, so the command arrives at a loop that is already
    // waiting. No frame runs between the enqueue and the destruction.
    RunFrames(1);
    character->EnqueueCommand(
        std::make_shared<LifeRecordingCommand>(log, "late", LifeRecordingCommand::Kind::AtOnce));
    Platform::Core::Object::DestroyImmediate(character->gameObject());
    RunFrames(3);
    EXPECT_TRUE(log.empty()) << "queued commands of a character that is gone never run";
}

TEST_F(CharacterBehaviourLifeTest, ASecondInitializationIsRefused) {
    auto* character = Make(InGameCharacterRole::Survivor);
    // Sets the flag directly, which is enough for Initialize to refuse without a full first
    // initialization.
    character->SetInitialized(true);
    Battle::CharacterInitializationParameter parameter;
    // Differs from the 100 expected below, so a parameter applied before the refusal would show.
    parameter.MaxHp = 5;
    auto failure = Failure(character->Initialize(parameter));
    EXPECT_STREQ(ExpectFailure<std::logic_error>(failure).what(), "Already initialized");
    EXPECT_EQ(character->MaxHp(), 100) << "nothing changed";
}

// Two ticks before one logic step: the last record leads, but a press of the first is kept (a
// one-tick jump would be lost otherwise); once applied, a record's presses are not carried on.
TEST_F(CharacterBehaviourLifeTest, TheLastHandedInputIsAppliedWithThePressesOfThoseBeforeIt) {
    auto* character = Make(InGameCharacterRole::Survivor);
    Battle::ControllerInputData first;
    first.Yaw = 10;
    first.ButtonBits = Battle::ButtonActionType::Jump;
    Battle::ControllerInputData second;
    second.Yaw = 20;
    second.ButtonBits = Battle::ButtonActionType::Call;
    character->OnInput(first);
    character->OnInput(second);
    EXPECT_TRUE(character->HasInput());
    character->UpdateLogic(0.02f);
    EXPECT_FALSE(character->HasInput());
    EXPECT_FLOAT_EQ(character->CurrentInput().Yaw, 20);
    EXPECT_TRUE(character->CurrentInput().Buttons.JumpPressed());
    EXPECT_TRUE(character->CurrentInput().Buttons.CallPressed());

    // An empty record makes leftovers visible: if the merged presses were carried on, Jump and
    // Call would still read as pressed after this step.
    character->OnInput(Battle::ControllerInputData{});
    character->UpdateLogic(0.02f);
    EXPECT_FALSE(character->CurrentInput().Buttons.JumpPressed());
    EXPECT_FALSE(character->CurrentInput().Buttons.CallPressed());
}

TEST_F(CharacterBehaviourLifeTest, NoiseDecaysEachFixedStepOnceInitialised) {
    auto* character = Make(InGameCharacterRole::Survivor);
    character->SetNoiseLevel(0.5f);
    RunFrames(5);
    EXPECT_FLOAT_EQ(character->NoiseLevel(), 0.5f) << "nothing runs before initialisation";
    character->SetInitialized(true);
    RunFrames(6);  // 0.1 s of fixed steps
    // Six frames take the level from 0.5 to about 0.4, a loss of about 1 per second. The tolerance
    // leaves room for a fixed step of 0.02 s more or less falling into those frames.
    EXPECT_NEAR(character->NoiseLevel(), 0.4f, 0.021f);
    // Sixty frames are about a second, enough to take 0.4 well below zero at that rate, so an
    // exact 0 shows that the level stops there.
    RunFrames(60);
    EXPECT_FLOAT_EQ(character->NoiseLevel(), 0.0f);
}

TEST_F(CharacterBehaviourLifeTest, AHeldContextualButtonActsOncePerPressAndOnlyForTheLocalPlayer) {
    auto* survivor = Make(InGameCharacterRole::Survivor);
    survivor->SetInitialized(true);
    auto actions = Record(survivor->OnContextualAction());
    // A reference into the character's current input, so each write below takes effect without
    // OnInput or UpdateLogic.
    auto& buttons = survivor->CurrentInput().Buttons;
    buttons.SetContextualPressed(true);
    RunFrames(5);
    EXPECT_TRUE(actions->empty()) << "not driven here";
    // Releases the button before control is enabled, so that the next press is a new one and not a
    // hold carried over from the time without control.
    buttons.SetContextualPressed(false);
    RunFrames(2);
    survivor->SetControlEnabled(true);
    buttons.SetContextualPressed(true);
    RunFrames(10);
    EXPECT_EQ(actions->size(), 1u) << "held: once";
    buttons.SetContextualPressed(false);
    RunFrames(2);
    buttons.SetContextualPressed(true);
    RunFrames(2);
    EXPECT_EQ(actions->size(), 2u) << "pressed again";
}

}  // namespace
}  // namespace Orvik::Testing
