/*
 * Drives CharacterCommandLoop with probe commands and checks order, waiting, failure and the end
 * of the loop. Probes write to a shared journal as they start and complete, so the journal shows
 * the order of execution. The fixture owns the queue the loop drains, the flag that keeps it alive
 * and a log sink that gathers error lines. Tests fill the queue, start the loop and step frames to
 * move it on.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "src/battle/character/CharacterCommandLoop.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Platform::Async::Task;

// A command that journals its run, waits some frames and may fail.
class StatesLoopProbe : public ICharacterBehaviourCommand {
public:
    StatesLoopProbe(std::string name, std::vector<std::string>& journal, int frames = 0, bool fails = false)
        : name_(std::move(name)), journal_(journal), frames_(frames), fails_(fails) {}
    // A run leaves two lines, name@frame and name done, and a failing run leaves the first alone.
    // With zero frames it completes without suspending, which is how a command finishes at once.
    Task<> Execute() override {
        journal_.push_back(name_ + "@" + std::to_string(Platform::Core::Time::frameCount()));
        if (frames_ > 0) co_await Platform::Async::DelayFrame(frames_);
        if (fails_) throw std::runtime_error(name_ + " broke");
        journal_.push_back(name_ + " done");
    }

private:
    std::string name_;
    std::vector<std::string>& journal_;
    int frames_;
    bool fails_;
};

class StatesLoopTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The lambda holds this, so TearDown must remove the sink before the fixture goes.
        sink = Platform::Core::Debug::AddSink([this](const Platform::Core::LogEntry& entry) {
            if (entry.type == Platform::Core::LogType::Error) errors.push_back(entry.message);
        });
    }
    void TearDown() override {
        Platform::Core::Debug::RemoveSink(sink);
        EngineFixture::TearDown();
    }
    void Add(std::string name, int frames = 0, bool fails = false) {
        queue.push_back(std::make_shared<StatesLoopProbe>(std::move(name), journal, frames, fails));
    }
    // The loop works on this very queue and asks for alive again as it goes, so a test can add
    // commands or end the loop after starting it.
    void StartLoop() { CharacterCommandLoop::Run([this] { return alive; }, queue).Forget(); }

    CharacterCommandLoop::Queue queue;
    std::vector<std::string> journal;
    std::vector<std::string> errors;
    bool alive = true;
    int sink = 0;
};

TEST_F(StatesLoopTest, CommandsThatCompleteAtOnceRunBackToBackInOneFrame) {
    StartLoop();
    RunFrames(1);
    const auto frame = std::to_string(Platform::Core::Time::frameCount());
    Add("play");
    Add("stop");
    RunFrames(1);
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[0].substr(0, 5), "play@");
    EXPECT_EQ(journal[1], "play done");
    EXPECT_EQ(journal[2].substr(0, 5), "stop@");
    // Both prefixes are five characters long, so what remains is the frame number.
    EXPECT_EQ(journal[0].substr(5), journal[2].substr(5));
}

TEST_F(StatesLoopTest, AWaitingCommandHoldsBackEveryLaterOne) {
    Add("load", 3);
    Add("trigger");
    StartLoop();
    RunFrames(2);
    EXPECT_EQ(journal.size(), 1u);
    RunFrames(3);
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[1], "load done");
    EXPECT_EQ(journal[2].substr(0, 8), "trigger@");
}

TEST_F(StatesLoopTest, AFailingCommandIsLoggedAndTheNextRuns) {
    // One command throws before any wait and the other after a frame, so both an immediate and a
    // delayed failure are covered.
    Add("broken", 0, true);
    Add("late-broken", 1, true);
    Add("next");
    StartLoop();
    RunFrames(3);
    EXPECT_EQ(journal.back(), "next done");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "[CharacterBehaviour] Command failed: broken broke");
    EXPECT_EQ(errors[1], "[CharacterBehaviour] Command failed: late-broken broke");
}

// A flood of failures, as a peer sending malformed calls makes them, leaves a few short lines a
// second: each cause once a second, and a cap for many causes.
TEST_F(StatesLoopTest, AFloodOfFailuresIsWrittenOncePerCauseASecondAndCutShort) {
    struct Case {
        const char* name;
        std::function<std::string(int)> command;
        std::size_t maxLinesPerSecond;
    };
    const std::string tail(44000, 'w');
    // In the first case the number sits behind 44000 characters, and the lines count as one cause;
    // in the second it leads, so the 720 commands differ from their first characters on.
    const std::vector<Case> cases{
        {"one cause", [&](int i) { return "weapon " + tail + std::to_string(i); }, 1},
        {"a new cause each time", [&](int i) { return std::to_string(i) + " weapon " + tail; }, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        alive = true;
        StartLoop();
        // 240 a second of game time, for three seconds.
        for (int frame = 0; frame < 180; ++frame) {
            for (int i = 0; i < 4; ++i) Add(c.command(frame * 4 + i), 0, true);
            RunFrames(1);
        }
        EXPECT_GE(errors.size(), 3u);
        // Three seconds give at most 3 * 1 + 1 = 4 lines for one cause and 3 * 4 + 1 = 13 for
        // many.
        EXPECT_LE(errors.size(), 3 * c.maxLinesPerSecond + 1);
        for (const auto& line : errors) EXPECT_LT(line.size(), 300u);
        // The first line of the next second tells what the last one left out.
        if (errors.size() > c.maxLinesPerSecond)
            EXPECT_NE(errors[c.maxLinesPerSecond].find("more failures not written"), std::string::npos);
        // The old loop needs frames to see the flag and leave; otherwise it would drain the queue
        // alongside the next case's loop.
        alive = false;
        RunFrames(2);
    }
}

TEST_F(StatesLoopTest, TheLoopEndsWithItsCharacterAndLeavesTheRestUnrun) {
    Add("first", 2);
    Add("never");
    StartLoop();
    RunFrames(1);
    // The flag falls while the first command is still waiting. That command runs to its end and
    // writes both its lines, and the second one stays in the queue.
    alive = false;
    RunFrames(4);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(queue.size(), 1u);
}

}  // namespace
