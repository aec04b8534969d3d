/*
 * Runs two purchase flows as coroutines that share their last steps. The premium flow goes from
 * store entry to item model, first listed price, balance check and confirmation, then buys through
 * the purchase controller; the level flow multiplies a price per level, asks in its own dialog and
 * calls the backend directly. After a success both clear the API cache, reload the pass and only
 * then publish it, in that order, so subscribers receive the state fetched after the purchase.
 * Each coroutine keeps a shared pointer to the controller, because its owner may let go of it
 * during a suspension.
 */
#include "src/shop/battlepass/BattlePassPurchaseController.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/reactive/Operators.h"
#include "src/app/App.h"
#include "src/app/AttributionController.h"
#include "src/login/Authentication.h"
#include "src/models/StoreItemModel.h"
#include "src/models/VirtualCurrencyType.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/BackendBattlePassAPI.h"
#include "src/repositories/BattlePassRepository.h"
#include "src/repositories/ICurrencyRepository.h"
#include "src/repositories/IStoreRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/shop/purchase/PurchaseConfirmationDialog.h"
#include "src/shop/purchase/PurchaseConfirmationDialogArg.h"
#include "src/shop/purchase/PurchaseController.h"
#include "src/strings/StringTable.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

namespace {

// Built anew at each call, so it carries the session current at that moment; without an
// Authentication instance the session is null.
RemoteAPI::APIContext CurrentContext() {
    auto* authentication = Authentication::Authentication::Instance();
    return RemoteAPI::APIContext(authentication ? authentication->CurrentSession() : nullptr);
}

// Without an AttributionController the report is dropped and the purchase goes on.
void SendBuyBattlePass(const std::string& battlePassId) {
    if (auto* attribution = AttributionController::Instance()) attribution->BuyBattlePass(battlePassId);
}

}  // namespace

// The language leaves the order of these Resolve calls open, so none of them may count on another
// having run first.
BattlePassPurchaseController::BattlePassPurchaseController(Platform::DI::DiContainer& c)
    : BattlePassPurchaseController(c.Resolve<Repository::BattlePassRepository>(), c.Resolve<Repository::IStoreRepository>(),
                                   c.Resolve<Repository::StoreModelFactory>(), c.Resolve<Repository::ICurrencyRepository>(),
                                   c.Resolve<RemoteAPI::BackendBattlePassAPI>(), c.Resolve<PurchaseController>(),
                                   c.Resolve<RemoteAPI::ApiCacheController>(),
                                   c.Resolve<PurchaseConfirmationDialogInstaller::AsyncFactory>(), c.Resolve<StringTable>()) {}

// Lets the controller be built without a container; the pointers are taken by value and moved into
// the members.
BattlePassPurchaseController::BattlePassPurchaseController(
    std::shared_ptr<Repository::BattlePassRepository> battlePassRepository, std::shared_ptr<Repository::IStoreRepository> storeRepository,
    std::shared_ptr<Repository::StoreModelFactory> storeModelFactory, std::shared_ptr<Repository::ICurrencyRepository> currencyRepository,
    std::shared_ptr<RemoteAPI::BackendBattlePassAPI> backendBattlePassAPI, std::shared_ptr<PurchaseController> purchaseController,
    std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController,
    std::shared_ptr<PurchaseConfirmationDialogInstaller::AsyncFactory> confirmationFactory, std::shared_ptr<StringTable> stringTable)
    : battlePassRepository_(std::move(battlePassRepository)),
      storeRepository_(std::move(storeRepository)),
      storeModelFactory_(std::move(storeModelFactory)),
      currencyRepository_(std::move(currencyRepository)),
      backendBattlePassAPI_(std::move(backendBattlePassAPI)),
      purchaseController_(std::move(purchaseController)),
      apiCacheController_(std::move(apiCacheController)),
      confirmationFactory_(std::move(confirmationFactory)),
      stringTable_(std::move(stringTable)) {}

// Item "Pass", currency "Gem" and price 500 give "Pass を Gem 500 で購入します。", a line break and the
// question. The text is joined by hand here and does not read PremiumConfirmFormat, so changing
// that constant alone leaves the message as it is.
std::string BattlePassPurchaseController::PremiumConfirmMessage(const std::string& itemName, const std::string& currencyName,
                                                                std::uint32_t price) {
    return itemName + " を " + currencyName + " " + std::to_string(price) + " で購入します。\nよろしいですか？";
}

// Takes the id by value because the coroutine still compares it after the fetch, when a reference
// could have outlived the caller's string.
Task<BattlePassModel> BattlePassPurchaseController::Reload(std::string battlePassId) {
    auto self = shared_from_this();
    auto passes = co_await self->battlePassRepository_->GetAll(CurrentContext());
    // Sorts by start time, latest first, so starts of 10, 30 and 20 are searched as 30, 20, 10. If
    // several entries share the id, the one that starts last is returned; equal starts keep the
    // repository's order.
    std::stable_sort(passes.begin(), passes.end(),
                     [](const BattlePassModel& a, const BattlePassModel& b) { return a.Schedule().StartAt > b.Schedule().StartAt; });
    for (auto& pass : passes)
        if (pass.Id() == battlePassId) co_return pass;
    // Both purchase methods await Reload before OnNext, so this exception ends them without
    // anything being published.
    throw std::out_of_range("The battle pass " + battlePassId + " is no longer offered");
}

// Missing store data throws, while a shortage, a declined question and a refused purchase return
// normally. Completion of the task therefore does not mean the pass was bought; success is told
// only through onPremiumPassPurchased_.
Task<> BattlePassPurchaseController::PurchasePremiumPass(BattlePassModel battlePassModel) {
    auto self = shared_from_this();
    auto store = co_await self->storeRepository_->GetStore(CatalogVersion, StoreId);
    if (!store) throw std::runtime_error("The premium pass store answered nothing");
    // The iterator points into the store's own list, so store has to stay alive in this frame
    // while the item is read.
    auto item = std::find_if(store->Store.begin(), store->Store.end(),
                             [&](const auto& entry) { return entry.ItemId == battlePassModel.PremiumPassItemId(); });
    if (item == store->Store.end())
        throw std::out_of_range("The premium pass store has no item " + battlePassModel.PremiumPassItemId());
    auto itemModel = co_await self->storeModelFactory_->CreateStoreItemModel(CatalogVersion, *item);
    // The test for an empty price list must come before begin() is dereferenced below.
    if (!itemModel || itemModel->VirtualCurrencyPrices().empty())
        throw std::out_of_range("The premium pass " + battlePassModel.PremiumPassItemId() + " has no price");
    // Uses the first price in the container's order, even if the item lists several currencies.
    // The binding copies the pair, so code and price stay valid across the later suspensions.
    const auto [code, price] = *itemModel->VirtualCurrencyPrices().begin();
    const VirtualCurrencyType currency(code);
    auto balances = co_await self->currencyRepository_->Get();
    auto balance = balances.find(code);
    // An unlisted currency counts as a shortage. The negative test has to precede the cast, since
    // -1 would become 4294967295 and cover any price. At a price of 500, a balance of 499 is short
    // and 500 is enough.
    if (balance == balances.end() || balance->second < 0 || static_cast<std::uint32_t>(balance->second) < price) {
        if (auto* app = App::Instance()) co_await app->NotifyInformation(PremiumTitle, ShortageMessage);
        co_return;
    }
    const bool confirmed =
        co_await App::Confirm(PremiumTitle, PremiumConfirmMessage(itemModel->DisplayName(), currency.DisplayName(), price));
    if (!confirmed) co_return;
    // Reported on the player's consent, before the result is known, so a purchase refused
    // afterwards has been reported as well.
    SendBuyBattlePass(battlePassModel.Id());
    // Opened after the question so the overlay does not cover it, and held to the end of the
    // coroutine: purchase, reload and publishing all run under it, and an exception releases it
    // too.
    UI::LoadingBarrierScope scope(LoadingText);
    auto granted = co_await self->purchaseController_->PurchaseShopItem(CatalogVersion, store->StoreId, itemModel, code);
    // A refused purchase went to the error handling already; nothing was bought, so nothing is told.
    if (!granted) co_return;
    // Cleared before Reload, so the reload does not run against the cache as it stood before the
    // purchase.
    self->apiCacheController_->Clear(RemoteAPI::ApiCacheClearType::BattlePassPurchased);
    auto reloaded = co_await self->Reload(battlePassModel.Id());
    self->onPremiumPassPurchased_.OnNext(reloaded);
}

// The starting level comes from the model passed in and is not fetched again. The one context
// taken at the start serves both the price query and the purchase, so the two run under the same
// session.
Task<bool> BattlePassPurchaseController::PurchaseLevel(BattlePassModel battlePassModel, std::int32_t targetLevel) {
    auto self = shared_from_this();
    auto context = CurrentContext();
    const std::int32_t fromLevel = battlePassModel.Status().Level;
    const std::int32_t toLevel = targetLevel;
    auto priceOfLevel = co_await self->battlePassRepository_->GetPriceOfLevel(context);
    const VirtualCurrencyType currency(priceOfLevel.CurrencyType);
    // 32-bit as the function takes it; the dialog bounds the levels to the pass's top level.
    const std::int32_t levels = toLevel - fromLevel;
    // From level 3 to 7 at 100 each, levels is 4 and total is 400. The product is formed unsigned
    // because signed overflow is undefined, whereas unsigned arithmetic wraps modulo 2^32.
    const std::int32_t total = static_cast<std::int32_t>(static_cast<std::uint32_t>(priceOfLevel.Price) * static_cast<std::uint32_t>(levels));
    auto balances = co_await self->currencyRepository_->Get();
    // A target at or below the current level, such as 5 to 5, ends here, so a zero or negative
    // level count is never shown or sent.
    if (fromLevel >= toLevel) co_return false;
    // A currency the balances do not list is held at 0.
    auto held = balances.find(priceOfLevel.CurrencyType);
    const std::int32_t balance = held == balances.end() ? 0 : held->second;
    auto message = self->stringTable_->GetLocalized(
        StringTableKey::PurchaseConfirmAtBattlePass,
        {{"CurrencyType", currency.DisplayName()}, {"Price", std::to_string(total)}, {"Level", std::to_string(levels)}});
    const bool confirmed =
        co_await self->BattlePassPurchaseConfirmDialog(std::move(message), priceOfLevel.CurrencyType, balance, total, battlePassModel);
    if (!confirmed) co_return false;
    UI::LoadingBarrierScope scope(LoadingText);
    auto result = co_await self->backendBattlePassAPI_->PurchaseBattlePassLevel(context, battlePassModel.Id(), fromLevel, toLevel,
                                                                                priceOfLevel.CurrencyType, total);
    // Any status other than "ok" goes to the shared error handling. The false result also keeps
    // the level dialog open, since its presenter closes only on true.
    if (result.Status != "ok") {
        RemoteAPI::BackendAPI::HandleError(result);
        co_return false;
    }
    self->apiCacheController_->Clear(RemoteAPI::ApiCacheClearType::BattlePassPurchased);
    auto reloaded = co_await self->Reload(battlePassModel.Id());
    // Subscribers get both levels beside the reloaded pass, so they can tell which levels were
    // gained without keeping the old model.
    self->onLevelPurchased_.OnNext(LevelPurchase{std::move(reloaded), fromLevel, toLevel});
    co_return true;
}

// Builds the dialog, waits for its first confirm or cancel and turns that into a bool. No answer
// counts as a refusal, but a template without the dialog component throws.
Task<bool> BattlePassPurchaseController::BattlePassPurchaseConfirmDialog(std::string message, std::string currencyType,
                                                                         std::int32_t currency, std::int32_t price,
                                                                         BattlePassModel battlePassModel) {
    auto self = shared_from_this();
    // Held by pointer so it can be lifted early, once the dialog is up; if creation throws, its
    // destructor lifts it.
    auto barrier = std::make_unique<UI::LoadingBarrierScope>("");
    PurchaseConfirmationDialogArg arg;
    arg.ConfirmText = std::move(message);
    arg.CurrencyType = std::move(currencyType);
    arg.Currency = currency;
    arg.Price = price;
    arg.BattlePassModel = std::make_shared<const BattlePassModel>(battlePassModel);
    auto* root = co_await self->confirmationFactory_->Create(std::move(arg));
    auto* dialog = root ? root->GetComponentInChildren<PurchaseConfirmationDialog>(true) : nullptr;
    if (!dialog) throw std::runtime_error("The purchase confirmation dialog's template has no PurchaseConfirmationDialog");
    // The dialog can be destroyed while the answer is awaited; the Ref then yields null, where the
    // raw pointer would dangle.
    Ref<PurchaseConfirmationDialog> watched(dialog);
    Observable<bool> yes = dialog->OnConfirm().Select([](const Unit&) { return true; });
    Observable<bool> no = dialog->OnCancel().Select([](const Unit&) { return false; });
    // Prepared before the dialog goes modal and the barrier lifts, so an early tap finds its
    // listener. The first of the two signals decides and later taps change nothing.
    auto answer = yes.Merge(no).FirstAsTask();
    App::DoModal(root, true);
    barrier.reset();
    bool confirmed = false;
    try {
        confirmed = co_await answer;
    } catch (const std::exception&) {
        confirmed = false;  // the dialog went unanswered, as on a scene change
    }
    // Closes the dialog on either answer, unless it is already gone.
    if (auto* live = watched.get()) co_await live->HideAndDestroy();
    if (confirmed) SendBuyBattlePass(battlePassModel.Id());
    co_return confirmed;
}

}  // namespace Orvik
