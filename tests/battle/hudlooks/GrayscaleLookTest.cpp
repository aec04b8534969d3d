/*
 * Drives the grey-screen look through its animation player and checks the shader globals, the
 * blackout keyword and the fog multiply colour that it writes. The look copies its fields to the
 * shader while an animation plays, and leaves the globals alone between animations. Starting and
 * destroying it both reset them to neutral values. The fixture builds a fog and a sleeping look,
 * tests wake it and set the fields by hand, and the globals are read back after a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/render/Shader.h"
#include "platform/ui/SimpleAnimation.h"
#include "src/battle/fog/OrvikFog.h"
#include "src/battle/hud/looks/ChangeGrayscaleBelowHierarchy.h"
#include "tests/platform/realtime/support/LogCounter.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::ChangeGrayscaleBelowHierarchy;
using Battle::OrvikFog;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector4;
using Platform::Render::Shader;

// The two colours differ in each of red, green and blue, so a blend can be told from either end.
const Color kGreyStageFog{0.9f, 0.85f, 0.8f, 1};
const Color kGreyDarkFog{0.1f, 0.0f, 0.2f, 1};

// The stage fog, and the look with its animation player holding "FadeIn" (0.5 s) and "FadeOut"
// (1 s). Headless the clips move nothing, so each test sets the fields a clip would.
class GrayscaleLookTest : public EngineFixture {
protected:
    // The fog gets its colour before the look wakes, so the look finds the stage colour to blend
    // from and to give back. The look's object stays inactive, which lets a test dirty the globals
    // before the look starts.
    void SetUp() override {
        EngineFixture::SetUp();
        fog = GameObject::Create("Fog")->AddComponent<OrvikFog>();
        fog->SetMultiplyColor(kGreyStageFog);
        lookObject = GameObject::Create("ImmortalWorld");
        lookObject->SetActive(false);
        animation = lookObject->AddComponent<Platform::UI::SimpleAnimation>();
        // Keeps the player idle on waking, so that nothing is written until a test calls
        // PlayAnimation.
        animation->playAutomatically = false;
        animation->AddState("FadeIn", 0.5f);
        animation->AddState("FadeOut", 1.0f);
        look = lookObject->AddComponent<ChangeGrayscaleBelowHierarchy>();
        look->simpleAnimation = animation;
        look->darkFogMultiplyColor = kGreyDarkFog;
    }

    // Activation is followed by one frame so the look can run its start, which clears the globals.
    // Leftover values must therefore be set before this call, and the look's fields after it are
    // safe to change.
    void Wake() {
        lookObject->SetActive(true);
        RunFrames(1);
    }

    // The values a fully grey frame of the clip holds.
    void SetGreyFields() {
        // Each value here leads to a global that differs from the one ExpectCleared wants, so a
        // write or a reset that was skipped shows up.
        look->Enable = true;
        look->Amount = 0.7f;
        look->Invert = true;
        look->Power = 2;
        look->ColorScreen = Color(0.1f, 0.1f, 0.1f, 1);
        look->ColorMul = Color(0.5f, 0.5f, 0.5f, 1);
        look->SkyAmount = 0.3f;
        // Reaches the shader as one minus each channel: (0.25, 0.5, 1, 1) is written as (0.75,
        // 0.5, 0, 0).
        look->FogMulColor = Color(0.25f, 0.5f, 1.0f, 1);
        look->SphereLerpLength = 120;
        look->SphereLerpAmount = 0.4f;
        look->fogTransition = 2;  // clamped to 1
    }

    // Neutral does not mean zero throughout: power and the multiply colour go back to 1, and the
    // sphere length goes back to 100 with an amount of 0.
    static void ExpectCleared() {
        EXPECT_FALSE(Shader::IsKeywordEnabled(ChangeGrayscaleBelowHierarchy::BlackoutKeyword));
        EXPECT_EQ(Shader::GetGlobalFloat("_Glayscale_Enable"), 0.0f);
        EXPECT_EQ(Shader::GetGlobalFloat("_Glayscale_Amount"), 0.0f);
        EXPECT_EQ(Shader::GetGlobalFloat("_Glayscale_Invert"), 0.0f);
        EXPECT_EQ(Shader::GetGlobalFloat("_Glayscale_Power"), 1.0f);
        EXPECT_EQ(Shader::GetGlobalColor("_Glayscale_ColorScreen"), Color(0, 0, 0, 1));
        EXPECT_EQ(Shader::GetGlobalColor("_Glayscale_ColorMul"), Color(1, 1, 1, 1));
        EXPECT_EQ(Shader::GetGlobalFloat("_Glayscale_SkyAmount"), 0.0f);
        EXPECT_EQ(Shader::GetGlobalColor("_FogSystemColor"), Color(0, 0, 0, 0));
        EXPECT_EQ(Shader::GetGlobalVector("_SphereLerpLengthAmount"), Vector4(100, 0, 0, 0));
    }

    OrvikFog* fog = nullptr;
    GameObject* lookObject = nullptr;
    Platform::UI::SimpleAnimation* animation = nullptr;
    ChangeGrayscaleBelowHierarchy* look = nullptr;
};

TEST_F(GrayscaleLookTest, StartClearsWhatAnEarlierLookLeft) {
    Shader::EnableKeyword(ChangeGrayscaleBelowHierarchy::BlackoutKeyword);
    Shader::SetGlobalFloat("_Glayscale_Enable", 1);
    Shader::SetGlobalFloat("_Glayscale_SkyAmount", 0.6f);
    Shader::SetGlobalColor("_FogSystemColor", Color::white());
    Wake();
    ExpectCleared();
    // The reset at start covers shader globals but leaves the fog's own colour as the stage set
    // it.
    EXPECT_EQ(fog->MultiplyColor(), kGreyStageFog);
    EXPECT_FALSE(look->isPlaying());
}

TEST_F(GrayscaleLookTest, APlayingAnimationWritesTheLookUntilItHasStopped) {
    Wake();
    SetGreyFields();
    RunFrames(1);  // not playing: nothing written
    EXPECT_EQ(Shader::GetGlobalFloat("_Glayscale_Enable"), 0.0f);

    auto run = look->PlayAnimation("FadeIn");
    // The flag is up as soon as the call returns, but the globals are checked after the next
    // frame, when the look has copied its fields.
    EXPECT_TRUE(look->isPlaying());
    RunFrames(1);
    EXPECT_TRUE(Shader::IsKeywordEnabled(ChangeGrayscaleBelowHierarchy::BlackoutKeyword));
    EXPECT_EQ(Shader::GetGlobalFloat("_Glayscale_Enable"), 1.0f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Glayscale_Amount"), 0.7f);
    EXPECT_EQ(Shader::GetGlobalFloat("_Glayscale_Invert"), 1.0f);
    EXPECT_EQ(Shader::GetGlobalFloat("_Glayscale_Power"), 2.0f);
    EXPECT_EQ(Shader::GetGlobalColor("_Glayscale_ColorScreen"), Color(0.1f, 0.1f, 0.1f, 1));
    EXPECT_EQ(Shader::GetGlobalColor("_Glayscale_ColorMul"), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Glayscale_SkyAmount"), 0.3f);
    EXPECT_EQ(Shader::GetGlobalColor("_FogSystemColor"), Color(0.75f, 0.5f, 0.0f, 0.0f));
    EXPECT_EQ(Shader::GetGlobalVector("_SphereLerpLengthAmount"), Vector4(120, 0.4f, 0, 0));
    // A transition of 2 would overshoot the dark colour if it were not held at 1.
    EXPECT_EQ(fog->MultiplyColor(), kGreyDarkFog);

    // The last frame of the clip turns the grey off: the lerp amount goes back to 1.
    look->Enable = false;
    // Halfway between the stage and dark colours: red is (0.9 + 0.1) / 2 = 0.5 and green is (0.85
    // + 0) / 2 = 0.425.
    look->fogTransition = 0.5f;
    // The clip lasts 0.5 s, which is 30 frames, so a limit of 60 leaves ample room.
    ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }, 60));
    EXPECT_FALSE(look->isPlaying());
    EXPECT_FALSE(Shader::IsKeywordEnabled(ChangeGrayscaleBelowHierarchy::BlackoutKeyword));
    // The length still follows its field, 120, while the amount is 1 although the field holds 0.4,
    // because the grey is off.
    EXPECT_EQ(Shader::GetGlobalVector("_SphereLerpLengthAmount"), Vector4(120, 1, 0, 0));
    EXPECT_EQ(fog->MultiplyColor(), Color::Lerp(kGreyStageFog, kGreyDarkFog, 0.5f));

    // Between animations the globals keep the last frame written.
    look->Enable = true;
    // Enable is on again, so a single write in these frames would bring the keyword back.
    RunFrames(2);
    EXPECT_FALSE(Shader::IsKeywordEnabled(ChangeGrayscaleBelowHierarchy::BlackoutKeyword));
}

TEST_F(GrayscaleLookTest, DestructionClearsTheGlobalsAndGivesTheFogItsColourBack) {
    Wake();
    SetGreyFields();
    // The clip is 60 frames long and the look is destroyed after five, so this run never reaches
    // its natural end and nobody awaits it.
    look->PlayAnimation("FadeOut").Forget();
    RunFrames(5);
    // Makes sure there is something to clear; without it the checks after the destruction could
    // pass on globals that were never written.
    ASSERT_EQ(Shader::GetGlobalFloat("_Glayscale_Enable"), 1.0f);
    Platform::Core::Object::Destroy(lookObject);
    RunFrames(1);
    ExpectCleared();
    EXPECT_EQ(fog->MultiplyColor(), kGreyStageFog);
}

TEST_F(GrayscaleLookTest, PlayingAgainRestartsFromTheNewState) {
    Wake();
    auto first = look->PlayAnimation("FadeIn");
    RunFrames(15);
    // Starts 15 frames into a 30-frame clip, so the first run is still open and has to be
    // cancelled.
    auto second = look->PlayAnimation("FadeOut");
    RunFrames(1);
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_EQ(animation->currentState(), "FadeOut");
    // That makes 46 frames since FadeIn began, well past its 30, but only 31 of FadeOut's 60. If
    // the first run's end still counted, the look would have stopped by now.
    RunFrames(30);  // past the end FadeIn would have had
    EXPECT_TRUE(look->isPlaying());
    EXPECT_FALSE(second.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return second.IsCompleted(); }, 40));
    EXPECT_FALSE(look->isPlaying());
}

TEST_F(GrayscaleLookTest, WithoutAnAnimationPlayerItLogsAndFinishes) {
    Wake();
    look->simpleAnimation = nullptr;
    // The counter has to exist before the call, because the message is logged during it and the
    // run comes back already completed.
    LogCounter errors("Animation not found.");
    auto run = look->PlayAnimation("FadeIn");
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_FALSE(look->isPlaying());
}

TEST_F(GrayscaleLookTest, AnUnknownStateFailsWithoutLeavingTheLookRunning) {
    Wake();
    // A missing state faults the run, whereas a missing player completes it. The playing flag must
    // drop on this path too, or the look would go on writing its fields.
    auto run = look->PlayAnimation("Missing");
    RunFrames(1);
    EXPECT_TRUE(run.IsFaulted());
    EXPECT_FALSE(look->isPlaying());
}

TEST_F(GrayscaleLookTest, TheDebugTargetPlacesTheSphereUntilCleared) {
    Wake();
    auto* target = GameObject::Create("Target");
    target->transform()->SetPosition({3, 4, 5});
    look->debugFollowTarget = target->transform();
    RunFrames(1);
    EXPECT_EQ(Shader::GetGlobalVector("_SphereLerpParams"), Vector4(3, 4, 5, 1));
    // Clearing drops the target but leaves the sphere's last place in the shader, so the move to
    // (9, 9, 9) must not show.
    look->ClearAll();
    EXPECT_EQ(look->debugFollowTarget.get(), nullptr);
    target->transform()->SetPosition({9, 9, 9});
    RunFrames(1);
    EXPECT_EQ(Shader::GetGlobalVector("_SphereLerpParams"), Vector4(3, 4, 5, 1));
}

}  // namespace
}  // namespace Orvik::Testing
