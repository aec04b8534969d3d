#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "platform/async/Task.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/models/BattlePassModel.h"
#include "src/shop/PurchaseConfirmationDialogInstaller.h"

namespace Orvik {
class PurchaseController;
class StringTable;
namespace RemoteAPI {
class ApiCacheController;
class BackendBattlePassAPI;
}  // namespace RemoteAPI
namespace Repository {
class BattlePassRepository;
class ICurrencyRepository;
class IStoreRepository;
class StoreModelFactory;
}  // namespace Repository
}  // namespace Orvik

namespace Orvik {

// The battle pass's two purchases: the premium pass (a store item) and levels (their own function).
// Each checks what the client knows, asks, buys under the overlay, reloads the passes and publishes
// the reloaded pass. One instance serves the screen and its two dialogs.
class BattlePassPurchaseController : public std::enable_shared_from_this<BattlePassPurchaseController> {
public:
    static constexpr const char* CatalogVersion = "BattlePass";
    static constexpr const char* StoreId = "PremiumBattlePassStore";
    static constexpr const char* LoadingText = "読み込み中...";
    static constexpr const char* PremiumTitle = "プレミアムパスの購入";
    static constexpr const char* PremiumConfirmFormat = "{0} を {1} {2} で購入します。\nよろしいですか？";
    static constexpr const char* ShortageMessage = "所持通貨が不足しています";

    using LevelPurchase = std::tuple<BattlePassModel, std::int32_t, std::int32_t>;

    explicit BattlePassPurchaseController(Platform::DI::DiContainer& container);
    BattlePassPurchaseController(std::shared_ptr<Repository::BattlePassRepository> battlePassRepository,
                                 std::shared_ptr<Repository::IStoreRepository> storeRepository,
                                 std::shared_ptr<Repository::StoreModelFactory> storeModelFactory,
                                 std::shared_ptr<Repository::ICurrencyRepository> currencyRepository,
                                 std::shared_ptr<RemoteAPI::BackendBattlePassAPI> backendBattlePassAPI,
                                 std::shared_ptr<PurchaseController> purchaseController,
                                 std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController,
                                 std::shared_ptr<PurchaseConfirmationDialogInstaller::AsyncFactory> confirmationFactory,
                                 std::shared_ptr<StringTable> stringTable);

    void SetPurchaseController(std::shared_ptr<PurchaseController> purchaseController) {
        purchaseController_ = std::move(purchaseController);
    }

    // Publishes only when the purchase went through; a refusal was reported by the purchase.
    Platform::Async::Task<> PurchasePremiumPass(BattlePassModel battlePassModel);
    // True once the levels were bought; false when declined, out of range or refused.
    Platform::Async::Task<bool> PurchaseLevel(BattlePassModel battlePassModel, std::int32_t targetLevel);
    Platform::Async::Task<bool> BattlePassPurchaseConfirmDialog(std::string message, std::string currencyType, std::int32_t currency,
                                                                std::int32_t price, BattlePassModel battlePassModel);

    Platform::Reactive::Observable<BattlePassModel> OnPremiumPassPurchased() const { return onPremiumPassPurchased_; }
    Platform::Reactive::Observable<LevelPurchase> OnLevelPurchased() const { return onLevelPurchased_; }

    // "{0} を {1} {2} で購入します。…" filled in.
    static std::string PremiumConfirmMessage(const std::string& itemName, const std::string& currencyName, std::uint32_t price);

private:
    // The reloaded pass with that id, latest start first; a pass no longer listed fails.
    Platform::Async::Task<BattlePassModel> Reload(std::string battlePassId);

    std::shared_ptr<Repository::BattlePassRepository> battlePassRepository_;
    std::shared_ptr<Repository::IStoreRepository> storeRepository_;
    std::shared_ptr<Repository::StoreModelFactory> storeModelFactory_;
    std::shared_ptr<Repository::ICurrencyRepository> currencyRepository_;
    std::shared_ptr<RemoteAPI::BackendBattlePassAPI> backendBattlePassAPI_;
    std::shared_ptr<PurchaseController> purchaseController_;
    std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController_;
    std::shared_ptr<PurchaseConfirmationDialogInstaller::AsyncFactory> confirmationFactory_;
    std::shared_ptr<StringTable> stringTable_;
    Platform::Reactive::Subject<BattlePassModel> onPremiumPassPurchased_;
    Platform::Reactive::Subject<LevelPurchase> onLevelPurchased_;
};

}  // namespace Orvik
