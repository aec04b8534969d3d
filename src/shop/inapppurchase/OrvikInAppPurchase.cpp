/*
 * Keeps the lists of real-money products, registers them with the device store and runs purchases
 * through the store module. Initialize subscribes to the module, fetches the products and then
 * registers them, in that order, because registration reads allProducts_. Purchase checks the
 * limits, hands the id to the module and waits on onProcessed_, which the module's own signal or a
 * deferred purchase raises. A validated purchase arrives separately in OnPurchased, which records
 * it and fetches the lists again. These coroutines hold a shared pointer to the service across
 * their waits, while the subscribed callbacks hold weak ones.
 */
#include "src/shop/inapppurchase/OrvikInAppPurchase.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/async/TaskCompletionSource.h"
#include "platform/async/WhenAll.h"
#include "platform/core/Debug.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/TimeZone.h"
#include "platform/purchasing/ConfigurationBuilder.h"
#include "platform/purchasing/StorePurchasing.h"
#include "src/app/App.h"
#include "src/app/AttributionController.h"
#include "src/data/AgeLimitationModel.h"
#include "src/data/Exceptions.h"
#include "src/login/Authentication.h"
#include "src/models/StoreItemModel.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/repositories/AgeLimitationRepository.h"
#include "src/repositories/IStoreRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/shop/inapppurchase/IInAppPurchaseModule.h"
#include "src/shop/inapppurchase/InAppPurchaseService.h"
#include "src/strings/StringTable.h"
#include "src/ui/LoadingBarrierScope.h"

namespace Orvik::InAppPurchase {

using Platform::Async::Task;
using Platform::Core::Debug;
using Platform::Reactive::Unit;

namespace {

constexpr auto kLoginPackRebuyWindow = std::chrono::days(5);

// Built anew at each call, so it carries the session current at that moment; without an
// Authentication instance the session is null.
RemoteAPI::APIContext NewContext() {
    auto* authentication = Authentication::Authentication::Instance();
    return RemoteAPI::APIContext(authentication ? authentication->CurrentSession() : nullptr);
}

DateTimeOffset LocalNow() {
    const auto now = UtcNow();
    return {now, Platform::Core::TimeZone::LocalOffset(std::chrono::time_point_cast<std::chrono::system_clock::duration>(now))};
}

// The store's deferred-purchase listener is registered once per run, while a reboot makes a new
// service: it reaches whichever service is current.
std::weak_ptr<OrvikInAppPurchase>& CurrentService() {
    static Platform::Core::EngineLocal<std::weak_ptr<OrvikInAppPurchase>> current;
    return current.Get();
}

// A product that cannot be converted is left out, not the whole store.
Task<std::shared_ptr<const StoreItemModel>> ConvertOrSkip(std::shared_ptr<Repository::StoreModelFactory> factory, Platform::Backend::StoreItem item) {
    // Copied first, because item is moved away before the log line needs its id.
    const auto id = item.ItemId;
    try {
        co_return co_await factory->CreateStoreItemModel(OrvikInAppPurchase::CatalogVersion, std::move(item));
    } catch (const std::exception& e) {
        Debug::LogError("Real-money product " + id + " left out: " + e.what());
    }
    co_return nullptr;
}

}  // namespace

OrvikInAppPurchase::OrvikInAppPurchase(std::shared_ptr<Repository::IStoreRepository> storeRepository,
                                       std::shared_ptr<IInAppPurchaseModule> inAppPurchaseModule,
                                       std::shared_ptr<Repository::AgeLimitationRepository> ageLimitationRepository,
                                       std::shared_ptr<Repository::StoreModelFactory> storeModelFactory,
                                       std::shared_ptr<InAppPurchaseService> inAppPurchaseService,
                                       std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController,
                                       std::shared_ptr<StringTable> stringTable,
                                       std::shared_ptr<Platform::Reactive::Subject<Unit>> onCurrencyChanged)
    : storeRepository_(std::move(storeRepository)),
      inAppPurchaseModule_(std::move(inAppPurchaseModule)),
      ageLimitationRepository_(std::move(ageLimitationRepository)),
      storeModelFactory_(std::move(storeModelFactory)),
      inAppPurchaseService_(std::move(inAppPurchaseService)),
      apiCacheController_(std::move(apiCacheController)),
      stringTable_(std::move(stringTable)),
      onCurrencyChanged_(std::move(onCurrencyChanged)) {}

OrvikInAppPurchase::~OrvikInAppPurchase() { compositeDisposable_.Dispose(); }

const OrvikInAppPurchase::Products& OrvikInAppPurchase::AllProducts() const {
    // Before the first fetch callers get this shared empty list. Later the reference leads into
    // allProducts_, which the next fetch overwrites, so do not keep it across a co_await.
    static const Products none;
    return allProducts_ ? *allProducts_ : none;
}

Task<> OrvikInAppPurchase::Initialize() {
    if (initialized_) co_return;
    auto self = shared_from_this();
    CurrentService() = self;
    // Tracked apart from initialized_: if the fetch below throws, a second Initialize retries it
    // without subscribing again, which would record each purchase twice.
    if (!subscribed_) {
        subscribed_ = true;
        std::weak_ptr<OrvikInAppPurchase> weak = self;
        compositeDisposable_.Add(inAppPurchaseModule_->OnPurchased().Subscribe([weak](const PurchasedData& data) {
            if (auto service = weak.lock()) service->OnPurchased(data).Forget();
        }));
        compositeDisposable_.Add(inAppPurchaseModule_->OnReceiptVerificationError().Subscribe(
            [weak](const Platform::Backend::BackendError& error) {
                if (auto service = weak.lock()) service->OnReceiptVerificationError(error);
            }));
        compositeDisposable_.Add(inAppPurchaseModule_->OnPurchaseFailedError().Subscribe([weak](Platform::Purchasing::PurchaseFailureReason reason) {
            if (auto service = weak.lock()) service->OnPurchaseFailedError(reason);
        }));
        compositeDisposable_.Add(inAppPurchaseModule_->OnProductNotFoundError().Subscribe([weak](const std::string& id) {
            if (auto service = weak.lock()) service->OnProductNotFoundError(id);
        }));
        compositeDisposable_.Add(inAppPurchaseModule_->OnProcessed().Subscribe([weak](Unit) {
            if (auto service = weak.lock()) service->onProcessed_.OnNext(Unit{});
        }));
    }
    co_await FetchProducts();
    InitializePurchasing();
    // Reached only if fetch and registration did not throw, so a failed start can be repeated.
    initialized_ = true;
}

// Rebuilds both lists: all conversions first, then one validation per converted product. A product
// that fails conversion is in neither list, one that fails validation only in allProducts_. A null
// store empties both.
Task<> OrvikInAppPurchase::FetchProducts() {
    auto self = shared_from_this();
    auto store = co_await storeRepository_->GetStore(CatalogVersion, RmStoreId);
    std::vector<Task<std::shared_ptr<const StoreItemModel>>> conversions;
    if (store) {
        for (const auto& item : store->Store) conversions.push_back(ConvertOrSkip(storeModelFactory_, item));
    }
    auto converted = co_await Platform::Async::WhenAll(conversions);
    Products all;
    for (auto& product : converted)
        if (product) all.push_back(std::move(product));
    // Copied, not moved, because the validations below still walk all. Until the last line of this
    // method allProducts_ is new while activeProducts_ is still the previous list.
    allProducts_ = all;
    std::vector<Task<bool>> validations;
    for (const auto& product : all) {
        // Service and item are parameters, not captures: the lambda object dies at the end of this
        // statement, while parameters are copied into the coroutine's own frame.
        validations.push_back([](std::shared_ptr<OrvikInAppPurchase> service, std::shared_ptr<const StoreItemModel> item) -> Task<bool> {
            try {
                co_return co_await service->ValidateIapProduct(item);
            } catch (const std::exception& e) {
                Debug::LogError("Real-money product " + item->ItemId() + " left out: " + e.what());
            }
            co_return false;
        }(self, product));
    }
    auto valid = co_await Platform::Async::WhenAll(validations);
    Products active;
    // Matches results to products by position, so validations needs exactly one entry per product,
    // in the same order.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (valid[i]) active.push_back(all[i]);
    activeProducts_ = std::move(active);
}

bool OrvikInAppPurchase::IsValidPlatform(const std::string& value) { return value.empty() || value == "Android"; }

// Tells whether a product can be offered at this moment. The local checks come first, and only a
// login pack that passes them costs a call to inAppPurchaseService_. A missing schedule or stock
// sets no limit.
Task<bool> OrvikInAppPurchase::ValidateIapProduct(std::shared_ptr<const StoreItemModel> item) {
    const auto now = LocalNow();
    if (!IsValidPlatform(item->Platform())) co_return false;
    const auto& itemClass = item->ItemClass();
    if (!itemClass.IsRealMoneyProduct() && !itemClass.IsRealMoneyLoginPack()) co_return false;
    if (item->Schedule() && !item->Schedule()->InSession(now.UtcDateTime)) co_return false;
    if (item->Stock() && item->Stock()->Count < 1) co_return false;
    if (itemClass.IsRealMoneyLoginPack()) {
        auto packs = co_await inAppPurchaseService_->GetLoginPacks(item);
        if (!packs.empty()) {
            // Finds the latest end over all groups of the returned packs. With an end at noon on
            // 20 March, the pack is offered again once now is past noon on 15 March.
            auto latest = DateTimeMin;
            for (const auto& pack : packs)
                for (const auto& group : pack.Groups()) latest = std::max(latest, group.EndAt());
            co_return latest - kLoginPackRebuyWindow < now.UtcDateTime;
        }
    }
    co_return true;
}

std::shared_ptr<const StoreItemModel> OrvikInAppPurchase::GetProduct(const std::string& itemId) const {
    for (const auto& product : AllProducts())
        if (product->ItemId() == itemId) return product;
    throw InvalidOperationException("Sequence contains no matching element: " + itemId);
}

// Does nothing once the module is initialized. Products come from allProducts_, so those that
// cannot be bought now are registered too.
void OrvikInAppPurchase::InitializePurchasing() {
    if (inAppPurchaseModule_->Initialized()) return;
    if (!allProducts_) throw std::logic_error("Fetch products before InitializePurchasing");
    auto builder = Platform::Purchasing::ConfigurationBuilder::Instance(Platform::Purchasing::StandardPurchasingModule::Instance());
    builder.GooglePlay().SetDeferredPurchaseListener([](const std::shared_ptr<Platform::Purchasing::Product>& product) {
        if (auto service = CurrentService().lock()) service->OnDeferredPurchase(product);
    });
    for (const auto& product : *allProducts_) builder.AddProduct(product->ItemId(), Platform::Purchasing::ProductType::Consumable);
    Platform::Purchasing::StorePurchasing::Initialize(inAppPurchaseModule_, builder);
}

// A refusal ends the task normally, after a dialog or just a log line; exceptions, such as
// GetProduct's for an unknown id, reach the caller.
Task<> OrvikInAppPurchase::Purchase(std::string itemId) {
    auto self = shared_from_this();
    UI::LoadingBarrierScope scope(stringTable_ ? stringTable_->GetLocalized(StringTableKey::PurchaseProcessing) : std::string());
    // One moment serves the cap, the monthly sum and the sale period, so a wait that crosses into
    // a new month cannot split them.
    const auto now = LocalNow();
    auto age = co_await ageLimitationRepository_->Get(NewContext());
    if (!age) {
        // The paid shop asks for the birth year and month first; without them there is no cap to keep.
        Debug::LogWarning("Purchase" + itemId + ": no age limitation record");
        co_return;
    }
    const auto cap = age->GetMaxCurrency(now);
    auto product = GetProduct(itemId);
    // Takes the barrier down before the dialog goes up. It captures scope by reference, so it must
    // not outlive this call.
    auto error = [&, this](StringTableKey title, StringTableKey message, const Platform::Localization::NamedArguments& arguments = {}) {
        scope.Dispose();
        NotifyError(stringTable_->GetLocalized(title), stringTable_->GetLocalized(message, arguments));
    };
    // Tested here as well because GetProduct searches all fetched products, not just the active
    // ones, and time has passed since the fetch.
    if (product->Schedule() && !product->Schedule()->InSession(now.UtcDateTime)) {
        error(StringTableKey::Error, StringTableKey::OutOfShopItemScheduleError);
        co_return;
    }
    if (product->Stock() && product->Stock()->Count <= 0) {
        error(StringTableKey::Error, StringTableKey::OutOfStockError);
        co_return;
    }
    // Reaching the cap exactly is allowed: with 4000 spent and a cap of 5000, a price of 1000
    // passes and 1001 is refused. The cast makes the addition 64-bit.
    if (static_cast<std::int64_t>(product->RealMoneyPrice()) + age->GetCurrencySumInMonth(now) > cap) {
        error(StringTableKey::AgeLimitation, StringTableKey::AgeLimitationReached, {{"MaxCurrency", cap}});
        co_return;
    }
    if (!inAppPurchaseModule_->Initialized()) {
        scope.Dispose();
        Debug::Log("Purchase" + itemId + ": inAppPurchaseModule is not initialized");
        co_return;
    }
    Platform::Async::TaskCompletionSource<Unit> processed;
    // Subscribed before the module is called, so an answer given during that call is not missed.
    auto subscription = onProcessed_.Subscribe([processed](Unit) { processed.TrySetResult(Unit{}); });
    try {
        inAppPurchaseModule_->Purchase(itemId);
    } catch (...) {
        subscription->Dispose();
        scope.Dispose();
        throw;
    }
    // The signal carries no outcome; errors are shown by the other callbacks, and a validated
    // purchase is handled in OnPurchased.
    co_await processed.GetTask();
    subscription->Dispose();
    scope.Dispose();
}

// Gives null when the catalog does not hold the id or the conversion fails; OnPurchased then still
// counts the purchase but skips stock and attribution.
Task<std::shared_ptr<const StoreItemModel>> OrvikInAppPurchase::RecordedProduct(std::string itemId) {
    for (const auto& product : activeProducts_)
        if (product->ItemId() == itemId) co_return product;
    for (const auto& product : AllProducts())
        if (product->ItemId() == itemId) co_return product;
    auto catalog = co_await storeRepository_->GetCatalog(CatalogVersion);
    if (!catalog || !catalog->contains(itemId)) co_return nullptr;
    Platform::Backend::StoreItem item{itemId, catalog->at(itemId).VirtualCurrencyPrices, std::nullopt};
    auto conversion = ConvertOrSkip(storeModelFactory_, std::move(item));
    co_return co_await conversion;
}

// Takes data by value, because the subscriber's reference may be gone after the first wait. The
// service can be disposed during a wait, hence the repeated checks. The two recording calls have
// no check between them, so disposal does not stop the work after the first.
Task<> OrvikInAppPurchase::OnPurchased(PurchasedData data) {
    auto self = shared_from_this();
    auto item = co_await RecordedProduct(data.ItemId);
    if (disposed_) co_return;
    co_await inAppPurchaseService_->IncrementPurchaseAmount(data.ItemId);
    if (item && item->Stock()) co_await inAppPurchaseService_->RecordPurchaseOfStockedItem(item->Stock()->Id);
    if (disposed_) co_return;
    // Clear, fetch, then notify: listeners to the signals below must find the refreshed lists.
    apiCacheController_->Clear(RemoteAPI::ApiCacheClearType::Purchased);
    co_await FetchProducts();
    if (disposed_) co_return;
    if (onCurrencyChanged_) onCurrencyChanged_->OnNext(Unit{});
    onActiveProductsChanged_.OnNext(Unit{});
    if (auto* attribution = AttributionController::Instance(); attribution && item) attribution->BuyGemFromStore(*item, data.TransactionId);
}

// Only shows the message; a waiting Purchase goes on when onProcessed_ is raised.
void OrvikInAppPurchase::OnReceiptVerificationError(const Platform::Backend::BackendError& error) {
    NotifyError(stringTable_->GetLocalized(StringTableKey::Error),
                stringTable_->GetLocalized(StringTableKey::ReceiptVerificationError, {{"Message", error.ErrorMessage}}));
}

void OrvikInAppPurchase::OnPurchaseFailedError(Platform::Purchasing::PurchaseFailureReason reason) {
    NotifyError(stringTable_->GetLocalized(StringTableKey::Error),
                stringTable_->GetLocalized(StringTableKey::PurchaseFailedError,
                                           {{"Reason", std::string(Platform::Purchasing::ToString(reason))}}));
}

void OrvikInAppPurchase::OnProductNotFoundError(const std::string&) {
    NotifyError(stringTable_->GetLocalized(StringTableKey::Error), stringTable_->GetLocalized(StringTableKey::ProductNotFoundError));
}

// Releases the waiting Purchase without recording anything or showing a dialog.
void OrvikInAppPurchase::OnDeferredPurchase(const std::shared_ptr<Platform::Purchasing::Product>&) {
    Debug::Log("Purchase: OnDeferredPurchase()");
    onProcessed_.OnNext(Unit{});
}

void OrvikInAppPurchase::NotifyError(const std::string& title, const std::string& message) {
    // app_ wins when set; with neither it nor an App instance the message is dropped. The dialog's
    // task is not awaited.
    if (auto* app = app_ ? app_ : static_cast<IApp*>(App::Instance())) app->NotifyError(title, message).Forget();
}

void OrvikInAppPurchase::Dispose() {
    // Lets an OnPurchased already under way stop at its next check; cutting the subscriptions only
    // prevents new ones.
    disposed_ = true;
    compositeDisposable_.Dispose();
}

}  // namespace Orvik::InAppPurchase
