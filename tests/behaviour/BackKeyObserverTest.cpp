/*
 * Drives a BackKeyObserver with scripted Escape input and checks on which frame, and how often, it
 * reports a press. SetUp subscribes a callback that stores the frame count of each report in
 * pressFrames, and the tests compare that list with the key-down frame that Tap returns. Key calls
 * made between frames are seen by the next RunFrames call, so the order of key calls and frames
 * decides the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputBackend.h"
#include "src/behaviour/BackKeyObserver.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Orvik::BackKeyObserver;
using Platform::Input::Key;

class BackKeyObserverTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        input = Platform::Input::ScriptedInputBackend::Install();
        observer = Platform::Core::GameObject::Create("BackKey")->AddComponent<BackKeyObserver>();
        subscription = observer->OnBackKeyPressed().Subscribe(
            [this](const Platform::Reactive::Unit&) { pressFrames.push_back(Platform::Core::Time::frameCount()); });
        RunFrames(2);
    }
    void TearDown() override {
        // The callback writes to pressFrames through this, so it is cut off before the engine goes
        // down.
        subscription->Dispose();
        EngineFixture::TearDown();
    }

    // Presses before the next frame and releases after it; answers the key-down frame.
    int Tap() {
        input->KeyDown(Key::Escape);
        RunFrames(1);
        input->KeyUp(Key::Escape);
        return Platform::Core::Time::frameCount();
    }

    std::shared_ptr<Platform::Input::ScriptedInputBackend> input;
    BackKeyObserver* observer = nullptr;
    Platform::Reactive::DisposablePtr subscription;
    std::vector<int> pressFrames;
};

TEST_F(BackKeyObserverTest, APressIsReportedOnceOnTheFrameAfterTheKeyWentDown) {
    const int downFrame = Tap();
    // The frame count has not moved since Tap ran its frame, so the key still reads as just
    // pressed while the observer is silent: a key down on frame N is reported on frame N + 1.
    EXPECT_TRUE(Platform::Input::InputSystem::GetKeyDown(Key::Escape));
    EXPECT_TRUE(pressFrames.empty());
    RunFrames(5);
    EXPECT_EQ(pressFrames, std::vector<int>{downFrame + 1});
}

TEST_F(BackKeyObserverTest, HoldingTheKeyReportsOnePress) {
    input->KeyDown(Key::Escape);
    RunFrames(30);
    input->KeyDown(Key::Escape);  // still held: no new press
    RunFrames(30);
    EXPECT_EQ(pressFrames.size(), 1u);
    input->KeyUp(Key::Escape);
    RunFrames(1);
    // The frame run after the release lets the observer see the key up, so this tap counts as a
    // second press.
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
    // The key-down frame ran while suspended, but the report falls on downFrame + 1, after Resume,
    // so this press gets through.
    observer->Resume();
    RunFrames(1);
    EXPECT_EQ(pressFrames, std::vector<int>{downFrame + 1});
}

TEST_F(BackKeyObserverTest, AKeyPressedAndReleasedBetweenTwoFramesIsOnePress) {
    input->KeyPress(Key::Escape);
    RunFrames(1);
    const int downFrame = Platform::Core::Time::frameCount();
    EXPECT_TRUE(Platform::Input::InputSystem::GetKeyDown(Key::Escape));
    RunFrames(3);
    EXPECT_EQ(pressFrames, std::vector<int>{downFrame + 1});
    EXPECT_FALSE(Platform::Input::InputSystem::GetKey(Key::Escape));
}

TEST_F(BackKeyObserverTest, OtherKeysAreNotTheBackKey) {
    input->KeyPress(Key::Tab);
    input->KeyPress(Key::Backspace);
    RunFrames(4);
    EXPECT_TRUE(pressFrames.empty());
}

}  // namespace
