#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/BackendError.h"
#include "platform/purchasing/PurchasingTypes.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/shop/inapppurchase/PurchasedData.h"

namespace Orvik {
class IApp;
class StoreItemModel;
class StringTable;
namespace Repository {
class AgeLimitationRepository;
class StoreModelFactory;
class IStoreRepository;
}  // namespace Repository
namespace RemoteAPI {
class ApiCacheController;
}
}  // namespace Orvik

namespace Orvik::InAppPurchase {

class IInAppPurchaseModule;
class InAppPurchaseService;

// The application's real-money purchases: the products of the real-money store, which of them can
// be bought now, their registration with the device store, and one purchase at a time through the
// store module after its sale period, stock and the month's spending cap are checked. A purchase the
// backend validated is recorded, the product list read again and the balances told to refresh.
class OrvikInAppPurchase : public Platform::Reactive::IDisposable, public std::enable_shared_from_this<OrvikInAppPurchase> {
public:
    static constexpr const char* RmStoreId = "rm_store";
    static constexpr const char* CatalogVersion = "0.0.1";
    using Products = std::vector<std::shared_ptr<const StoreItemModel>>;

    OrvikInAppPurchase(std::shared_ptr<Repository::IStoreRepository> storeRepository,
                       std::shared_ptr<IInAppPurchaseModule> inAppPurchaseModule,
                       std::shared_ptr<Repository::AgeLimitationRepository> ageLimitationRepository,
                       std::shared_ptr<Repository::StoreModelFactory> storeModelFactory,
                       std::shared_ptr<InAppPurchaseService> inAppPurchaseService,
                       std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController, std::shared_ptr<StringTable> stringTable,
                       std::shared_ptr<Platform::Reactive::Subject<Platform::Reactive::Unit>> onCurrencyChanged);
    ~OrvikInAppPurchase() override;

    bool Initialized() const { return initialized_; }
    const Products& AllProducts() const;
    const Products& ActiveProducts() const { return activeProducts_; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnProcessed() const { return onProcessed_; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnActiveProductsChanged() const { return onActiveProductsChanged_; }

    Platform::Async::Task<> Initialize();
    Platform::Async::Task<> FetchProducts();
    // Throws "Fetch products before InitializePurchasing" before any fetch.
    void InitializePurchasing();
    // Throws InvalidOperationException for an id not among AllProducts.
    std::shared_ptr<const StoreItemModel> GetProduct(const std::string& itemId) const;
    Platform::Async::Task<bool> ValidateIapProduct(std::shared_ptr<const StoreItemModel> storeItemModel);
    static bool IsValidPlatform(const std::string& value);
    // Ends once the module has dealt with the store's answer, whatever it was.
    Platform::Async::Task<> Purchase(std::string itemId);

    Platform::Async::Task<> OnPurchased(PurchasedData data);
    void OnReceiptVerificationError(const Platform::Backend::BackendError& error);
    void OnPurchaseFailedError(Platform::Purchasing::PurchaseFailureReason reason);
    void OnProductNotFoundError(const std::string& productId);
    void OnDeferredPurchase(const std::shared_ptr<Platform::Purchasing::Product>& product);

    void Dispose() override;
    // Where the error dialogs go; none: the application object.
    void SetApp(IApp* app) { app_ = app; }

private:
    void NotifyError(const std::string& title, const std::string& message);
    // The product to record: the active one, else any fetched, else one built from the catalog (a
    // login pack no longer offered, a purchase delivered after a restart).
    Platform::Async::Task<std::shared_ptr<const StoreItemModel>> RecordedProduct(std::string itemId);

    std::shared_ptr<Repository::IStoreRepository> storeRepository_;
    std::shared_ptr<IInAppPurchaseModule> inAppPurchaseModule_;
    std::shared_ptr<Repository::AgeLimitationRepository> ageLimitationRepository_;
    std::shared_ptr<Repository::StoreModelFactory> storeModelFactory_;
    std::shared_ptr<InAppPurchaseService> inAppPurchaseService_;
    std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController_;
    std::shared_ptr<StringTable> stringTable_;
    std::shared_ptr<Platform::Reactive::Subject<Platform::Reactive::Unit>> onCurrencyChanged_;

    Platform::Reactive::CompositeDisposable compositeDisposable_;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onProcessed_;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onActiveProductsChanged_;
    std::optional<Products> allProducts_;
    Products activeProducts_;
    IApp* app_ = nullptr;
    bool initialized_ = false;
    bool subscribed_ = false;
    bool disposed_ = false;
};

}  // namespace Orvik::InAppPurchase
