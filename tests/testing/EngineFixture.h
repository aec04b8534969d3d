#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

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
