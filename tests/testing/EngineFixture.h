#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/async/Task.h"

#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"

namespace Orvik::Testing {

// A fresh engine per test on a manual clock (1/60 s a frame) with its own data folder.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void RunFrames(int count) { engine->RunFrames(count); }
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 600) {
        return engine->RunUntil(predicate, maxFrames);
    }
    // Runs frames until the task finishes and answers its result (rethrowing its failure); fails
    // the test when it does not finish within the bound.
    template <class T>
    T Await(Platform::Async::Task<T> task, int maxFrames = 100'000) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, maxFrames)) << "no answer in time";
        if (!task.IsCompleted()) throw std::runtime_error("no answer in time");
        return task.GetResult();
    }
    // Runs the task to its end and answers its failure.
    template <class T>
    std::exception_ptr Failure(Platform::Async::Task<T> task, int maxFrames = 100'000) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, maxFrames)) << "no answer in time";
        return task.Exception();
    }

    std::shared_ptr<Platform::Core::ManualClock> clock;
    std::unique_ptr<Platform::Core::Engine> engine;
    std::string dataDir;
};

// A folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace Orvik::Testing
