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

const char* const kTemplates[] = {AccountLinkTemplates::AccountLinkDialogAddress, AccountLinkTemplates::BackupAttentionAddress,
                                  AccountLinkTemplates::BackupConfirmAddress, AccountLinkTemplates::DataTransferAttentionAddress,
                                  AccountLinkTemplates::DataTransferConfirmAddress};

}  // namespace

void AccountLinkFixture::SetUp() {
    SignInAppFixture::SetUp();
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
    SignInAppFixture::TearDown();
    for (const char* address : kTemplates) Platform::Assets::TemplateRegistry::Unregister(address);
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

}  // namespace Orvik::Title::Testing
