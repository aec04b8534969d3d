#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/signin/AppleAuthManager.h"
#include "platform/signin/FacebookSdk.h"
#include "platform/signin/GoogleSignIn.h"
#include "src/app/App.h"
#include "src/device/DeviceSystemInfo.h"
#include "src/login/AuthenticationException.h"
#include "src/login/CredentialRepository.h"
#include "src/settings/AppSetting.h"
#include "src/title/BackupConfirm.h"
#include "src/title/DataTransferAttention.h"
#include "src/title/DataTransferConfirm.h"
#include "src/ui/NotificationDialog.h"
#include "tests/title/AccountLinkFixture.h"

namespace Orvik::Title::Testing {
namespace {

using Authentication::BackendAndroidDeviceIdCredential;
using Authentication::CredentialRepository;
using Platform::Async::Task;
using namespace Platform::SignIn;

struct RestoreCase {
    const char* name;
    Task<> (AccountLinkService::*restore)();
    bool google;
    bool facebook;
    bool apple;
};

const RestoreCase kRestores[] = {
    {"Google", &AccountLinkService::RestoreWithGoogle, true, false, false},
    {"Facebook", &AccountLinkService::RestoreWithFacebook, false, true, false},
    {"Apple", &AccountLinkService::RestoreWithApple, false, false, true},
};

void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

class AccountLinkServiceTest : public AccountLinkFixture {
protected:
    // An account elsewhere holding the case's identity, named "Aoi"; this device's own account
    // stored and logged in.
    std::shared_ptr<Authentication::BackendCredential> Accounts(const RestoreCase& c,
                                                                std::shared_ptr<Authentication::BackendCredential>& mine) {
        auto elsewhere = AccountElsewhere("Aoi", c.google, c.facebook);
        if (c.apple) EXPECT_TRUE(Await(auth().LinkWithApple()));
        mine = NewStoredPlayer();
        transport->sent.clear();
        return elsewhere;
    }
    bool OverlayUp() { return !app().ActiveLoadingBarriers().empty(); }
};

class RestoreTest : public AccountLinkServiceTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreTest, ADecidedTransferLinksThisDeviceToTheRestoredAccountAndStoresItsCredential) {
    std::shared_ptr<Authentication::BackendCredential> mine;
    auto elsewhere = Accounts(GetParam(), mine);

    auto restore = (service.get()->*GetParam().restore)();
    auto* warning = Shown<DataTransferAttention>();
    ASSERT_TRUE(warning);
    EXPECT_TRUE(restore.IsCompleted());
    EXPECT_FALSE(OverlayUp());
    // Restored, but nothing decided: this device is still the old account's.
    EXPECT_EQ(auth().CurrentSession()->BackendId(), elsewhere->PlayFabId);
    EXPECT_TRUE(Sent("Link").empty());
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(CredentialRepository().Get(TitleId())->PlayFabId, mine->PlayFabId);

    warning->decideButton->Press();
    warning->decideButton->Press();  // only the first decide counts
    auto* result = Shown<DataTransferConfirm>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->playerNameText->text(), "Aoi");
    EXPECT_EQ(result->playerLevelText->text(), "1");
    EXPECT_TRUE(Live<DataTransferAttention>().empty());
    EXPECT_FALSE(OverlayUp());

    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(Sent("LinkAndroidDeviceId").size(), 1u);
    EXPECT_EQ(added[0]->PlayFabId, elsewhere->PlayFabId);
    EXPECT_TRUE(std::dynamic_pointer_cast<BackendAndroidDeviceIdCredential>(added[0]));
    EXPECT_EQ(added[0]->Key, DeviceSystemInfo::DeviceUniqueIdentifier());
    auto stored = CredentialRepository().Get(TitleId());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->PlayFabId, elsewhere->PlayFabId);
    EXPECT_EQ(stored->Key, added[0]->Key);
    EXPECT_EQ(auth().CurrentSession()->BackendId(), elsewhere->PlayFabId);

    // The result's decide only closes it.
    result->decideButton->Press();
    Settle(60);
    EXPECT_TRUE(Live<DataTransferConfirm>().empty());
    EXPECT_EQ(added.size(), 1u);
    // The stored credential logs in to the restored account.
    Await(Authentication::Authentication::Login(stored));
    EXPECT_EQ(auth().CurrentSession()->BackendId(), elsewhere->PlayFabId);
}

INSTANTIATE_TEST_SUITE_P(Providers, RestoreTest, ::testing::ValuesIn(kRestores),
                         [](const auto& info) { return std::string(info.param.name); });

struct DismissCase {
    const char* name;
    std::function<void(DataTransferAttention&)> dismiss;
};

void PrintTo(const DismissCase& c, std::ostream* os) { *os << c.name; }

class DeclinedTransferTest : public AccountLinkServiceTest, public ::testing::WithParamInterface<DismissCase> {};

TEST_P(DeclinedTransferTest, KeepsTheOldAccountItsSessionAndItsCredential) {
    std::shared_ptr<Authentication::BackendCredential> mine;
    auto elsewhere = Accounts(kRestores[0], mine);
    service->RestoreWithGoogle().Forget();
    auto* warning = Shown<DataTransferAttention>();
    ASSERT_TRUE(warning);
    Platform::Core::Ref<DataTransferAttention> alive(warning);
    GetParam().dismiss(*warning);
    ASSERT_TRUE(RunUntil([&] { return !alive && !OverlayUp(); }, 600));
    Settle(30);

    EXPECT_TRUE(added.empty());
    auto stored = CredentialRepository().Get(TitleId());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->PlayFabId, mine->PlayFabId);
    EXPECT_EQ(stored->Key, mine->Key);
    ASSERT_TRUE(auth().CurrentSession());
    EXPECT_EQ(auth().CurrentSession()->BackendId(), mine->PlayFabId);
    EXPECT_TRUE(Sent("Link").empty());
    // Neither account changed: the device stays with the old one, the other keeps no device.
    auto old = AccountInfoOf(mine->PlayFabId);
    ASSERT_TRUE(old.AndroidDeviceInfo);
    EXPECT_EQ(old.AndroidDeviceInfo->AndroidDeviceId, mine->Key);
    EXPECT_FALSE(AccountInfoOf(elsewhere->PlayFabId).AndroidDeviceInfo);
    EXPECT_TRUE(Live<DataTransferConfirm>().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Dismissals, DeclinedTransferTest,
    ::testing::Values(DismissCase{"Close", [](DataTransferAttention& d) { d.closeButton->Press(); }},
                      DismissCase{"Cancel", [](DataTransferAttention& d) { d.cancelButton->Press(); }},
                      // The application's back key reaches the topmost modal.
                      DismissCase{"Back", [](DataTransferAttention&) { App::Require().Back().Forget(); }},
                      // Close, then decide before the fade-out ends: the refusal stands.
                      DismissCase{"CloseThenDecide",
                                  [](DataTransferAttention& d) {
                                      d.closeButton->Press();
                                      d.decideButton->onClick.Invoke();
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountLinkServiceTest, ADeclinedTransferOnADeviceWithoutAnAccountLeavesNoSession) {
    AccountElsewhere("Aoi", true, false);
    service->RestoreWithGoogle().Forget();
    auto* warning = Shown<DataTransferAttention>();
    ASSERT_TRUE(warning);
    warning->cancelButton->Press();
    ASSERT_TRUE(RunUntil([&] { return Live<DataTransferAttention>().empty() && !OverlayUp(); }, 600));
    EXPECT_FALSE(auth().LoggedIn());
    EXPECT_FALSE(CredentialRepository().Get(TitleId()));
    EXPECT_TRUE(added.empty());
}

TEST_F(AccountLinkServiceTest, ARestoreThatFindsNoAccountSaysSoAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void()> script;
        Task<> (AccountLinkService::*restore)();
        bool notice;
    };
    const Case cases[] = {
        {"Facebook identity nobody holds", [] {}, &AccountLinkService::RestoreWithFacebook, true},
        {"Google identity nobody holds", [] {}, &AccountLinkService::RestoreWithGoogle, true},
        {"Facebook cancelled", [] { FacebookSdk::ScriptNextLogin(FacebookScriptedLogin::With(FacebookScriptedLogin::Action::Cancel)); },
         &AccountLinkService::RestoreWithFacebook, true},
        {"Apple error", [] { AppleAuthManager::ScriptNextLogin(AppleScriptedLogin::Failing(AuthorizationErrorCode::Canceled)); },
         &AccountLinkService::RestoreWithApple, true},
        // A Google sign-in error ends the restore silently (logged).
        {"Google sign-in error",
         [] { GoogleSignIn::ScriptNextSignIn({GoogleScriptedSignIn::Action::Fail, GoogleSignInStatusCode::Canceled, "The user canceled"}); },
         &AccountLinkService::RestoreWithGoogle, false},
    };
    auto mine = NewStoredPlayer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        log->Clear();
        auto restore = (service.get()->*c.restore)();
        auto notice = TakeNotice();
        ASSERT_TRUE(RunUntilDone(restore));
        if (c.notice) {
            EXPECT_EQ(notice.first, "確認");
            EXPECT_EQ(notice.second, "ゲームデータがありません。バックアップしたアカウントを選択してください");
        } else {
            EXPECT_EQ(notice.first, "");
            EXPECT_TRUE(log->Contains("Exception: The user canceled"));
        }
        EXPECT_FALSE(OverlayUp());
        EXPECT_TRUE(Live<DataTransferAttention>().empty());
        EXPECT_EQ(auth().CurrentSession()->BackendId(), mine->PlayFabId);
        EXPECT_EQ(CredentialRepository().Get(TitleId())->PlayFabId, mine->PlayFabId);
    }
    EXPECT_TRUE(added.empty());
}

TEST_F(AccountLinkServiceTest, UnlinkAccountUnlinksWhatTheAccountHoldsInItsOrder) {
    struct Case {
        const char* name;
        bool apple, google, facebook;
        std::vector<std::string> unlinks;
    };
    const Case cases[] = {
        {"Google and the device", false, true, false, {"UnlinkGoogleAccount", "UnlinkAndroidDeviceId"}},
        {"every identity", true, true, true, {"UnlinkApple", "UnlinkFacebookAccount", "UnlinkGoogleAccount", "UnlinkAndroidDeviceId"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto mine = NewStoredPlayer();
        // Linked in another order than the unlinks go.
        if (c.google) EXPECT_TRUE(Await(auth().LinkWithGoogle(AppSetting::GoogleAuthWebClientId())));
        if (c.facebook) EXPECT_TRUE(Await(auth().LinkWithFacebook()));
        if (c.apple) EXPECT_TRUE(Await(auth().LinkWithApple()));
        Await(auth().RefreshAccountInfo());
        transport->sent.clear();
        Await(service->UnlinkAccount());
        EXPECT_EQ(Sent("Unlink"), c.unlinks);
        auto info = AccountInfoOf(mine->PlayFabId);
        EXPECT_FALSE(info.AppleAccountInfo || info.GoogleInfo || info.FacebookInfo || info.AndroidDeviceInfo);
    }
}

TEST_F(AccountLinkServiceTest, UnlinkAccountStopsWithAnErrorAtTheFirstRefusedUnlink) {
    auto mine = NewStoredPlayer();
    EXPECT_TRUE(Await(auth().LinkWithFacebook()));
    EXPECT_TRUE(Await(auth().LinkWithGoogle(AppSetting::GoogleAuthWebClientId())));
    Await(auth().RefreshAccountInfo());
    // The backend lets go of Facebook behind the session's back: its unlink will be refused.
    EXPECT_FALSE(Await(auth().UnlinkWithFacebook()));
    transport->sent.clear();

    auto failure = Failure(service->UnlinkAccount());
    ASSERT_TRUE(failure);
    try {
        std::rethrow_exception(failure);
    } catch (const Authentication::AuthenticationException& e) {
        EXPECT_STREQ(e.what(), "Could not unlink Facebook");
    } catch (...) {
        ADD_FAILURE() << "not an AuthenticationException";
    }
    EXPECT_EQ(Sent("Unlink"), std::vector<std::string>{"UnlinkFacebookAccount"});
    auto info = AccountInfoOf(mine->PlayFabId);
    EXPECT_TRUE(info.GoogleInfo);
    EXPECT_TRUE(info.AndroidDeviceInfo);
}

TEST_F(AccountLinkServiceTest, TwoBackupsLinkBothProvidersAndLeaveTheStoredCredential) {
    auto mine = NewStoredPlayer();
    struct Step {
        Task<> (AccountLinkService::*backup)();
        std::function<bool(const Platform::Backend::UserAccountInfo&)> linked;
    };
    const Step steps[] = {{&AccountLinkService::BackupWithGoogle, [](const auto& info) { return info.GoogleInfo.has_value(); }},
                          {&AccountLinkService::BackupWithFacebook, [](const auto& info) { return info.FacebookInfo.has_value(); }}};
    int seen = 0;
    auto whileOpen = service->OnBackupComplete().Subscribe([&](const Platform::Reactive::Unit&) {
        ++seen;
        EXPECT_FALSE(Live<BackupConfirm>().empty()) << "published before the confirmation closes";
    });
    for (const auto& step : steps) {
        auto backup = (service.get()->*step.backup)();
        auto* confirm = Shown<BackupConfirm>();
        ASSERT_TRUE(confirm);
        EXPECT_TRUE(backup.IsCompleted());
        EXPECT_EQ(confirm->playerNameText->text(), AppSetting::DefaultPlayerName());
        EXPECT_EQ(confirm->playerLevelText->text(), "1");
        confirm->decideButton->Press();
        auto notice = TakeNotice();
        EXPECT_EQ(notice.first, "バックアップ完了");
        EXPECT_EQ(notice.second, "バックアップが完了しました");
        EXPECT_TRUE(Live<BackupConfirm>().empty());
        EXPECT_FALSE(OverlayUp());
        EXPECT_TRUE(step.linked(AccountInfoOf(mine->PlayFabId)));
    }
    whileOpen->Dispose();
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(backupsCompleted, 2);
    EXPECT_EQ(CredentialRepository().Get(TitleId())->Key, mine->Key);
    EXPECT_EQ(CredentialRepository().Get(TitleId())->PlayFabId, mine->PlayFabId);
    EXPECT_TRUE(added.empty());
}

TEST_F(AccountLinkServiceTest, AFailedBackupClosesTheConfirmationWithAFailureNotice) {
    struct Case {
        const char* name;
        std::function<void()> script;
        Task<> (AccountLinkService::*backup)();
        const char* message;
    };
    const Case cases[] = {
        {"Facebook cancelled", [] { FacebookSdk::ScriptNextLogin(FacebookScriptedLogin::With(FacebookScriptedLogin::Action::Cancel)); },
         &AccountLinkService::BackupWithFacebook, "バックアップが失敗しました"},
        {"Apple error", [] { AppleAuthManager::ScriptNextLogin(AppleScriptedLogin::Failing(AuthorizationErrorCode::Canceled)); },
         &AccountLinkService::BackupWithApple, "バックアップが失敗しました"},
        {"Google sign-in error",
         [] { GoogleSignIn::ScriptNextSignIn({GoogleScriptedSignIn::Action::Fail, GoogleSignInStatusCode::NetworkError, "No network"}); },
         &AccountLinkService::BackupWithGoogle, "バックアップが失敗しました\n[google sign-in status code: NetworkError]\nNo network"},
    };
    auto mine = NewStoredPlayer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        (service.get()->*c.backup)().Forget();
        auto* confirm = Shown<BackupConfirm>();
        ASSERT_TRUE(confirm);
        confirm->decideButton->Press();
        auto notice = TakeNotice();
        EXPECT_EQ(notice.first, "バックアップ失敗");
        EXPECT_EQ(notice.second, c.message);
        EXPECT_TRUE(Live<BackupConfirm>().empty());
        EXPECT_FALSE(OverlayUp());
    }
    EXPECT_EQ(backupsCompleted, 0);
    auto info = AccountInfoOf(mine->PlayFabId);
    EXPECT_FALSE(info.AppleAccountInfo || info.GoogleInfo || info.FacebookInfo);
}

TEST_F(AccountLinkServiceTest, ABackupThatFailsOtherwiseKeepsTheConfirmationSoDecidingAgainRetries) {
    auto mine = NewStoredPlayer();
    AppleAuthManager::SetPlatformSupported(false);
    service->BackupWithApple().Forget();
    auto* confirm = Shown<BackupConfirm>();
    ASSERT_TRUE(confirm);
    log->Clear();
    confirm->decideButton->Press();
    Settle(60);
    EXPECT_TRUE(log->Contains("Not supported platform"));
    EXPECT_TRUE(Live<UI::NotificationDialog>().empty());
    EXPECT_FALSE(Live<BackupConfirm>().empty());
    EXPECT_FALSE(OverlayUp());

    AppleAuthManager::SetPlatformSupported(true);
    confirm->decideButton->Press();
    EXPECT_EQ(TakeNotice().first, "バックアップ完了");
    EXPECT_EQ(backupsCompleted, 1);
    EXPECT_TRUE(AccountInfoOf(mine->PlayFabId).AppleAccountInfo);
}

TEST_F(AccountLinkServiceTest, ABackupWhoseConfirmationCannotBeFilledLeavesNoDialogBehind) {
    // Without a session the player cannot be read: the flow fails before showing anything.
    auto failed = Failure(service->BackupWithFacebook());
    EXPECT_TRUE(failed);
    RunFrames(2);
    EXPECT_TRUE(Live<BackupConfirm>().empty());
    EXPECT_FALSE(OverlayUp());

    NewStoredPlayer();
    service->BackupWithFacebook().Forget();
    auto* confirm = Shown<BackupConfirm>();
    ASSERT_TRUE(confirm);
    transport->sent.clear();
    confirm->decideButton->Press();
    EXPECT_EQ(TakeNotice().first, "バックアップ完了");
    EXPECT_EQ(Sent("LinkFacebookAccount").size(), 1u);  // one link per decide
    EXPECT_EQ(backupsCompleted, 1);
}

}  // namespace
}  // namespace Orvik::Title::Testing
