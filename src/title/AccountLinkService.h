#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/login/BackendCredential.h"
#include "src/login/session/BackendSession.h"

namespace Orvik::Authentication {
class CredentialRepository;
}
namespace Orvik::Repository {
class PlayerRepository;
}

namespace Orvik::Title {

class BackupConfirm;
class BackupConfirmAsyncLazy;
class DataTransferAttentionAsyncLazy;
class DataTransferConfirmAsyncLazy;

// The account link flows: backup (link the logged-in account with a sign-in identity), restore
// (log in to the account that holds an identity, then the data transfer), the data transfer (on the
// player's decision this device gets a device credential of the restored account and stores it; on
// a refusal the stored account logs in again) and the unlinking of every identity before an
// account deletion. Callers start the flows without waiting, except the deletion's UnlinkAccount.
// Main thread; bound once per scene context by AccountLinkInstaller.
class AccountLinkService : public std::enable_shared_from_this<AccountLinkService> {
public:
    using CredentialPtr = std::shared_ptr<Authentication::BackendCredential>;
    using SessionPtr = std::shared_ptr<Authentication::BackendSession>;

    AccountLinkService(std::shared_ptr<Authentication::CredentialRepository> credentialRepository,
                       std::shared_ptr<DataTransferAttentionAsyncLazy> dataTransferAttentionAsyncLazy,
                       std::shared_ptr<DataTransferConfirmAsyncLazy> dataTransferConfirmAsyncLazy,
                       std::shared_ptr<Repository::PlayerRepository> playerRepository,
                       std::shared_ptr<BackupConfirmAsyncLazy> backupConfirmAsyncLazy);

    // Each ends once the backup confirmation has faded in; the link runs on its decide.
    Platform::Async::Task<> BackupWithApple();
    Platform::Async::Task<> BackupWithGoogle();
    Platform::Async::Task<> BackupWithFacebook();

    // Each ends once the data transfer warning has faded in, or after the "no game data" notice.
    Platform::Async::Task<> RestoreWithApple();
    Platform::Async::Task<> RestoreWithGoogle();
    Platform::Async::Task<> RestoreWithFacebook();

    // The warning for the restored session (the current one); ends once it has faded in. On its
    // first decide the device credential is linked to that account, logged in with, published on
    // OnCredentialAdd and stored; on close, cancel or back the stored credential logs in again.
    Platform::Async::Task<> DataTransfer(SessionPtr restoredSession);

    // Unlinks Apple, Facebook, Google, the iOS and the Android device id, in that order, each only
    // when the current account holds it. The first refused unlink ends it with an
    // AuthenticationException naming that identity; the later ones are not tried.
    Platform::Async::Task<> UnlinkAccount();

    // Once per decided data transfer, just before the credential is stored. Never completes.
    Platform::Reactive::Observable<CredentialPtr> OnCredentialAdd() const { return onCredentialAdd_; }
    // Once per successful backup link, before its confirmation closes. Never completes.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnBackupComplete() const { return onBackupComplete_; }

private:
    // What the backup of one provider does once the player decided: the link's answer.
    using LinkStep = std::function<Platform::Async::Task<bool>()>;
    using LoginStep = std::function<Platform::Async::Task<SessionPtr>()>;

    Platform::Async::Task<> Backup(LinkStep link, bool google);
    Platform::Async::Task<> BackupDecided(Platform::Core::Ref<BackupConfirm> dialog, LinkStep link, bool google);
    Platform::Async::Task<> Restore(LoginStep login, bool google);
    Platform::Async::Task<> TransferDecided(SessionPtr restoredSession, std::shared_ptr<bool> settled,
                                            Platform::Core::Ref<Platform::Core::GameObject> warning);
    Platform::Async::Task<> TransferDeclined(SessionPtr restoredSession, std::shared_ptr<bool> settled);
    // Back to the account whose credential is stored (none: no session), after a refused transfer.
    Platform::Async::Task<> RestoreStoredLogin(SessionPtr restoredSession);

    std::shared_ptr<Authentication::CredentialRepository> credentialRepository_;
    std::shared_ptr<DataTransferAttentionAsyncLazy> dataTransferAttentionAsyncLazy_;
    std::shared_ptr<DataTransferConfirmAsyncLazy> dataTransferConfirmAsyncLazy_;
    std::shared_ptr<Repository::PlayerRepository> playerRepository_;
    std::shared_ptr<BackupConfirmAsyncLazy> backupConfirmAsyncLazy_;
    Platform::Reactive::Subject<CredentialPtr> onCredentialAdd_;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onBackupComplete_;
};

}  // namespace Orvik::Title
