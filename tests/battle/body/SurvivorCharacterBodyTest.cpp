#include <gtest/gtest.h>

#include "platform/async/CancellationToken.h"
#include "src/battle/body/EffectRepository.h"
#include "src/battle/body/StaggerTimer.h"
#include "tests/battle/body/BodyTestStage.h"

namespace Orvik::Testing {
namespace {

class SurvivorCharacterBodyTest : public BodyStageFixture {
protected:
    void SetUp() override {
        BodyStageFixture::SetUp();
        c = MakeSurvivor({0, 0.1f, 0});
        c.driver->moving = false;
    }
    BodyTestCharacter c;
};

// Without a timeline the survivor's offensive and active-skill animations have nothing to wait
// for: the states that await them go on at once instead of hanging.
TEST_F(SurvivorCharacterBodyTest, TimelineAnimationsWithoutATimelineCompleteAtOnce) {
    ASSERT_EQ(c.body->SurvivorTimeline(), nullptr);
    Platform::Async::CancellationTokenSource source;
    auto offensive = c.body->SetOffensive(true, source.Token());
    EXPECT_TRUE(offensive.IsCompleted());
    auto skill = c.body->PlayActiveSkillAnimation(source.Token());
    EXPECT_TRUE(skill.IsCompleted());
    EXPECT_TRUE(c.body->PlayMimicPossessionAnimation(source.Token()).IsCompleted());
    EXPECT_TRUE(c.body->PlayReleasePossessionAnimation(source.Token()).IsCompleted());
    EXPECT_TRUE(c.body->SetOffensive(false, source.Token()).IsCompleted());
}

TEST_F(SurvivorCharacterBodyTest, OffensiveShowsOneEffectAndStoppingItDestroysItLater) {
    auto* repositoryObject = GameObject::Create("EffectRepository");
    auto* repository = repositoryObject->AddComponent<Battle::EffectRepository>();
    auto effectTemplate = GameObject::CreateTemplate("PossessedBodyEffect");
    repository->possessedBodyEffectTemplate = effectTemplate.get();
    Platform::Async::CancellationTokenSource source;

    c.body->SetOffensive(true, source.Token()).Forget();
    auto* effect = c.body->PossessedBodyEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->parent(), c.body->transform());
    c.body->SetOffensive(true, source.Token()).Forget();
    EXPECT_EQ(c.body->PossessedBodyEffect(), effect) << "one effect only";

    c.body->SetOffensive(false, source.Token()).Forget();
    EXPECT_EQ(c.body->PossessedBodyEffect(), nullptr) << "forgotten at once";
    Platform::Core::Ref<GameObject> lingering = effect;
    RunFrames(60);
    EXPECT_TRUE(lingering) << "still there a second later";
    RunFrames(150);
    EXPECT_FALSE(lingering) << "gone three seconds later";
    c.body->SetOffensive(false, source.Token()).Forget();  // without an effect: nothing
}

TEST_F(SurvivorCharacterBodyTest, WithoutAnAnimationControllerTheActionsDoNothing) {
    c.body->Shot();
    EXPECT_EQ(c.body->AimingTimer(), 0.0f) << "a shot arms the aim timer only with a controller";
    c.body->Focus();
    EXPECT_EQ(c.body->AimingTimer(), 0.0f);
    c.body->Melee(0);
    c.body->Stun();
    c.body->ApplyLightStagger(1.0f);
    EXPECT_FALSE(c.body->ReadyToTriggerWeapon());
    EXPECT_FALSE(c.body->IsShootingOrMeleeing());
    EXPECT_EQ(c.body->BreathState(), Battle::BreathState::None);
    EXPECT_EQ(c.body->AnimationState(), "");
}

TEST_F(SurvivorCharacterBodyTest, AStaggerRestartsAtFullWeightAndLastsTheLongerTime) {
    InGame::StaggerTimer timer;
    timer.Initialize();
    timer.Apply(1.0f);
    EXPECT_FLOAT_EQ(timer.Weight, 1.0f);
    RunFrames(12);  // 0.2 s
    EXPECT_NEAR(timer.Weight, 0.8f, 0.05f);
    timer.Apply(0.5f);
    EXPECT_FLOAT_EQ(timer.Weight, 1.0f);
    EXPECT_NEAR(timer.Duration, 0.8f, 0.05f) << "the time left beats the new half second";
    RunFrames(24);  // 0.4 s of 0.8
    EXPECT_NEAR(timer.Weight, 0.5f, 0.06f);
    RunFrames(30);
    EXPECT_FLOAT_EQ(timer.Weight, 0.0f);
    timer.Dispose();
    timer.Apply(1.0f);
    RunFrames(30);
    EXPECT_FLOAT_EQ(timer.Weight, 1.0f) << "a disposed timer no longer fades";
}

}  // namespace
}  // namespace Orvik::Testing
