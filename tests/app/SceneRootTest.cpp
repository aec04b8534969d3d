/*
 * Drives a scene root through its start-up without the rest of the application: injection, token,
 * preload, scene ready. A recording subclass notes the frame number of its steps, so the tests can
 * check their order and the exact distance between them. Preload begins only once the root has
 * both been injected and been given a token, in either order. A null token counts as given.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/DiContainer.h"
#include "src/app/AbstractSceneRoot.h"
#include "tests/testing/EngineFixture.h"

using namespace Orvik;

namespace {

// Carries nothing, since the tests compare only which token object the root holds.
struct Token : ISceneLoadToken {};

// Records the frames of its steps.
class RecordingRoot : public AbstractSceneRoot {
public:
    int preloadFrames = 0;
    bool failPreload = false;
    // Frame numbers are not negative, so -1 means the step has not happened.
    int preloadStarted = -1, preloadEnded = -1, sceneReady = -1;
    using AbstractSceneRoot::Token;

protected:
    Platform::Async::Task<> Preload() override {
        preloadStarted = Platform::Core::Time::frameCount();
        for (int i = 0; i < preloadFrames; ++i) co_await Platform::Async::NextFrame();
        // Thrown after the awaited frames and before the end is recorded, so a failed preload
        // leaves preloadEnded at -1.
        if (failPreload) throw std::runtime_error("preload failed");
        preloadEnded = Platform::Core::Time::frameCount();
    }
    void SceneReady() override { sceneReady = Platform::Core::Time::frameCount(); }
};

class SceneRootTest : public Orvik::Testing::EngineFixture {
protected:
    // The root comes back neither injected nor given a token, which leaves the order of the two to
    // the test.
    RecordingRoot* NewRoot(int preloadFrames = 0) {
        auto* root = Platform::Core::GameObject::Create("Root")->AddComponent<RecordingRoot>();
        root->preloadFrames = preloadFrames;
        return root;
    }
    // Also works when the scene became ready before the call, because the event is replayed to
    // late subscribers.
    bool Ready(RecordingRoot* root, int frames = 30) {
        bool ready = false;
        root->OnSceneReady().Subscribe([&](Platform::Reactive::Unit) { ready = true; });
        RunUntil([&] { return ready; }, frames);
        return ready;
    }
    Platform::DI::DiContainer container;
};

TEST_F(SceneRootTest, ReadyComesOneFrameAfterPreloadWhichStartsAFrameAfterTheToken) {
    Platform::Core::LogCapture log;
    auto* root = NewRoot(2);
    root->Inject(container);
    RunFrames(3);
    EXPECT_EQ(root->preloadStarted, -1) << "no token, no preload";
    int tokenFrame = Platform::Core::Time::frameCount();
    auto token = std::make_shared<Token>();
    root->SetToken(token);
    ASSERT_TRUE(Ready(root));
    EXPECT_GT(root->preloadStarted, tokenFrame);
    // With two preload frames, a preload started in frame 10 ends in frame 12 and the scene is
    // ready in frame 13.
    EXPECT_EQ(root->sceneReady, root->preloadEnded + 1);
    EXPECT_EQ(root->Token(), token);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Abstract class injection", "RecordingRoot Initialize",
                                                         "RecordingRoot Token set", "RecordingRoot Preload done",
                                                         "RecordingRoot Scene ready"}));
    bool late = false;
    root->OnSceneReady().Subscribe([&](Platform::Reactive::Unit) { late = true; });
    EXPECT_TRUE(late) << "replayed to a later subscriber";
}

TEST_F(SceneRootTest, ATokenGivenBeforeInjectionCountsAndNoTokenIsAllowed) {
    auto* early = NewRoot();
    early->SetToken(std::make_shared<Token>());
    early->Inject(container);
    auto* none = NewRoot();
    none->Inject(container);
    // Passing null says that there is no token and lets the preload start; not calling SetToken at
    // all keeps the root waiting, as the test above shows.
    none->SetToken(nullptr);
    ASSERT_TRUE(Ready(early));
    // This root may already have become ready during the wait for the other one; the replay covers
    // that case.
    ASSERT_TRUE(Ready(none));
    EXPECT_EQ(none->Token(), nullptr);
}

TEST_F(SceneRootTest, AFailedPreloadNeverReportsReady) {
    Platform::Core::LogCapture log;
    auto* root = NewRoot(1);
    root->failPreload = true;
    root->Inject(container);
    root->SetToken(nullptr);
    // The preload takes a single frame, so twenty are ample to tell a missing ready event from a
    // slow one.
    EXPECT_FALSE(Ready(root, 20));
    EXPECT_EQ(root->sceneReady, -1);
    EXPECT_TRUE(log.Contains("preload failed"));
}

}  // namespace
