#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlayerLoopTiming.h"
#include "platform/core/Time.h"
#include "src/behaviour/BackKeyInput.h"
#include "src/behaviour/BackKeyObserver.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Orvik::BackKeyInput;
using Orvik::BackKeyObserver;

class BackKeyObserverTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BackKeyInput::Reset();
        observer = Platform::Core::GameObject::Create("BackKey")->AddComponent<BackKeyObserver>();
        subscription = observer->OnBackKeyPressed().Subscribe(
            [this](const Platform::Reactive::Unit&) { pressFrames.push_back(Platform::Core::Time::frameCount()); });
        RunFrames(2);
    }
    void TearDown() override {
        subscription->Dispose();
        BackKeyInput::Reset();
        EngineFixture::TearDown();
    }

    // Presses before the next frame and releases after it; answers the key-down frame.
    int Tap() {
        BackKeyInput::KeyDown();
        RunFrames(1);
        BackKeyInput::KeyUp();
        return Platform::Core::Time::frameCount();
    }

    BackKeyObserver* observer = nullptr;
    Platform::Reactive::DisposablePtr subscription;
    std::vector<int> pressFrames;
};

TEST_F(BackKeyObserverTest, APressIsReportedOnceOnTheFrameAfterTheKeyWentDown) {
    const int downFrame = Tap();
    EXPECT_TRUE(pressFrames.empty());
    RunFrames(5);
    EXPECT_EQ(pressFrames, std::vector<int>{downFrame + 1});
}

TEST_F(BackKeyObserverTest, HoldingTheKeyReportsOnePress) {
    BackKeyInput::KeyDown();
    RunFrames(30);
    BackKeyInput::KeyDown();  // still held: no new press
    RunFrames(30);
    EXPECT_EQ(pressFrames.size(), 1u);
    BackKeyInput::KeyUp();
    Tap();
    RunFrames(1);
    EXPECT_EQ(pressFrames.size(), 2u);
}

TEST_F(BackKeyObserverTest, APressWhileSuspendedIsDroppedNotDeferred) {
    observer->Suspend();
    Tap();
    RunFrames(3);
    observer->Resume();
    RunFrames(3);
    EXPECT_TRUE(pressFrames.empty());

    // Suspension counts on the frame the press is reported, not on the key-down frame.
    observer->Suspend();
    const int downFrame = Tap();
    observer->Resume();
    RunFrames(1);
    EXPECT_EQ(pressFrames, std::vector<int>{downFrame + 1});
}

TEST_F(BackKeyObserverTest, AKeyDownReportedEarlyInAFrameCountsForThatFrame) {
    int downFrame = 0;
    engine->AddContinuation(Platform::Core::PlayerLoopTiming::EarlyUpdate, [&] {
        downFrame = Platform::Core::Time::frameCount();
        BackKeyInput::KeyDown();
        EXPECT_TRUE(BackKeyInput::GetKeyDown());
    });
    RunFrames(2);
    EXPECT_EQ(pressFrames, std::vector<int>{downFrame + 1});
    EXPECT_FALSE(BackKeyInput::GetKeyDown());
    EXPECT_TRUE(BackKeyInput::IsHeld());
}

}  // namespace
