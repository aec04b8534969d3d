/*
 * Plays cinematics objects that start out inactive and checks when, and how, the task returned by
 * Play ends. Play writes the text, activates the object and runs the "Default" state of the
 * animations below it; the task then completes after the longest one, soon after the start if
 * there is nothing to run, or early through Stop. These endings carry no exception, while
 * destroying the object ends the task with a cancellation. Because the work goes on over several
 * frames, the tests advance the engine and poll the task within small bounds.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/core/GameObject.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/cinematics/CinematicsObject.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Cinematics::CinematicsObject;
using Platform::Core::GameObject;
using Platform::UI::SimpleAnimation;

// Records the mission text as it stands when its object first shows.
class CinematicsTextProbe : public Platform::Core::Behaviour {
public:
    Platform::UI::Text* text = nullptr;
    std::string seen;

protected:
    void OnEnable() override {
        // Takes a copy at the moment of enabling: a text written only after activation would leave
        // the older one in seen.
        if (text) seen = text->text();
    }
};

// A cinematics placed inactive in the scene, with its mission text below it.
class CinematicsObjectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = GameObject::Create("Cinematics");
        // Deactivated before the probe is added, so that its OnEnable first runs when Play shows
        // the object, with the text pointer already set.
        root->SetActive(false);
        cinematics = root->AddComponent<CinematicsObject>();
        auto* textObject = GameObject::Create("Mission", root->transform());
        cinematics->missionTMPText = textObject->AddComponent<Platform::UI::Text>();
        probe = textObject->AddComponent<CinematicsTextProbe>();
        probe->text = cinematics->missionTMPText.get();
    }
    SimpleAnimation* Animation(const char* name, float length, SimpleAnimation::WrapMode wrap = SimpleAnimation::WrapMode::Once) {
        auto* animation = GameObject::Create(name, root->transform())->AddComponent<SimpleAnimation>();
        // Automatic playing is off, so IsPlaying turning true is the work of Play and not of the
        // activation.
        animation->playAutomatically = false;
        animation->AddState("Default", length, wrap);
        return animation;
    }
    // Frames until the task completes, or -1 within the bound.
    template <class T>
    int FramesUntilDone(const Platform::Async::Task<T>& task, int maxFrames = 600) {
        // Checks before it advances, so a task that is already complete gives 0 and one that ends
        // during the first frame gives 1.
        for (int frames = 0; frames <= maxFrames; ++frames) {
            if (task.IsCompleted()) return frames;
            RunFrames(1);
        }
        return -1;
    }

    GameObject* root = nullptr;
    CinematicsObject* cinematics = nullptr;
    CinematicsTextProbe* probe = nullptr;
};

TEST_F(CinematicsObjectTest, AnInactiveObjectShowsItsTextFirstAndCompletesOneCheckAfterItsLongestAnimation) {
    auto* shortOne = Animation("Short", 0.5f);
    auto* longOne = Animation("Long", 1.0f);
    auto task = cinematics->Play("Escape!");
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(probe->seen, "Escape!") << "written before the object shows";

    // The children were inactive with their object: they run too, once the object has started.
    ASSERT_TRUE(RunUntil([&] { return shortOne->IsPlaying() && longOne->IsPlaying(); }, 5));
    // The test never fills this list: the object has gathered both child animations itself.
    ASSERT_EQ(cinematics->animations.size(), 2u);
    ASSERT_TRUE(RunUntil([&] { return !shortOne->IsPlaying(); }, 40));
    EXPECT_FALSE(task.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return !longOne->IsPlaying(); }, 40));
    // The animation has stopped but the task has not noticed yet; it sees this at its next check,
    // one frame later.
    EXPECT_FALSE(task.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Exception());
}

TEST_F(CinematicsObjectTest, ALoopingDefaultStatePlaysOnce) {
    auto* looping = Animation("Loop", 0.25f, SimpleAnimation::WrapMode::Loop);
    auto task = cinematics->Play("");
    const int frames = FramesUntilDone(task, 120);
    // A single pass of 0.25 s is 15 frames at 60 a second, and a second pass would end near 30, so
    // the range up to 20 shows that the state ran just once.
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 20);
    EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(CinematicsObjectTest, NothingToPlayCompletesRightAfterTheFrameWait) {
    // One animation without a "Default" state, which plays nothing.
    auto* other = GameObject::Create("Other", root->transform())->AddComponent<SimpleAnimation>();
    other->playAutomatically = false;
    other->AddState("Idle", 1.0f);
    auto task = cinematics->Play("");
    const int frames = FramesUntilDone(task, 10);
    // The lower bound shows that Play does not complete within its own call even with nothing to
    // run; it also catches the -1 of a task that never ended.
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 3);
    EXPECT_FALSE(task.Exception());
    EXPECT_FALSE(other->IsPlaying());
}

TEST_F(CinematicsObjectTest, StopEndsTheRunningPlay) {
    auto* animation = Animation("Long", 5.0f);
    auto task = cinematics->Play("");
    ASSERT_TRUE(RunUntil([&] { return animation->IsPlaying(); }, 5));
    cinematics->Stop();
    // No frame runs between Stop and this check, so the animation has to halt within the call,
    // while the task may take up to two frames to follow.
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 2));
    // Stopping counts as a normal end, unlike the destruction tested below.
    EXPECT_FALSE(task.Exception());
}

// The object goes before it could start (under an inactive parent), or while its animations run:
// either way Play ends with the object instead of waiting for ever.
TEST_F(CinematicsObjectTest, ADestroyedObjectEndsItsPlay) {
    for (bool started : {false, true}) {
        SCOPED_TRACE(started ? "while playing" : "before its start");
        auto* parent = GameObject::Create("Stage");
        auto* go = GameObject::Create("Cinematics", parent->transform());
        go->SetActive(false);
        auto* object = go->AddComponent<CinematicsObject>();
        auto* animation = GameObject::Create("Long", go->transform())->AddComponent<SimpleAnimation>();
        animation->playAutomatically = false;
        animation->AddState("Default", 60.0f);
        // Play can activate the object itself, but under an inactive parent it stays inactive in
        // the hierarchy, so its animation never begins.
        if (!started) parent->SetActive(false);

        auto task = object->Play("");
        RunFrames(3);
        EXPECT_EQ(animation->IsPlaying(), started);
        Platform::Core::Object::Destroy(go);
        // The animation lasts 60 s, so ending within three frames can only come from the
        // destruction; a result of -1 fails here.
        ASSERT_GE(FramesUntilDone(task, 3), 0);
        auto failure = task.Exception();
        ASSERT_TRUE(failure);
        // Rethrown to check the type, since the exception pointer alone only tells that something
        // failed.
        EXPECT_THROW(std::rethrow_exception(failure), Platform::Async::OperationCanceledException);
    }
}

}  // namespace
}  // namespace Orvik::Testing
