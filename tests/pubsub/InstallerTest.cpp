/*
 * Fills a container by hand with what the two pubsub installers need, runs them, and checks that
 * their controllers exist before any login and connect after one. The order matters: bindings and
 * installers first, then ResolveRoots, then a frame, and the login last.
 */
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/pubsub/LobbyChatInstaller.h"
#include "src/pubsub/LobbyChatPubSubController.h"
#include "src/pubsub/NotificationPubSubController.h"
#include "src/pubsub/NotificationPubSubInstaller.h"
#include "src/remoteapi/BackendTitleDataAPI.h"
#include "src/strings/StringTable.h"
#include "tests/pubsub/PubSubClientFixture.h"

namespace Orvik::AzureWebPubSub::Testing {
namespace {

using InstallerTest = PubSubClientTest;

TEST_F(InstallerTest, EachInstallerMakesItsControllerOnANewObjectAtOnceAndItConnectsAfterLogin) {
    Platform::DI::DiContainer container;
    container.Bind<RemoteAPI::BackendPubSubAPI>().FromInstance(pubSubApi).AsSingle();
    // The cast makes the pointer's type the interface it is bound under. The app is bound the same
    // way below.
    container.Bind<IPubSubLogin>().FromInstance(std::static_pointer_cast<IPubSubLogin>(login)).AsSingle();
    container.Bind<RemoteAPI::ApiCacheController>().FromInstance(cacheController).AsSingle();
    container.Bind<Repository::PlayerPublicProfileRepository>()
        .FromInstance(std::make_shared<Repository::PlayerPublicProfileRepository>(readOnlyApi))
        .AsSingle();
    container.Bind<Repository::ChatBanInfoRepository>()
        .FromInstance(std::make_shared<Repository::ChatBanInfoRepository>(readOnlyApi))
        .AsSingle();
    container.Bind<Repository::TitleDataRepository>()
        .FromInstance(std::make_shared<Repository::TitleDataRepository>(std::make_shared<RemoteAPI::BackendTitleDataAPI>()))
        .AsSingle();
    container.Bind<StringTable>().FromInstance(std::make_shared<StringTable>()).AsSingle();
    container.Bind<IApp>().FromInstance(std::static_pointer_cast<IApp>(app)).AsSingle();
    auto* installers = Platform::Core::GameObject::Create("Installers");
    container.Install(*installers->AddComponent<NotificationPubSubInstaller>());
    container.Install(*installers->AddComponent<LobbyChatInstaller>());
    // No frame runs between this call and the checks on the controllers, so they have to exist by
    // the time they are resolved.
    container.ResolveRoots();

    auto notifications = container.Resolve<NotificationPubSubController>();
    auto lobby = container.Resolve<LobbyChatPubSubController>();
    EXPECT_EQ(notifications->gameObject()->name(), "NotificationPubSubController");
    EXPECT_EQ(lobby->gameObject()->name(), "LobbyChatPubSubController");
    // Resolving again gives the same pointer, so there is one controller and not a new one per
    // request.
    EXPECT_EQ(container.Resolve<NotificationPubSubController>(), notifications);

    // Gives the newly made objects a frame before the login is published.
    RunFrames(1);
    login->Publish(Login("installed"));
    // AutoConnection may still be null while waiting, so it is tested before its connection is
    // asked for. The order of the conditions keeps that call from going through a null pointer.
    ASSERT_TRUE(Wait([&] { return lobby->Connected() && notifications->AutoConnection() &&
                                  notifications->AutoConnection()->Connection()->IsConnected(); }));
    // One connection for the lobby and one for the notifications, both brought about by the single
    // login.
    EXPECT_EQ(pubsub->ConnectionCount(), 2u);
}

}  // namespace
}  // namespace Orvik::AzureWebPubSub::Testing
