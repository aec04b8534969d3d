/*
 * Drives the download indicator frame by frame with made-up progress and checks when it appears,
 * what it shows and when it goes away. The fixture puts the component, its slider and its texts on
 * one game object and connects it to the progression member, so a test changes the input with Set
 * or Idle and then runs frames for the indicator to notice. The frame counts are chosen around two
 * delays, a tenth of a second before showing and half a second before hiding.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "src/download/DownloadIndicator.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Orvik::AssetDownloadingProgression;
using Orvik::AssetDownloadType;
using Orvik::DownloadIndicator;

class DownloadIndicatorTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = Platform::Core::GameObject::Create("Indicator");
        gauge = go->AddComponent<Platform::UI::Slider>();
        done = go->AddComponent<Platform::UI::Text>();
        total = go->AddComponent<Platform::UI::Text>();
        percent = go->AddComponent<Platform::UI::Text>();
        indicator = go->AddComponent<DownloadIndicator>();
        indicator->gauge = gauge;
        indicator->downloadingSizeText = done;
        indicator->totalSizeText = total;
        indicator->percentText = percent;
        // The member is read at each call, so a later Set takes effect without connecting the
        // source again.
        indicator->progressionSource = [this] { return progression; };
    }
    void Set(AssetDownloadType type, int tasks, std::int64_t bytes, std::int64_t totalBytes) {
        // A total of zero, as Idle sets, gives 0 percent instead of a division by zero.
        float pct = totalBytes > 0 ? static_cast<float>(bytes) * 100.0f / static_cast<float>(totalBytes) : 0.0f;
        progression = AssetDownloadingProgression(type, tasks, bytes, totalBytes, pct);
    }
    void Idle() { Set(AssetDownloadType::Individual, 0, 0, 0); }

    AssetDownloadingProgression progression{AssetDownloadType::Individual, 0, 0, 0, 0.0f};
    DownloadIndicator* indicator = nullptr;
    Platform::UI::Slider* gauge = nullptr;
    Platform::UI::Text* done = nullptr;
    Platform::UI::Text* total = nullptr;
    Platform::UI::Text* percent = nullptr;
};

TEST_F(DownloadIndicatorTest, ShowsMegabytesPercentAndGaugeAfterATenthOfASecond) {
    Set(AssetDownloadType::Individual, 1, 1572864, 3145728);
    RunFrames(3);
    EXPECT_FALSE(indicator->Active());
    RunFrames(6);
    ASSERT_TRUE(indicator->Active());
    // A megabyte is 1048576 bytes here: 1572864 / 1048576 = 1.5. The gauge takes the same progress
    // as a fraction, 0.5, and not as a percentage.
    EXPECT_EQ(done->text(), "1.5MB");
    EXPECT_EQ(total->text(), "3.0MB");
    EXPECT_EQ(percent->text(), "50.0%");
    EXPECT_FLOAT_EQ(gauge->value(), 0.5f);
}

TEST_F(DownloadIndicatorTest, ADownloadShorterThanATenthOfASecondNeverShows) {
    Set(AssetDownloadType::Individual, 1, 10, 100);
    RunFrames(3);
    Idle();
    RunFrames(60);
    EXPECT_FALSE(indicator->Active());
    // The text is still empty, so the values are not written while the indicator waits to show.
    EXPECT_EQ(done->text(), "");
}

TEST_F(DownloadIndicatorTest, ALabelDownloadTurnsASingleKeyIndicatorOffAfterHalfASecond) {
    Set(AssetDownloadType::Individual, 1, 10, 100);
    RunFrames(10);
    ASSERT_TRUE(indicator->Active());
    Set(AssetDownloadType::Full, 1, 20, 100);
    RunFrames(20);
    EXPECT_TRUE(indicator->Active()) << "the last values stay for half a second";
    // Still the 10 bytes from before and not the 20 of the Full download, whose figures must not
    // leak into this indicator.
    EXPECT_EQ(done->text(), Orvik::DownloadIndicator::FormatMegabytes(10));
    RunFrames(15);
    EXPECT_FALSE(indicator->Active());
}

TEST_F(DownloadIndicatorTest, ANewDownloadWithinHalfASecondKeepsItShown) {
    Set(AssetDownloadType::Individual, 1, 10, 100);
    RunFrames(10);
    ASSERT_TRUE(indicator->Active());
    Idle();
    RunFrames(20);
    Set(AssetDownloadType::Individual, 1, 50, 100);
    // Forty frames outlast the 35 that hide the indicator in the test above, so a hiding delay
    // left running from the idle spell would be caught. Checking after each frame also catches a
    // brief flicker.
    for (int i = 0; i < 40; ++i) {
        RunFrames(1);
        ASSERT_TRUE(indicator->Active()) << "frame " << i;
    }
    EXPECT_EQ(percent->text(), "50.0%");
}

}  // namespace
