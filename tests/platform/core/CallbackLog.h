#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tests/testing/EngineFixture.h"

namespace CoreTesting {

// What the test components' callbacks wrote, in order, while a CallbackLogTest runs.
inline std::vector<std::string>* callbackLog = nullptr;

inline void LogCallback(const std::string& entry) {
    if (callbackLog) callbackLog->push_back(entry);
}

class CallbackLogTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        callbackLog = &log;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        callbackLog = nullptr;
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

}  // namespace CoreTesting
