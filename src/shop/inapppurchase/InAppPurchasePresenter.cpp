/*
 * Runs the paid shop screen from injection to its removal. Inject fills the services and completes
 * onInjected; Start waits for that, then StartInternal checks the clock, initialises the purchase
 * service, subscribes the two updaters and completes onStarted, which Show waits for. A selected
 * item passes VerifyAgeLimitation before the service is asked to purchase it. The presenter can be
 * destroyed during a wait, so code that needs it afterwards holds a Ref and tests it again on
 * resuming, or works on local copies.
 */
#include "src/shop/inapppurchase/InAppPurchasePresenter.h"

#include <cmath>

#include "platform/async/TaskCompletionSource.h"
#include "platform/backend/BackendClientAPI.h"
#include "platform/core/Debug.h"
#include "platform/core/TimeZone.h"
#include "platform/di/DiContainer.h"
#include "src/app/App.h"
#include "src/app/AppInstaller.h"
#include "src/data/AgeLimitationModel.h"
#include "src/login/Authentication.h"
#include "src/login/session/BackendSession.h"
#include "src/repositories/AgeLimitationRepository.h"
#include "src/repositories/ICurrencyRepository.h"
#include "src/shop/BirthYearMonthInputDialogAsyncLazy.h"
#include "src/shop/inapppurchase/BirthYearMonthInputDialog.h"
#include "src/shop/inapppurchase/InAppPurchaseView.h"
#include "src/shop/inapppurchase/OrvikInAppPurchase.h"
#include "src/strings/StringTable.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"

namespace Orvik::InAppPurchase {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;

namespace {

// Built anew for each request so that it carries the session current at that moment; without an
// authentication object the session is null.
RemoteAPI::APIContext NewContext() {
    auto* authentication = Authentication::Authentication::Instance();
    return RemoteAPI::APIContext(authentication ? authentication->CurrentSession() : nullptr);
}

DateTimeOffset LocalNow() {
    const auto now = UtcNow();
    return {now, Platform::Core::TimeZone::LocalOffset(std::chrono::time_point_cast<std::chrono::system_clock::duration>(now))};
}

// Works whether the signal has fired or is still to come, because both callers pass an
// AsyncSubject, which replays its final value to late subscribers.
Task<> Wait(Platform::Reactive::Observable<Unit> once) {
    Platform::Async::TaskCompletionSource<Unit> done;
    auto subscription = once.Subscribe([done](Unit) { done.TrySetResult(Unit{}); });
    co_await done.GetTask();
    subscription->Dispose();
}

}  // namespace

// The copy constructor leaves view pointing at the source's view; this swaps it for the clone's
// own.
void InAppPurchasePresenter::RemapReferences(const Platform::Core::CloneMap& map) { view = map.Map(view.get()); }

void InAppPurchasePresenter::Inject(Platform::DI::DiContainer& container) {
    currencyRepository = container.TryResolve<Repository::ICurrencyRepository>();
    ageLimitationRepository = container.TryResolve<Repository::AgeLimitationRepository>();
    birthYearMonthInputDialogAsyncLazy = container.TryResolve<BirthYearMonthInputDialogAsyncLazy>();
    stringTable = container.TryResolve<StringTable>();
    inAppPurchase = container.TryResolve<OrvikInAppPurchase>();
    onCurrencyChanged = container.TryResolve<Platform::Reactive::Subject<Unit>>(AppInstaller::OnCurrencyChangedId);
    // Fired after all the fields are set, as it lets Start's coroutine go on. OnCompleted must
    // follow, since an AsyncSubject holds its value back until it completes.
    onInjected.OnNext(Unit{});
    onInjected.OnCompleted();
}

void InAppPurchasePresenter::Awake() {
    Ref<InAppPurchasePresenter> self(this);
    if (auto* shown = view.get()) {
        Platform::Reactive::AddTo(shown->OnCloseButtonClicked().Subscribe([self](const Unit&) {
            // The closing check drops further clicks while the view is still hiding, so the button
            // starts the removal once.
            if (auto* presenter = self.get(); presenter && !presenter->closing) presenter->HideAndDestroy().Forget();
        }),
                                  this);
        Platform::Reactive::AddTo(shown->OnItemSelected().Subscribe([self](const std::string& id) {
            if (auto* presenter = self.get()) presenter->Purchase(id).Forget();
        }),
                                  this);
    }
}

void InAppPurchasePresenter::Start() {
    Ref<InAppPurchasePresenter> self(this);
    // The lambda captures nothing and takes self as a parameter: parameters are copied into the
    // coroutine's frame, while captures would die with the temporary lambda at the end of this
    // statement.
    [](Ref<InAppPurchasePresenter> self) -> Task<> {
        co_await Wait(self->onInjected);
        if (auto* presenter = self.get()) co_await presenter->StartInternal();
    }(self).Forget();
}

Task<> InAppPurchasePresenter::StartInternal() {
    Ref<InAppPurchasePresenter> self(this);
    UI::LoadingBarrierScope scope(stringTable ? stringTable->GetLocalized(StringTableKey::ProductListUpdating) : std::string());
    const bool aligned = co_await ValidateClientTime();
    auto* presenter = self.get();
    if (!presenter) co_return;
    if (!aligned) {
        // The barrier comes down first, so it does not stay up over the error notice and the
        // closing of the screen.
        scope.Dispose();
        if (auto* app = App::Instance(); app && presenter->stringTable)
            app->NotifyError(presenter->stringTable->GetLocalized(StringTableKey::Error),
                             presenter->stringTable->GetLocalized(StringTableKey::TimeAlignmentError))
                .Forget();
        co_await presenter->HideAndDestroy();
        co_return;
    }
    auto service = presenter->inAppPurchase;
    if (!service) throw std::logic_error("No in-app purchase service bound");
    co_await service->Initialize();
    presenter = self.get();
    if (!presenter) co_return;
    // Both lists are filled at once, then follow their signals.
    auto currencies = presenter->onCurrencyChanged ? presenter->onCurrencyChanged->StartWith(Unit{})
                                                   : Platform::Reactive::Observable<Unit>::Return(Unit{});
    // With no signal bound, Return's single value fills the balances once. AddTo ties the
    // subscription to the presenter's life.
    Platform::Reactive::AddTo(currencies.Subscribe([self](Unit) {
        if (auto* p = self.get()) p->UpdateCurrency().Forget();
    }),
                              presenter);
    Platform::Reactive::AddTo(service->OnActiveProductsChanged().StartWith(Unit{}).Subscribe([self](Unit) {
        if (auto* p = self.get()) p->UpdateItemList().Forget();
    }),
                              presenter);
    // Releases Show, so the screen appears only after the clock check has passed and the service
    // has started.
    presenter->onStarted.OnNext(Unit{});
    presenter->onStarted.OnCompleted();
}

Task<bool> InAppPurchasePresenter::ValidateClientTime() {
    Platform::Backend::GetTimeRequest request;
    auto* authentication = Authentication::Authentication::Instance();
    if (auto session = authentication ? authentication->CurrentSession() : nullptr) request.AuthenticationContext = session->AuthenticationContext();
    auto pending = Platform::Backend::BackendClientAPI::GetTime(std::move(request));
    auto answer = co_await pending;
    // A failed time request counts as a wrong clock, so the shop does not open without the
    // backend's answer.
    if (answer.Error) co_return false;
    const auto device = std::chrono::time_point_cast<std::chrono::system_clock::duration>(UtcNow());
    co_return WithinADay(std::chrono::duration<double>(answer.Result.Time - device).count());
}

bool InAppPurchasePresenter::WithinADay(double differenceInSeconds) {
    // The sign does not matter and the bound is exclusive: 43200 seconds gives 0.5 and passes,
    // while 86400 or -86400 gives a full day and fails.
    const float days = static_cast<float>(differenceInSeconds / 86400.0);
    return std::fabs(days) < 1.0f;
}

Task<> InAppPurchasePresenter::UpdateCurrency() {
    auto currencies = currencyRepository;
    if (!currencies) co_return;
    Ref<InAppPurchasePresenter> self(this);
    auto balances = co_await currencies->Get();
    auto* presenter = self.get();
    if (!presenter || !presenter->view) co_return;
    presenter->view->SetCurrency(balances.at("PS"), balances.at("FS"));
}

Task<> InAppPurchasePresenter::UpdateItemList() {
    UI::LoadingBarrierScope scope(stringTable ? stringTable->GetLocalized(StringTableKey::ProductListUpdating) : std::string());
    auto* shown = view.get();
    if (!shown || !inAppPurchase) co_return;
    // The rows are rebuilt at each signal; adding without clearing would list the products twice.
    shown->Clear();
    for (const auto& product : inAppPurchase->ActiveProducts()) shown->AddProduct(product);
}

Task<> InAppPurchasePresenter::Purchase(std::string itemId) {
    Ref<InAppPurchasePresenter> self(this);
    auto service = inAppPurchase;
    // The selection handler does not await this coroutine, so standard exceptions from either step
    // are logged here and go no further.
    try {
        const bool verified = co_await VerifyAgeLimitation();
        if (verified && self.get() && service) co_await service->Purchase(itemId);
    } catch (const std::exception& e) {
        Platform::Core::Debug::LogException(e);
    }
}

// True only when a birth year and month are on record, either found or just entered and accepted.
// A missing service, a dismissed dialog or a rejected entry gives false, and Purchase then stops.
Task<bool> InAppPurchasePresenter::VerifyAgeLimitation() {
    auto ages = ageLimitationRepository;
    auto lazy = birthYearMonthInputDialogAsyncLazy;
    auto strings = stringTable;
    if (!ages || !lazy) co_return false;
    UI::LoadingBarrierScope scope("");
    // Taken before the waits, so the age check and the stored date use the moment the purchase was
    // asked for, not the moment the dialog closed.
    const auto now = LocalNow();
    auto record = co_await ages->Get(NewContext());
    if (record) co_return true;
    auto* root = co_await lazy->Get();
    auto* dialog = root ? root->GetComponentInChildren<BirthYearMonthInputDialog>() : nullptr;
    if (!dialog) co_return false;
    App::DoModal(root, true);
    // The dialog is up by now; without this the barrier would last until the coroutine returned,
    // all the while the player is filling in the dialog.
    scope.Dispose();
    Platform::Async::TaskCompletionSource<bool> closed;
    Ref<BirthYearMonthInputDialog> input(dialog);
    dialog->OnClose().Subscribe([closed](bool decided) { closed.TrySetResult(decided); });
    const bool decided = co_await closed.GetTask();
    if (!decided || !input.get()) co_return false;
    AgeLimitationModel made;
    made.BirthYear = input->Year();
    made.BirthMonth = input->Month();
    made.CurrencySum = 0;
    made.LastPurchasedAt = now.UtcDateTime;
    // A rejected entry is not stored, so the next purchase attempt asks again.
    if (!made.ValidateAge(now)) {
        if (auto* app = App::Instance(); app && strings)
            app->NotifyError(strings->GetLocalized(StringTableKey::Error), strings->GetLocalized(StringTableKey::InputError)).Forget();
        co_return false;
    }
    co_await ages->Set(NewContext(), made);
    co_return true;
}

Task<> InAppPurchasePresenter::Show() {
    Ref<InAppPurchasePresenter> self(this);
    co_await Wait(onStarted);
    if (auto* presenter = self.get(); presenter && presenter->view) co_await presenter->view->Show();
}

Task<> InAppPurchasePresenter::Hide() {
    if (auto* shown = view.get()) co_await shown->Hide();
}

Task<> InAppPurchasePresenter::OnBack(bool&) { co_await HideAndDestroy(); }

Task<> InAppPurchasePresenter::HideAndDestroy() {
    closing = true;
    Ref<InAppPurchasePresenter> self(this);
    auto* root = GetComponentInParent<UI::UIRoot>();
    // The root may be destroyed while the view hides, so it is reached through a Ref and tested
    // before Destroy.
    Ref<UI::UIRoot> rootRef(root);
    if (auto* shown = view.get()) co_await shown->Hide();
    if (auto* alive = rootRef.get()) Platform::Core::Object::Destroy(alive->gameObject());
}

}  // namespace Orvik::InAppPurchase
