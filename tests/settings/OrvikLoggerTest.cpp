#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "src/utils/OrvikLogger.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::NetTest {
struct PeerProbe : Platform::Core::Behaviour {};
}  // namespace Orvik::NetTest

namespace {

using Orvik::OrvikLogger;
using Platform::Core::LogCapture;

class OrvikLoggerTest : public Orvik::Testing::EngineFixture {
protected:
    void TearDown() override {
        OrvikLogger::SetLevelSource(nullptr);
        EngineFixture::TearDown();
    }
};

TEST_F(OrvikLoggerTest, WritesColouredLinesOnlyAtVerbose) {
    auto* probe = Platform::Core::GameObject::Create("P")->AddComponent<Orvik::NetTest::PeerProbe>();
    OrvikLogger logger(probe);
    LogCapture capture;
    int levelReads = 0;
    OrvikLogger::Level level = OrvikLogger::Level::None;
    OrvikLogger::SetLevelSource([&] {
        ++levelReads;
        return level;
    });
    logger.Log("quiet");
    EXPECT_TRUE(capture.Messages().empty());
    level = OrvikLogger::Level::Verbose;  // read on every call, so it applies at once
    logger.Log("spawned");
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_EQ(capture.Messages()[0], "<color='#FF8'>Orvik.NetTest.PeerProbe</color> spawned");
    EXPECT_EQ(levelReads, 2);
}

TEST_F(OrvikLoggerTest, IdentifiedColoursCycleOverTheUnsignedId) {
    OrvikLogger logger;
    struct Case {
        int id;
        const char* color;
    };
    for (const Case& c : {Case{0, "#FF8"}, Case{5, "#F88"}, Case{7, "#F8F"}, Case{-1, "#88F"}}) {
        logger.SetIdentifiedColor(c.id);
        EXPECT_EQ(logger.TypeColor, c.color) << c.id;
    }
}

}  // namespace
