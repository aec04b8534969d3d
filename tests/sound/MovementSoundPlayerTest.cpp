/*
 * Checks the movement sounds of a runner and of a killer, from the call on the sound player down
 * to the labels, controls and volume of the audio players. The runner's player passes steps and
 * selector labels to a footstep component, which spreads the labels over its sources. The killer's
 * player turns a moving rate into a control value and a volume that approaches its goal from call
 * to call. Each body is built on a template, copied and loaded before use, and calls without a
 * source behind them must stay silent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AtomPlayer.h"
#include "platform/audio/AtomSource.h"
#include "platform/core/GameObject.h"
#include "src/sound/CharacterSoundPlayer.h"
#include "src/sound/FootstepSoundSource.h"
#include "src/sound/KillerSoundPlayer.h"
#include "src/sound/KillerSoundSource.h"
#include "tests/sound/VoiceSoundFixture.h"

namespace Orvik::Sound {
namespace {

using Platform::Core::GameObject;

class MovementSoundPlayerTest : public Testing::VoiceSoundFixture {
protected:
    void SetUp() override {
        VoiceSoundFixture::SetUp();
        cues = AddSheet("Steps", {{"Run"}, {"Walk"}, {"Stealth"}, {"Jump"}, {"Land"}, {"Squat"}, {"Move", 1, true},
                                  {"Copy"}, {"Release"}});
    }

    // A runner body without a crawl sound.
    CharacterSoundPlayer* MakeRunner() {
        runnerTemplate = GameObject::CreateTemplate("Runner");
        auto* root = runnerTemplate.get();
        auto* steps = root->AddComponent<FootstepSoundSource>();
        // Set on the component alone. The runner test checks that it ends up on every registered
        // footstep source.
        steps->layer = world;
        steps->run = AddSourceChild(root, "Run", cues.at("Run"));
        steps->walk = AddSourceChild(root, "Walk", cues.at("Walk"));
        steps->stealth = AddSourceChild(root, "Stealth", cues.at("Stealth"));
        steps->jump = AddSourceChild(root, "Jump", cues.at("Jump"));
        steps->land = AddSourceChild(root, "Land", cues.at("Land"));
        steps->squat = AddSourceChild(root, "Squat", cues.at("Squat"));
        root->AddComponent<CharacterSoundPlayer>()->footStepSource = steps;
        auto* runner = Platform::Core::Instantiate(root);
        AwaitLoaded(runner);
        return runner->GetComponent<CharacterSoundPlayer>();
    }

    KillerSoundPlayer* MakeKiller() {
        killerTemplate = GameObject::CreateTemplate("Killer");
        auto* root = killerTemplate.get();
        auto* sources = root->AddComponent<KillerSoundSource>();
        sources->layer = world;
        sources->move = AddSourceChild(root, "Move", cues.at("Move"));
        sources->copyMimicTarget = AddSourceChild(root, "Copy", cues.at("Copy"));
        sources->releasePossession = AddSourceChild(root, "Release", cues.at("Release"));
        // Given a different layer on purpose, to tell a source that keeps its own layer from those
        // that take the component's.
        sources->releasePossession->layer = effects;
        root->AddComponent<KillerSoundPlayer>()->killerSoundSource = sources;
        auto* killer = Platform::Core::Instantiate(root);
        AwaitLoaded(killer);
        return killer->GetComponent<KillerSoundPlayer>();
    }

    // Returns an empty string for a selector that was never set. The labels expected by the tests
    // are not empty, so a label that did not arrive makes the comparison fail.
    static std::string Label(SoundSource* source, const std::string& selector) {
        const auto& labels = source->AtomSource()->Player()->SelectorLabels();
        auto it = labels.find(selector);
        return it == labels.end() ? "" : it->second;
    }
    // Uses -1 for a control that was never set, which lies outside the rates of 0.25 and 1 sent
    // here.
    static float Control(SoundSource* source, const std::string& name) {
        const auto& controls = source->AtomSource()->Player()->ParameterControls();
        auto it = controls.find(name);
        return it == controls.end() ? -1.0f : it->second;
    }

    std::map<std::string, std::shared_ptr<const SoundMasterData>> cues;
    std::shared_ptr<GameObject> runnerTemplate;
    std::shared_ptr<GameObject> killerTemplate;
    const SoundLayer effects{"Effects"};
};

TEST_F(MovementSoundPlayerTest, RunnerLabelsReachEveryFootstepSourceAndPlayingSounds) {
    auto* runner = MakeRunner();
    auto* steps = runner->footStepSource.get();
    ASSERT_NE(steps, nullptr);
    ASSERT_EQ(steps->Sources().size(), 6u) << "the unset crawl is left out";
    for (const auto& source : steps->Sources()) EXPECT_EQ(source->layer, world) << source->gameObject()->name();

    // This step has to keep playing through the whole table below, where each case looks for the
    // new label on the sound already under way.
    runner->Run();
    runner->Crawl();
    RunFrames(1);
    EXPECT_EQ(Starts(), (std::vector<std::string>{"Run Run"})) << "a step without its source is silent";

    struct Case {
        const char* name;
        std::function<void()> set;
        const char* selector;
        const char* label;
    };
    // The cases share one runner and run in order. Leaving the bush comes after entering it, so
    // "None" has to replace a label that was set and cannot pass as a mere default.
    const Case cases[] = {
        {"ground", [&] { runner->SetMaterial(CharacterSoundMaterialType::Wood); }, "Footsteps", "Wood"},
        {"entering a bush", [&] { runner->SetAdditional(CharacterSoundCollisionType::Bush); }, "Collision", "Bush"},
        {"leaving it", [&] { runner->SetAdditional(CharacterSoundCollisionType::None); }, "Collision", "None"},
        {"clothing", [&] { runner->SetBody(CharacterSoundBodyType::Leather); }, "Cloth", "Leather"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        for (const auto& source : steps->Sources()) EXPECT_EQ(Label(source.get(), c.selector), c.label);
        // The labels of the audio player and those of a sound already playing are separate, so
        // both are checked. The size is asserted first because the next line reads element 0.
        const auto playing = steps->run->AtomSource()->Player()->Playing();
        ASSERT_EQ(playing.size(), 1u);
        EXPECT_EQ(playing[0].labels.at(c.selector), c.label) << "the running step takes it at once";
    }
}

// Beside an animator, the player takes the steps its clips call by name; other calls are not its.
TEST_F(MovementSoundPlayerTest, ARunnersClipCallsItsStepsByName) {
    auto* runner = MakeRunner();
    auto walk = std::make_shared<Platform::Animation::AnimationClip>();
    walk->name = "Walk";
    walk->length = 1.0f;
    walk->loop = true;
    // The second value is the name of the method to call. "Walk" is a step of the sound player,
    // while "Blink" is none of its methods and must pass without a sound.
    walk->AddEvent({0.25f, "Walk", "", 0, 0});
    walk->AddEvent({0.5f, "Blink", "", 0, 0});
    walk->AddEvent({0.75f, "Walk", "", 0, 0});
    auto controller = std::make_shared<Platform::Animation::AnimatorController>();
    controller->states = {{"Walk", walk}};
    // Cleared before the animator is added, so the lists below hold nothing but steps called by
    // the clip.
    ClearRecords();
    runner->gameObject()->AddComponent<Platform::Animation::Animator>()->runtimeAnimatorController = controller;
    // At 60 frames a second this is about 0.67 s, past the events at 0.25 and 0.5 but short of
    // 0.75. The next 20 frames cross 0.75 and add the second step.
    RunFrames(40);  // two thirds of a lap: one step
    EXPECT_EQ(Starts(), (std::vector<std::string>{"Walk Walk"}));
    RunFrames(20);
    EXPECT_EQ(Starts(), (std::vector<std::string>{"Walk Walk", "Walk Walk"}));
}

TEST_F(MovementSoundPlayerTest, KillerMoveVolumeEasesTowardsTheRootOfTheRate) {
    auto* killer = MakeKiller();
    auto* sources = killer->killerSoundSource.get();
    auto* move = sources->move.get();
    EXPECT_EQ(move->layer, world);
    EXPECT_EQ(sources->copyMimicTarget->layer, world);
    EXPECT_EQ(sources->releasePossession->layer, effects) << "keeps the layer set on it";

    killer->Move();
    // The volume moves once for each SetMovingRate call, so the loop makes one call a frame. It
    // starts at 0 and closes a twelfth of the gap to 1 each time, leaving (11/12)^60, about
    // 0.0054, after 60 calls and thus a volume of about 0.9946.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        killer->SetMovingRate(1);
    }
    EXPECT_NEAR(sources->MoveVolume(), 0.9946f, 1e-4f);
    EXPECT_FLOAT_EQ(move->GetVolume(), sources->MoveVolume());
    EXPECT_FLOAT_EQ(Control(move, KillerSoundSource::MoveAisacKey), 1);

    const float before = sources->MoveVolume();
    RunFrames(1);
    // The goal is the square root of the rate, here 0.5. From 0.9946 the step is (0.5 - 0.9946) /
    // 12, about -0.0412, which gives about 0.9534.
    killer->SetMovingRate(0.25f);
    EXPECT_NEAR(sources->MoveVolume(), before + (0.5f - before) / 12, 1e-5f) << "towards 0.5, a twelfth of the gap";
    // The control takes the plain rate at once, with neither the root nor the easing that shape
    // the volume.
    EXPECT_FLOAT_EQ(Control(move, KillerSoundSource::MoveAisacKey), 0.25f);

    ClearRecords();
    killer->EndMove();
    // Read between the end of one move and the start of the next, because a reset to 0 in Move
    // would make the sound fade in from silence again.
    const float ended = sources->MoveVolume();
    killer->Move();
    killer->CopyMimicTarget();
    killer->ReleasePossession();
    EXPECT_EQ(Events(), (std::vector<std::string>{"Stop Move Move", "Start Move Move", "Start Copy Copy",
                                                   "Start Release Release"}));
    EXPECT_FLOAT_EQ(sources->MoveVolume(), ended) << "the next move fades in from where it was";

    // Clears the reference on the player while its body and sources live on. Both calls must then
    // do nothing instead of reaching through the empty reference.
    killer->killerSoundSource = nullptr;
    ClearRecords();
    killer->Move();
    killer->SetMovingRate(1);
    EXPECT_TRUE(Events().empty());
}

}  // namespace
}  // namespace Orvik::Sound
