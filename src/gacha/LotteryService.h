#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "src/data/LotteryResponse.h"
#include "src/gacha/SelectPodData.h"
#include "src/models/LotteryCostResource.h"
#include "src/models/LotteryModel.h"

namespace Orvik {
class GachaSelectDialog;
class GachaSelectDialogAsyncFactory;
class PurchaseConfirmationDialog;
class StringTable;
namespace InAppPurchase {
class InAppPurchaseUIAsyncLazy;
}  // namespace InAppPurchase
namespace RemoteAPI {
class ApiCacheController;
}  // namespace RemoteAPI
namespace Repository {
class ICurrencyRepository;
class InventoryRepository;
class UserLotteryRepository;
}  // namespace Repository
}  // namespace Orvik

#include "src/shop/PurchaseConfirmationDialogInstaller.h"

namespace Orvik {

// Enum of a pod's limit period, compared by name with the pod's LimitedType.
enum class GachaLimitedType : std::int32_t { Daily = 0, Weekly = 1, Permanent = 2 };

// The one way the gacha screens reach a lottery's costs and the draw: which draw buttons a lottery
// offers, what the player holds to pay with, which pod and cost the player picks (through the
// confirmation, shortage and paid-shop roads) and what a draw granted. Keeps nothing between calls.
class LotteryService : public std::enable_shared_from_this<LotteryService> {
public:
    static constexpr const char* ItemCostType = "ItemId";

    struct LotteryStatus {
        bool IsOneLotteryButtonActive = false;
        bool IsTenLotteryButtonActive = false;
        bool IsOneLotteryButtonEnabled = false;
        bool IsTenLotteryButtonEnabled = false;
    };
    enum class ButtonType : std::int32_t { Pay = 0, Ticket = 1, Currency = 2, Close = 3, Cancel = 4 };
    struct SelectButtonInfo {
        ButtonType Type = ButtonType::Close;
        std::optional<::Orvik::SelectPodData> Pod;
    };
    struct SelectStatus {
        Platform::Core::Ref<GachaSelectDialog> Dialog;
        bool IsDraw = false;
        ::Orvik::SelectPodData SelectPodData;
        bool IsPurchase = false;
    };

    void Inject(std::shared_ptr<Repository::UserLotteryRepository> userLotteryRepository,
                std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController,
                std::shared_ptr<Repository::InventoryRepository> inventoryRepository,
                std::shared_ptr<Repository::ICurrencyRepository> currencyRepository,
                std::shared_ptr<GachaSelectDialogAsyncFactory> gachaSelectDialogAsyncFactory, std::shared_ptr<StringTable> stringTable,
                std::shared_ptr<InAppPurchase::InAppPurchaseUIAsyncLazy> inAppPurchaseUIAsyncLazy,
                std::shared_ptr<PurchaseConfirmationDialogInstaller::AsyncFactory> purchaseConfirmationDialogAsyncFactory);

    Platform::Async::Task<LotteryStatus> GetLotteryStatus(LotteryModel lotteryModel);
    Platform::Async::Task<LotteryCostResource> GetCostResourceAsync(std::vector<MasterLotteryPods> lotteryPods);
    // Ends when the player decided: a draw or a purchase (the dialog still open, the caller closes
    // it), or a close (the dialog gone; also when the dialog went undecided, as on a scene change).
    Platform::Async::Task<SelectStatus> ShowGachaSelectDialog(std::vector<MasterLotteryPods> lotteryPods, std::string displayName,
                                                              LotteryModel lotteryModel);
    Platform::Async::Task<SharedModels::LotteryResponse> DrawLotteryAsync(std::string lotteryId, SelectPodData selectPodData);
    Platform::Async::Task<bool> GachaPurchaseConfirmDialog(std::string message, std::string currencyType, std::int32_t currency,
                                                           std::int32_t price, LotteryModel lotteryModel);
    Platform::Async::Task<bool> GachaShortageDialog(std::string message, std::int32_t freeStoneNum, std::int32_t paidStoneNum,
                                                    std::string currencyType, std::int32_t cost);
    Platform::Async::Task<> OpenInAppPurchaseUI();
    // The last ticket cost's item id of the pods.
    static std::optional<std::string> GetCostDetail(const std::vector<MasterLotteryPods>& lotteryPods);

private:
    struct SelectRun;
    Platform::Async::Task<> HandleButton(std::shared_ptr<SelectRun> run, SelectButtonInfo info);
    // The first of the dialog's answer streams, true for `yes`; a dialog gone unanswered is a no.
    static Platform::Async::Task<bool> Answer(PurchaseConfirmationDialog* dialog, bool shortage);

    std::shared_ptr<Repository::UserLotteryRepository> userLotteryRepository_;
    std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController_;
    std::shared_ptr<Repository::InventoryRepository> inventoryRepository_;
    std::shared_ptr<Repository::ICurrencyRepository> currencyRepository_;
    std::shared_ptr<GachaSelectDialogAsyncFactory> gachaSelectDialogAsyncFactory_;
    std::shared_ptr<StringTable> stringTable_;
    std::shared_ptr<InAppPurchase::InAppPurchaseUIAsyncLazy> inAppPurchaseUIAsyncLazy_;
    std::shared_ptr<PurchaseConfirmationDialogInstaller::AsyncFactory> purchaseConfirmationDialogAsyncFactory_;
};

}  // namespace Orvik
