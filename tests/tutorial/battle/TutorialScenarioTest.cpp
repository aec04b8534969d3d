/*
 * Plays tutorial scenarios made of recording steps and checks the order in which they start, end,
 * fail or are cancelled. The probe steps write to one log owned by the fixture, so a single
 * comparison shows both what ran and what did not. Some tests call Play on a scenario directly;
 * the last two go through a BattleTutorialPlayer, which brings in the role and the cancellation of
 * a running script.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/GameObject.h"
#include "src/tutorial/battle/BattleTutorialCameraManager.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/BattleTutorialPlayer.h"
#include "src/tutorial/battle/TutorialScenario.h"
#include "src/tutorial/battle/steps/DestroyCameraTutorialStep.h"
#include "src/utils/ExpirableDictionary.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Tutorial {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Core::GameObject;

// A step that does what the test gives it and records that it started and ended.
class ProbeStep : public AbstractTutorialStep {
public:
    using Body = std::function<Task<>(BattleTutorialContext&, CancellationToken)>;
    // The log is held by reference, so it must outlive the step; the fixture's own vector does.
    // Without a body the step ends as soon as it starts.
    ProbeStep(std::vector<std::string>& log, std::string name, Body body = {})
        : log_(log), name_(std::move(name)), body_(std::move(body)) {}

    Task<> DoStep(BattleTutorialContext& context, CancellationToken ct) override {
        // The log reference and the name are taken into the coroutine before it can suspend, so
        // nothing after the await reads the step's own members.
        auto& log = log_;
        auto name = name_;
        log.push_back(name + " start");
        if (body_) {
            auto run = body_(context, ct);
            co_await run;
        }
        // Reached when the body ended normally. A failure or cancellation leaves through the
        // await, so a start without an end in the log marks a step that was broken off.
        log.push_back(name + " end");
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
    Body body_;
};

class TutorialScenarioTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        context = GameObject::Create("Context")->AddComponent<BattleTutorialContext>();
    }

    // Puts a scenario on an object of its own and hands it the steps in the order in which they
    // should run.
    TutorialScenario* Scenario(const std::string& name, std::vector<std::shared_ptr<AbstractTutorialStep>> steps) {
        auto* scenario = GameObject::Create(name)->AddComponent<TutorialScenario>();
        scenario->Steps = std::move(steps);
        return scenario;
    }
    std::shared_ptr<AbstractTutorialStep> Step(std::string name, ProbeStep::Body body = {}) {
        return std::make_shared<ProbeStep>(log, std::move(name), std::move(body));
    }
    // A step that waits `frames` frames on the scenario's token.
    std::shared_ptr<AbstractTutorialStep> Waiting(std::string name, int frames) {
        // The frame count is captured by value, because the body runs long after this helper has
        // returned.
        return Step(std::move(name), [frames](BattleTutorialContext&, CancellationToken ct) {
            return Platform::Async::DelayFrame(frames, ct);
        });
    }
    // Wires the player by hand before anything is played. A side that the test does not play may
    // be null.
    BattleTutorialPlayer* Player(TutorialScenario* killer, TutorialScenario* survivor) {
        auto* player = GameObject::Create("Player")->AddComponent<BattleTutorialPlayer>();
        player->killerScenario = killer;
        player->survivorScenario = survivor;
        player->context = context;
        return player;
    }

    BattleTutorialContext* context = nullptr;
    std::vector<std::string> log;
};

// A first step logs its start within the call to Play, so an empty log right after the call shows
// that no step was begun.
TEST_F(TutorialScenarioTest, AnInactiveScenarioCompletesAtOnceWithoutAStep) {
    auto* scenario = Scenario("Inactive", {Step("a")});
    scenario->gameObject()->SetActive(false);
    auto play = scenario->Play(*context, {});
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_TRUE(log.empty());
}

// Each step starts only once the one before has ended, in list order.
TEST_F(TutorialScenarioTest, StepsRunOneAfterAnother) {
    auto* scenario = Scenario("Script", {Waiting("a", 3), Step("b"), Waiting("c", 2)});
    auto play = scenario->Play(*context, {});
    // No frame has run yet: the first step starts inside Play, and its wait holds back the others.
    EXPECT_EQ(log, (std::vector<std::string>{"a start"}));
    Await(play, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a end", "b start", "b end", "c start", "c end"}));
}

// A failing step ends the play with its failure; what follows never runs.
TEST_F(TutorialScenarioTest, AFailingStepEndsThePlay) {
    auto* scenario = Scenario("Script", {Step("a"), Step("bad", [](BattleTutorialContext&, CancellationToken) -> Task<> {
                                             // Waiting a frame first makes the failure arrive
                                             // after Play has returned, not during the call.
                                             co_await Platform::Async::NextFrame();
                                             throw std::runtime_error("step broke");
                                         }),
                                         Step("after")});
    auto play = scenario->Play(*context, {});
    ASSERT_TRUE(RunUntil([&] { return play.IsCompleted(); }, 10));
    EXPECT_TRUE(play.IsFaulted());
    // The missing "bad end" comes from the exception, the missing "after" from the play having
    // stopped.
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a end", "bad start"}));
}

// Removing a camera the script never made ends the script with the manager's key-not-found error.
TEST_F(TutorialScenarioTest, AnUnknownCameraIdEndsTheScenario) {
    // A real step among probes, so the error has to travel from the camera manager through step
    // and scenario to the play's task, with its type kept.
    auto remove = std::make_shared<DestroyCameraTutorialStep>();
    remove->Id = "nowhere";
    auto* scenario = Scenario("Script", {Step("before"), remove, Step("after")});
    auto play = scenario->Play(*context, {});
    ASSERT_TRUE(RunUntil([&] { return play.IsCompleted(); }, 10));
    EXPECT_THROW(play.GetResult(), Utils::KeyNotFoundException);
    EXPECT_EQ(log, (std::vector<std::string>{"before start", "before end"}));
}

// Playing the other side cancels the script that runs; the side the context finishes is the new one.
TEST_F(TutorialScenarioTest, PlayingTheSurvivorSideCancelsTheRunningKillerScript) {
    // A thousand frames is far beyond the five that this test runs, so the wait cannot run out by
    // itself.
    auto* killer = Scenario("Killer", {Waiting("killer wait", 1000), Step("killer after")});
    auto* survivor = Scenario("Survivor", {Step("survivor")});
    auto* player = Player(killer, survivor);
    player->PlayKillerTutorial();
    // The role is set by the time the call returns, before a frame has run.
    EXPECT_EQ(context->Role(), SharedModels::PlayerRole::Killer);
    RunFrames(2);
    player->PlaySurvivorTutorial();
    EXPECT_EQ(context->Role(), SharedModels::PlayerRole::Survivor);
    // Gives the cancelled script time to unwind. Had it gone on, "killer wait end" and "killer
    // after" would be in the log.
    RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"killer wait start", "survivor start", "survivor end"}));
}

// A script still waiting when the player goes is cancelled with it.
TEST_F(TutorialScenarioTest, DestroyingThePlayerCancelsAWaitingScript) {
    auto* survivor = Scenario("Survivor", {Waiting("wait", 1000), Step("after")});
    auto* player = Player(nullptr, survivor);
    // Play is called directly because its task is needed to see how the script ended.
    auto play = player->Play(survivor);
    RunFrames(2);
    GameObject::Destroy(player->gameObject());
    // Five frames are allowed against a wait of a thousand, so completion here has to come from
    // the cancellation.
    ASSERT_TRUE(RunUntil([&] { return play.IsCompleted(); }, 5));
    EXPECT_THROW(play.GetResult(), Platform::Async::OperationCanceledException);
    EXPECT_EQ(log, (std::vector<std::string>{"wait start"}));
}

}  // namespace
}  // namespace Orvik::Tutorial
