/*
 * Runs the application's real start sequence inside a test fixture and checks which scene opens,
 * which login requests go out, what is stored and what is logged. Tests put their inputs in place
 * first (scenes, command line, stored settings, transport), then start through the fixture's
 * Boot() or by loading a scene or component directly, and pump frames until a condition holds.
 * Static state on App, the stored credentials and the captured log link the steps, so a second
 * start is recognised by a second "Run as client" message. Two helpers supply the stored
 * credential keys and a port that refuses connections.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "platform/backend/BackendSettings.h"
#include "platform/backend/HttpBackendTransport.h"
#include "platform/core/Application.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneManager.h"
#include "src/app/App.h"
#include "src/app/AppScenes.h"
#include "src/app/Boot.h"
#include "platform/onlineservices/OnlineServices.h"
#include "src/data/Guid.h"
#include "src/device/AndroidDeviceQualityDetector.h"
#include "src/device/AndroidOrvikDeviceInfo.h"
#include "src/repositories/OptionSettingRepository.h"
#include "src/debugging/DebugCredentialRepository.h"
#include "src/login/Authentication.h"
#include "src/settings/AppSetting.h"
#include "src/strings/StringTable.h"
#include "src/strings/StringTableKey.h"
#include "src/ui/NotificationDialog.h"
#include "tests/app/AppFixture.h"

using namespace Orvik;
using Orvik::Testing::TestSceneSpec;

namespace {

using AppStartTest = Orvik::Testing::AppFixture;

TEST_F(AppStartTest, ANormalStartReachesTheConfiguredFirstSceneThroughBootAndTheApplicationContext) {
    ASSERT_TRUE(Boot());
    EXPECT_EQ(app().CurrentSceneName(), "Title");
    EXPECT_FALSE(App::AuthRequired);
    EXPECT_TRUE(transport->sent.empty()) << "a normal start does not log in before the first scene";
    EXPECT_FALSE(App::Credential);
    EXPECT_TRUE(log->Contains("Run as client"));
    EXPECT_TRUE(log->Contains("TitleScene Initialize"));
    EXPECT_TRUE(log->Contains("TitleScene Scene ready"));
    // One history entry means no other scene was recorded on the way to Title.
    EXPECT_EQ(app().SceneHistory().size(), 1u);
}

TEST_F(AppStartTest, StoredDisplayLevelsReplaceTheDefaultFrameRate) {
    {
        // The inner scope destroys this repository before the start, so the level can only reach
        // the application through storage and not through a shared object.
        Repository::OptionSettingRepository stored("", std::make_shared<AndroidDeviceQualityDetector>(
                                                           std::make_shared<AndroidOrvikDeviceInfo>()));
        auto model = stored.Get();
        model.FrameRateLevel = FrameRateLevel::Low;
        stored.Set(model);
    }
    ASSERT_TRUE(Boot());
    EXPECT_EQ(app().OptionSettingRepository()->Get().FrameRateLevel, FrameRateLevel::Low) << "the application's repository";
    EXPECT_EQ(Platform::Core::Application::targetFrameRate(), 15) << "the stored level replaces the 60 set first";
    // The cast builds a value outside the named levels. The throw has to come before the target
    // rate is touched, which the next check proves by still finding 15.
    EXPECT_THROW(app().SetFrameRate(static_cast<FrameRateLevel>(7)), std::out_of_range);
    EXPECT_EQ(Platform::Core::Application::targetFrameRate(), 15) << "an out-of-range level changes nothing";
}

TEST_F(AppStartTest, AnEmptyOverrideLoadsTheInitialScene) {
    // The override is present but holds an empty string, which must count as no override and not
    // as a scene address.
    App::OverriddenInitialScene = "";
    ASSERT_TRUE(Boot());
    EXPECT_EQ(app().CurrentSceneName(), "Title");
}

TEST_F(AppStartTest, ActiveSceneNamesReplayTheCurrentOneAndSkipRepeats) {
    auto shop = AddScene("Shop");
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntilDone(App::LoadMainScene(shop)));
    std::vector<std::string> names;
    // The lambda holds a reference to the local vector, so the subscription is disposed before the
    // test returns. Nothing is loaded between subscribing and the first check, so "Shop" there can
    // only be the replayed current name.
    auto subscription = App::OnActiveSceneChanged().Subscribe([&](const std::string& name) { names.push_back(name); });
    EXPECT_EQ(names, std::vector<std::string>{"Shop"});
    ASSERT_TRUE(RunUntilDone(App::LoadMainScene(shop)));
    EXPECT_EQ(names, std::vector<std::string>{"Shop"}) << "the same scene again publishes nothing new";
    subscription->Dispose();
}

// The debug list, from the secure store.
std::vector<std::string> StoredDebugKeys() {
    // A new repository is built on each call, so callers see what has been stored and not a list
    // cached by the running application.
    std::vector<std::string> keys;
    for (const auto& credential : Debugging::DebugCredentialRepository().GetAll().Entries()) keys.push_back(credential->Key);
    return keys;
}

TEST_F(AppStartTest, AnAutoLoginStartMakesATestAccountAndOpensHomeBehindItsLogin) {
    AddScene("Home", {}, Boot::HomeSceneAddress);
    // The arguments are set before Boot() because the start reads them. Index 0 with nothing
    // stored is the case that has to create a credential.
    SetCommandLine({"--autologin", "0"});
    ASSERT_TRUE(Boot());
    EXPECT_EQ(app().CurrentSceneName(), "Home");
    auto keys = StoredDebugKeys();
    // This one is an ASSERT because keys[0] is read right after it and would be out of bounds on
    // an empty list.
    ASSERT_EQ(keys.size(), 1u) << "one new credential, stored before the application started";
    EXPECT_TRUE(Guid::TryParse(keys[0]));
    // 36 characters is the hyphenated GUID form: 32 hex digits plus 4 hyphens.
    EXPECT_EQ(keys[0].size(), 36u);
    ASSERT_TRUE(App::Credential);
    EXPECT_EQ(App::Credential->Key, keys[0]);
    EXPECT_EQ(App::Credential->TitleId, AppSetting::BackendTitleId());
    EXPECT_FALSE(App::AuthRequired) << "cleared after the login";
    auto* authentication = Authentication::Authentication::Instance();
    ASSERT_TRUE(authentication && authentication->LoggedIn());
    // Both sides are compared as interface pointers. The cast matters because a base class
    // subobject may sit at a different address from the full object.
    EXPECT_EQ(Platform::Scenes::SceneContext::ApplicationContainer()->Resolve<Authentication::IAuthentication>().get(),
              static_cast<Authentication::IAuthentication*>(authentication))
        << "the application context's login service";
    EXPECT_TRUE(log->Contains("Auto logged-in by "));
    auto logins = transport->Bodies("LoginWithCustomId");
    ASSERT_FALSE(logins.empty());
    // Only the last login request is examined, since that is the one made for the scene; earlier
    // ones may differ.
    EXPECT_EQ(logins.back()["CustomId"], keys[0]);
    EXPECT_EQ(logins.back()["CreateAccount"], false) << "the scene's own login creates nothing";
    ASSERT_TRUE(Boot::Options());
    EXPECT_EQ(Boot::Options()->AutoLoginUserIndex, 0);

    App::Reboot();
    // App::Instance() is tested before app() is used because there may be no instance while the
    // reboot is under way. The count of 2 keeps the first start, which also ended on Home, from
    // satisfying the wait.
    ASSERT_TRUE(RunUntil([&] { return log->Count("Run as client") == 2 && App::Instance() && app().CurrentSceneName() == "Home"; }));
    EXPECT_EQ(StoredDebugKeys(), keys) << "the next start takes the same test account";
}

TEST_F(AppStartTest, AnAutoLoginIndexTakesItsEntryOrAddsOneAtTheEnd) {
    struct Case {
        int stored;
        int index;
        std::size_t after;
        std::size_t used;
    };
    // In the first case three entries are stored and index 1 exists, so the list stays at 3 and
    // entry 1 is used. In the second, index 5 is past the two stored entries, so a single one is
    // appended, giving 3 in total, and entry 2 is used; the gap up to 5 is not filled.
    for (const Case c : {Case{3, 1, 3, 1}, Case{2, 5, 3, 2}}) {
        Debugging::DebugCredentialRepository repository;
        // Without this the second case would begin with the three entries left by the first.
        repository.Clear();
        for (int i = 0; i < c.stored; ++i)
            repository.Add(std::make_shared<Authentication::BackendCustomIdCredential>("OTHER", "key-" + std::to_string(i)));
        SetCommandLine({"--autologin", std::to_string(c.index)});
        // The type is qualified because plain Boot inside a test body finds the fixture's
        // function. In Boot::HomeSceneAddress the lookup before :: skips functions, so no
        // qualifier is needed there.
        auto* boot = Platform::Core::GameObject::Create("Boot")->AddComponent<Orvik::Boot>();
        boot->applicationContextScene = Platform::Scenes::SceneReference("Test/Nowhere.scene");
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(App::AuthRequired); }, 300));
        auto keys = StoredDebugKeys();
        ASSERT_EQ(keys.size(), c.after) << c.index;
        EXPECT_EQ(App::Credential->Key, keys[c.used]) << "entry " << c.used << " whatever its title id";
        EXPECT_EQ(App::OverriddenInitialScene, std::string(Boot::HomeSceneAddress));
        Platform::Core::Object::Destroy(boot->gameObject());
        // The flag is static and outlives the destroyed component. Left set, it would end the next
        // case's wait at once, before that case had chosen its credential.
        App::AuthRequired = false;
        RunFrames(1);
    }
}

// A loopback port nothing listens on.
std::uint16_t ClosedPort() {
    // The address is zero-initialised, so its port is 0 and the system picks a free one at bind.
    // getsockname then reads back the chosen number, and closing the socket leaves the port
    // without a listener.
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    // The port is held in network byte order and must be converted before it is printed into a
    // URL.
    return ntohs(address.sin_port);
}

// A debug start whose backend cannot be reached says so with the title's login notice, instead of
// a blank screen, and tries again once the notice is closed.
TEST_F(AppStartTest, AnAutoLoginAgainstAnUnreachableBackendShowsTheLoginNoticeThenTriesAgain) {
    AddScene("Home", {}, Boot::HomeSceneAddress);
    // The replacement must be in place before the boot scene loads, so that the login goes to the
    // closed port and not to the fixture's transport.
    Platform::Backend::BackendSettings::SetTransport(
        std::make_shared<Platform::Backend::HttpBackendTransport>("http://127.0.0.1:" + std::to_string(ClosedPort())));
    SetCommandLine({"--autologin", "0"});
    // Scene 0 is loaded directly because this start is expected to stop at the notice with no
    // current scene, as the checks below confirm.
    Platform::Scenes::SceneManager::LoadSceneAsync(0);
    ASSERT_TRUE(RunUntil([&] { return App::Instance() && Live<UI::NotificationDialog>().size() == 1; }, 1800));
    Settle(30);
    auto* notice = Live<UI::NotificationDialog>().front();
    // The expected texts come from the string table, so rewording an entry does not break the
    // test.
    const auto texts = StringTable::Load();
    EXPECT_EQ(notice->titleText->text(), texts->GetLocalized(StringTableKey::Error));
    EXPECT_EQ(notice->messageText->text(), texts->GetLocalized(StringTableKey::CertificationFailed));
    EXPECT_EQ(app().OpenErrorNotices().size(), 1u) << "a run ending on it counts as failed";
    EXPECT_TRUE(app().CurrentSceneName().empty());
    EXPECT_TRUE(log->Contains("[App] Login failed"));

    notice->okButton->onClick.Invoke();
    EXPECT_TRUE(RunUntil([&] { return log->Count("Run as client") == 2; }, 600)) << "closing it starts again";
}

TEST_F(AppStartTest, ARequiredLoginWithoutACredentialRebootsInsteadOfShowingTheScene) {
    AddScene("Home", {}, Boot::HomeSceneAddress);
    ASSERT_TRUE(Boot());
    // The flag is raised only after a normal start has finished, so the check is met by the scene
    // load below and not by the first boot.
    App::AuthRequired = true;  // and nothing stored for the title
    // The returned load is kept but not waited on; the second start in the log is the signal that
    // it was abandoned for a reboot.
    auto load = App::LoadMainSceneWithNoTransition(std::make_shared<const Platform::Assets::RuntimeKey>(Boot::HomeSceneAddress));
    ASSERT_TRUE(RunUntil([&] { return log->Count("Run as client") >= 2; }, 600)) << "the reboot ran the boot scene again";
    EXPECT_TRUE(log->Contains("No credential stored. Reboot."));
    EXPECT_TRUE(transport->Bodies("LoginWithCustomId").empty());
}

TEST_F(AppStartTest, TheCommandLineIsReadLeniently) {
    struct Case {
        std::vector<std::string> args;
        std::optional<int> index;
        bool debugBot;
        bool parses;
    };
    // Each row gives the arguments, the expected index, the expected bot flag and whether parsing
    // succeeds. One bad argument rejects the whole line: "--autologin 1 stray" yields no result at
    // all, not index 1.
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
        // The first element stands in for the program name, as in argv, so the options begin at
        // the second.
        std::vector<std::string> args{"orvik"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto parsed = BootOptions::Parse(args);
        ASSERT_EQ(parsed.has_value(), c.parses) << ::testing::PrintToString(c.args);
        // Rejected rows stop here, so their index and flag columns are never compared.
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
    // The variable has to exist while the start runs. It belongs to the whole process, so it is
    // removed straight afterwards.
    ASSERT_TRUE(Boot());
    ::unsetenv("ORVIK_TEST_SECRET");
    bool found = false;
    for (const auto& line : log->Messages()) {
        // Searching backwards from position 0 can only match at the very beginning, which makes
        // this a prefix test.
        if (line.rfind("[ENV]\n", 0) != 0) continue;
        found = true;
        EXPECT_NE(line.find("ORVIK_TEST_SECRET"), std::string::npos);
        EXPECT_EQ(line.find("hunter2-value"), std::string::npos) << "values never reach the log";
    }
    // Without this check the test would pass when no environment message was logged at all.
    EXPECT_TRUE(found);
}

TEST_F(AppStartTest, AFailedOnlineServicesStartIsRetriedWithABoundedBackOff) {
    int attempts = 0;
    Platform::OnlineServices::OnlineServices::SetInitializer([&](const std::string&) -> Platform::Async::Task<> {
        // The counter rises before the comparison, so calls 1, 2 and 3 fail and call 4 succeeds.
        // That gives the 4 attempts and 3 failure messages expected below.
        if (++attempts <= 3) return Platform::Async::Task<>::FromException(std::make_exception_ptr(std::runtime_error("offline")));
        return Platform::Async::CompletedTask();
    });
    // The larger limit leaves room for the waits between attempts.
    ASSERT_TRUE(Boot(60 * 60));
    // The initializer refers to the local counter, so it is replaced before the test returns and
    // that reference dies.
    Platform::OnlineServices::OnlineServices::SetInitializer({});
    EXPECT_EQ(attempts, 4);
    EXPECT_EQ(log->Count("Online services initialisation failed: offline"), 3);
    EXPECT_TRUE(log->Contains(Platform::Core::LogType::Error, "retrying in 4 s"));
    EXPECT_EQ(app().CurrentSceneName(), "Title");
}

}  // namespace
