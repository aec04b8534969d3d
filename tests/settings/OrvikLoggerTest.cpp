/*
 * Checks that OrvikLogger writes only while the network log level in AppSetting is Verbose, tags
 * its lines with the target's coloured type name, and picks a colour from an id. The tests swap
 * the cached AppSetting instance to change the level and read the output through LogCapture.
 */
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "src/settings/AppSetting.h"
#include "src/settings/OrvikLogger.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::NetTest {
// Kept out of the unnamed namespace because the expected log tag, Orvik.NetTest.PeerProbe, is
// built from the qualified name.
struct PeerProbe : Platform::Core::Behaviour {};
}  // namespace Orvik::NetTest

namespace {

using Orvik::AppSetting;
using Orvik::OrvikLogger;
using Platform::Core::LogCapture;

class OrvikLoggerTest : public Orvik::Testing::EngineFixture {
protected:
    void TearDown() override {
        // Drops the instance UseLevel installed, so its level does not reach later tests.
        AppSetting::SetInstance(nullptr);
        EngineFixture::TearDown();
    }
    static void UseLevel(const char* level) {
        AppSetting::SetInstance(AppSetting::FromJson(std::string(R"({"networkLogLevel": ")") + level + "\"}", "test"));
    }
};

TEST_F(OrvikLoggerTest, WritesColouredLinesOnlyWhileTheSettingsSayVerbose) {
    auto* probe = Platform::Core::GameObject::Create("P")->AddComponent<Orvik::NetTest::PeerProbe>();
    OrvikLogger logger(probe);
    LogCapture capture;
    UseLevel("None");
    logger.Log("quiet");
    EXPECT_TRUE(capture.Messages().empty());
    UseLevel("Verbose");  // read on every call, so it applies at once
    logger.Log("spawned");
    logger.Log("hit", nullptr);
    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Messages()[0], "<color='#FF8'>Orvik.NetTest.PeerProbe</color> spawned");
    EXPECT_EQ(capture.Entries()[0].context, probe);
    EXPECT_EQ(capture.Entries()[1].context, nullptr);  // the type tag still names the target
    EXPECT_EQ(capture.Messages()[1], "<color='#FF8'>Orvik.NetTest.PeerProbe</color> hit");
}

TEST_F(OrvikLoggerTest, UnreadableSettingsWriteNothing) {
    Platform::Resources::Resources::SetRoot("/nonexistent-assets-root");
    LogCapture capture;
    // With no instance cached, the logger has to load its settings from a root that does not
    // exist; the failure must neither escape Log nor let the line through.
    OrvikLogger().Log("lost");
    Platform::Resources::Resources::SetRoot("");
    EXPECT_FALSE(capture.Contains("lost"));
}

TEST_F(OrvikLoggerTest, IdentifiedColoursCycleOverTheUnsignedId) {
    OrvikLogger logger;
    struct Case {
        int id;
        const char* color;
    };
    // The id is taken as unsigned: -1 becomes 4294967295 with 32 bits and still lands on a colour,
    // where a signed remainder could give a negative index.
    for (const Case& c : {Case{0, "#FF8"}, Case{5, "#F88"}, Case{7, "#F8F"}, Case{-1, "#88F"}}) {
        logger.SetIdentifiedColor(c.id);
        EXPECT_EQ(logger.TypeColor, c.color) << c.id;
    }
}

}  // namespace
