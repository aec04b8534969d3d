/*
 * Registers what the account link flows need in one container. The dialog holders are built on the
 * spot from the asset references, so those have to be filled in first, by authoring or by
 * UseShippedTemplates. The service and the player repository come from factories that take their
 * parts out of the container they are given.
 */
#include "src/title/AccountLinkInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"
#include "src/login/CredentialRepository.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"
#include "src/repositories/PlayerRepository.h"
#include "src/title/AccountLinkDialogAsyncLazy.h"
#include "src/title/AccountLinkService.h"
#include "src/title/AccountLinkTemplates.h"
#include "src/title/BackupAttentionAsyncLazy.h"
#include "src/title/BackupConfirmAsyncLazy.h"
#include "src/title/DataTransferAttentionAsyncLazy.h"
#include "src/title/DataTransferConfirmAsyncLazy.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Title {

using Platform::Assets::AssetReference;
using Platform::DI::DiContainer;

// The loader pointer shares ownership of the installer instead of owning the loader, so a holder
// that keeps it also keeps the installer alive. This needs an installer that a shared_ptr already
// owns.
void AccountLinkInstaller::InstallBindings(DiContainer& container) {
    // The holders share this installer's loader; it goes (with every dialog it made) with the installer.
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    // Each holder has a class of its own, which lets the service's factory ask for one dialog by
    // type.
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<AccountLinkDialogAsyncLazy>(loader, accountLinkDialogAssetReference))
        .AsSingle();
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<DataTransferAttentionAsyncLazy>(loader, dataTransferAttentionAssetReference))
        .AsSingle();
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<DataTransferConfirmAsyncLazy>(loader, dataTransferConfirmAssetReference))
        .AsSingle();
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<BackupAttentionAsyncLazy>(loader, backupAttentionAssetReference))
        .AsSingle();
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<BackupConfirmAsyncLazy>(loader, backupConfirmAssetReference))
        .AsSingle();
    // The factory looks its parts up when it runs, so the PlayerRepository may be bound further
    // down. The holders of the account link dialog and of the backup attention are not among the
    // service's parts.
    container.Bind<AccountLinkService>()
        .FromFactory([](DiContainer& c) {
            return std::make_shared<AccountLinkService>(c.Resolve<Authentication::CredentialRepository>(),
                                                        c.Resolve<DataTransferAttentionAsyncLazy>(),
                                                        c.Resolve<DataTransferConfirmAsyncLazy>(),
                                                        c.Resolve<Repository::PlayerRepository>(),
                                                        c.Resolve<BackupConfirmAsyncLazy>());
        })
        .AsSingle();
    // On the header its own installer has bound one already.
    if (container.HasBinding<Repository::PlayerRepository>()) return;
    // Reached only when no PlayerRepository is bound yet. A binding that must always be made
    // belongs above the early return, or it is lost whenever that return is taken.
    container.Bind<Repository::PlayerRepository>()
        .FromFactory([](DiContainer& c) {
            return std::make_shared<Repository::PlayerRepository>(c.Resolve<RemoteAPI::BackendUserReadOnlyDataAPI>());
        })
        .AsSingle();
}

// Overwrites whatever was authored in the five fields. Calling it after InstallBindings is too
// late for the holders, which have been constructed by then.
void AccountLinkInstaller::UseShippedTemplates() {
    accountLinkDialogAssetReference = AssetReference(AccountLinkTemplates::AccountLinkDialogAddress);
    dataTransferAttentionAssetReference = AssetReference(AccountLinkTemplates::DataTransferAttentionAddress);
    dataTransferConfirmAssetReference = AssetReference(AccountLinkTemplates::DataTransferConfirmAddress);
    backupAttentionAssetReference = AssetReference(AccountLinkTemplates::BackupAttentionAddress);
    backupConfirmAssetReference = AssetReference(AccountLinkTemplates::BackupConfirmAddress);
}

}  // namespace Orvik::Title
