#include "tests/title/SignInAppFixture.h"

#include <cstdlib>

#include "platform/backend/BackendSettings.h"
#include "platform/backend/inprocess/ServiceBackendTransport.h"
#include "platform/core/SystemClock.h"
#include "platform/signin/SignInSettings.h"
#include "platform/signin/inprocess/IdentityProviderTransport.h"
#include "services/backend/functions/GameFunctions.h"
#include "src/login/CredentialRepository.h"
#include "src/settings/AppSetting.h"
#include "src/ui/NotificationDialog.h"

namespace Orvik::Title::Testing {
namespace {

namespace Identity = Orvik::Services::Identity;

std::string SeedFolder() {
    const char* assets = std::getenv("ORVIK_ASSETS");
    return std::string(assets && *assets ? assets : ORVIK_SOURCE_DIR "/assets") + "/services";
}

}  // namespace

void SignInAppFixture::SetUp() {
    AppFixture::SetUp();
    Identity::IdentityProviderOptions options;
    for (auto platform : {Identity::SignInPlatform::Apple, Identity::SignInPlatform::Google, Identity::SignInPlatform::Facebook}) {
        std::string name(Identity::SignInPlatformName(platform));
        options.identities[platform] = {{name + "-1", "Aoi Tester", "aoi@orvik.example"}, {name + "-2", "Ren", ""}};
    }
    identities = std::make_shared<Identity::IdentityProvider>(options);

    // The same backend as the application's, but one that checks sign-in tokens.
    Orvik::Services::Backend::BackendServiceOptions backendOptions;
    backendOptions.dataDir = backendDir_.path();
    backendOptions.seedDir = SeedFolder();
    backendOptions.identityVerifier = identities;
    // The client's clock, so that a test that sets it moves both sides (the real one otherwise).
    backendOptions.clock = [] { return Platform::Core::SystemClock::UtcNow(); };
    backend = std::make_unique<Orvik::Services::Backend::BackendService>(backendOptions);
    // The pub/sub addresses it hands out name no socket: the application's channels fail to connect
    // at a set frame, not when a refusal from the default port comes in (or a foreign service there
    // answers), which depends on the machine.
    Orvik::Services::Backend::Functions::GameFunctionsOptions functions;
    functions.pubSub.baseUrl = "none://pubsub.invalid";
    Orvik::Services::Backend::Functions::GameFunctions::Register(backend->Functions(), std::move(functions));
    transport = std::make_shared<Orvik::Testing::RecordingTransport>(std::make_shared<Platform::Backend::ServiceBackendTransport>(*backend));
    Platform::Backend::BackendSettings::SetTransport(transport);
    Platform::SignIn::SignInSettings::Reset();
    Platform::SignIn::SignInSettings::SetTransport(std::make_shared<Platform::SignIn::IdentityProviderTransport>(*identities));
}

void SignInAppFixture::TearDown() {
    AppFixture::TearDown();
    Platform::SignIn::SignInSettings::Reset();
    identities.reset();
}

std::string SignInAppFixture::TitleId() const { return AppSetting::BackendTitleId(); }

std::shared_ptr<Authentication::BackendCredential> SignInAppFixture::NewStoredPlayer() {
    auto credential = Await(auth().CreateAccount(TitleId(), false));
    EXPECT_TRUE(credential);
    Authentication::CredentialRepository().Set(TitleId(), credential);
    return credential;
}

std::pair<std::string, std::string> SignInAppFixture::TakeNotice() {
    auto* notice = Shown<UI::NotificationDialog>(300);
    if (!notice) return {};
    std::pair<std::string, std::string> texts{notice->titleText->text(), notice->messageText->text()};
    notice->okButton->onClick.Invoke();
    Settle(30);
    return texts;
}

std::vector<std::string> SignInAppFixture::Sent(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& request : transport->sent)
        if (request.operation.rfind(prefix, 0) == 0) names.push_back(request.operation);
    return names;
}

}  // namespace Orvik::Title::Testing
