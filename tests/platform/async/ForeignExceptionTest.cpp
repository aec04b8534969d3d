#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "tests/testing/EngineFixture.h"

using namespace Platform::Async;
using namespace Platform::Core;

namespace {

class ForeignExceptionTest : public Orvik::Testing::EngineFixture {};

class ThrowsInUpdate : public Behaviour {
protected:
    void Update() override { throw 42; }
};

// Something thrown that is not a std::exception is logged like any failure, and the frame (or the
// completing call) still runs to its end.
TEST_F(ForeignExceptionTest, AThrownValueOfAnyTypeIsLoggedAndTheFrameFinishes) {
    const std::pair<const char*, std::function<void(Engine&)>> cases[] = {
        {"action", [](Engine& e) { e.AddAction(PlayerLoopTiming::Update, []() -> bool { throw 42; }); }},
        {"continuation", [](Engine& e) { e.AddContinuation(PlayerLoopTiming::PreUpdate, [] { throw std::string("x"); }); }},
        {"behaviour", [](Engine&) { GameObject::Create("T")->AddComponent<ThrowsInUpdate>(); }},
    };
    for (const auto& [name, install] : cases) {
        SCOPED_TRACE(name);
        LogCapture capture;
        install(*engine);
        auto* doomed = GameObject::Create("Doomed");
        Object::Destroy(doomed);
        Ref<GameObject> ref(doomed);
        EXPECT_NO_THROW(RunFrames(1));
        EXPECT_FALSE(engine->InFrame());
        EXPECT_FALSE(ref) << "the end-of-frame destruction ran";
        EXPECT_TRUE(capture.Contains(LogType::Exception, "unknown exception"));
    }
}

TEST_F(ForeignExceptionTest, AThrowingCompletionCallbackDoesNotStopTheOthers) {
    LogCapture capture;
    TaskCompletionSource<> source;
    bool later = false;
    source.GetTask().OnCompleted([] { throw 42; });
    auto awaiter = [](Task<> t, bool& flag) -> Task<> {
        co_await t;
        flag = true;
    }(source.GetTask(), later);
    EXPECT_TRUE(source.TrySetResult());
    EXPECT_TRUE(later);
    EXPECT_TRUE(capture.Contains(LogType::Exception, "unknown exception"));
}

TEST_F(ForeignExceptionTest, ThrowingCancellationAndDestroyCallbacksDoNotStopTheOthers) {
    LogCapture capture;
    CancellationTokenSource cts;
    int ran = 0;
    cts.Token().Register([&] { ++ran; });
    cts.Token().Register([] { throw 42; });
    EXPECT_NO_THROW(cts.Cancel());
    auto* go = GameObject::Create("G");
    auto* t = go->transform();
    t->AddDestroyCallback([&] { ++ran; });
    t->AddDestroyCallback([] { throw 42; });
    Object::Destroy(go);
    EXPECT_NO_THROW(RunFrames(1));
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(capture.Count("unknown exception"), 2);
}

}  // namespace
