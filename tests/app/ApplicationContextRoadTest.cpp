/*
 * Boots the whole shell against a backend and a push service running in the test process, and
 * checks two roads across its parts. The first creates an account, then reads title data, reports
 * attribution events and receives a push message, with the session's backend id tying the later
 * steps together. The second compares the caching API classes collected by interface with those
 * resolved by class, then counts requests at the transport to tell a cached answer from a fetched
 * one. The fixture copies its push service and transport from LocalServices, so they start before
 * the shell boots and are let go after the engine.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/analytics/Attribution.h"
#include "platform/core/Scene.h"
#include "platform/push/PushMessaging.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneManager.h"
#include "services/push/PushService.h"
#include "src/app/AttributionController.h"
#include "src/app/AttributionSetting.h"
#include "src/app/IPushNotification.h"
#include "src/login/Authentication.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendInventoryAPI.h"
#include "src/remoteapi/BackendOtherPlayerAPI.h"
#include "src/remoteapi/BackendProfileAPI.h"
#include "src/remoteapi/BackendStatisticsAPI.h"
#include "src/remoteapi/BackendUserDataAPI.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"
#include "src/repositories/TitleDataRepository.h"
#include "tests/app/AppFixture.h"
#include "tests/app/LocalServices.h"

namespace Orvik {
namespace {

using nlohmann::json;
using Platform::DI::DiContainer;
using namespace RemoteAPI;

// The shell booted on the backend of this process and the push service on loopback: the road a
// first start takes up to the home scene.
class ApplicationContextRoadTest : public Testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Platform::Core::Debug::SetConsoleEnabled(false);
        services = std::make_unique<Testing::LocalServices>();
        // StartBackend is what makes the transport, so the copies below can be taken only after
        // it; the push service exists from the constructor on.
        services->StartBackend();
        push = services->push;
        transport = services->transport;
    }
    void TearDown() override {
        // Messaging stops while the push service still runs. The engine goes next, so that the
        // shell's objects do not outlive the services they talk to, and the two shared copies are
        // dropped before services tears down the originals.
        Platform::Push::PushMessaging::Stop();
        engine.reset();
        push.reset();
        transport.reset();
        services.reset();
        Platform::Analytics::Attribution::Reset();
        Platform::Core::Debug::SetConsoleEnabled(true);
        AppFixture::TearDown();
    }

    DiContainer& AppContainer() { return *Platform::Scenes::SceneContext::ApplicationContainer(); }
    // Looks at the root objects of the active scene only and takes the first SceneContext it
    // meets; a context on a child object would not be found. It throws when there is none, so a
    // test must have booted a scene first.
    DiContainer& SceneContainer() {
        for (auto* root : Platform::Scenes::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (auto* context = root->GetComponent<Platform::Scenes::SceneContext>()) return *context->Container();
        throw std::runtime_error("the first scene has no context");
    }
    // Counts all requests recorded for the operation since the fixture started its backend. The
    // count never goes back, so the tests compare running totals.
    std::size_t Sent(const std::string& operation) const { return transport->Bodies(operation).size(); }

    std::unique_ptr<Testing::LocalServices> services;
    std::shared_ptr<Services::Push::PushService> push;
    std::shared_ptr<Testing::RecordingTransport> transport;
};

TEST_F(ApplicationContextRoadTest, AFirstStartLogsInReadsTitleDataReportsItsFunnelAndRegistersForPush) {
    ASSERT_TRUE(Boot());
    auto* authentication = Authentication::Authentication::Instance();
    ASSERT_NE(authentication, nullptr);
    // The account comes first because the session it leaves supplies the backend id that the
    // events and the push registration are checked against below.
    auto credential = Await(authentication->CreateAccount("ORVIK", true));
    ASSERT_TRUE(credential);
    auto session = authentication->CurrentSession();
    APIContext context(session);

    auto cdn = Await(AppContainer().Resolve<Repository::TitleDataRepository>()->Get("CDNBaseURL"));
    ASSERT_TRUE(cdn);
    EXPECT_FALSE(cdn->empty());

    auto* attribution = AttributionController::Instance();
    ASSERT_NE(attribution, nullptr) << "the controller lives in the application context";
    attribution->CompleteFirstAssetDL();
    attribution->Login();
    auto setting = AttributionSetting::Instance();
    std::vector<json> lines;
    std::ifstream in(Platform::Analytics::Attribution::EventsFilePath());
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    // The events file holds one JSON object per line in the order of sending, so the two calls
    // above must give exactly these two lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event_token"], setting->Token("CompleteFirstAssetDL"));
    EXPECT_EQ(lines[1]["event_token"], setting->Token("Login"));
    // With a session open, the user's id is added to the parameters of events that have none of
    // their own.
    for (const auto& line : lines) EXPECT_EQ(line["callback_params"], (json{{"game_user_id", session->BackendId()}}));

    auto pushNotification = SceneContainer().Resolve<IPushNotification>();
    Await(pushNotification->Initialize());
    auto token = push->RegisteredToken(session->BackendId());
    ASSERT_TRUE(token) << "the device is registered with the backend";
    // The token can be looked up as soon as Initialize has been awaited, but the log line may come
    // later, so it is waited for. The same holds for the message sent below, whose arrival shows
    // only in the log.
    ASSERT_TRUE(RunUntil([&] { return log->Contains("Push notifications registered successfully"); }, 100'000));
    Services::Push::PushMessage message;
    message.Notification = Services::Push::PushNotificationContent{"Maintenance", "Back at noon"};
    ASSERT_TRUE(push->Send(*token, message));
    ASSERT_TRUE(RunUntil([&] { return log->Contains("Message.Notification.Body: Back at noon"); }, 100'000));
}

TEST_F(ApplicationContextRoadTest, OneCacheClearReachesEveryCachingApiClass) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(Await(Authentication::Authentication::Instance()->CreateAccount("ORVIK", true)));
    APIContext context(Authentication::Authentication::Instance()->CurrentSession());

    // Addresses are compared as those of the IApiCacheControllable part of each object. The casts
    // below are needed because a base part may lie at another address than the whole object, and a
    // plain void pointer would then differ for the same instance.
    std::set<void*> collected;
    for (const auto& api : AppContainer().ResolveAll<IApiCacheControllable>()) collected.insert(api.get());
    std::set<void*> caching{
        static_cast<IApiCacheControllable*>(AppContainer().Resolve<BackendInventoryAPI>().get()),
        static_cast<IApiCacheControllable*>(AppContainer().Resolve<BackendProfileAPI>().get()),
        static_cast<IApiCacheControllable*>(AppContainer().Resolve<BackendOtherPlayerAPI>().get()),
        static_cast<IApiCacheControllable*>(AppContainer().Resolve<BackendUserReadOnlyDataAPI>().get()),
        static_cast<IApiCacheControllable*>(AppContainer().Resolve<BackendUserDataAPI>().get()),
        static_cast<IApiCacheControllable*>(AppContainer().Resolve<BackendStatisticsAPI>().get()),
    };
    EXPECT_EQ(collected, caching) << "the one instance of each caching class, and nothing else";

    auto inventory = AppContainer().Resolve<BackendInventoryAPI>();
    auto userData = AppContainer().Resolve<BackendUserDataAPI>();
    auto readOnly = AppContainer().Resolve<BackendUserReadOnlyDataAPI>();
    auto statistics = AppContainer().Resolve<BackendStatisticsAPI>();
    // One round makes one call on each of four APIs, with the same arguments each time, so a later
    // round can be answered from what an earlier one stored.
    auto readAll = [&] {
        Await(inventory->GetInventory(context));
        Await(userData->Get(context, "AgeLimitation"));
        Await(readOnly->Get(context, "StoreItemStockStatus"));
        Await(statistics->GetStatistics(context, {"GamePlayCount"}));
    };
    const std::vector<std::string> operations{"GetUserInventory", "GetUserData", "GetUserReadOnlyData", "GetPlayerStatistics"};
    readAll();
    readAll();
    // Two rounds but one request per operation: the first round filled the cache and the second
    // never reached the transport.
    for (const auto& operation : operations) EXPECT_EQ(Sent(operation), 1u) << operation << " is read from the cache";

    std::vector<ApiCacheClearType> published;
    // The subscription is made before Clear, as the vector can only show what is published while
    // it listens.
    auto subscription = AppContainer().Resolve<ApiCacheController>()->OnCleared().Subscribe([&](ApiCacheClearType t) { published.push_back(t); });
    AppContainer().Resolve<ApiCacheController>()->Clear(ApiCacheClearType::Purchased);
    readAll();
    // The third round adds one request to the earlier one, 1 + 1 = 2; a class missed by the clear
    // would still stand at 1.
    for (const auto& operation : operations) EXPECT_EQ(Sent(operation), 2u) << operation << " is fetched again after the clear";
    EXPECT_EQ(published, std::vector<ApiCacheClearType>{ApiCacheClearType::Purchased});
    // The handler writes to a local vector while the controller belongs to the application
    // container, so the subscription ends before the vector does.
    subscription->Dispose();
}

}  // namespace
}  // namespace Orvik
