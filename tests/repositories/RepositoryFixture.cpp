/*
 * Prepares the state a repository test starts from and gives tests ways to change or inspect the
 * backend behind the repositories. SetUp logs a player in, builds an API context from that
 * session, installs the overlay recorder and only then builds the container that Get resolves
 * from. StoreReadOnly, Grant and SetTitleData write through the server API, so the container's own
 * API objects take no part in the change. KeysRead and FunctionCalls look at the recorded
 * transport traffic instead.
 */
#include "tests/repositories/RepositoryFixture.h"

#include <nlohmann/json.hpp>

#include "src/remoteapi/BackendCatalogAPI.h"
#include "src/remoteapi/BackendCharacterSettingAPI.h"
#include "src/remoteapi/BackendInventoryAPI.h"
#include "src/remoteapi/BackendStatisticsAPI.h"
#include "src/remoteapi/BackendStoreAPI.h"
#include "src/remoteapi/BackendTitleDataAPI.h"
#include "src/remoteapi/BackendUserDataAPI.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"
#include "platform/core/GameObject.h"
#include "src/login/Authentication.h"
#include "src/repositories/RepositoryInstaller.h"
#include "src/strings/StringTable.h"
#include "src/ui/LoadingBarrierHandle.h"

namespace Orvik::Repository::Testing {

using namespace RemoteAPI;

std::shared_ptr<UI::LoadingBarrierHandle> OverlayRecorder::EnableLoadingBarrier(const std::string& text) {
    // The counter goes back down on release while the list of texts only grows, so a balanced run
    // ends with open at 0 and one text for each barrier ever requested.
    ++open;
    texts.push_back(text);
    return std::make_shared<UI::LoadingBarrierHandle>(text);
}

void OverlayRecorder::DisableLoadingBarrier(const std::shared_ptr<UI::LoadingBarrierHandle>&) { --open; }

void RepositoryFixture::SetUp() {
    RemoteApiFixture::SetUp();
    // The login service of the application context, logged in as the fixture's player.
    auto* authentication = Platform::Core::GameObject::Create("Authentication")->AddComponent<Authentication::Authentication>();
    // Login has to finish before the next line, which copies the current session into the context
    // that PlayerId and the repositories use.
    Await(Authentication::Authentication::Login(std::make_shared<Authentication::BackendCustomIdCredential>("ORVIK", "player")));
    context = RemoteAPI::APIContext(authentication->CurrentSession());
    // Drops the login traffic, so request counts in a test start from zero.
    transport->sent.clear();
    UI::IUIApp::SetInstance(&overlay);
    container = NewContainer(false);
}

void RepositoryFixture::TearDown() {
    // The container goes first, while the overlay is still installed and the base fixture is still
    // up.
    container.reset();
    UI::IUIApp::SetInstance(nullptr);
    RemoteApiFixture::TearDown();
}

// Single bindings are shared within one container only, so a second container starts with API
// objects that have read nothing.
std::unique_ptr<Platform::DI::DiContainer> RepositoryFixture::NewContainer(bool useDummyAPI) {
    auto made = std::make_unique<Platform::DI::DiContainer>();
    made->Bind<BackendTitleDataAPI>().AsSingle();
    made->Bind<BackendUserDataAPI>().AsSingle();
    made->Bind<BackendUserReadOnlyDataAPI>().AsSingle();
    made->Bind<BackendInventoryAPI>().AsSingle();
    made->Bind<BackendCatalogAPI>().AsSingle();
    made->Bind<BackendStoreAPI>().AsSingle();
    made->Bind<BackendStatisticsAPI>().AsSingle();
    made->Bind<BackendCharacterSettingAPI>().AsSingle();
    made->Bind<StringTable>().FromInstance(std::make_shared<StringTable>()).AsSingle();
    made->Bind<IDeviceQualityDetector>().FromInstance(detector).AsSingle();
    RepositoryInstaller installer(useDummyAPI);
    made->Install(installer);
    return made;
}

void RepositoryFixture::StoreReadOnly(const std::string& key, const std::string& value) {
    Server([&](Services::Backend::ServerApi& server) {
        server.UpdateUserReadOnlyData(PlayerId(), {{key, value}}, Services::Backend::UserDataPermission::Private);
    });
}

void RepositoryFixture::Grant(const std::vector<std::string>& itemIds) {
    Server([&](Services::Backend::ServerApi& server) { server.GrantItems(PlayerId(), "0.0.1", itemIds); });
}

void RepositoryFixture::SetTitleData(const std::string& key, const std::optional<std::string>& value) {
    Server([&](Services::Backend::ServerApi& server) { server.SetTitleData(key, value); });
}

std::vector<std::vector<std::string>> RepositoryFixture::KeysRead(const std::string& operation) const {
    std::vector<std::vector<std::string>> reads;
    // A request without Keys still adds an entry, an empty list, so the result's size equals the
    // number of requests.
    for (const auto& body : transport->Bodies(operation)) reads.push_back(body.value("Keys", std::vector<std::string>{}));
    return reads;
}

std::size_t RepositoryFixture::FunctionCalls(const std::string& name) const {
    std::size_t count = 0;
    for (const auto& operation : {"ExecuteFunction", "ExecuteCloudScript"}) {
        // The comparison adds 1 or 0; a body with no FunctionName counts as the empty name.
        for (const auto& body : transport->Bodies(operation)) count += body.value("FunctionName", "") == name;
    }
    return count;
}

}  // namespace Orvik::Repository::Testing
