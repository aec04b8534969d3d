/*
 * Runs the menu screen: a click on an entry starts a flow that opens another screen above the
 * menu. Inject gathers the factories and services and raises a signal, on which the subscription
 * made in Awake shows the menu. The backup entry takes the longest path, from AccountBackup
 * through AccountBackupDecided to OnBackupComplete, and these share the remembered dialogs and the
 * guards against subscribing twice. Flows can resume after the presenter or a dialog is gone, so
 * they check their references again before going on.
 */
#include "src/home/menu/MenuUIPresenter.h"

#include <stdexcept>
#include <utility>

#include "platform/di/DiContainer.h"
#include "src/app/App.h"
#include "src/home/menu/BackWindowUIInstaller.h"
#include "src/home/menu/ItemListAsyncFactory.h"
#include "src/home/menu/OptionSettingUIAsyncFactory.h"
#include "src/home/menu/ScreenParts.h"
#include "src/home/menu/SupportMenuAsyncFactory.h"
#include "src/login/Authentication.h"
#include "src/login/CredentialRepository.h"
#include "src/profile/RankingInstaller.h"
#include "src/settings/AppProfile.h"
#include "src/settings/AppSetting.h"
#include "src/shop/ItemHistoryAsyncFactory.h"
#include "src/title/AccountLinkDialog.h"
#include "src/title/AccountLinkDialogAsyncLazy.h"
#include "src/title/AccountLinkService.h"
#include "src/title/BackupAttention.h"
#include "src/title/BackupAttentionAsyncLazy.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WebViewArg.h"
#include "src/ui/WebViewDialogFactory.h"

namespace Orvik::Home {

using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

// Held through a shared pointer, so a running flow can copy it and keep these objects usable after
// the presenter is destroyed.
struct MenuUIPresenter::Services {
    std::shared_ptr<UI::WebViewDialogFactory> webViewDialogFactory;
    std::shared_ptr<Profile::RankingInstaller::AsyncFactory> rankingAsyncFactory;
    std::shared_ptr<SupportMenuAsyncFactory> supportMenuAsyncFactory;
    std::shared_ptr<OptionSettingUIAsyncFactory> optionSettingUIAsyncFactory;
    std::shared_ptr<BackWindowUIInstaller::AsyncFactory> backWindowUIAsyncFactory;
    std::shared_ptr<Title::AccountLinkDialogAsyncLazy> accountLinkDialogAsyncLazy;
    std::shared_ptr<Title::AccountLinkService> accountLinkService;
    std::shared_ptr<Authentication::CredentialRepository> credentialRepository;
    std::shared_ptr<Title::BackupAttentionAsyncLazy> backupAttentionAsyncLazy;
    std::shared_ptr<ItemListAsyncFactory> itemListAsyncFactory;
    std::shared_ptr<Shop::ItemHistoryAsyncFactory> itemHistoryAsyncFactory;
};

namespace {

// Asks for the screen and stacks it above the menu.
template <class Source>
Platform::Async::Task<> Modal(std::shared_ptr<Source> source) {
    auto push = ScreenParts::PushModal([source] { return source->Create(); }, false);
    co_await push;
}

// Throws when there is no instance, so callers can use the result directly. The session inside may
// still be null and needs its own check.
Authentication::Authentication& RequireAuthentication() {
    auto* auth = Authentication::Authentication::Instance();
    if (!auth) throw std::logic_error("Authentication is not instantiated.");
    return *auth;
}

}  // namespace

MenuUIPresenter::MenuUIPresenter() : decideSubscription(std::make_shared<Platform::Reactive::SerialDisposable>()) {}
// A copy gets a decide subscription of its own; if it were shared, a dialog opened from one menu
// would replace the subscription of the other. Members not listed here, such as the services,
// start out fresh in the copy.
MenuUIPresenter::MenuUIPresenter(const MenuUIPresenter& other)
    : Behaviour(other), menuUIView(other.menuUIView), decideSubscription(std::make_shared<Platform::Reactive::SerialDisposable>()) {}
MenuUIPresenter::~MenuUIPresenter() = default;

// Fills a local set first and publishes it whole at the end. If a Resolve throws, the earlier
// services stay in place and the signal is not raised.
void MenuUIPresenter::Inject(Platform::DI::DiContainer& c) {
    auto s = std::make_shared<Services>();
    s->webViewDialogFactory = c.Resolve<UI::WebViewDialogFactory>();
    s->rankingAsyncFactory = c.Resolve<Profile::RankingInstaller::AsyncFactory>();
    s->supportMenuAsyncFactory = c.Resolve<SupportMenuAsyncFactory>();
    s->optionSettingUIAsyncFactory = c.Resolve<OptionSettingUIAsyncFactory>();
    s->backWindowUIAsyncFactory = c.Resolve<BackWindowUIInstaller::AsyncFactory>();
    s->accountLinkDialogAsyncLazy = c.Resolve<Title::AccountLinkDialogAsyncLazy>();
    s->accountLinkService = c.Resolve<Title::AccountLinkService>();
    s->credentialRepository = c.Resolve<Authentication::CredentialRepository>();
    s->backupAttentionAsyncLazy = c.Resolve<Title::BackupAttentionAsyncLazy>();
    s->itemListAsyncFactory = c.Resolve<ItemListAsyncFactory>();
    s->itemHistoryAsyncFactory = c.Resolve<Shop::ItemHistoryAsyncFactory>();
    services = std::move(s);
    // Raised only after services is assigned, so whatever runs on the signal finds them there.
    onInjected.OnNext(Unit{});
    onInjected.OnCompleted();
}

void MenuUIPresenter::Awake() {
    // Tied to this component before the view is checked, so the slot is disposed with the
    // presenter even when there is no view.
    Platform::Reactive::AddTo(decideSubscription, this);
    auto* view = menuUIView.get();
    if (!view) return;
    // Handlers capture these references rather than this, and do nothing once the object behind
    // them is gone.
    Ref<MenuUIPresenter> self(this);
    Ref<MenuUIView> viewRef(view);
    Platform::Reactive::AddTo(view->OnMenuCloseButtonClicked().Subscribe([viewRef](const Unit&) {
                                  if (auto* v = viewRef.get()) v->HideAndDestroy().Forget();
                              }),
                              this);
    using Flow = Platform::Async::Task<> (MenuUIPresenter::*)();
    // Pairs each click stream with the flow it starts; a new entry needs a row here and a method
    // of the same signature. The flows read services, so Inject must have run before the first
    // click.
    const std::pair<Observable<Unit>, Flow> entries[] = {
        {view->OnRankingButtonClicked(), &MenuUIPresenter::OpenRanking},
        {view->OnInfoButtonClicked(), &MenuUIPresenter::OpenInformation},
        {view->OnBelongingsButtonClicked(), &MenuUIPresenter::OpenBelongings},
        {view->OnHelpButtonClicked(), &MenuUIPresenter::OpenHelp},
        {view->OnSettingButtonClicked(), &MenuUIPresenter::OpenSettingUI},
        {view->OnBackupButtonClicked(), &MenuUIPresenter::AccountBackup},
        {view->OnSupportButtonClicked(), &MenuUIPresenter::OpenSupport},
        {view->OnTitleBackButtonClicked(), &MenuUIPresenter::OpenBackWindow},
        {view->OnHistoryButtonClicked(), &MenuUIPresenter::OpenHistory},
    };
    for (const auto& [clicks, flow] : entries) {
        Platform::Reactive::AddTo(clicks.Subscribe([self, flow](const Unit&) {
                                      if (auto* presenter = self.get()) (presenter->*flow)().Forget();
                                  }),
                                  this);
    }
    // The menu fades in on the injection signal rather than directly from Awake, so it does not
    // show itself before its services exist.
    Platform::Reactive::AddTo(onInjected.Subscribe([self](const Unit&) {
                                  if (auto* presenter = self.get()) presenter->StartInternal().Forget();
                              }),
                              this);
}

Platform::Async::Task<> MenuUIPresenter::Show() {
    auto* view = menuUIView.get();
    return view ? view->Show() : Platform::Async::CompletedTask();
}

Platform::Async::Task<> MenuUIPresenter::Hide() {
    auto* view = menuUIView.get();
    return view ? view->Hide() : Platform::Async::CompletedTask();
}

// Does the same as the close button and leaves the caller's flag untouched.
Platform::Async::Task<> MenuUIPresenter::OnBack(bool&) {
    auto* view = menuUIView.get();
    return view ? view->HideAndDestroy() : Platform::Async::CompletedTask();
}

Platform::Async::Task<> MenuUIPresenter::StartInternal() { return Show(); }

Platform::Async::Task<> MenuUIPresenter::OpenRanking() { return Modal(services->rankingAsyncFactory); }

// With no current profile the page is still requested, with an empty address.
Platform::Async::Task<> MenuUIPresenter::OpenInformation() {
    auto profile = AppSetting::CurrentProfile();
    return OpenWebView(profile ? profile->ExternalUrls().InformationUrl() : std::string());
}

Platform::Async::Task<> MenuUIPresenter::OpenHelp() {
    auto profile = AppSetting::CurrentProfile();
    return OpenWebView(profile ? profile->ExternalUrls().HelpUrl() : std::string());
}

// The address is taken by value and copied into the callback along with the factory, so neither
// depends on the caller or the presenter while the push is running.
Platform::Async::Task<> MenuUIPresenter::OpenWebView(std::string url) {
    auto factory = services->webViewDialogFactory;
    // The argument carries the address alone.
    auto push = ScreenParts::PushModal(
        [factory, url] {
            UI::WebViewArg arg;
            arg.Url = url;
            return factory->Create(std::move(arg));
        },
        false);
    co_await push;
}

Platform::Async::Task<> MenuUIPresenter::OpenBelongings() { return Modal(services->itemListAsyncFactory); }

Platform::Async::Task<> MenuUIPresenter::OpenHistory() { return Modal(services->itemHistoryAsyncFactory); }

Platform::Async::Task<> MenuUIPresenter::OpenSettingUI() { return Modal(services->optionSettingUIAsyncFactory); }

Platform::Async::Task<> MenuUIPresenter::OpenSupport() { return Modal(services->supportMenuAsyncFactory); }

// Only opens the question; the restart itself is up to the back window's presenter.
Platform::Async::Task<> MenuUIPresenter::OpenBackWindow() { return Modal(services->backWindowUIAsyncFactory); }

// Opens the notice that comes before a backup. The flow goes on in AccountBackupDecided when its
// decide button is pressed.
Platform::Async::Task<> MenuUIPresenter::AccountBackup() {
    Ref<MenuUIPresenter> self(this);
    // Lives in the coroutine's frame, so it is released on every way out: an early return, an
    // exception or the end of the fade.
    UI::LoadingBarrierScope barrier("");
    auto get = services->backupAttentionAsyncLazy->Get();
    auto* root = co_await get;
    // The menu may have been closed while the dialog was loading. In that case nothing is opened,
    // and members are no longer touched.
    if (!self || !root) co_return;
    auto* attention = root->GetComponentInChildren<Title::BackupAttention>(true);
    if (!attention) co_return;
    // The lazy hands out its live dialog again: only a new one needs the decide subscription,
    // which then replaces that of a dialog gone.
    if (self->backupAttention.get() != attention) {
        // AccountBackupDecided reads this to know which dialog to close.
        self->backupAttention = attention;
        self->decideSubscription->SetDisposable(attention->OnDecideButtonClicked().Subscribe([self](const Unit&) {
            if (auto* presenter = self.get()) presenter->AccountBackupDecided().Forget();
        }));
    }
    App::DoModal(root, true);
    auto show = attention->Show();
    co_await show;
}

// Replaces the notice with the account link dialog. The new dialog is loaded, the player logged in
// and the account data filled in before the notice closes, so a flow that stops early leaves the
// notice open.
Platform::Async::Task<> MenuUIPresenter::AccountBackupDecided() {
    Ref<MenuUIPresenter> self(this);
    UI::LoadingBarrierScope barrier("");
    // These copies are taken before the first await, while the presenter is certain to exist;
    // later steps use them instead of members.
    auto s = services;
    Ref<Title::BackupAttention> attention = backupAttention;
    auto get = s->accountLinkDialogAsyncLazy->Get();
    auto* root = co_await get;
    if (!self || !root) co_return;
    auto* dialog = root->GetComponentInChildren<Title::AccountLinkDialog>(true);
    if (!dialog) co_return;
    Ref<Title::AccountLinkDialog> dialogRef(dialog);
    // Logs in with the stored credentials only when needed. This wait can outlast the menu or the
    // dialog, so both are checked again afterwards.
    if (!RequireAuthentication().LoggedIn()) {
        auto login = Authentication::Authentication::Login(s->credentialRepository->Get(AppSetting::BackendTitleId()));
        co_await login;
        if (!self || !dialogRef) co_return;
    }
    auto session = RequireAuthentication().CurrentSession();
    if (!session) throw std::logic_error("The backup needs a logged-in session.");
    dialog->BehaveAsBackUp(session->AccountInfo());
    // Remembered so that OnBackupComplete can refresh the same dialog.
    self->accountLinkDialog = dialog;
    // For the life of the dialog, once per dialog.
    if (self->signInSubscribedDialog.get() != dialog) {
        self->signInSubscribedDialog = dialog;
        // Held weakly, so the dialog's subscriptions do not keep the service alive; a click after
        // it is gone does nothing.
        std::weak_ptr<Title::AccountLinkService> service = s->accountLinkService;
        using Backup = Platform::Async::Task<> (Title::AccountLinkService::*)();
        const std::pair<Observable<Unit>, Backup> providers[] = {
            {dialog->OnSignInWithAppleButtonClicked(), &Title::AccountLinkService::BackupWithApple},
            {dialog->OnSignInWithGoogleButtonClicked(), &Title::AccountLinkService::BackupWithGoogle},
            {dialog->OnSignInWithFacebookButtonClicked(), &Title::AccountLinkService::BackupWithFacebook},
        };
        // Tied to the dialog rather than to the presenter. The check above matters because a
        // dialog handed out twice would otherwise carry two subscriptions per button, and one
        // press would start two backups.
        for (const auto& [clicks, backup] : providers) {
            Platform::Reactive::AddTo(clicks.Subscribe([service, backup](const Unit&) {
                                          if (auto live = service.lock()) ((*live).*backup)().Forget();
                                      }),
                                      dialog);
        }
    }
    // The notice may already be gone by now, in which case there is nothing to fade out. Otherwise
    // its fade is awaited first, so the two dialogs do not overlap.
    if (auto* shown = attention.get()) {
        auto hide = shown->HideAndDestroy();
        co_await hide;
        if (!self || !dialogRef) co_return;
    }
    App::DoModal(root, true);
    auto show = dialogRef->Show();
    co_await show;
    // This point is reached each time the player decides, but the service needs only one
    // subscription per presenter. Without the flag, deciding twice would make one finished backup
    // refresh the account twice.
    if (!self || self->backupCompleteSubscribed) co_return;
    self->backupCompleteSubscribed = true;
    Platform::Reactive::AddTo(s->accountLinkService->OnBackupComplete().Subscribe([self](const Unit&) {
                                  if (auto* presenter = self.get()) presenter->OnBackupComplete();
                              }),
                              self.get());
}

// Reloads the account data after a backup and shows it in the link dialog, without making the
// signal wait for the request.
void MenuUIPresenter::OnBackupComplete() {
    Ref<Title::AccountLinkDialog> dialog = accountLinkDialog;
    // The dialog is passed as a parameter because parameters are copied into the coroutine's
    // frame. A capture would live in the temporary lambda, which is destroyed at the end of this
    // statement while the refresh may still be waiting.
    [](Ref<Title::AccountLinkDialog> target) -> Platform::Async::Task<> {
        auto refresh = RequireAuthentication().RefreshAccountInfo();
        co_await refresh;
        // Looked up only after the refresh, since the dialog may have been closed meanwhile.
        // Without a dialog or a session the new data is simply not displayed.
        auto* live = target.get();
        auto session = RequireAuthentication().CurrentSession();
        if (live && session) live->BehaveAsBackUp(session->AccountInfo());
    }(dialog)
        .Forget();
}

}  // namespace Orvik::Home
