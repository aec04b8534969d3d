#include "tests/title/AccountLinkFixture.h"

#include <cstdlib>

#include "platform/assets/TemplateRegistry.h"
#include "platform/backend/BackendClientAPI.h"
#include "platform/backend/BackendSettings.h"
#include "platform/backend/inprocess/ServiceBackendTransport.h"
#include "platform/core/GameObject.h"
#include "platform/scenes/SceneContext.h"
#include "platform/signin/SignInSettings.h"
#include "platform/signin/inprocess/IdentityProviderTransport.h"
#include "services/backend/functions/GameFunctions.h"
#include "src/login/CredentialRepository.h"
#include "src/settings/AppSetting.h"
#include "src/title/AccountLinkInstaller.h"
#include "src/title/AccountLinkTemplates.h"
#include "src/ui/NotificationDialog.h"

namespace Orvik::Title::Testing {
namespace {

namespace Identity = Orvik::Services::Identity;

const char* const kTemplates[] = {AccountLinkTemplates::AccountLinkDialogAddress, AccountLinkTemplates::BackupAttentionAddress,
                                  AccountLinkTemplates::BackupConfirmAddress, AccountLinkTemplates::DataTransferAttentionAddress,
                                  AccountLinkTemplates::DataTransferConfirmAddress};

std::string SeedFolder() {
    const char* assets = std::getenv("ORVIK_ASSETS");
    return std::string(assets && *assets ? assets : ORVIK_SOURCE_DIR "/assets") + "/services";
}

}  // namespace

void AccountLinkFixture::SetUp() {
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
    backend = std::make_unique<Orvik::Services::Backend::BackendService>(backendOptions);
    Orvik::Services::Backend::Functions::GameFunctions::Register(backend->Functions());
    transport = std::make_shared<Orvik::Testing::RecordingTransport>(std::make_shared<Platform::Backend::ServiceBackendTransport>(*backend));
    Platform::Backend::BackendSettings::SetTransport(transport);
    Platform::SignIn::SignInSettings::Reset();
    Platform::SignIn::SignInSettings::SetTransport(std::make_shared<Platform::SignIn::IdentityProviderTransport>(*identities));

    for (const char* address : kTemplates) AddCatalogAsset(address, "GameObject");
    AccountLinkTemplates::Register();
    ASSERT_TRUE(Boot());

    container = Platform::Scenes::SceneContext::ApplicationContainer()->CreateSubContainer();
    auto* installer = Platform::Core::GameObject::Create("AccountLinkInstaller")->AddComponent<AccountLinkInstaller>();
    installer->UseShippedTemplates();
    container->Install(*installer);
    container->ResolveRoots();
    service = container->Resolve<AccountLinkService>();
    subscriptions_.Add(service->OnCredentialAdd().Subscribe([this](const AccountLinkService::CredentialPtr& credential) {
        // Published before it is stored: the repository still holds the earlier one.
        auto stored = Authentication::CredentialRepository().Get(TitleId());
        EXPECT_FALSE(stored && credential && stored->PlayFabId == credential->PlayFabId) << "stored before it was published";
        added.push_back(credential);
    }));
    subscriptions_.Add(service->OnBackupComplete().Subscribe([this](const Platform::Reactive::Unit&) { ++backupsCompleted; }));
}

void AccountLinkFixture::TearDown() {
    subscriptions_.Dispose();
    service.reset();
    if (container) container->Dispose();
    container.reset();
    AppFixture::TearDown();
    for (const char* address : kTemplates) Platform::Assets::TemplateRegistry::Unregister(address);
    Platform::SignIn::SignInSettings::Reset();
    identities.reset();
}

std::string AccountLinkFixture::TitleId() const { return AppSetting::BackendTitleId(); }

std::shared_ptr<Authentication::BackendCredential> AccountLinkFixture::NewStoredPlayer() {
    auto credential = Await(auth().CreateAccount(TitleId(), false));
    EXPECT_TRUE(credential);
    Authentication::CredentialRepository().Set(TitleId(), credential);
    return credential;
}

std::shared_ptr<Authentication::BackendCredential> AccountLinkFixture::AccountElsewhere(const std::string& name, bool google,
                                                                                         bool facebook) {
    auto credential = Await(auth().CreateAccount(TitleId(), true));
    EXPECT_TRUE(credential);
    Platform::Backend::UpdateUserTitleDisplayNameRequest rename;
    rename.DisplayName = name;
    auto renaming = Platform::Backend::BackendClientAPI::UpdateUserTitleDisplayName(rename);
    EXPECT_FALSE(Await(renaming).Error);
    if (google) EXPECT_TRUE(Await(auth().LinkWithGoogle(AppSetting::GoogleAuthWebClientId())));
    if (facebook) EXPECT_TRUE(Await(auth().LinkWithFacebook()));
    return credential;
}

Platform::Backend::UserAccountInfo AccountLinkFixture::AccountInfoOf(const std::string& playerId) {
    return Await(Authentication::Authentication::GetAccountInfo(playerId));
}

std::pair<std::string, std::string> AccountLinkFixture::TakeNotice() {
    auto* notice = Shown<UI::NotificationDialog>(300);
    if (!notice) return {};
    std::pair<std::string, std::string> texts{notice->titleText->text(), notice->messageText->text()};
    notice->okButton->onClick.Invoke();
    Settle(30);
    return texts;
}

std::vector<std::string> AccountLinkFixture::Sent(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& request : transport->sent)
        if (request.operation.rfind(prefix, 0) == 0) names.push_back(request.operation);
    return names;
}

}  // namespace Orvik::Title::Testing
