/*
 * Calls a survivor body's actions directly and checks what its animation side does with them. The
 * first fixture leaves the body without a timeline or an animation controller and keeps its driver
 * still, so actions must finish at once or do nothing. The second builds a model with animator,
 * spine, hand and aim IK, wires a controller to it and loads the shipped animation asset, so aim
 * timers, staggers and shooting can be followed frame by frame. Time passes through RunFrames, 60
 * frames to the second.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationAssets.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Addressables.h"
#include "platform/async/CancellationToken.h"
#include "platform/ik/AimIK.h"
#include "src/battle/body/SurvivorAnimationController.h"
#include "src/battle/body/SurvivorAnimationControllerTemplate.h"
#include "src/battle/character/CharacterMovement.h"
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
    // Nothing cancels this source, so a completed result cannot be owed to cancellation.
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
    // The body is not handed the repository and has to find it by itself, so it must exist before
    // SetOffensive.
    auto* repository = repositoryObject->AddComponent<Battle::EffectRepository>();
    auto effectTemplate = GameObject::CreateTemplate("PossessedBodyEffect");
    // The repository gets a bare pointer; effectTemplate keeps the ownership and has to live until
    // the test ends.
    repository->possessedBodyEffectTemplate = effectTemplate.get();
    Platform::Async::CancellationTokenSource source;

    // The result is not awaited: the effect must already be there when the call returns.
    c.body->SetOffensive(true, source.Token()).Forget();
    auto* effect = c.body->PossessedBodyEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->parent(), c.body->transform());
    c.body->SetOffensive(true, source.Token()).Forget();
    EXPECT_EQ(c.body->PossessedBodyEffect(), effect) << "one effect only";

    c.body->SetOffensive(false, source.Token()).Forget();
    EXPECT_EQ(c.body->PossessedBodyEffect(), nullptr) << "forgotten at once";
    // A Ref turns false once its object is destroyed, whereas the plain effect pointer would
    // dangle and could not be asked.
    Platform::Core::Ref<GameObject> lingering = effect;
    RunFrames(60);
    EXPECT_TRUE(lingering) << "still there a second later";
    // 60 + 150 frames make 3.5 s since the stop, past the three-second delay.
    RunFrames(150);
    EXPECT_FALSE(lingering) << "gone three seconds later";
    c.body->SetOffensive(false, source.Token()).Forget();  // without an effect: nothing
}

TEST_F(SurvivorCharacterBodyTest, WithoutAnAnimationControllerTheActionsDoNothing) {
    // This fixture sets no controller. With one, a shot puts the timer at 5 s; here it must stay
    // at 0 and the calls below must simply return.
    c.body->Shot();
    EXPECT_EQ(c.body->AimingTimer(), 0.0f) << "a shot arms the aim timer only with a controller";
    c.body->Focus();
    EXPECT_EQ(c.body->AimingTimer(), 0.0f);
    c.body->Melee(0);
    c.body->Stun();
    c.body->ApplyLightStagger(1.0f);
    // Without a controller the queries give neutral answers: false, None or an empty name.
    EXPECT_FALSE(c.body->ReadyToTriggerWeapon());
    EXPECT_FALSE(c.body->IsShootingOrMeleeing());
    EXPECT_EQ(c.body->BreathState(), Battle::BreathState::None);
    EXPECT_EQ(c.body->AnimationState(), "");
}

TEST_F(SurvivorCharacterBodyTest, AStaggerRestartsAtFullWeightAndLastsTheLongerTime) {
    InGame::StaggerTimer timer;
    timer.Initialize();
    // The weight is the time left divided by the duration: after 0.2 s of 1 s it is 0.8.
    timer.Apply(1.0f);
    EXPECT_FLOAT_EQ(timer.Weight, 1.0f);
    RunFrames(12);  // 0.2 s
    EXPECT_NEAR(timer.Weight, 0.8f, 0.05f);
    // The duration becomes the longer of the 0.8 s left and the new 0.5 s, and the weight starts
    // again from 1 over that span. A short stagger thus cannot cut a long one off.
    timer.Apply(0.5f);
    EXPECT_FLOAT_EQ(timer.Weight, 1.0f);
    EXPECT_NEAR(timer.Duration, 0.8f, 0.05f) << "the time left beats the new half second";
    RunFrames(24);  // 0.4 s of 0.8
    EXPECT_NEAR(timer.Weight, 0.5f, 0.06f);
    // Half a second against the 0.4 s left: the weight stops at 0 and does not go below.
    RunFrames(30);
    EXPECT_FLOAT_EQ(timer.Weight, 0.0f);
    timer.Dispose();
    // Apply still sets the weight after Dispose, but nothing lowers it any more.
    timer.Apply(1.0f);
    RunFrames(30);
    EXPECT_FLOAT_EQ(timer.Weight, 1.0f) << "a disposed timer no longer fades";
}

}  // namespace
}  // namespace Orvik::Testing

namespace Orvik::Testing {
namespace {

// A survivor body driven by the shipped survivor animation controller.
class SurvivorAnimatedBodyTest : public BodyStageFixture {
protected:
    void SetUp() override {
        BodyStageFixture::SetUp();
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = std::string(ORVIK_SOURCE_DIR) + "/assets";
        settings.cacheDirectory = dataDir + "/cache";
        // Must come before LoadController, which finds the asset under this root. The cache goes
        // into the test's own data directory.
        Platform::Assets::Addressables::Configure(settings);
        Platform::Animation::AnimationAssets::EnsureRegistered();
        // The model is built and wired inside this callback, while MakeSurvivor is still setting
        // the character up.
        c = MakeSurvivor({0, 0.1f, 0}, MasterData::InGameCharacterRole::Survivor, [this](Battle::SurvivorCharacterBody& body) {
            auto* model = GameObject::Create("Model", body.transform());
            auto* animator = model->AddComponent<Platform::Animation::Animator>();
            animator->runtimeAnimatorController =
                Platform::Animation::AnimationAssets::LoadController("Assets/Orvik/Animation/Survivor.controller");
            auto* spine = GameObject::Create("Spine", model->transform())->transform();
            auto* hand = GameObject::Create("Hand", spine)->transform();
            // Hand and spine must lie apart: with both at one point the IK chain would have no
            // length to aim along.
            hand->SetLocalPosition({0, 0.5f, 0});
            spine->SetLocalPosition({0, 1.2f, 0});
            auto* aimIK = model->AddComponent<Platform::IK::AimIK>();
            aimIK->solver.transform = hand;
            // Ordered from parent to child, with the aimed hand last.
            aimIK->solver.SetBones({spine, hand});
            controller = model->AddComponent<Battle::SurvivorAnimationController>();
            controller->animator = animator;
            controller->aimIK = aimIK;
            controller->aimIKTarget = GameObject::Create("AimTarget")->transform();
            // Called once animator, IK and aim target are in place on the controller it fills in.
            Battle::SurvivorAnimationControllerTemplate::Author(*controller);
            body.characterAnimationController = controller;
            body.meshRoot = body.transform();
        });
        RunFrames(10);
    }
    void TearDown() override {
        BodyStageFixture::TearDown();
        // The settings are global and outlive the fixture, so they are reset after the stage is
        // gone; otherwise the next test would inherit these paths.
        Platform::Assets::Addressables::Configure({});
    }

    BodyTestCharacter c;
    // Owned by the model object and set in SetUp's callback; not to be used after TearDown.
    Battle::SurvivorAnimationController* controller = nullptr;
};

TEST_F(SurvivorAnimatedBodyTest, TheAimPoseDropsOnceFiveSecondsAfterTheLastFocus) {
    c.body->Focus();
    c.body->EnableAimIK();
    ASSERT_TRUE(c.body->IsIKEnabled());
    RunFrames(240);  // 4 s
    // Starts the five seconds afresh: the check below comes 8 s after the first focus but 4 s
    // after this one.
    c.body->Focus();  // again within 5 s: kept
    RunFrames(240);
    EXPECT_TRUE(c.body->IsIKEnabled());
    // 240 + 70 frames are 5.17 s since the second focus.
    RunFrames(70);
    EXPECT_FALSE(c.body->IsIKEnabled()) << "5 s after the last focus";
    EXPECT_EQ(c.body->AimingTimer(), 0.0f);
}

TEST_F(SurvivorAnimatedBodyTest, ALossOfHitPointsStaggersByTheThresholdTable) {
    // With a maximum of 100, points lost equal percent: 5 stays under the first threshold, 15
    // passes it and 35 passes both.
    c.character->SetMaxHp(100);
    c.character->SetActualHp(100);
    struct Case {
        int lost;
        bool staggers;
    };
    // Thresholds 10 and 30 percent.
    for (const Case& k : {Case{5, false}, Case{15, true}, Case{35, true}}) {
        RunFrames(120);  // any earlier stagger has faded
        ASSERT_EQ(controller->LightStaggerWeight(), 0.0f);
        c.character->SetActualHp(c.character->ActualHp() - k.lost);
        // The loss is noticed on the next frame, not inside SetActualHp.
        RunFrames(1);
        EXPECT_EQ(controller->LightStaggerWeight() > 0.0f, k.staggers) << k.lost << " lost";
        // Back to full, so the next loss is again counted from 100 and cases do not add up.
        c.character->SetActualHp(100);
    }
}

TEST_F(SurvivorAnimatedBodyTest, AShootingSurvivorStandsStillWithTheStickHeld) {
    c.input->LStickY = 1;
    c.body->SetMovement(Battle::CharacterMovement::Run);
    // Lets the body get moving first, so that the shot has a run to stop.
    RunFrames(20);
    c.body->Shot();
    EXPECT_EQ(c.body->AimingTimer(), 5.0f);
    ASSERT_TRUE(c.body->IsShootingOrMeleeing());
    // Read right after the shot and compared exactly: the body may not drift even one frame while
    // the stick is still held.
    float z = c.object->transform()->position().z;
    RunFrames(5);
    EXPECT_EQ(c.object->transform()->position().z, z);
}

}  // namespace
}  // namespace Orvik::Testing
