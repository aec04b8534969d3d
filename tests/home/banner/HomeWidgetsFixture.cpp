/*
 * Adds the stream dialog's template, a recording browser and editable title data to the home
 * shell, and can place a banner strip on the current scene. The launcher writes to this fixture,
 * so it is installed after the shell's setup and removed before its teardown.
 */
#include "tests/home/banner/HomeWidgetsFixture.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/device/UrlOpener.h"
#include "services/backend/ServerApi.h"
#include "src/home/banner/LobbyBannerTemplates.h"
#include "src/home/streaming/StreamSelectDialogTemplates.h"
#include "tests/app/AppFixture.h"

namespace Orvik::Home::Testing {

void HomeWidgetsFixture::SetUp() {
    HomeShellFixture::SetUp();
    StreamSelectDialogTemplates::Register();
    AddCatalogAsset(StreamSelectDialogTemplates::StreamSelectDialogAddress, "GameObject");
    Platform::Device::UrlOpener::SetLauncher([this](const std::string& url) {
        opened.push_back(url);
        // Reports the address as opened, so the caller takes its success path while no browser
        // starts.
        return true;
    });
}

void HomeWidgetsFixture::TearDown() {
    Platform::Device::UrlOpener::SetLauncher({});
    HomeShellFixture::TearDown();
    Platform::Assets::TemplateRegistry::Unregister(StreamSelectDialogTemplates::StreamSelectDialogAddress);
}

void HomeWidgetsFixture::SetTitleData(const std::string& key, const std::optional<std::string>& value) {
    backend->RunServer([&](Orvik::Services::Backend::ServerApi& server) { server.SetTitleData(key, value); });
}

LobbyBanner* HomeWidgetsFixture::PlaceBanner() {
    auto holder = Platform::Core::GameObject::CreateTemplate("HomeUI");
    LobbyBannerTemplates::Build(holder.get());
    // The strip is built on a template first and then copied under the main canvas, the way a
    // screen's template would bring it.
    auto* placed = Platform::Core::Instantiate(holder.get(), CurrentRoot()->mainUIRoot->transform());
    auto* banner = placed->GetComponentInChildren<LobbyBanner>(true);
    // Instantiating does not inject, so the banner gets its dependencies by hand before a test
    // uses it.
    banner->Inject(AppContainer());
    return banner;
}

}  // namespace Orvik::Home::Testing
