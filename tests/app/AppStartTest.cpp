#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/scenes/SceneManager.h"
#include "src/app/App.h"
#include "src/app/AppScenes.h"
#include "src/app/Boot.h"
#include "platform/onlineservices/OnlineServices.h"
#include "tests/app/AppFixture.h"

using namespace Orvik;
using Orvik::Testing::TestSceneSpec;

namespace {

using AppStartTest = Orvik::Testing::AppFixture;

TEST_F(AppStartTest, ANormalStartReachesTheConfiguredFirstSceneThroughBootAndTheApplicationContext) {
    ASSERT_TRUE(Boot());
    EXPECT_EQ(app().CurrentSceneName(), "Title");
    EXPECT_FALSE(App::AuthRequired);
    EXPECT_EQ(login->logins, 0) << "a normal start does not log in before the first scene";
    EXPECT_TRUE(log->Contains("Run as client"));
    EXPECT_TRUE(log->Contains("PlaceholderTitleScene Initialize"));
    EXPECT_TRUE(log->Contains("PlaceholderTitleScene Scene ready"));
    EXPECT_EQ(app().SceneHistory().size(), 1u);
}

TEST_F(AppStartTest, StoredDisplayLevelsReplaceTheDefaultFrameRate) {
    optionSettings->model.FrameRateLevel = FrameRateLevel::Low;
    ASSERT_TRUE(Boot());
    EXPECT_EQ(Platform::Core::Application::targetFrameRate(), 15) << "the stored level replaces the 60 set first";
    EXPECT_THROW(app().SetFrameRate(static_cast<FrameRateLevel>(7)), std::out_of_range);
    EXPECT_EQ(Platform::Core::Application::targetFrameRate(), 15) << "an out-of-range level changes nothing";
}

TEST_F(AppStartTest, AnEmptyOverrideLoadsTheInitialScene) {
    App::OverriddenInitialScene = "";
    ASSERT_TRUE(Boot());
    EXPECT_EQ(app().CurrentSceneName(), "Title");
}

TEST_F(AppStartTest, ActiveSceneNamesReplayTheCurrentOneAndSkipRepeats) {
    auto shop = AddScene("Shop");
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntilDone(App::LoadMainScene(shop)));
    std::vector<std::string> names;
    auto subscription = App::OnActiveSceneChanged().Subscribe([&](const std::string& name) { names.push_back(name); });
    EXPECT_EQ(names, std::vector<std::string>{"Shop"});
    ASSERT_TRUE(RunUntilDone(App::LoadMainScene(shop)));
    EXPECT_EQ(names, std::vector<std::string>{"Shop"}) << "the same scene again publishes nothing new";
    subscription->Dispose();
}

TEST_F(AppStartTest, AnAutoLoginStartOpensHomeBehindOneLogin) {
    AddScene("Home", {}, Boot::HomeSceneAddress);
    SetCommandLine({"--autologin", "0"});
    ASSERT_TRUE(Boot());
    EXPECT_EQ(app().CurrentSceneName(), "Home");
    EXPECT_EQ(login->logins, 1);
    EXPECT_FALSE(App::AuthRequired) << "cleared after the login";
    EXPECT_TRUE(log->Contains("Auto logged-in by Tester"));
    ASSERT_TRUE(Boot::Options());
    EXPECT_EQ(Boot::Options()->AutoLoginUserIndex, 0);
}

TEST_F(AppStartTest, ARequiredLoginWithoutACredentialRebootsInsteadOfShowingTheScene) {
    AddScene("Home", {}, Boot::HomeSceneAddress);
    SetCommandLine({"--autologin", "1"});
    login->hasCredential = false;
    Platform::Scenes::SceneManager::LoadSceneAsync(0);
    ASSERT_TRUE(RunUntil([&] { return log->Count("Run as client") >= 2; }, 600)) << "the reboot ran the boot scene again";
    EXPECT_TRUE(log->Contains("No credential stored. Reboot."));
    EXPECT_EQ(login->logins, 0);
    EXPECT_TRUE(App::AuthRequired);
}

TEST_F(AppStartTest, TheCommandLineIsReadLeniently) {
    struct Case {
        std::vector<std::string> args;
        std::optional<int> index;
        bool debugBot;
        bool parses;
    };
    const std::vector<Case> cases = {
        {{}, std::nullopt, false, true},
        {{"--autologin", "3"}, 3, false, true},
        {{"--debugbot"}, std::nullopt, true, true},
        {{"--autologin", "2", "--debugbot"}, 2, true, true},
        {{"--autologin", "x"}, std::nullopt, false, false},
        {{"--autologin", "-1"}, std::nullopt, false, false},
        {{"--unknown"}, std::nullopt, false, false},
        {{"--autologin", "1", "stray"}, std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"orvik"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto parsed = BootOptions::Parse(args);
        ASSERT_EQ(parsed.has_value(), c.parses) << ::testing::PrintToString(c.args);
        if (!parsed) continue;
        EXPECT_EQ(parsed->AutoLoginUserIndex, c.index);
        EXPECT_EQ(parsed->DebugBotEnabled, c.debugBot);
    }
}

TEST_F(AppStartTest, AnUnparsableCommandLineGivesANormalStart) {
    AddScene("Home", {}, Boot::HomeSceneAddress);
    ASSERT_TRUE(Boot());
    // A command line that does not parse leaves the options as they were: here, none given.
    SetCommandLine({"--autologin", "first"});
    App::Reboot();
    ASSERT_TRUE(RunUntil([&] { return log->Count("Run as client") == 2 && App::Instance() && app().CurrentSceneName() == "Title"; }));
    EXPECT_FALSE(Boot::Options()->AutoLoginUserIndex);
    EXPECT_FALSE(App::AuthRequired);
}

TEST_F(AppStartTest, TheEnvironmentIsLoggedByNameOnly) {
    ::setenv("ORVIK_TEST_SECRET", "hunter2-value", 1);
    ASSERT_TRUE(Boot());
    ::unsetenv("ORVIK_TEST_SECRET");
    bool found = false;
    for (const auto& line : log->Messages()) {
        if (line.rfind("[ENV]\n", 0) != 0) continue;
        found = true;
        EXPECT_NE(line.find("ORVIK_TEST_SECRET"), std::string::npos);
        EXPECT_EQ(line.find("hunter2-value"), std::string::npos) << "values never reach the log";
    }
    EXPECT_TRUE(found);
}

TEST_F(AppStartTest, AFailedOnlineServicesStartIsRetriedWithABoundedBackOff) {
    int attempts = 0;
    Platform::OnlineServices::OnlineServices::SetInitializer([&](const std::string&) -> Platform::Async::Task<> {
        if (++attempts <= 3) return Platform::Async::Task<>::FromException(std::make_exception_ptr(std::runtime_error("offline")));
        return Platform::Async::CompletedTask();
    });
    ASSERT_TRUE(Boot(60 * 60));
    Platform::OnlineServices::OnlineServices::SetInitializer({});
    EXPECT_EQ(attempts, 4);
    EXPECT_EQ(log->Count("Online services initialisation failed: offline"), 3);
    EXPECT_TRUE(log->Contains(Platform::Core::LogType::Error, "retrying in 4 s"));
    EXPECT_EQ(app().CurrentSceneName(), "Title");
}

}  // namespace
