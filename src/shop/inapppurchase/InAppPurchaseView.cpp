/*
 * Runs the paid shop's screen: shows balances, turns products into cells and reports the chosen
 * item's id. Awake hides the templates and wires the legal notice buttons; AddProduct then copies
 * a template for each product and subscribes to its clicks. A currency pack's click publishes the
 * id at once, while a login pack's click first goes through a confirmation dialog. Pages open in a
 * web view through ShowPage. Work that outlasts a call holds a Ref to the view and checks it again
 * before use, because the screen can be destroyed in the meantime.
 */
#include "src/shop/inapppurchase/InAppPurchaseView.h"

#include <limits>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/di/DiContainer.h"
#include "src/app/App.h"
#include "src/models/StoreItemModel.h"
#include "src/repositories/TitleDataRepository.h"
#include "src/settings/AppSetting.h"
#include "src/shop/inapppurchase/InAppPurchaseLoginPackItem.h"
#include "src/shop/inapppurchase/InAppPurchaseStoneItem.h"
#include "src/shop/inapppurchase/LoginPackConfirmationDialog.h"
#include "src/ui/DialogParts.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WebViewArg.h"
#include "src/ui/WebViewDialogFactory.h"

namespace Orvik::InAppPurchase {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;

namespace {

// Lets one click through and drops those of the following interval (unscaled time).
std::function<bool()> OnePer(double interval) {
    // Held by shared_ptr so that copies of the returned function share one time. Minus infinity
    // makes the first click pass whatever the clock says.
    auto last = std::make_shared<double>(-std::numeric_limits<double>::infinity());
    return [last, interval] {
        const double now = Platform::Core::Time::unscaledTimeAsDouble();
        // With an interval of 1.0, a click at 10.0 passes, one at 10.4 is dropped and one at 11.0
        // passes. A dropped click leaves the stored time alone, so steady tapping cannot extend
        // the wait.
        if (now - *last < interval) return false;
        *last = now;
        return true;
    };
}

}  // namespace

// Copies the authored references only. Items, services and the subject start out empty, so a clone
// neither lists the source's cells nor publishes to its subscribers.
InAppPurchaseView::InAppPurchaseView(const InAppPurchaseView& other)
    : Behaviour(other),
      fader(other.fader),
      contentRoot(other.contentRoot),
      currencyProductTemplate(other.currencyProductTemplate),
      loginPackProductTemplate(other.loginPackProductTemplate),
      closeButton(other.closeButton),
      paidCurrency(other.paidCurrency),
      freeCurrency(other.freeCurrency),
      paymentServicesActUrlButton(other.paymentServicesActUrlButton),
      specifiedCommercialTransactionsButton(other.specifiedCommercialTransactionsButton),
      loginPackConfirmationDialogTemplate(other.loginPackConfirmationDialogTemplate) {}

// Turns references to the source's widgets into references to the clone's. An authored field added
// to the class needs a line both here and in the copy constructor.
void InAppPurchaseView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    contentRoot = map.Map(contentRoot.get());
    currencyProductTemplate = map.Map(currencyProductTemplate.get());
    loginPackProductTemplate = map.Map(loginPackProductTemplate.get());
    closeButton = map.Map(closeButton.get());
    paidCurrency = map.Map(paidCurrency.get());
    freeCurrency = map.Map(freeCurrency.get());
    paymentServicesActUrlButton = map.Map(paymentServicesActUrlButton.get());
    specifiedCommercialTransactionsButton = map.Map(specifiedCommercialTransactionsButton.get());
    loginPackConfirmationDialogTemplate = map.Map(loginPackConfirmationDialogTemplate.get());
}

// TryResolve allows either service to be absent; the methods that use them check for null and then
// show no page.
void InAppPurchaseView::Inject(Platform::DI::DiContainer& container) {
    titleDataRepository = container.TryResolve<Repository::TitleDataRepository>();
    webViewDialogFactory = container.TryResolve<UI::WebViewDialogFactory>();
}

void InAppPurchaseView::Awake() {
    // The templates are hidden parts of the screen; the dialog's is copied from when asked.
    if (auto* item = currencyProductTemplate.get()) item->gameObject()->SetActive(false);
    if (auto* item = loginPackProductTemplate.get()) item->gameObject()->SetActive(false);
    if (auto* dialog = loginPackConfirmationDialogTemplate.get()) dialog->gameObject()->SetActive(false);
    // The handlers capture a Ref instead of this, so a click handled after the view is gone does
    // nothing.
    Ref<InAppPurchaseView> self(this);
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(paymentServicesActUrlButton).Subscribe([self](const Unit&) {
        if (auto* view = self.get()) view->ShowShikinkessai().Forget();
    }),
                              this);
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(specifiedCommercialTransactionsButton).Subscribe([self](const Unit&) {
        if (auto* view = self.get()) view->ShowTokushoho().Forget();
    }),
                              this);
}

Platform::Reactive::Observable<Unit> InAppPurchaseView::OnCloseButtonClicked() const { return UI::DialogParts::Clicks(closeButton); }

void InAppPurchaseView::SetCurrency(int paid, int free) {
    if (auto* text = paidCurrency.get()) text->SetText(std::to_string(paid));
    if (auto* text = freeCurrency.get()) text->SetText(std::to_string(free));
}

// A cell may already have been destroyed by other means, hence the check. Emptying the list
// afterwards keeps Items from handing out dead references.
void InAppPurchaseView::Clear() {
    for (const auto& item : items)
        if (auto* alive = item.get()) Platform::Core::Object::Destroy(alive->gameObject());
    items.clear();
}

// Adds nothing when the content root, the product or the matching template is missing. Cells
// appear in the order of the calls, and duplicates are not filtered, so refilling the list calls
// for Clear first.
void InAppPurchaseView::AddProduct(std::shared_ptr<const StoreItemModel> storeItem) {
    auto* parent = contentRoot.get();
    if (!parent || !storeItem) return;
    Ref<InAppPurchaseView> self(this);
    if (storeItem->ItemClass().IsRealMoneyLoginPack()) {
        auto* original = loginPackProductTemplate.get();
        if (!original) return;
        auto* item = Platform::Core::Instantiate(original, parent->transform());
        // The template was switched off in Awake, so its copy has to be switched on.
        item->gameObject()->SetActive(true);
        item->SetProduct(*storeItem);
        // Each button of each cell gets its own limiter: opening the description does not block
        // the confirmation that may follow within the same second.
        auto description = OnePer(LoginPackClickInterval);
        Platform::Reactive::AddTo(item->OnDescriptionButtonClicked().Subscribe([self, description](const Unit&) {
            if (auto* view = self.get(); view && description()) view->ShowLoginPackInformation().Forget();
        }),
                                  this);
        auto confirm = OnePer(LoginPackClickInterval);
        // Capturing the shared pointer keeps the product alive for as long as the click can still
        // ask for it.
        Platform::Reactive::AddTo(item->OnClickAsObservable().Subscribe([self, confirm, storeItem](const Unit&) {
            if (auto* view = self.get(); view && confirm()) view->ConfirmLoginPackProduct(storeItem).Forget();
        }),
                                  item);
        items.emplace_back(item);
        return;
    }
    auto* original = currencyProductTemplate.get();
    if (!original) return;
    auto* item = Platform::Core::Instantiate(original, parent->transform());
    item->gameObject()->SetActive(true);
    item->SetProduct(*storeItem);
    // Only the id is needed here, so the handler holds a copy of it and not the product.
    const auto id = storeItem->ItemId();
    Platform::Reactive::AddTo(item->OnClickAsObservable().Subscribe([self, id](const Unit&) {
        if (auto* view = self.get()) view->onItemSelected.OnNext(id);
    }),
                              item);
    items.emplace_back(item);
}

// Asks about a login pack and publishes its id only on a yes. A cancel, or the dialog's
// destruction, ends the task with nothing published.
Task<> InAppPurchaseView::ConfirmLoginPackProduct(std::shared_ptr<const StoreItemModel> storeItem) {
    auto* original = loginPackConfirmationDialogTemplate.get();
    if (!original) co_return;
    Ref<InAppPurchaseView> self(this);
    // Every question gets a new copy, since a dialog answers once and then destroys itself.
    auto* dialog = Platform::Core::Instantiate(original, gameObject()->transform());
    dialog->gameObject()->SetActive(true);
    if (auto* root = dialog->GetComponent<UI::UIRoot>()) App::DoModal(root, true);
    auto information = OnePer(LoginPackClickInterval);
    Platform::Reactive::AddTo(dialog->OnInformation().Subscribe([self, information](const Unit&) {
        if (auto* view = self.get(); view && information()) view->ShowLoginPackInformation().Forget();
    }),
                              dialog);
    // Turns the dialog's answer into something to await. The subscription is made before the first
    // suspension, so the answer cannot slip by unheard.
    Platform::Async::TaskCompletionSource<bool> decided;
    dialog->OnClose().Subscribe([decided](bool value) { decided.TrySetResult(value); });
    const bool confirmed = co_await decided.GetTask();
    // The view may have been destroyed while the player was deciding, so the Ref is read again
    // after the wait.
    if (auto* view = self.get(); view && confirmed) view->onItemSelected.OnNext(storeItem->ItemId());
}

Task<> InAppPurchaseView::ShowPage(std::string url) {
    // The local copy keeps the factory alive across the wait below, even if the view goes away;
    // nothing after that wait touches the view's members.
    auto factory = webViewDialogFactory;
    if (!factory || url.empty()) {
        Platform::Core::Debug::LogWarning("No page to show: " + url);
        co_return;
    }
    UI::WebViewArg arg;
    arg.Url = std::move(url);
    auto* root = co_await factory->Create(arg);
    if (root) App::DoModal(root, true);
}

Task<> InAppPurchaseView::ShowShikinkessai() {
    auto profile = AppSetting::CurrentProfile();
    // Without a profile the url is empty, which ShowPage answers with a warning and no page.
    co_await ShowPage(profile ? profile->ExternalUrls().PaymentServicesActUrl() : std::string());
}

Task<> InAppPurchaseView::ShowTokushoho() {
    auto profile = AppSetting::CurrentProfile();
    co_await ShowPage(profile ? profile->ExternalUrls().SpecifiedCommercialTransactionsUrl() : std::string());
}

Task<> InAppPurchaseView::ShowLoginPackInformation() {
    auto titleData = titleDataRepository;
    if (!titleData) co_return;
    Ref<InAppPurchaseView> self(this);
    auto urls = co_await titleData->GetExternalUrls();
    // ShowPage is a member, so the view must still exist once the urls have arrived. Missing urls
    // end the task quietly.
    if (auto* view = self.get(); view && urls) co_await view->ShowPage(urls->LoginPack);
}

// The task lasts as long as the fade, so a caller can await it before going on.
Task<> InAppPurchaseView::Show() { co_await UI::DialogParts::Fade(fader, true); }
Task<> InAppPurchaseView::Hide() { co_await UI::DialogParts::Fade(fader, false); }

}  // namespace Orvik::InAppPurchase
