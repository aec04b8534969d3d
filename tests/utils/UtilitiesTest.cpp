/*
 * Checks small helpers for time, caching, value correction, screen size, geometry and collections,
 * mostly at the edges of their ranges. Timers and interval tasks follow game time, which moves by
 * running frames, while the expiring dictionary follows a system clock that the test fixes and
 * advances by hand. Engine-wide state such as the screen instance is reset inside the test that
 * uses it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/SystemClock.h"
#include "platform/core/Time.h"
#include "src/utils/CollectionExtensions.h"
#include "src/utils/ExpirableDictionary.h"
#include "src/utils/GameScreen.h"
#include "src/utils/IntervalTask.h"
#include "src/utils/OrvikMath.h"
#include "src/utils/ParameterCorrection.h"
#include "src/utils/SimpleTimer.h"
#include "tests/testing/EngineFixture.h"

using namespace Orvik::Utils;
using Platform::Core::Screen;
using Platform::Core::Time;
using Platform::Math::Vector3;

namespace {

class UtilitiesTest : public Orvik::Testing::EngineFixture {
protected:
    // Runs frames of 1/60 s until game time reaches `seconds`.
    void RunTo(double seconds) {
        while (Time::timeAsDouble() + 1e-9 < seconds) RunFrames(1);
    }
};

TEST_F(UtilitiesTest, SimpleTimerFinishesAtItsEnd) {
    // Steps of 0.01 s let the test stop one frame before the end, at 11.99, and then on it: 10 + 2
    // = 12.
    clock->SetFrameDelta(0.01);
    RunTo(10.0);
    SimpleTimer timer;
    timer.Start(2.0f);
    RunTo(11.99);
    EXPECT_FALSE(timer.Finished());
    RunTo(12.0);
    EXPECT_TRUE(timer.Finished());
    timer.Start(5.0f);
    timer.Stop();
    // A stopped timer counts as finished, though its five seconds have not passed.
    EXPECT_TRUE(timer.Finished());
}

TEST_F(UtilitiesTest, IntervalTaskRunsAtOnceThenEveryIntervalAndOnceAfterAStall) {
    Orvik::IntervalTask tasks;
    std::vector<float> elapsed;
    tasks.AddTask([&](float e) { elapsed.push_back(e); }, 2.0f);
    RunFrames(1);
    tasks.Update();
    ASSERT_EQ(elapsed.size(), 1u);
    // 130 frames of 1/60 s make about 2.17 s: past one interval but short of a second.
    for (int i = 0; i < 130; ++i) {
        RunFrames(1);
        tasks.Update();
    }
    EXPECT_EQ(elapsed.size(), 2u) << "one more run about 2 s later";
    EXPECT_GE(elapsed.back(), 2.0f);
    // Without a higher maximum the engine would clamp the long frame, and the task would not see
    // the ten seconds.
    Time::SetMaximumDeltaTime(20.0f);
    clock->Stall(10.0);
    RunFrames(1);
    tasks.Update();
    // Five intervals fit into the stall, yet the task runs once and is handed the whole elapsed
    // time. The tolerance covers the roughly ten frames since the run before.
    ASSERT_EQ(elapsed.size(), 3u);
    EXPECT_NEAR(elapsed.back(), 10.0f, 0.2f);
}

TEST_F(UtilitiesTest, ExpirableDictionaryExpiresAndRenews) {
    using namespace std::chrono;
    Platform::Core::ScopedFixedClock fixed(system_clock::time_point(hours(24 * 365 * 50)));
    ExpirableDictionary<std::string, int> cache(minutes(15));
    cache.Set("p1", 10);
    fixed.Advance(minutes(14));
    EXPECT_EQ(cache.Get("p1"), 10);
    // Now 16 minutes after Set, over the limit of 15. The read at 14 minutes did not renew the
    // entry; only Set does that below.
    fixed.Advance(minutes(2));
    int value = -1;
    EXPECT_FALSE(cache.TryGetValue("p1", value));
    // A failed lookup overwrites the output with the default value, so the -1 does not survive.
    EXPECT_EQ(value, 0);
    // Caught by hand because the message matters: an expired key and an unknown key are told
    // apart, even after the failed lookup above.
    try {
        cache.Get("p1");
        FAIL();
    } catch (const KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Expired for key:p1");
    }
    try {
        cache.Get("nobody");
        FAIL();
    } catch (const KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "No value found for key:nobody");
    }
    cache.Set("p1", 11);
    EXPECT_TRUE(cache.ContainsKey("p1"));
    cache.Remove("p1");
    // Removing a key that is already gone does nothing.
    cache.Remove("p1");
    EXPECT_FALSE(cache.ContainsKey("p1"));
}

TEST_F(UtilitiesTest, ParameterCorrectionCombinesAdditivelyWithinLimits) {
    ParameterCorrection c;
    EXPECT_FLOAT_EQ(c.Scale(), 1.0f);
    c.AddMultiplier(1, 1.2f);
    // The same id counts once, so the scale stays 1.2 and does not become 1.4.
    c.AddMultiplier(1, 1.2f);
    EXPECT_FLOAT_EQ(c.Scale(), 1.2f);
    c.AddMultiplier(2, 1.3f);
    // Each multiplier adds its distance from 1: 1 + 0.2 + 0.3 = 1.5, where a product would give
    // 1.56.
    EXPECT_FLOAT_EQ(c.Scale(), 1.5f);
    c.RemoveMultiplier(1);
    c.RemoveMultiplier(2);
    c.AddMultiplier(3, 0.5f);
    c.AddMultiplier(4, 0.8f);
    // 1 - 0.5 - 0.2 = 0.3, so 10 becomes 3.
    EXPECT_NEAR(c.GetValue(10.0f), 3.0f, 1e-5);

    ParameterCorrection limited;
    limited.SetLimitation(0.1f, 2.0f);
    limited.AddMultiplier(1, 2.0f);
    limited.AddMultiplier(2, 2.5f);
    // The sum is 1 + 1 + 1.5 = 3.5, cut to the upper limit of 2.
    EXPECT_FLOAT_EQ(limited.Scale(), 2.0f);
    // New limits take part at the next change of the multipliers, not before.
    limited.SetLimitation(0.1f, 3.0f);
    EXPECT_FLOAT_EQ(limited.Scale(), 2.0f);
    // A multiplier of 1 adds nothing to the sum but makes it be worked out again, so 3.5 is now
    // cut to 3.
    limited.AddMultiplier(3, 1.0f);
    EXPECT_FLOAT_EQ(limited.Scale(), 3.0f);

    ParameterCorrection untouched;
    untouched.SetLimitation(2.0f, 3.0f);
    // With no multiplier added, even a lower limit of 2 leaves the scale at 1.
    EXPECT_FLOAT_EQ(untouched.Scale(), 1.0f);
}

TEST_F(UtilitiesTest, BoolScopeHoldsTheFlagWhileOpen) {
    ReferencedBool flag;
    {
        BoolScope scope(flag);
        EXPECT_TRUE(flag.Value);
    }
    EXPECT_FALSE(flag.Value);
}

TEST_F(UtilitiesTest, GameScreenNeverExceedsTheDeviceResolution) {
    Screen::SetSize(2400, 1080);
    GameScreen::ResetInstance();
    auto& screen = GameScreen::Instance();
    struct Step {
        float byHeight;
        int width, height;
    };
    screen.SetHeight(1080);
    EXPECT_EQ(Screen::width(), 2400);
    // The width follows the device's 2400 by 1080: 720 lines give 2400 * 720 / 1080 = 1600. Asking
    // for 1440 after 720 returns to the full device size, so the limit is the device and not the
    // current size.
    for (const Step& s : {Step{720, 1600, 720}, Step{1440, 2400, 1080}, Step{360, 800, 360}}) {
        screen.SetScaleByHeight(s.byHeight);
        EXPECT_EQ(Screen::width(), s.width) << s.byHeight;
        EXPECT_EQ(Screen::height(), s.height) << s.byHeight;
    }
    // Drops the instance so that later tests do not inherit this screen size.
    GameScreen::ResetInstance();
}

TEST_F(UtilitiesTest, ViewConesAndFloor) {
    // Degrees are measured from forward, the z axis, towards x.
    auto dir = [](float degrees) {
        float r = degrees * 3.14159265f / 180.0f;
        return Vector3(std::sin(r), 0, std::cos(r));
    };
    Vector3 origin{0, 0, 0};
    // The angle is the full width of the cone, so 90 allows 45 to either side: 44 is inside, 46 is
    // not.
    EXPECT_TRUE(OrvikMath::InAngle(origin, Vector3::forward(), 90, dir(44)));
    EXPECT_FALSE(OrvikMath::InAngle(origin, Vector3::forward(), 90, dir(46)));
    // A target at the viewer's own position has no direction and behaves as if 90 degrees off:
    // outside a half angle of 90, inside one of 90.5.
    EXPECT_FALSE(OrvikMath::InAngle(origin, Vector3::forward(), 180, origin));
    EXPECT_TRUE(OrvikMath::InAngle(origin, Vector3::forward(), 181, origin));
    // Horizontal cone: a target high above passes only within the vertical gap.
    Vector3 above{0, 5, 1};
    EXPECT_FALSE(OrvikMath::InAngleHorizontal(origin, Vector3::forward(), 60, 1.0f, above));
    EXPECT_TRUE(OrvikMath::InAngleHorizontal(origin, Vector3::forward(), 60, 6.0f, above));

    EXPECT_FLOAT_EQ(OrvikMath::Floor(1.25f, 1), 1.2f);
    // Rounds down, not towards zero, so a negative value moves away from zero.
    EXPECT_FLOAT_EQ(OrvikMath::Floor(-1.25f, 1), -1.3f);
}

TEST_F(UtilitiesTest, CollectionHelpers) {
    // An empty list gives the default value and no exception.
    EXPECT_EQ(EnumerableExtension::RandomAt(std::vector<int>{}), 0);
    std::vector<std::pair<int, std::string>> inner{{1, "a"}, {1, "b"}, {3, "c"}};
    auto joined = EnumerableExtension::LeftOuterJoin(
        std::vector<int>{1, 2, 3}, inner, [](int o) { return o; }, [](const auto& i) { return i.first; },
        [](int o, const std::pair<int, std::string>* i) { return std::to_string(o) + (i ? i->second : "-"); });
    // One result per outer element: key 1 takes its first match "a" and ignores "b", and key 2 has
    // no match, so its selector gets a null pointer.
    EXPECT_EQ(joined, (std::vector<std::string>{"1a", "2-", "3c"}));
    std::map<std::string, int> m{{"a", 1}, {"b", 2}};
    EXPECT_EQ(DictionaryExtension::PrettyInspect(m), "a => 1\nb => 2");
    EXPECT_EQ(DebugUtils::ToString(&m), "{a:1, b:2}");
    std::vector<int> v{1, 2};
    EXPECT_EQ(DebugUtils::ToString(&v), "{1, 2}");
    // The cast gives the null pointer a type, which the call needs to pick the vector form.
    EXPECT_EQ(DebugUtils::ToString(static_cast<std::vector<int>*>(nullptr)), "null");
}

}  // namespace
