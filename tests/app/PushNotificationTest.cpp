/*
 * Runs the Android push set-up against a local backend and push service and checks what gets
 * registered and logged. The usual path is login, then Initialize, which waits for a token,
 * registers it with the backend under the player's id, and logs the messages that arrive
 * afterwards. Tests observe it from both ends: the service's registered token and the captured
 * log. Time in the service comes from the fixture's counter, so a test makes a token expire by
 * moving that counter instead of waiting.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/BackendClientAPI.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/push/PushMessaging.h"
#include "src/app/AndroidPushNotification.h"
#include "src/app/DummyPushNotification.h"
#include "src/app/IOSPushNotification.h"
#include "src/app/PushNotificationInstaller.h"
#include "tests/app/LocalServices.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik {
namespace {

namespace Push = Services::Push;

// A device logged in to the backend of this process, whose push service runs on loopback on a
// clock the test steps; the backend keeps its registrations there unless told otherwise.
class PushNotificationTest : public Testing::EngineFixture {
protected:
    // The push service reads its clock through this lambda, so adding to now moves the service's
    // time. The lambda holds this fixture, which must therefore outlive the services.
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Core::Debug::SetConsoleEnabled(false);
        log = std::make_unique<Platform::Core::LogCapture>();
        services = std::make_unique<Testing::LocalServices>(
            [this] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(now.load())); });
        push = services->push;
    }
    // The order matters. The object under test and the messaging client go first, while the engine
    // still runs; the engine goes before the services, as LocalServices requires. The log is
    // dropped near the end, so it also takes what the shutdown prints.
    void TearDown() override {
        pushNotification.reset();
        Platform::Push::PushMessaging::Stop();
        engine.reset();
        push.reset();
        services.reset();
        log.reset();
        Platform::Core::Debug::SetConsoleEnabled(true);
        EngineFixture::TearDown();
    }

    // The backend has to be started before the login call can reach it. The player id kept here is
    // the key under which the tests look up the registered token. Without the registry the login
    // still succeeds and only the push registration is refused.
    void LogIn(bool withRegistry = true) {
        services->StartBackend(withRegistry);
        Platform::Backend::LoginWithCustomIdRequest request;
        request.CustomId = "push-device";
        request.CreateAccount = true;
        auto login = Await(Platform::Backend::BackendClientAPI::LoginWithCustomId(request));
        ASSERT_TRUE(login.Succeeded());
        playerId = login.Result.PlayFabId;
    }

    std::unique_ptr<Platform::Core::LogCapture> log;
    std::unique_ptr<Testing::LocalServices> services;
    std::shared_ptr<Push::PushService> push;
    std::unique_ptr<AndroidPushNotification> pushNotification = std::make_unique<AndroidPushNotification>();
    std::string playerId;
    // Milliseconds since the system clock's epoch.
    std::atomic<std::int64_t> now{1767225600000};
};

TEST_F(PushNotificationTest, TheFirstTokenIsRegisteredAndEveryMessageIsLogged) {
    LogIn();
    Await(pushNotification->Initialize());
    auto token = push->RegisteredToken(playerId);
    ASSERT_TRUE(token) << "the device's token is the player's";
    EXPECT_TRUE(log->Contains("[PushNotification] Registered this device for push notifications"));
    // The colon makes this match a logged message and not the bracketed registration line checked
    // above.
    ASSERT_TRUE(RunUntil([&] { return log->Contains("PushNotification: "); }, 100'000)) << "the backend's confirmation";
    EXPECT_TRUE(log->Contains("Received a new message from: orvik-services"));
    // The confirmation carries a body but no title, and the title line is logged all the same,
    // with nothing after its label.
    EXPECT_TRUE(log->Contains("PushNotification: Message.Notification.Title: \nMessage.Notification.Body: "
                              "Push notifications registered successfully\n"));

    Push::PushMessage message;
    message.Data = {{"kind", "reward"}, {"count", "3"}};
    ASSERT_TRUE(push->Send(*token, message));
    ASSERT_TRUE(RunUntil([&] { return log->Contains("Message.Data: kind,reward"); }, 100'000));
    EXPECT_TRUE(log->Contains(R"({"count":"3","kind":"reward"})"));
    // The data was given as kind, then count; both the JSON and the line form list it in key
    // order.
    EXPECT_TRUE(log->Contains("PushNotification: Message.Data: count,3\nMessage.Data: kind,reward\n"));
}

TEST_F(PushNotificationTest, ATokenRaisedBeforeTheHandlerAttachedIsNotSeen) {
    LogIn();
    std::vector<std::string> tokens;
    auto early = Platform::Push::PushMessaging::TokenReceived().Subscribe([&](const auto& e) { tokens.push_back(e.Token); });
    // Runs frames until the first token has been raised, so that the handler Initialize attaches
    // below comes too late for it.
    ASSERT_TRUE(RunUntil([&] { return !tokens.empty(); }, 100'000));

    auto initialize = pushNotification->Initialize();
    RunFrames(300);
    EXPECT_FALSE(initialize.IsCompleted()) << "the wait lasts until the service raises a token again";
    EXPECT_FALSE(push->RegisteredToken(playerId));

    // Adds 660,000 ms to the service's clock.
    now += std::chrono::milliseconds(std::chrono::minutes(11)).count();  // the service forgets it: a new one comes
    Await(initialize);
    // The early subscriber saw both tokens, while the handler saw just the second, so tokens[1] is
    // the one that must be registered.
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(push->RegisteredToken(playerId), tokens[1]);
    early->Dispose();
}

TEST_F(PushNotificationTest, ABackendRefusalIsLoggedAndTheSetUpStillEnds) {
    LogIn(false);
    Await(pushNotification->Initialize());
    EXPECT_TRUE(log->Contains(Platform::Core::LogType::Error,
                              "AndroidDevicePushNotificationRegistration failed: HTTP 503 PushNotificationsUnavailable"));
    EXPECT_FALSE(log->Contains("[PushNotification] Registered"));
}

TEST_F(PushNotificationTest, AnObjectGoneWhileWaitingHearsNothingMore) {
    LogIn();
    auto initialize = pushNotification->Initialize();
    // The object dies while its Initialize is still waiting for a token. Moving the clock then
    // brings out a new token, which must not be registered on behalf of the dead object.
    pushNotification.reset();
    std::vector<std::string> tokens;
    auto later = Platform::Push::PushMessaging::TokenReceived().Subscribe([&](const auto& e) { tokens.push_back(e.Token); });
    now += std::chrono::milliseconds(std::chrono::minutes(11)).count();
    RunFrames(600);
    EXPECT_FALSE(push->RegisteredToken(playerId));
    later->Dispose();
}

TEST_F(PushNotificationTest, TheOtherPlatformsDoNothingAndTheInstallerBindsTheAndroidOne) {
    IOSPushNotification ios;
    // No frame runs between the call and the check, so the task has to be complete when it is
    // returned.
    EXPECT_TRUE(ios.Initialize().IsCompleted());
    DummyPushNotification dummy;
    EXPECT_TRUE(dummy.Initialize().IsCompleted());
    EXPECT_TRUE(log->Contains("Push notification is not supported on this platform."));

    Platform::DI::DiContainer container;
    auto* installer = Platform::Core::GameObject::Create("PushNotificationInstaller")->AddComponent<PushNotificationInstaller>();
    container.Install(*installer);
    auto first = container.Resolve<IPushNotification>();
    EXPECT_NE(dynamic_cast<AndroidPushNotification*>(first.get()), nullptr);
    // Resolving twice gives the same object: the binding is shared, not made anew per request.
    EXPECT_EQ(container.Resolve<IPushNotification>(), first);
    EXPECT_FALSE(Platform::Push::PushMessaging::IsRunning()) << "nothing starts before Initialize";
    container.Dispose();
}

}  // namespace
}  // namespace Orvik
