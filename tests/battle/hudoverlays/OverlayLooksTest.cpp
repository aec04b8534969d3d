/*
 * Checks the killer's status gauges, the levelled screen fog and the sphere effect written to
 * global shader vectors. The gauge tests change a character's HP, stun or possession time and read
 * the slider values. The fog tests place a killer at a height on a stage 100 high, then follow the
 * fog's level and its nodes frame by frame, first without animators and then with them. The sphere
 * test starts, reverses and destroys the effect while reading the globals, which the fixture
 * resets after each test.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/math/Vector4.h"
#include "platform/render/Shader.h"
#include "platform/ui/Slider.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/PossessionTimer.h"
#include "src/battle/hud/overlays/InGameKillerStatusView.h"
#include "src/battle/hud/overlays/InGameScreenFog.h"
#include "src/battle/hud/overlays/SphereLerpController.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/HeightLimit.h"
#include "tests/battle/character/CharacterBehaviourPlainState.h"
#include "tests/battle/hudoverlays/OverlaysFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::InGameCharacterRole;
using Battle::InGameScreenFog;
using Platform::Core::GameObject;
using Platform::Render::Shader;

class OverlayLooksTest : public OverlaysFixture {
protected:
    // The base tear-down runs first, so that nothing still alive in the scene can write the
    // globals again after they are reset.
    void TearDown() override {
        OverlaysFixture::TearDown();
        // Globals outlive the engine.
        Shader::SetGlobalVector(Battle::SphereLerpController::SphereLerpParams, {});
        Shader::SetGlobalVector(Battle::SphereLerpController::HueSaturationValueParams, {});
        Shader::SetGlobalFloat(Battle::SphereLerpController::SphereLerpAmount, 0);
    }
    // Registers a plain state for the given type, so a test can enter it through SetState without
    // what the regular state would do. It has to be called before the type is entered, since the
    // builder is asked for the state then.
    static void LooksPlainState(Battle::CharacterBehaviour* character, CharacterStateType type) {
        character->StateMachine()->SetStateBuilder(type, [type](Battle::ICharacterStateContext&, Battle::IContextualActionTarget*) {
            return std::make_unique<CharacterBehaviourPlainState>(type, false);
        });
    }
    // A stage 100 high and its fog, not awake yet.
    InGameScreenFog* MakeFog() {
        auto* world = GameObject::Create("World");
        // With a limit of 100, heights read as percentages: y = 90 is a ratio of 0.9. The limit is
        // in the scene before the environment is built.
        GameObject::Create("HeightLimit", world->transform())->AddComponent<Battle::HeightLimit>()->height = 100.0f;
        environment = GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
        Await(environment->Build());
        auto* fogObject = GameObject::Create("Fog");
        // Kept inactive so that a test can fill in the level settings before the fog wakes.
        fogObject->SetActive(false);
        return fogObject->AddComponent<InGameScreenFog>();
    }
    // Filled by MakeFog and null in tests that do not call it.
    Battle::GameEnvironment* environment = nullptr;

    Battle::InGameKillerStatusView* MakeStatus() {
        auto* go = HudNode("KillerStatus");
        auto* view = go->AddComponent<Battle::InGameKillerStatusView>();
        view->hpGauge = Node("Hp", go->transform())->AddComponent<Platform::UI::Slider>();
        view->timeGauge = Node("Time", go->transform())->AddComponent<Platform::UI::Slider>();
        // Both gauges start hidden, so a visible one was switched on by the view.
        view->hpGauge->gameObject()->SetActive(false);
        view->timeGauge->gameObject()->SetActive(false);
        return view;
    }
};

TEST_F(OverlayLooksTest, TheKillerStatusFollowsHpPossessionTimeAndRefillsOverAStun) {
    auto* view = MakeStatus();
    auto* killer = MakeCharacter(InGameCharacterRole::ImmortalKiller, 200);
    // Set before the view is shown, so the first reading must come from the character's present
    // HP, 150 / 200, without waiting for a change.
    killer->SetGhostHp(150);
    view->Show(killer);
    EXPECT_TRUE(view->hpGauge->gameObject()->activeSelf());
    EXPECT_FALSE(view->timeGauge->gameObject()->activeSelf()) << "no possession running";
    EXPECT_FLOAT_EQ(view->hpGauge->value(), 0.75f);
    killer->SetGhostHp(50);
    EXPECT_FLOAT_EQ(view->hpGauge->value(), 0.25f);

    LooksPlainState(killer, CharacterStateType::Default);
    LooksPlainState(killer, CharacterStateType::Stun);
    killer->SetState(CharacterStateType::Default);
    // Has to be set before the stun is entered, because the gauge measures its progress against
    // this length. One second is 60 frames.
    killer->StunTime = 1.0f;
    killer->SetState(CharacterStateType::Stun);
    RunFrames(31);
    // During the stun the gauge shows how much of it has passed, starting from empty, and not the
    // HP, which is still 50 of 200.
    EXPECT_NEAR(view->hpGauge->value(), 0.5f, 0.05f) << "half way through the stun";
    // After 71 frames the one-second stun is over and the gauge rests at full.
    RunFrames(40);
    EXPECT_FLOAT_EQ(view->hpGauge->value(), 1.0f);

    view->Hide();
    EXPECT_FALSE(view->hpGauge->gameObject()->activeSelf());

    // A possessed mob: its time left, never below empty.
    auto* mob = MakeCharacter(InGameCharacterRole::Mob, 100);
    auto* timer = mob->PossessionTimer();
    ASSERT_NE(timer, nullptr);
    // A budget of one second. The timer is marked as activated before Show, which is what makes
    // the time gauge appear, and the gauge stays full until Start begins the countdown.
    timer->Initialize(1.0f, Platform::Async::CancellationToken::None());
    timer->IsActivated = true;
    view->Show(mob);
    EXPECT_TRUE(view->timeGauge->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(view->timeGauge->value(), 1.0f);
    timer->Start();
    RunFrames(30);
    EXPECT_NEAR(view->timeGauge->value(), 0.5f, 0.05f);
    // Ninety frames in all are 1.5 s, so the time left would be negative if it were not held at 0.
    RunFrames(60);
    EXPECT_FLOAT_EQ(view->timeGauge->value(), 0.0f) << "past the budget the gauge stays empty";
    // For the killer this is 10 / 200 = 0.05. The gauge now belongs to the mob, whose HP is full.
    killer->SetGhostHp(10);
    EXPECT_FLOAT_EQ(view->hpGauge->value(), 1.0f) << "the previous character's subscriptions ended";
}

TEST_F(OverlayLooksTest, TheBossPerformanceRefillsTheHpGaugeOverThreeSeconds) {
    auto* view = MakeStatus();
    // The call itself shows the gauge and empties it before returning, so both can be checked
    // without a frame.
    auto task = view->PlayBossPerformance();
    EXPECT_TRUE(view->hpGauge->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(view->hpGauge->value(), 0.0f);
    // Three seconds are 180 frames, so 91 is about half. The remaining 89 fit in the limit of 120
    // below.
    RunFrames(91);
    EXPECT_NEAR(view->hpGauge->value(), 0.5f, 0.02f);
    Await(task, 120);
    EXPECT_FLOAT_EQ(view->hpGauge->value(), 1.0f);

    auto cut = view->PlayBossPerformance();
    // The view is destroyed while the refill has barely begun. The task must still complete, or
    // code awaiting it would wait for good.
    GameObject::Destroy(view->gameObject());
    RunFrames(2);
    EXPECT_TRUE(cut.IsCompleted()) << "cancelled with the view";
}

TEST_F(OverlayLooksTest, TheScreenFogClimbsAndSinksOneLevelAFrameWithTheKiller) {
    auto* fog = MakeFog();
    auto* fogObject = fog->gameObject();
    std::map<InGameScreenFog::LEVEL, GameObject*> nodes;
    for (const auto& [level, threshold] : std::vector<std::pair<InGameScreenFog::LEVEL, float>>{
             {InGameScreenFog::LEVEL::LOW, 0.2f}, {InGameScreenFog::LEVEL::MIDDLE, 0.5f}, {InGameScreenFog::LEVEL::HIGH, 0.8f}}) {
        nodes[level] = GameObject::Create("Node" + std::to_string(static_cast<int>(level)));
        nodes[level]->SetActive(false);
        // With a null animator there is no loop or end to wait for, so the level is free to move
        // one step each frame.
        fog->settings[level] = {nullptr, threshold, nodes[level]};
    }
    fogObject->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(fog->Level(), InGameScreenFog::LEVEL::NONE) << "no killer yet";

    // A ratio of 0.9 is past all three thresholds, so the goal is the high level from the first
    // frame. The fog still passes through 1 and 2 before it stays at 3.
    auto* killer = MakeCharacter(InGameCharacterRole::Killer, 100, {0, 90, 0});
    environment->Register(killer);
    std::vector<int> levels;
    for (int i = 0; i < 4; ++i) {
        RunFrames(1);
        levels.push_back(static_cast<int>(fog->Level()));
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 3}));
    EXPECT_TRUE(nodes[InGameScreenFog::LEVEL::HIGH]->activeSelf());
    EXPECT_FALSE(nodes[InGameScreenFog::LEVEL::MIDDLE]->activeSelf());

    // The ratio drops to 0.3, past 0.2 but short of 0.5. The fog sinks from 3 through 2 and stops
    // at 1.
    killer->transform()->SetPosition({0, 30, 0});
    levels.clear();
    for (int i = 0; i < 3; ++i) {
        RunFrames(1);
        levels.push_back(static_cast<int>(fog->Level()));
    }
    EXPECT_EQ(levels, (std::vector<int>{2, 1, 1})) << "30 of 100 is past the low threshold only";
    EXPECT_TRUE(nodes[InGameScreenFog::LEVEL::LOW]->activeSelf());
    EXPECT_FALSE(nodes[InGameScreenFog::LEVEL::HIGH]->activeSelf());
    EXPECT_FALSE(nodes[InGameScreenFog::LEVEL::MIDDLE]->activeSelf());
}

// Each level's fog plays "start", then "loop" once told, "end" on the trigger "End", and leaves
// "end" when told "Done".
TEST_F(OverlayLooksTest, TheFogWaitsForTheLoopToClimbAndForTheEndToSink) {
    using Platform::Animation::AnimatorController;
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {AnimatorController::State("start"), AnimatorController::State("loop"),
                          AnimatorController::State("end"), AnimatorController::State("idle")};
    // These transitions leave from any state, so a trigger works wherever the animator stands. The
    // test sets "Loop" and "Done" itself, while "End" has to come from the fog.
    controller->anyStateTransitions = {{"Loop", "loop"}, {"End", "end"}, {"Done", "idle"}};
    controller->parameters = {{"Loop", Platform::Animation::AnimatorControllerParameterType::Trigger},
                              {"End", Platform::Animation::AnimatorControllerParameterType::Trigger},
                              {"Done", Platform::Animation::AnimatorControllerParameterType::Trigger}};
    auto* fog = MakeFog();
    auto* fogObject = fog->gameObject();
    std::map<InGameScreenFog::LEVEL, GameObject*> nodes;
    std::map<InGameScreenFog::LEVEL, Platform::Animation::Animator*> animators;
    for (const auto& [level, threshold] : std::vector<std::pair<InGameScreenFog::LEVEL, float>>{
             {InGameScreenFog::LEVEL::LOW, 0.2f}, {InGameScreenFog::LEVEL::MIDDLE, 0.5f}}) {
        nodes[level] = GameObject::Create("Node" + std::to_string(static_cast<int>(level)));
        animators[level] = nodes[level]->AddComponent<Platform::Animation::Animator>();
        animators[level]->runtimeAnimatorController = controller;
        nodes[level]->SetActive(false);
        fog->settings[level] = {animators[level], threshold, nodes[level]};
    }
    fogObject->SetActive(true);
    // A ratio of 0.6 passes the middle threshold of 0.5, so the fog wants to climb two levels from
    // nothing.
    environment->Register(MakeCharacter(InGameCharacterRole::Killer, 100, {0, 60, 0}));
    auto* killer = environment->Killer();

    // The first step has no lower fog whose loop it must wait for, so it happens at once.
    RunFrames(1);
    EXPECT_EQ(fog->Level(), InGameScreenFog::LEVEL::LOW);
    EXPECT_TRUE(nodes[InGameScreenFog::LEVEL::LOW]->activeSelf());
    RunFrames(5);
    EXPECT_EQ(fog->Level(), InGameScreenFog::LEVEL::LOW) << "the low fog has not reached its loop";
    animators[InGameScreenFog::LEVEL::LOW]->SetTrigger("Loop");
    // Two frames give the animator time to reach "loop" and the fog time to see it.
    RunFrames(2);
    EXPECT_EQ(fog->Level(), InGameScreenFog::LEVEL::MIDDLE);
    EXPECT_FALSE(nodes[InGameScreenFog::LEVEL::LOW]->activeSelf()) << "going up switches at once";
    EXPECT_TRUE(nodes[InGameScreenFog::LEVEL::MIDDLE]->activeSelf());

    // The middle fog is brought into its loop before the killer drops to 0.3, so that the sinking
    // starts from a settled level.
    animators[InGameScreenFog::LEVEL::MIDDLE]->SetTrigger("Loop");
    RunFrames(2);
    killer->transform()->SetPosition({0, 30, 0});
    RunFrames(3);
    // The level changes before the picture does. It already reads low while the middle node is
    // still playing its end and the low node waits.
    EXPECT_EQ(fog->Level(), InGameScreenFog::LEVEL::LOW);
    EXPECT_TRUE(animators[InGameScreenFog::LEVEL::MIDDLE]->GetCurrentAnimatorStateInfo(0).IsName("end"));
    EXPECT_TRUE(nodes[InGameScreenFog::LEVEL::MIDDLE]->activeSelf()) << "until its end has played";
    EXPECT_FALSE(nodes[InGameScreenFog::LEVEL::LOW]->activeSelf());
    animators[InGameScreenFog::LEVEL::MIDDLE]->SetTrigger("Done");
    // Leaving "end" is what tells the fog that it has finished. Then the middle node is switched
    // off and the low one takes its place.
    RunFrames(2);
    EXPECT_FALSE(nodes[InGameScreenFog::LEVEL::MIDDLE]->activeSelf());
    EXPECT_TRUE(nodes[InGameScreenFog::LEVEL::LOW]->activeSelf());
}

TEST_F(OverlayLooksTest, TheSphereGrowsAroundItsTargetAndALaterInCancelsAnOut) {
    auto* go = GameObject::Create("Sphere");
    auto* sphere = go->AddComponent<Battle::SphereLerpController>();
    // On and off values are 10 and 0 with a period of one second, so the sphere's size is ten
    // times the rate.
    sphere->interpolationSwitch = {false, 1.0f, 10.0f, 0.0f, 0.0f};
    sphere->colorSwitch = {false, 0.5f, 1.0f, 0.0f, 0.0f};
    // The leading numbers of these settings come back in the shader vector, 0.5 in x and 2 in y.
    sphere->h = {0.5f, 0.0f, 1.0f};
    sphere->s = {2.0f, 0.0f, 1.0f};
    sphere->v = {1.0f, 0.0f, 1.0f};
    auto* target = GameObject::Create("Killer");
    target->transform()->SetPosition({3, 4, 5});
    sphere->SetFollowTarget(target->transform());

    Await(sphere->In());
    RunFrames(30);
    // The vector holds the target's position in x, y and z and the sphere's size in w.
    auto params = Shader::GetGlobalVector(Battle::SphereLerpController::SphereLerpParams);
    EXPECT_FLOAT_EQ(params.x, 3.0f);
    EXPECT_FLOAT_EQ(params.z, 5.0f);
    // Thirty frames are half of the period, so the size is 10 * 0.5. One frame is worth about
    // 0.17, and the tolerance allows for one more or less.
    EXPECT_NEAR(params.w, 5.0f, 0.2f) << "half its period in";
    auto hsv = Shader::GetGlobalVector(Battle::SphereLerpController::HueSaturationValueParams);
    EXPECT_FLOAT_EQ(hsv.x, 0.5f) << "the colour at once";
    EXPECT_FLOAT_EQ(hsv.y, 2.0f);
    EXPECT_FLOAT_EQ(hsv.w, 0.0f);

    // The later In must win over this unfinished Out. The Out task completes early, and its
    // clean-up must not switch the sphere off afterwards.
    auto out = sphere->Out();
    RunFrames(10);
    sphere->In().Forget();
    // A full period, which is enough to reach 10 from whatever rate the interrupted Out had left.
    RunFrames(60);
    EXPECT_TRUE(out.IsCompleted());
    EXPECT_FLOAT_EQ(Shader::GetGlobalVector(Battle::SphereLerpController::SphereLerpParams).w, 10.0f) << "still on";

    // Written to the shader during the call, so no frame is needed before the check.
    sphere->SetAmount(0.7f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Battle::SphereLerpController::SphereLerpAmount), 0.7f);
    // Destroying the controller has to zero all three globals itself, since nothing else resets
    // them before the checks below.
    GameObject::Destroy(go);
    RunFrames(1);
    EXPECT_EQ(Shader::GetGlobalVector(Battle::SphereLerpController::SphereLerpParams), Platform::Math::Vector4{});
    EXPECT_EQ(Shader::GetGlobalVector(Battle::SphereLerpController::HueSaturationValueParams), Platform::Math::Vector4{});
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Battle::SphereLerpController::SphereLerpAmount), 0.0f);
}

}  // namespace
}  // namespace Orvik::Testing
