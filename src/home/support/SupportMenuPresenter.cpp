/*
 * Wires the support menu's buttons to their actions once its dependencies have arrived. Awake
 * waits on onInjected, Inject completes it, and StartInternal then subscribes to the view and
 * shows it. The privacy, terms and licence taps go through OpenWebView; the contact tap has
 * ContactAddressFor and GetParameterUserInfo build an address that is opened outside the app. The
 * coroutines keep what they need in locals, because the presenter may be destroyed while they are
 * suspended.
 */
#include "src/home/support/SupportMenuPresenter.h"

#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/device/UrlOpener.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "src/app/App.h"
#include "src/device/DeviceSystemInfo.h"
#include "src/login/Authentication.h"
#include "src/remoteapi/APIContext.h"
#include "src/repositories/PlayerRepository.h"
#include "src/settings/AppProfile.h"
#include "src/settings/AppSetting.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WebViewArg.h"
#include "src/ui/WebViewDialogFactory.h"

namespace Orvik::Home {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::AddTo;
using Platform::Reactive::Unit;

namespace {

// Looked up at each tap and not stored, so a change of the active profile counts from the next tap
// on. Having no active profile throws std::logic_error.
const ProfileExternalUrls& Urls() {
    auto profile = AppSetting::CurrentProfile();
    if (!profile) throw std::logic_error("The settings have no active profile");
    return profile->ExternalUrls();
}

}  // namespace

void SupportMenuPresenter::Inject(Platform::DI::DiContainer& container) {
    Inject(container.Resolve<UI::WebViewDialogFactory>(), container.Resolve<Repository::PlayerRepository>());
}

void SupportMenuPresenter::Inject(std::shared_ptr<UI::WebViewDialogFactory> factory, std::shared_ptr<Repository::PlayerRepository> players) {
    webViewDialogFactory = std::move(factory);
    playerRepository = std::move(players);
    // Completed last: the continuation from Awake may run from here, and the handlers it wires use
    // both fields set above.
    onInjected.TrySetResult();
}

void SupportMenuPresenter::Awake() {
    Ref<SupportMenuPresenter> self(this);
    // The presenter can be destroyed before the injection comes, so the continuation holds a Ref
    // and checks it instead of capturing this.
    onInjected.GetTask().OnCompleted([self] {
        if (auto* p = self.get()) p->StartInternal();
    });
}

void SupportMenuPresenter::StartInternal() {
    auto* view = supportMenuView.get();
    if (!view) return;
    Ref<SupportMenuPresenter> self(this);
    Ref<SupportMenuView> viewRef = supportMenuView;
    // Closing needs the view alone, so this handler holds a Ref to the view and not to the
    // presenter.
    AddTo(view->OnSupportMenuCloseButtonClicked().Subscribe([viewRef](const Unit&) {
        if (auto* v = viewRef.get()) v->HideAndDestroy().Forget();
    }),
          this);
    // Makes a click handler out of a member function. The task is forgotten because a click has
    // nothing that could await it.
    auto action = [self](Task<> (SupportMenuPresenter::*open)()) {
        return [self, open](const Unit&) {
            if (auto* p = self.get()) (p->*open)().Forget();
        };
    };
    AddTo(view->OnContactButtonClicked().Subscribe(action(&SupportMenuPresenter::OpenContact)), this);
    AddTo(view->OnPrivacyPolicyButtonClicked().Subscribe(action(&SupportMenuPresenter::OpenPrivacyPolicy)), this);
    AddTo(view->OnTermsButtonClicked().Subscribe(action(&SupportMenuPresenter::OpenTerms)), this);
    AddTo(view->OnLicenseButtonClicked().Subscribe(action(&SupportMenuPresenter::OpenLicense)), this);
    // Shown after the subscriptions, so the menu does not fade in with buttons that nobody listens
    // to.
    view->Show().Forget();
}

Task<> SupportMenuPresenter::Show() {
    // Without a view a completed task is returned, so callers can await the result in either case.
    if (auto* view = supportMenuView.get()) return view->Show();
    return Platform::Async::CompletedTask();
}

Task<> SupportMenuPresenter::Hide() {
    if (auto* view = supportMenuView.get()) return view->Hide();
    return Platform::Async::CompletedTask();
}

// Going back closes the menu just as the close button does; the flag is left as the caller set it.
Task<> SupportMenuPresenter::OnBack(bool&) {
    if (auto* view = supportMenuView.get()) return view->HideAndDestroy();
    return Platform::Async::CompletedTask();
}

Task<> SupportMenuPresenter::OpenPrivacyPolicy() { return OpenWebView(Urls().PrivacyPolicyUrl()); }
Task<> SupportMenuPresenter::OpenTerms() { return OpenWebView(Urls().TermsOfUseUrl()); }
Task<> SupportMenuPresenter::OpenLicense() { return OpenWebView(Urls().LicenseUrl()); }

// The address is taken by value so that the coroutine's frame owns it.
Task<> SupportMenuPresenter::OpenWebView(std::string url) {
    // The local shared pointer keeps the factory alive across the await, even if the presenter
    // goes meanwhile.
    auto factory = webViewDialogFactory;
    auto creation = factory->Create(UI::WebViewArg{std::move(url)});
    auto* root = co_await creation;
    // A creation that ends in null opens no dialog.
    if (root) App::DoModal(root, true);
}

Task<> SupportMenuPresenter::OpenContact() {
    auto building = ContactAddressFor(Urls().ContactUrl());
    const std::string address = co_await building;
    Platform::Device::UrlOpener::OpenURL(address);
}

Task<std::string> SupportMenuPresenter::ContactAddressFor(std::string contactUrl) {
    const auto uri = ContactAddress::Parse(contactUrl);
    auto query = GetParameterUserInfo(uri);
    const std::string text = co_await query;
    co_return uri.WithQuery(text);
}

Task<std::string> SupportMenuPresenter::GetParameterUserInfo(ContactAddress uri) {
    // Held locally for the length of the read; after the await below no member of the presenter is
    // used.
    auto players = playerRepository;
    auto* authentication = Authentication::Authentication::Instance();
    // Without an Authentication instance the request is made with a null session.
    RemoteAPI::APIContext context(authentication ? authentication->CurrentSession() : nullptr);
    auto reading = players->GetSelf(std::move(context), AppSetting::DefaultPlayerName());
    const PlayerModel player = co_await reading;
    // The address's own pairs come first. If it already holds "user_id", WriteQuery keeps that
    // place and joins the player's ID to the value after a comma.
    auto pairs = uri.QueryPairsDecoded();
    const DeviceSystemInfo device;
    // The name goes in as it is: the form encoding below is its only escaping.
    pairs.emplace_back("user_id", player.ID());
    pairs.emplace_back("user_name", player.DisplayName());
    pairs.emplace_back("os_version", device.OperatingSystem());
    pairs.emplace_back("app_version", Platform::Core::Application::version());
    pairs.emplace_back("device", device.DeviceModel());
    co_return ContactAddress::WriteQuery(pairs);
}

}  // namespace Orvik::Home
