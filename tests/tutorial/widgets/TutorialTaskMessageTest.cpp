#include <gtest/gtest.h>

#include "platform/async/CancellationToken.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "src/tutorial/TutorialTaskMessageAsyncFactory.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"
#include "tests/tutorial/widgets/TutorialWidgetsFixture.h"

namespace Orvik::Tutorial::Testing {
namespace {

using Platform::Async::CancellationTokenSource;
using Platform::Core::Time;

// A task line from the shipped template, its text set and faded in.
class TutorialTaskMessageTest : public TutorialWidgetsFixture {
protected:
    void SetUp() override {
        TutorialWidgetsFixture::SetUp();
        message = Create<TutorialTaskMessageAsyncFactory>();
        ASSERT_NE(message, nullptr);
        line = message->fader.get();
        mark = message->achievementFader.get();
        ASSERT_TRUE(line && mark && message->messageText.get());
    }
    void ShowLine() {
        message->SetMessage("発電機を修理しよう");
        ASSERT_TRUE(RunUntil([&] { return Alpha(line) == 1.0f; }, 120));
    }

    TutorialTaskMessage* message = nullptr;
    UI::FadeBehaviour* line = nullptr;
    UI::FadeBehaviour* mark = nullptr;
};

TEST_F(TutorialTaskMessageTest, SetMessageSetsTheTextAndReturnsBeforeTheFadeInEnds) {
    EXPECT_EQ(Alpha(line), 0.0f) << "the template comes hidden";
    message->SetMessage("発電機を修理しよう");
    EXPECT_EQ(message->messageText->text(), "発電機を修理しよう");
    EXPECT_LT(Alpha(line), 1.0f) << "returned before the fade-in ended";
    EXPECT_TRUE(RunUntil([&] { return Alpha(line) == 1.0f; }, 120)) << "the fade-in runs on";
    EXPECT_EQ(Alpha(mark), 0.0f) << "the mark waits for the achievement";
}

TEST_F(TutorialTaskMessageTest, AchieveShowsTheMarkForTwoSecondsThenFadesTheLineOut) {
    ShowLine();
    const double start = Time::timeAsDouble();
    auto achieve = message->Achieve({});
    // The moments the mark is fully up and the line starts to go.
    double markUp = -1, lineGoing = -1;
    ASSERT_TRUE(RunUntil([&] {
        if (markUp < 0 && Alpha(mark) == 1.0f) markUp = Time::timeAsDouble();
        if (lineGoing < 0 && Alpha(line) < 1.0f) lineGoing = Time::timeAsDouble();
        return achieve.IsCompleted();
    }, 600));
    achieve.GetResult();
    ASSERT_GE(markUp, 0.0);
    ASSERT_GE(lineGoing, 0.0);
    EXPECT_LT(markUp - start, 0.5) << "the mark's fade-in comes first";
    EXPECT_NEAR(lineGoing - markUp, TutorialTaskMessage::AchievedSeconds, 0.1) << "two seconds with the mark up";
    EXPECT_EQ(Alpha(line), 0.0f) << "the line has faded out when it ends";
    EXPECT_TRUE(mark->Visible());
}

TEST_F(TutorialTaskMessageTest, ACancelDuringTheWaitEndsAchieveWithTheMarkAndTheLineShown) {
    ShowLine();
    CancellationTokenSource cts;
    auto achieve = message->Achieve(cts.Token());
    ASSERT_TRUE(RunUntil([&] { return Alpha(mark) == 1.0f; }, 120));
    RunFrames(30);
    cts.Cancel();
    RunFrames(1);
    ASSERT_TRUE(achieve.IsCompleted());
    EXPECT_TRUE(achieve.IsCanceled());
    RunFrames(60);
    EXPECT_EQ(Alpha(mark), 1.0f);
    EXPECT_EQ(Alpha(line), 1.0f) << "no fade-out after the cancel";
}

TEST_F(TutorialTaskMessageTest, HideIgnoresItsTokenAndFadesTheLineOut) {
    ShowLine();
    auto hide = message->Hide(Platform::Async::CancellationToken::Canceled());
    ASSERT_TRUE(RunUntil([&] { return hide.IsCompleted(); }, 120));
    EXPECT_FALSE(hide.IsCanceled());
    hide.GetResult();
    EXPECT_EQ(Alpha(line), 0.0f);
}

TEST_F(TutorialTaskMessageTest, AchieveEndsWhenTheWidgetIsDestroyedDuringTheWait) {
    ShowLine();
    auto achieve = message->Achieve({});
    ASSERT_TRUE(RunUntil([&] { return Alpha(mark) == 1.0f; }, 120));
    Platform::Core::Object::Destroy(message->gameObject());
    EXPECT_TRUE(RunUntil([&] { return achieve.IsCompleted(); }, 5)) << "it does not wait out the two seconds";
    EXPECT_TRUE(achieve.IsCanceled());
}

}  // namespace
}  // namespace Orvik::Tutorial::Testing
