/*
 * Runs the account flows on the Authentication instance: backup links a provider after a
 * confirmation, restore logs in with a provider and then asks whether to keep that account, and
 * unlink removes identities one by one. During a restore the live session and the stored
 * credential can belong to different accounts; accepting stores a new credential, while declining
 * goes back to the stored login. The dialogs' click handlers start detached tasks, so those end
 * their errors in the log. Whatever may be destroyed during a wait is held as a Ref and tested
 * again afterwards.
 */
#include "src/title/AccountLinkService.h"

#include <exception>
#include <optional>
#include <utility>

#include "platform/async/CancellationToken.h"
#include "platform/core/Debug.h"
#include "platform/reactive/Disposables.h"
#include "platform/signin/GoogleSignIn.h"
#include "src/app/App.h"
#include "src/login/Authentication.h"
#include "src/login/AuthenticationException.h"
#include "src/login/CredentialRepository.h"
#include "src/remoteapi/APIContext.h"
#include "src/repositories/PlayerRepository.h"
#include "src/settings/AppSetting.h"
#include "src/title/AccountLinkTexts.h"
#include "src/title/BackupConfirm.h"
#include "src/title/BackupConfirmAsyncLazy.h"
#include "src/title/DataTransferAttention.h"
#include "src/title/DataTransferAttentionAsyncLazy.h"
#include "src/title/DataTransferConfirm.h"
#include "src/title/DataTransferConfirmAsyncLazy.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Title {

using Authentication::AuthenticationException;
using Platform::Async::Task;
using Platform::Core::Debug;
using Platform::Core::Ref;
using Platform::Reactive::Unit;
using Platform::SignIn::GoogleSignInException;
using Platform::SignIn::GoogleSignInStatusCode;
using AuthService = Authentication::Authentication;

namespace {

constexpr const char* kNotInstantiated = "Authentication is not instantiated.";

// Throws when there is no instance at the start of a step. The result is a Ref because the
// instance may be destroyed while a caller waits; Live turns it back into a reference at the
// moment of use.
Ref<AuthService> RequireAuthentication() {
    auto* instance = AuthService::Instance();
    if (!instance) throw AuthenticationException(kNotInstantiated);
    return Ref<AuthService>(instance);
}

// Reports a destroyed instance as a cancellation, which LogFailure drops, whereas an instance
// missing from the start is an AuthenticationException and gets logged. Ask again after each
// co_await instead of keeping the reference.
AuthService& Live(const Ref<AuthService>& authentication) {
    auto* live = authentication.get();
    if (!live) throw Platform::Async::OperationCanceledException("Authentication was destroyed");
    return *live;
}

// Without a default label, compilers can warn about an enumerator that has no case. A value
// outside the list comes out as "Unknown".
const char* StatusName(GoogleSignInStatusCode status) {
    switch (status) {
        case GoogleSignInStatusCode::Success: return "Success";
        case GoogleSignInStatusCode::Canceled: return "Canceled";
        case GoogleSignInStatusCode::Interrupted: return "Interrupted";
        case GoogleSignInStatusCode::InvalidAccount: return "InvalidAccount";
        case GoogleSignInStatusCode::NetworkError: return "NetworkError";
        case GoogleSignInStatusCode::DeveloperError: return "DeveloperError";
        case GoogleSignInStatusCode::InternalError: return "InternalError";
        case GoogleSignInStatusCode::Error: return "Error";
    }
    return "Unknown";
}

// Replaces the first occurrence of each placeholder and skips one that is absent. A format such as
// "{0}: {1}" with NetworkError and "timeout" gives "NetworkError: timeout". The message goes in
// last, so a "{0}" inside it stays as plain text.
std::string GoogleBackupFailedMessage(GoogleSignInStatusCode status, const std::string& message) {
    std::string text = AccountLinkTexts::GoogleBackupFailedFormat;
    auto replace = [&text](const std::string& placeholder, const std::string& value) {
        auto at = text.find(placeholder);
        if (at != std::string::npos) text.replace(at, placeholder.size(), value);
    };
    replace("{0}", StatusName(status));
    replace("{1}", message);
    return text;
}

// The screen's dialog of type T; fails when the template gave none.
template <class T>
T* DialogOf(UI::UIRoot* screen) {
    // A null screen and a screen without the component fail alike, so callers can subscribe to the
    // result at once.
    T* dialog = screen ? screen->GetComponent<T>() : nullptr;
    if (!dialog) throw std::runtime_error("The dialog's template has no dialog");
    return dialog;
}

// A dialog that is already gone counts as hidden: the caller gets a finished task and can await
// either way.
Task<> HideAndDestroy(const Ref<BackupConfirm>& dialog) {
    if (auto* d = dialog.get()) return d->HideAndDestroy();
    return Platform::Async::CompletedTask();
}

// Ends an escaping error of a detached flow in the log, as the flow's last word.
void LogFailure(std::exception_ptr error) {
    // Rethrown to sort the error by type. The cancellation handler has to stay ahead of the
    // std::exception one, or a cancelled flow could be logged as an error.
    try {
        std::rethrow_exception(error);
    } catch (const Platform::Async::OperationCanceledException&) {
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError("Unknown error");
    }
}

}  // namespace

AccountLinkService::AccountLinkService(std::shared_ptr<Authentication::CredentialRepository> credentialRepository,
                                       std::shared_ptr<DataTransferAttentionAsyncLazy> dataTransferAttentionAsyncLazy,
                                       std::shared_ptr<DataTransferConfirmAsyncLazy> dataTransferConfirmAsyncLazy,
                                       std::shared_ptr<Repository::PlayerRepository> playerRepository,
                                       std::shared_ptr<BackupConfirmAsyncLazy> backupConfirmAsyncLazy)
    : credentialRepository_(std::move(credentialRepository)),
      dataTransferAttentionAsyncLazy_(std::move(dataTransferAttentionAsyncLazy)),
      dataTransferConfirmAsyncLazy_(std::move(dataTransferConfirmAsyncLazy)),
      playerRepository_(std::move(playerRepository)),
      backupConfirmAsyncLazy_(std::move(backupConfirmAsyncLazy)) {}

// --- backup ---

Task<> AccountLinkService::BackupWithApple() {
    // The link step is passed as a function, not as a started task: nothing is linked before the
    // player decides, and deciding again after an error starts a new attempt.
    return Backup([] { return Live(RequireAuthentication()).LinkWithApple(); }, false);
}

Task<> AccountLinkService::BackupWithGoogle() {
    return Backup([] { return Live(RequireAuthentication()).LinkWithGoogle(AppSetting::GoogleAuthWebClientId()); }, true);
}

Task<> AccountLinkService::BackupWithFacebook() {
    return Backup([] { return Live(RequireAuthentication()).LinkWithFacebook(); }, false);
}

// Prepares and shows the confirmation; the linking itself happens in BackupDecided. The task ends
// when the dialog has faded in, not when the backup is done, and errors up to that point reach the
// caller.
Task<> AccountLinkService::Backup(LinkStep link, bool google) {
    // Held by the coroutine, so the service outlives the waits even if its owner lets go of it.
    auto self = shared_from_this();
    UI::LoadingBarrierScope scope;
    auto getting = backupConfirmAsyncLazy_->Get();
    UI::UIRoot* screen = co_await getting;
    Ref<BackupConfirm> dialog(DialogOf<BackupConfirm>(screen));
    // The subscription is tied to the dialog, and its handler captures self, so the service is
    // still there when the player decides.
    Platform::Reactive::AddTo(dialog->OnDecideButtonClicked().Subscribe([self, dialog, link, google](const Unit&) {
                                  self->BackupDecided(dialog, link, google).Forget();
                              }),
                              dialog.get());
    std::exception_ptr failure;
    try {
        RemoteAPI::APIContext context(Live(RequireAuthentication()).CurrentSession());
        auto reading = playerRepository_->GetSelf(context, AppSetting::DefaultPlayerName());
        PlayerModel player = co_await reading;
        // The dialog went away while the player was being read, so there is nothing left to fill
        // in or show.
        if (!dialog) co_return;
        dialog->PlayerInfoSet(player.DisplayName(), std::to_string(player.Status().Level));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Never shown: it goes, so that the next backup does not find it with this decide handler.
        if (auto* d = dialog.get()) Platform::Core::Object::Destroy(d->gameObject());
        std::rethrow_exception(failure);
    }
    // Comes after the player's data is filled in, so the dialog does not appear without a name and
    // level.
    App::DoModal(screen, true);
    auto showing = dialog->Show();
    co_await showing;
}

// The parameters are taken by value because the click handler does not wait for this task:
// references to its captures could dangle after the first suspension.
Task<> AccountLinkService::BackupDecided(Ref<BackupConfirm> dialog, LinkStep link, bool google) {
    auto self = shared_from_this();
    try {
        // Up before the first wait: it masks further taps at once.
        UI::LoadingBarrierScope scope(AccountLinkTexts::BackingUp);
        if (google) Live(RequireAuthentication()).LogoutWithGoogle(AppSetting::GoogleAuthWebClientId());
        bool linked = false;
        // Keeps the status and text beyond the handler, where co_await is not allowed. Together
        // with linked this separates three outcomes: success, a plain refusal (false) and a Google
        // failure with details.
        std::optional<std::pair<GoogleSignInStatusCode, std::string>> googleFailure;
        try {
            auto linking = link();
            linked = co_await linking;
        } catch (const GoogleSignInException& e) {
            // Outside a Google backup this exception goes on to the outer handler and is logged
            // without a notice.
            if (!google) throw;
            googleFailure.emplace(e.Status(), e.what());
        }
        // Subscribers hear of the success before the dialog hides and the notice opens; a failed
        // link is not announced to them.
        if (linked) onBackupComplete_.OnNext(Unit{});
        auto hiding = HideAndDestroy(dialog);
        co_await hiding;
        // Released before the notice is awaited, or the barrier would go on masking taps while the
        // notice is up.
        scope.Dispose();
        auto& app = App::Require();
        if (linked) {
            auto notice = app.NotifyInformation(AccountLinkTexts::BackupCompleteTitle, AccountLinkTexts::BackupCompleteMessage);
            co_await notice;
        } else if (googleFailure) {
            auto notice = app.NotifyError(AccountLinkTexts::BackupFailedTitle,
                                          GoogleBackupFailedMessage(googleFailure->first, googleFailure->second));
            co_await notice;
        } else {
            auto notice = app.NotifyError(AccountLinkTexts::BackupFailedTitle, AccountLinkTexts::BackupFailedMessage);
            co_await notice;
        }
    } catch (...) {
        // The confirmation stays: deciding again tries again.
        LogFailure(std::current_exception());
    }
}

// --- restore ---

Task<> AccountLinkService::RestoreWithApple() {
    // As a function the login waits until Restore has put the overlay up and, for Google, has made
    // its logout call.
    return Restore([] { return Live(RequireAuthentication()).LoginWithApple(AppSetting::BackendTitleId()); }, false);
}

Task<> AccountLinkService::RestoreWithGoogle() {
    return Restore(
        [] { return Live(RequireAuthentication()).LoginWithGoogle(AppSetting::BackendTitleId(), AppSetting::GoogleAuthWebClientId()); },
        true);
}

Task<> AccountLinkService::RestoreWithFacebook() {
    return Restore([] { return Live(RequireAuthentication()).LoginWithFacebook(AppSetting::BackendTitleId()); }, false);
}

// A session leads on to DataTransfer, and a null one gives the notice that there is no game data.
// An exception from the login or the transfer is only logged, so the caller does not learn of it.
Task<> AccountLinkService::Restore(LoginStep login, bool google) {
    auto self = shared_from_this();
    try {
        UI::LoadingBarrierScope scope(AccountLinkTexts::Loading);
        if (google) Live(RequireAuthentication()).LogoutWithGoogle(AppSetting::GoogleAuthWebClientId());
        auto logging = login();
        SessionPtr restored = co_await logging;
        if (restored) {
            // The overlay stays up until the warning has faded in.
            auto transfer = DataTransfer(restored);
            co_await transfer;
            co_return;
        }
        scope.Dispose();
        auto notice = App::Require().NotifyError(AccountLinkTexts::NoGameDataTitle, AccountLinkTexts::NoGameDataMessage);
        co_await notice;
    } catch (...) {
        LogFailure(std::current_exception());
    }
}

// --- data transfer ---

Task<> AccountLinkService::DataTransfer(SessionPtr restoredSession) {
    // Asks whether the restored account should take over. Nothing has been stored for it yet; the
    // answer arrives later in TransferDecided or TransferDeclined, and this task ends once the
    // warning has faded in.
    auto self = shared_from_this();
    // The first of decide and dismissal settles the transfer; the other is then ignored.
    auto settled = std::make_shared<bool>(false);
    // Kept for after the try block, because putting the stored login back needs a co_await, which
    // a handler does not allow. This first error is the one rethrown at the end; an error of the
    // put-back is just logged.
    std::exception_ptr failure;
    try {
        auto getting = dataTransferAttentionAsyncLazy_->Get();
        UI::UIRoot* screen = co_await getting;
        Ref<DataTransferAttention> warning(DialogOf<DataTransferAttention>(screen));
        Ref<Platform::Core::GameObject> warningObject(warning->gameObject());
        // Both handlers share the settled flag through a shared_ptr because they outlive this
        // coroutine. If the player accepts and hiding the warning then raises a dismissal,
        // TransferDeclined finds the flag true and returns, so the accepted session is not
        // replaced by the stored login.
        Platform::Reactive::AddTo(warning->OnDecideButtonClicked().Subscribe([self, restoredSession, settled, warningObject](const Unit&) {
                                      self->TransferDecided(restoredSession, settled, warningObject).Forget();
                                  }),
                                  warning.get());
        Platform::Reactive::AddTo(warning->OnDismissed().Subscribe([self, restoredSession, settled](const Unit&) {
                                      self->TransferDeclined(restoredSession, settled).Forget();
                                  }),
                                  warning.get());
        App::DoModal(screen, true);
        auto showing = warning->Show();
        co_await showing;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    // Nobody can decide now: the restored session must not stay behind.
    if (!*settled) {
        *settled = true;
        // The flag was set before this wait, so a decision that arrives meanwhile does nothing.
        try {
            auto back = RestoreStoredLogin(restoredSession);
            co_await back;
        } catch (...) {
            LogFailure(std::current_exception());
        }
    }
    std::rethrow_exception(failure);
}

// Makes the restored account this device's own: links a new credential, announces and stores it,
// then swaps the warning for the result dialog. The flag is set before the first wait, so a second
// tap returns at once.
Task<> AccountLinkService::TransferDecided(SessionPtr restoredSession, std::shared_ptr<bool> settled,
                                           Ref<Platform::Core::GameObject> warningObject) {
    if (*settled) co_return;
    *settled = true;
    auto self = shared_from_this();
    // Looks the warning up at the time of the call and gives a finished task when it is gone. It
    // is a plain function returning a task, not a coroutine, so its captures need not outlive the
    // call.
    auto hideWarning = [warningObject]() -> Task<> {
        if (auto* go = warningObject.get())
            if (auto* warning = go->GetComponent<DataTransferAttention>()) return warning->HideAndDestroy();
        return Platform::Async::CompletedTask();
    };
    try {
        UI::LoadingBarrierScope scope;
        auto authentication = RequireAuthentication();
        const auto titleId = AppSetting::BackendTitleId();
        CredentialPtr credential;
        // Only now does this device become one of the restored account's.
        if (Live(authentication).CurrentSession() == restoredSession) {
            auto linking = Live(authentication).LinkNewCredential(titleId);
            credential = co_await linking;
        }
        // Null when another session took over before the decision, or when linking gave no
        // credential. RestoreStoredLogin tells the two apart: it leaves another session alone and
        // otherwise goes back to the stored account.
        if (!credential) {
            auto back = RestoreStoredLogin(restoredSession);
            co_await back;
            auto hiding = hideWarning();
            co_await hiding;
            scope.Dispose();
            auto notice = App::Require().NotifyError(AccountLinkTexts::NoGameDataTitle, AccountLinkTexts::NoGameDataMessage);
            co_await notice;
            co_return;
        }
        // Announced before it is stored, so a subscriber that reads the repository during this
        // call still finds the earlier credential.
        onCredentialAdd_.OnNext(credential);
        credentialRepository_->Set(titleId, credential);

        // The credential is stored by now, so an error from here on is logged without undoing the
        // transfer. The result dialog is fetched and filled while the warning is still up.
        auto getting = dataTransferConfirmAsyncLazy_->Get();
        UI::UIRoot* screen = co_await getting;
        Ref<DataTransferConfirm> result(DialogOf<DataTransferConfirm>(screen));
        RemoteAPI::APIContext context(Live(authentication).CurrentSession());
        auto reading = playerRepository_->GetSelf(context, AppSetting::DefaultPlayerName());
        PlayerModel player = co_await reading;
        if (!result) co_return;
        result->PlayerInfoSet(player.DisplayName(), std::to_string(player.Status().Level));
        auto hiding = hideWarning();
        co_await hiding;
        // Hiding the warning was another wait, so the result dialog is tested a second time before
        // use.
        if (!result) co_return;
        App::DoModal(screen, true);
        auto showing = result->Show();
        co_await showing;
    } catch (...) {
        LogFailure(std::current_exception());
    }
}

// The counterpart of TransferDecided on the same flag. Only the first of the two does any work,
// and an error while going back ends in the log because the dismissal handler does not wait.
Task<> AccountLinkService::TransferDeclined(SessionPtr restoredSession, std::shared_ptr<bool> settled) {
    if (*settled) co_return;
    *settled = true;
    auto self = shared_from_this();
    try {
        // Masks the start button while the stored account logs in again.
        UI::LoadingBarrierScope scope;
        auto back = RestoreStoredLogin(restoredSession);
        co_await back;
    } catch (...) {
        LogFailure(std::current_exception());
    }
}

// Leaves one of three states: another session untouched, the stored account logged in, or nobody
// logged in. If the stored login throws while the restored session is still live, that session is
// logged out and the error passed on.
Task<> AccountLinkService::RestoreStoredLogin(SessionPtr restoredSession) {
    auto authentication = RequireAuthentication();
    // Someone logged in since: that session stays.
    if (Live(authentication).CurrentSession() != restoredSession) co_return;
    // With no stored credential there is no earlier account to return to, so being logged out is
    // the state to go back to.
    auto stored = credentialRepository_->Get(AppSetting::BackendTitleId());
    if (!stored) {
        Live(authentication).Logout();
        co_return;
    }
    std::exception_ptr failure;
    try {
        auto login = AuthService::Login(stored);
        co_await login;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    // Better no session than the restored account's under the stored credential.
    if (auto* live = authentication.get(); live && live->CurrentSession() == restoredSession) live->Logout();
    std::rethrow_exception(failure);
}

// --- unlink ---

Task<> AccountLinkService::UnlinkAccount() {
    // Needs a live session and stops at the first refusal; identities removed before it stay
    // removed.
    auto authentication = RequireAuthentication();
    auto session = Live(authentication).CurrentSession();
    if (!session) throw AuthenticationException("You are not logged in");
    // A copy made before the first wait, so which steps run is fixed up front even if unlinking
    // changes the session's own account info.
    const auto info = session->AccountInfo();
    // One row for each identity: whether the account has it, its name for the error text, and the
    // member function that removes it. Rows run from top to bottom, so the device ids go after the
    // sign-in providers. With Apple and an iOS device id linked, only the first and fourth rows
    // run.
    struct Step {
        bool linked;
        const char* identity;
        Task<bool> (AuthService::*unlink)();
    };
    const Step steps[] = {
        {info.AppleAccountInfo.has_value(), "Apple", &AuthService::UnlinkWithApple},
        {info.FacebookInfo.has_value(), "Facebook", &AuthService::UnlinkWithFacebook},
        {info.GoogleInfo.has_value(), "Google", &AuthService::UnlinkWithGoogle},
        {info.IosDeviceInfo.has_value(), "iOS device id", &AuthService::UnlinkIosDeviceInfo},
        {info.AndroidDeviceInfo.has_value(), "Android device id", &AuthService::UnlinkAndroidDeviceInfo},
    };
    for (const auto& step : steps) {
        if (!step.linked) continue;
        // Live is called on each pass because Authentication may have been destroyed during the
        // previous wait.
        auto unlinking = (Live(authentication).*step.unlink)();
        // True means refused here, the opposite of the link step in a backup, where true means
        // success.
        bool refused = co_await unlinking;
        if (refused) throw AuthenticationException(std::string("Could not unlink ") + step.identity);
    }
}

}  // namespace Orvik::Title
