/*
 * Runs four battle widgets against small hand-built object trees and checks what they show as time
 * passes. The tests build the objects a widget refers to, assign them to its fields, then call its
 * methods and advance frames between checks. Time is given in seconds and turned into frames by
 * the shared fixture, so the checks sit just before and just after a limit. The barrier suite is
 * the exception: it advances no frames itself and checks the icons right after the calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/widgets/KengenMessage.h"
#include "src/battle/hud/widgets/NameLog.h"
#include "src/battle/hud/widgets/RemoveBarrier.h"
#include "src/battle/hud/widgets/TimeLeft.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::UI::SimpleAnimation;

// One animation player with the given states, on its own object under `parent`.
SimpleAnimation* WidgetsAnimation(const char* name, std::initializer_list<const char*> states, Platform::Core::Transform* parent = nullptr) {
    auto* animation = GameObject::Create(name, parent)->AddComponent<SimpleAnimation>();
    // With automatic play off, currentState stays empty until a widget plays something. The
    // barrier test relies on this to recognize icons that were not switched.
    animation->playAutomatically = false;
    for (const char* state : states) animation->AddState(state, 0.5f);
    return animation;
}

class WidgetsTest : public EngineFixture {
protected:
    // Rounds to the nearest whole frame at 60 per second: 30.05 s gives 1803 frames, 0.2 s gives
    // 12.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

// The gauge is full at Show, half after 30 s, empty at 60 s or at End, whichever is first; a
// second Show starts again at 60.
TEST_F(WidgetsTest, TheTimeLeftGaugeEmptiesOverAMinuteOrAtTheEnd) {
    auto* object = GameObject::Create("TimeLeft");
    auto* timeLeft = object->AddComponent<Battle::TimeLeft>();
    timeLeft->animationPlayer = WidgetsAnimation("In", {"In"}, object->transform());
    timeLeft->gaugeBar = GameObject::Create("Gauge", object->transform())->AddComponent<Platform::UI::Image>();
    auto* tween = object->AddComponent<Platform::Tween::TweenAnimation>();
    // Longer than the gauge's minute, so a tween found stopped at 60 s was stopped by the widget
    // and did not simply run out.
    tween->duration = 100.0f;
    timeLeft->tweenAnimation = tween;
    auto fill = [&] { return timeLeft->gaugeBar->fillAmount(); };
    RunFrames(1);

    timeLeft->Show();
    EXPECT_FLOAT_EQ(fill(), 1.0f);
    EXPECT_EQ(timeLeft->animationPlayer->currentState(), "In");
    EXPECT_TRUE(tween->IsPlaying());
    RunSeconds(30);
    EXPECT_NEAR(fill(), 0.5f, 1e-3f);
    // Ends at 60.05 s in total, three frames past the minute, so the exact frame of the limit does
    // not matter.
    RunSeconds(30.05);
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    EXPECT_FALSE(timeLeft->isActive);
    EXPECT_FALSE(tween->IsPlaying());

    timeLeft->Show();
    EXPECT_FLOAT_EQ(fill(), 1.0f);
    RunSeconds(10);
    // At 10 s the gauge is still about five sixths full, so the zero comes from End. The further
    // second shows that later frames do not fill it again.
    timeLeft->End();
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(fill(), 0.0f) << "stays empty after End";
}

struct RemoveBarrierCase {
    const char* name;
    int towersSum;
    std::vector<int> unlocks;  // remaining counts; -1 is a treasure pick-up
    // Expected number of icons after Initialize. It is 1 even for a sum of 0, as the first icon
    // stays.
    int icons;
    // Expected final index, which is also the number of icons switched.
    int switched;
};

class RemoveBarrierTest : public WidgetsTest, public ::testing::WithParamInterface<RemoveBarrierCase> {};

TEST_P(RemoveBarrierTest, IconsSwitchOneByOneInOrderAndAllAtTheTreasure) {
    const auto& c = GetParam();
    auto* object = GameObject::Create("RemoveBarrier");
    // Starts inactive, so the activeSelf check below proves that Initialize turned the object on.
    object->SetActive(false);
    auto* row = GameObject::Create("Row", object->transform());
    auto* barrier = object->AddComponent<Battle::RemoveBarrier>();
    barrier->barrier = WidgetsAnimation("Barrier", {"Change"}, row->transform());
    barrier->Initialize(c.towersSum);
    // A repeated Initialize must change nothing: with a sum of 5 this one asks for 7, yet five
    // icons are expected.
    barrier->Initialize(c.towersSum + 2);
    EXPECT_TRUE(object->activeSelf());
    ASSERT_EQ(static_cast<int>(barrier->animations.size()), c.icons);
    EXPECT_EQ(row->transform()->childCount(), c.icons) << "the copies sit beside the first icon";
    // With five icons and counts 4, 3, 3, 2, the 4 switches the first icon, the first 3 the
    // second, the repeated 3 none and the 2 the third, so index ends at 3.
    for (int remained : c.unlocks) {
        if (remained < 0) barrier->AllUnlock();
        else barrier->Unlock(remained);
    }
    EXPECT_EQ(barrier->index, c.switched);
    // Checks the order as well as the number: with index 3 of 5, icons 0 to 2 are in "Change" and
    // icons 3 and 4 have played nothing.
    for (int i = 0; i < c.icons; ++i)
        EXPECT_EQ(barrier->animations[static_cast<std::size_t>(i)]->currentState(), i < c.switched ? "Change" : "") << "icon " << i;
}

// In the second case the treasure takes index from 3 to 5. In the last one, 1 and 0 already switch
// both icons, so the calls after them must leave index at 2 and not run past the end.
INSTANTIATE_TEST_SUITE_P(Unlocks, RemoveBarrierTest,
                         ::testing::Values(RemoveBarrierCase{"RepeatedCountSwitchesNothing", 5, {4, 3, 3, 2}, 5, 3},
                                           RemoveBarrierCase{"TreasureSwitchesTheRest", 5, {4, 3, 3, 2, -1}, 5, 5},
                                           RemoveBarrierCase{"OneIconForNoDevices", 0, {}, 1, 0},
                                           RemoveBarrierCase{"UnlockingPastTheIcons", 2, {1, 0, 0, -1, 0}, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The owner reads the name, the others the activation message; a new event restarts the time.
TEST_F(WidgetsTest, TheNameLogShowsFiveSecondsAfterTheLatestEnter) {
    auto* object = GameObject::Create("NameLog");
    auto* log = object->AddComponent<Battle::NameLog>();
    log->animationPlayer = WidgetsAnimation("Log", {"Action_In", "Action_Out"}, object->transform());
    log->actionText = GameObject::Create("Text", object->transform())->AddComponent<Platform::UI::Text>();
    RunFrames(1);
    Battle::SkillEnterInformation info;
    info.DisplayName = "Decoy";
    info.ActivationMessage = "A decoy appeared";

    log->EnterSkill(info, true);
    EXPECT_EQ(log->actionText->text(), "Decoy");
    EXPECT_EQ(log->animationPlayer->currentState(), "Action_In");
    RunSeconds(3);
    // Enters again at 3 s, now as a non-owner. The ExitSkill right after must not hide the log,
    // which leaves by time alone.
    log->EnterSkill(info, false);
    log->ExitSkill(info);
    EXPECT_EQ(log->actionText->text(), "A decoy appeared");
    // Now 7.9 s after the first enter but 4.9 s after the second: had the time not restarted, the
    // log would already be gone. The next 0.2 s crosses the five-second limit.
    RunSeconds(4.9);
    EXPECT_TRUE(log->isShowActionLog);
    EXPECT_EQ(log->animationPlayer->currentState(), "Action_In");
    RunSeconds(0.2);
    EXPECT_FALSE(log->isShowActionLog);
    EXPECT_EQ(log->animationPlayer->currentState(), "Action_Out");
}

// A four-second message whose world change is due 1.5 s in.
class KengenMessageTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        auto timeline = std::make_shared<Platform::Timeline::TimelineAsset>();
        // The timeline is given no tracks, so its length has to come from fixedDuration.
        timeline->durationMode = Platform::Timeline::TimelineAsset::DurationMode::FixedLength;
        timeline->fixedDuration = 4.0;
        auto* object = GameObject::Create("KengenMessage");
        director = object->AddComponent<Platform::Timeline::PlayableDirector>();
        // Keeps the director still until Show, which the check before the message depends on.
        director->playOnAwake = false;
        director->playableAsset = timeline;
        message = object->AddComponent<Battle::KengenMessage>();
        message->playableDirector = director;
        message->changeDarkTiming = 1.5f;
        RunFrames(1);
    }
    Platform::Timeline::PlayableDirector* director = nullptr;
    Battle::KengenMessage* message = nullptr;
};

// The world may change once the message has played up to the timing, not from its start.
TEST_F(KengenMessageTest, TheWorldMayChangeOnceTheMessageReachedItsTiming) {
    EXPECT_FALSE(message->IsAvailableChangeWorld()) << "before the message";
    message->Show();
    EXPECT_FALSE(message->IsAvailableChangeWorld()) << "at the start of the message";
    RunSeconds(1.4);
    EXPECT_FALSE(message->IsAvailableChangeWorld());
    // Moves from 1.4 s to 1.6 s, across the 1.5 s timing.
    RunSeconds(0.2);
    EXPECT_TRUE(message->IsAvailableChangeWorld());
    // At 4.6 s the four-second timeline is over. The answer must stay true although the director
    // no longer plays.
    RunSeconds(3);
    EXPECT_NE(director->state(), Platform::Timeline::PlayState::Playing);
    EXPECT_TRUE(message->IsAvailableChangeWorld()) << "after the message ended";
}

TEST_F(KengenMessageTest, ASecondManifestationDoesNotReplayTheMessage) {
    message->Show();
    RunSeconds(2);
    const double time = director->time();
    message->Show();
    // No frame runs between the two readings, so the times must match exactly; a replay would have
    // put the time back to the start.
    EXPECT_DOUBLE_EQ(director->time(), time);
    // Five seconds in, the message has ended, and a further Show must not start it again either.
    RunSeconds(3);
    message->Show();
    EXPECT_NE(director->state(), Platform::Timeline::PlayState::Playing);
}

}  // namespace
}  // namespace Orvik::Testing
