#include "tests/home/HomeScreenFixture.h"

#include "platform/di/Installer.h"
#include "services/backend/functions/GameFunctions.h"
#include "src/home/menu/MenuScreenInstallers.h"
#include "src/login/Authentication.h"
#include "src/login/session/BackendSession.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"
#include "src/repositories/PlayerRepository.h"
#include "src/settings/AppSetting.h"

namespace Orvik::Testing {

void HomeScreenFixture::SetUp() {
    AppFixture::SetUp();
    // The channels a login starts fail at a set frame instead of waiting on a port of the machine.
    Orvik::Services::Backend::Functions::GameFunctionsOptions functions;
    functions.pubSub.baseUrl = "none://pubsub.invalid";
    Orvik::Services::Backend::Functions::GameFunctions::Register(backend->Functions(), std::move(functions));
}

void HomeScreenFixture::TearDown() {
    AppFixture::TearDown();  // the stand-in header and its installers go with the engine
    // The scope is released after the base teardown, so the container still exists while the
    // header's installers are destroyed.
    headerScope.reset();
}

Platform::DI::DiContainer& HomeScreenFixture::HeaderScope() {
    if (!headerScope) {
        headerScope = Platform::Scenes::SceneContext::ApplicationContainer()->CreateSubContainer();
        headerScope->Bind<Repository::PlayerRepository>()
            .FromFactory([](Platform::DI::DiContainer& c) {
                return std::make_shared<Repository::PlayerRepository>(c.Resolve<RemoteAPI::BackendUserReadOnlyDataAPI>());
            })
            .AsSingle();
    }
    return *headerScope;
}

void HomeScreenFixture::PlaceInstallers() {
    // A second screen opened in one test returns here, so nothing is bound twice into the same
    // scope.
    if (header) return;
    auto* go = Platform::Core::GameObject::Create("Header");
    Home::MenuScreenInstallers::PlaceOn(*go);
    for (auto* installer : go->GetComponents<Platform::DI::MonoInstaller>()) installer->InstallBindings(HeaderScope());
    header = go;
}

void HomeScreenFixture::LogIn() {
    auto* auth = Authentication::Authentication::Instance();
    // A failed ASSERT leaves this method but not the test that called it, so the caller goes on
    // without a login.
    ASSERT_NE(auth, nullptr);
    auto credential = Await(auth->CreateAccount(AppSetting::BackendTitleId(), true));
    ASSERT_TRUE(credential);
    ASSERT_TRUE(auth->LoggedIn());
}

std::string HomeScreenFixture::PlayerId() const {
    auto* auth = Authentication::Authentication::Instance();
    // Gives an empty string when there is no authentication instance or no session.
    return auth && auth->CurrentSession() ? auth->CurrentSession()->BackendId() : std::string();
}

}  // namespace Orvik::Testing
