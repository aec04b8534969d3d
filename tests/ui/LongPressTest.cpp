/*
 * Checks how a finger held on an OrvikButton turns into a long press, and when it stays an
 * ordinary click. The fixture registers a gauge template, points the shared button setting at it
 * and fixes the screen density, because the movement allowed during a press is measured in
 * physical length. Tests land a finger with Press, let frames pass and end with Lift, while
 * subscriptions made in MakeButton count the clicks and long presses. Frames last a sixtieth of a
 * second, so frame counts stand for times: 120 frames are 2 seconds, well past the 1.3 seconds a
 * long press takes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "src/ui/LongPressedGauge.h"
#include "src/ui/OrvikButton.h"
#include "src/ui/OrvikButtonSetting.h"
#include "src/ui/UITemplates.h"
#include "tests/ui/ButtonFixture.h"

using namespace Orvik::UI;
using Platform::Core::Time;
using Platform::Math::Vector2;
using Platform::Reactive::Unit;

namespace {

class LongPressTest : public Orvik::Testing::ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        auto gauge = AddTemplate("Assets/Orvik/UI/LongPressedGauge.prefab", [] { return UITemplates::LongPressedGaugeTemplate(); });
        auto setting = std::make_shared<OrvikButtonSetting>();
        setting->longTapGaugeTemplate = gauge.AssetGUID();
        // The setting is shared by the buttons, so TearDown takes it away again to keep it from
        // leaking into other tests.
        OrvikButtonSetting::SetInstance(setting);
        input->SetScreenDpi(160.0f);  // half a centimetre is 31.5 pixels
    }
    void TearDown() override {
        OrvikButtonSetting::SetInstance(nullptr);
        ButtonFixture::TearDown();
    }

    // The counters live in the fixture and are not reset here, so a test that makes several
    // buttons has to zero them between rounds.
    OrvikButton* MakeButton(bool withAsset = true, bool longPress = true) {
        button = MakeControl<OrvikButton>("Button", {400, 300}, [&](OrvikButton* b) {
            if (withAsset) b->transitionAsset = std::make_shared<OrvikButtonTransition>();
            b->enableLongPress = longPress;
            b->clickSoundOverride = SoundRecord("click");
        });
        button->OnClickAsObservable().Subscribe([this](const Unit&) { ++clicks; });
        button->OnLongPressedAsObservable().Subscribe([this](const Unit&) {
            ++longPresses;
            // Noted inside the callback, so the time is that of the event and not of the frame in
            // which a test notices it.
            longPressAt = Time::unscaledTime();
        });
        RunFrames(1);
        return button;
    }
    // Lands a finger on the button; answers the unscaled time of the press.
    float Press() {
        // The touch is queued first and handled by the frame that follows, so the time read
        // afterwards is that of the frame in which the button was pressed.
        input->TouchDown(0, {400, 300});
        RunFrames(1);
        return Time::unscaledTime();
    }
    void Lift(Vector2 at = {400, 300}) {
        input->TouchUp(0, at);
        RunFrames(1);
    }
    // Gauges on screen now.
    static size_t Gauges() {
        // Gauges already marked for destruction are skipped, while one that is still fading out
        // counts.
        size_t n = 0;
        for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
            if (go->GetComponent<LongPressedGauge>() && !go->IsDestroyRequested()) ++n;
        return n;
    }

    OrvikButton* button = nullptr;
    int clicks = 0;
    int longPresses = 0;
    float longPressAt = 0;
};

TEST_F(LongPressTest, AHeldPressFiresAtTheInitialWaitPlusTheDurationAndSwallowsTheClick) {
    MakeButton();
    const float pressedAt = Press();
    RunFrames(15);  // a quarter of a second: still the initial wait
    EXPECT_EQ(Gauges(), 0u);
    EXPECT_EQ(button->LongPressedTime(), 0.0f);
    RunFrames(10);
    // By now 25 frames, about 0.42 seconds, have passed, so the initial wait is over and the gauge
    // has come up.
    EXPECT_EQ(Gauges(), 1u);
    auto* gauge = button->CurrentGauge();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->gaugeRoot->position(), Vector2(400, 300));
    ASSERT_TRUE(RunUntil([&] { return longPresses > 0; }, 120));
    EXPECT_NEAR(longPressAt - pressedAt, 1.3f, 1.0f / 60.0f);
    // The gauge is still fading at this point, so its pointer can be read; after the 30 frames
    // below it is gone.
    EXPECT_FLOAT_EQ(gauge->gauge->fillAmount(), 1.0f);
    // The pressed state ends although the finger stays; the gauge fades away.
    EXPECT_NE(button->currentSelectionState(), Platform::UI::Selectable::SelectionState::Pressed);
    RunFrames(30);
    EXPECT_EQ(Gauges(), 0u);

    Lift();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(Played(), std::vector<std::string>{"click"});  // the long press's sound, no click's

    // The next press starts afresh: a quick tap clicks.
    input->Tap(0, {400, 300});
    RunFrames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LongPressTest, ReleasedBeforeTheInitialWaitIsAnOrdinaryClickWithoutAGauge) {
    MakeButton();
    Press();
    RunFrames(10);
    Lift();
    // Goes well past the moment at which a gauge would have come up, so a wait that the release
    // failed to cancel would show itself.
    RunFrames(60);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(longPresses, 0);
    EXPECT_EQ(Gauges(), 0u);
}

TEST_F(LongPressTest, MovingTooFarCancelsTheLongPressButNotTheClick) {
    struct Case {
        float dpi;
        float moved;  // pixels
        bool fires;
    };
    // A device that reports no dpi is measured at the default density instead of dividing by 0.
    for (const Case& c : {Case{160.0f, 40.0f, false}, Case{160.0f, 20.0f, true}, Case{0.0f, 10.0f, true},
                          Case{0.0f, 40.0f, false}, Case{480.0f, 80.0f, true}}) {
        input->SetScreenDpi(c.dpi);
        RunFrames(1);
        MakeButton();
        Press();
        RunFrames(30);  // the gauge is shown
        ASSERT_EQ(Gauges(), 1u);
        input->TouchMove(0, {400.0f + c.moved, 300.0f});
        // Together with the 30 frames before the move this makes 2 seconds, so a press that was
        // not cancelled has fired by now.
        RunFrames(90);
        EXPECT_EQ(longPresses, c.fires ? 1 : 0) << c.dpi << " dpi, " << c.moved << " px";
        if (!c.fires) {
            EXPECT_EQ(Gauges(), 0u);
            Lift({400.0f + c.moved, 300.0f});
            EXPECT_EQ(clicks, 1);  // still over the button
        } else {
            Lift({400.0f + c.moved, 300.0f});
            EXPECT_EQ(clicks, 0);
        }
        Platform::Core::Object::Destroy(button->gameObject());
        // Lets the gauge of this round fade out, since the next round expects to find exactly one.
        RunFrames(30);
        clicks = longPresses = 0;
    }
}

TEST_F(LongPressTest, AfterALongPressTheFingerSlidingOffAndLiftingClicksNothing) {
    MakeButton();
    Press();
    ASSERT_TRUE(RunUntil([&] { return longPresses > 0; }, 120));
    input->TouchMove(0, {1500, 900});
    RunFrames(1);
    Lift({1500, 900});
    EXPECT_EQ(clicks, 0);
}

TEST_F(LongPressTest, NoLongPressWhenItIsOffOrTheButtonHasNoTransitionAsset) {
    // Each pair lacks one of the two conditions: first the option is off with an asset present,
    // then it is on without an asset.
    for (auto [withAsset, longPress] : {std::pair{true, false}, std::pair{false, true}}) {
        MakeButton(withAsset, longPress);
        Press();
        RunFrames(120);
        Lift();
        EXPECT_EQ(longPresses, 0);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(Gauges(), 0u);
        Platform::Core::Object::Destroy(button->gameObject());
        RunFrames(1);
        clicks = 0;
    }
}

TEST_F(LongPressTest, TheGaugeFillNeverGoesDownAndAMissingTemplateIsLogged) {
    MakeButton();
    Press();
    RunFrames(40);
    auto* gauge = button->CurrentGauge();
    ASSERT_NE(gauge, nullptr);
    const float fill = gauge->gauge->fillAmount();
    EXPECT_GT(fill, 0.0f);
    // Half the present fill is a step backwards, which the gauge has to ignore.
    gauge->SetRate(fill / 2);
    EXPECT_EQ(gauge->gauge->fillAmount(), fill);
    Lift();
    RunFrames(30);

    auto setting = std::make_shared<OrvikButtonSetting>();
    setting->longTapGaugeTemplate = UnknownReference().AssetGUID();
    OrvikButtonSetting::SetInstance(setting);
    Platform::Core::LogCapture log;
    // The button was made under the earlier setting, so the replaced one must be looked up when
    // the press happens. The long press has to fire even though no gauge can be loaded.
    Press();
    ASSERT_TRUE(RunUntil([&] { return longPresses > 0; }, 120));
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "[TaskQueue] Error: "));
}

TEST_F(LongPressTest, ADestroyedButtonFadesItsGaugeAway) {
    MakeButton();
    Press();
    RunFrames(30);
    ASSERT_EQ(Gauges(), 1u);
    Platform::Core::Object::Destroy(button->gameObject());
    RunFrames(1);
    // The gauge outlives its button, so it cannot depend on the button to finish its fade.
    EXPECT_EQ(Gauges(), 1u);  // fading out
    RunFrames(30);
    EXPECT_EQ(Gauges(), 0u);
}

}  // namespace
