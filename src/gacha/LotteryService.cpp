/*
 * Runs the gacha purchase flow as coroutines: it works out which draw buttons a lottery offers,
 * gathers what the player holds, lets the player pick a pod and cost, and sends the draw.
 * ShowGachaSelectDialog waits on a shared SelectRun while HandleButton, started for each accepted
 * click, asks the confirmation or shortage dialog and writes the decision into that run. The
 * chosen pod in the returned status has the type DrawLotteryAsync takes, and a draw drops cached
 * lottery state. Inject has to come before the flow starts, since the steps use the injected
 * objects.
 */
#include "src/gacha/LotteryService.h"

#include <stdexcept>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Time.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/app/App.h"
#include "src/app/AttributionController.h"
#include "src/data/DateTime.h"
#include "src/gacha/GachaSelectDialog.h"
#include "src/gacha/GachaSelectDialogArg.h"
#include "src/gacha/GachaSelectDialogAsyncFactory.h"
#include "src/login/Authentication.h"
#include "src/models/VirtualCurrencyType.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendDrawLotteryAPI.h"
#include "src/repositories/ICurrencyRepository.h"
#include "src/repositories/InventoryRepository.h"
#include "src/repositories/UserLotteryRepository.h"
#include "src/shop/InAppPurchaseUIAsyncLazy.h"
#include "src/shop/purchase/PurchaseConfirmationDialog.h"
#include "src/shop/purchase/PurchaseConfirmationDialogArg.h"
#include "src/strings/StringTable.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

namespace {

constexpr double ClickGapSeconds = 0.1;
constexpr const char* TicketShortageTitle = "チケット不足";
constexpr const char* TicketShortageMessage = "チケットが足りません。";

// Built anew for each request, so it carries the session current at that moment, or a null one
// when there is no Authentication instance.
RemoteAPI::APIContext CurrentContext() {
    auto* authentication = Authentication::Authentication::Instance();
    return RemoteAPI::APIContext(authentication ? authentication->CurrentSession() : nullptr);
}

// All three conditions must hold: a "PS" cost on a "Daily" pod of ten draws, or on a one-draw pod
// with another limit, is not matched.
bool IsDailyPaidOneShot(const MasterLotteryPods& pod, const Cost& cost) {
    return cost.CostTypeDetail == "PS" && pod.DrawCount == 1 && pod.LimitedType == "Daily";
}

}  // namespace

// One run of the select road, shared with the button handling it starts.
struct LotteryService::SelectRun {
    // A Ref rather than a raw pointer, because the wait in ShowGachaSelectDialog tests it to
    // notice that the dialog is gone.
    Ref<GachaSelectDialog> dialog;
    // Empty only until the balances are loaded, which happens before the buttons are subscribed,
    // so HandleButton can dereference it.
    std::optional<LotteryCostResource> costResource;
    SelectStatus status;
    std::map<std::string, std::int32_t> balances;
    LotteryModel lotteryModel;
    bool isDraw = false;
    // Ends the wait in ShowGachaSelectDialog and turns later clicks into no-ops. The result fields
    // have to be filled before the coroutine next suspends with this set.
    bool isDecide = false;
};

void LotteryService::Inject(std::shared_ptr<Repository::UserLotteryRepository> userLotteryRepository,
                            std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController,
                            std::shared_ptr<Repository::InventoryRepository> inventoryRepository,
                            std::shared_ptr<Repository::ICurrencyRepository> currencyRepository,
                            std::shared_ptr<GachaSelectDialogAsyncFactory> gachaSelectDialogAsyncFactory,
                            std::shared_ptr<StringTable> stringTable,
                            std::shared_ptr<InAppPurchase::InAppPurchaseUIAsyncLazy> inAppPurchaseUIAsyncLazy,
                            std::shared_ptr<PurchaseConfirmationDialogInstaller::AsyncFactory> purchaseConfirmationDialogAsyncFactory) {
    userLotteryRepository_ = std::move(userLotteryRepository);
    apiCacheController_ = std::move(apiCacheController);
    inventoryRepository_ = std::move(inventoryRepository);
    currencyRepository_ = std::move(currencyRepository);
    gachaSelectDialogAsyncFactory_ = std::move(gachaSelectDialogAsyncFactory);
    stringTable_ = std::move(stringTable);
    inAppPurchaseUIAsyncLazy_ = std::move(inAppPurchaseUIAsyncLazy);
    purchaseConfirmationDialogAsyncFactory_ = std::move(purchaseConfirmationDialogAsyncFactory);
}

Task<LotteryService::LotteryStatus> LotteryService::GetLotteryStatus(LotteryModel lotteryModel) {
    // Keeps the service alive while the coroutine is suspended, even if its other owners let go.
    // It requires the service to be owned by a shared_ptr; otherwise shared_from_this throws.
    auto self = shared_from_this();
    LotteryStatus status;
    const auto userLottery = co_await self->userLotteryRepository_->Get(lotteryModel.LotteryId);
    const auto now = UtcNow();
    auto enabled = [&](const MasterLotteryPods& pod) {
        std::int32_t drawn = 0;  // none drawn without a record
        for (const auto& record : userLottery.LotteryPods) {
            if (record.LotteryPodId != pod.LotteryPodId) continue;
            // A reset time that has passed makes the stored count stale, so the pod is open again
            // whatever DrawnCount says.
            if (record.ResetAt && *record.ResetAt <= now) return true;
            drawn = record.DrawnCount;
            break;
        }
        // A limit of 0 means unlimited. With a limit of 3, 2 drawn gives 1 and enables the button,
        // while 3 drawn gives 0 and disables it. The cast keeps the subtraction from overflowing
        // 32 bits.
        return pod.LimitedCounts == 0 || static_cast<std::int64_t>(pod.LimitedCounts) - drawn > 0;
    };
    for (const auto& pod : lotteryModel.MasterLotteryPods) {
        for (const auto& cost : pod.Costs) {
            // The daily paid draw must not light the ordinary one-draw button; a pod whose sole
            // cost is this one leaves both flags false.
            if (IsDailyPaidOneShot(pod, cost)) continue;
            if (pod.DrawCount == 1) {
                // Active and enabled are separate: a pod with its limit used up still sets active,
                // and only enabled turns false.
                status.IsOneLotteryButtonActive = true;
                status.IsOneLotteryButtonEnabled = enabled(pod);
            } else if (pod.DrawCount == 10) {
                status.IsTenLotteryButtonActive = true;
                status.IsTenLotteryButtonEnabled = enabled(pod);
            }
        }
    }
    co_return status;
}

std::optional<std::string> LotteryService::GetCostDetail(const std::vector<MasterLotteryPods>& lotteryPods) {
    std::optional<std::string> detail;
    // Neither loop stops at a match, so ticket costs "A" and then "B" give "B". Without a ticket
    // cost the result stays empty, which GetCostResourceAsync counts as zero tickets.
    for (const auto& pod : lotteryPods)
        for (const auto& cost : pod.Costs)
            if (cost.CostType == ItemCostType) detail = cost.CostTypeDetail;
    return detail;
}

// The pods are taken by value, as a reference could dangle once the coroutine suspends on the
// inventory request.
Task<LotteryCostResource> LotteryService::GetCostResourceAsync(std::vector<MasterLotteryPods> lotteryPods) {
    auto self = shared_from_this();
    const auto items = co_await self->inventoryRepository_->GetAll(CurrentContext());
    std::int32_t tickets = 0;
    if (auto ticket = GetCostDetail(lotteryPods)) {
        for (const auto& item : items) {
            if (item.ItemId != *ticket) continue;
            // Only the first inventory entry with this id counts, and an entry without a remaining
            // number of uses counts as 0.
            tickets = item.RemainingUses.value_or(0);
            break;
        }
    }
    const auto balances = co_await self->currencyRepository_->Get();
    // A currency code absent from the map reads as 0 instead of failing.
    auto balance = [&](const char* code) {
        auto found = balances.find(code);
        return found == balances.end() ? 0 : found->second;
    };
    co_return LotteryCostResource(balance("RC"), balance("PS"), balance("FS"), tickets);
}

Task<LotteryService::SelectStatus> LotteryService::ShowGachaSelectDialog(std::vector<MasterLotteryPods> lotteryPods,
                                                                         std::string displayName, LotteryModel lotteryModel) {
    auto self = shared_from_this();
    // Held by pointer so it can be released early, once the dialog is up; if a step throws before
    // that, the unique_ptr releases it.
    auto barrier = std::make_unique<UI::LoadingBarrierScope>("");
    auto run = std::make_shared<SelectRun>();
    run->lotteryModel = lotteryModel;
    run->costResource = co_await self->GetCostResourceAsync(lotteryPods);
    // Kept by currency code because HandleButton looks the balance up by the cost's
    // CostTypeDetail. Like costResource it is a snapshot, not refreshed while the dialog is open.
    run->balances = co_await self->currencyRepository_->Get();

    GachaSelectDialogArg arg;
    arg.DisplayName = std::move(displayName);
    arg.PaidStoneNum = run->costResource->PaidStoneNum();
    arg.FreeStoneNum = run->costResource->FreeStoneNum();
    arg.TicketNum = run->costResource->TicketNum();
    // Moved only here, after GetCostResourceAsync got its own copy; the same holds for
    // lotteryModel, copied into the run above.
    arg.LotteryPods = std::move(lotteryPods);
    arg.LotteryModel = std::move(lotteryModel);
    auto* root = co_await self->gachaSelectDialogAsyncFactory_->Create(std::move(arg));
    auto* dialog = root ? root->GetComponentInChildren<GachaSelectDialog>(true) : nullptr;
    if (!dialog) throw std::runtime_error("The gacha select dialog's template has no GachaSelectDialog");
    run->dialog = dialog;
    run->status.Dialog = dialog;

    using Info = SelectButtonInfo;
    // The two adapters bring differently typed click streams to one Info type so they can be
    // merged. Pod is set for Pay, Ticket and Currency and empty for Close and Cancel, and
    // HandleButton depends on that when it dereferences Pod.
    auto withPod = [](ButtonType type) { return [type](const SelectPodData& pod) { return Info{type, pod}; }; };
    auto without = [](ButtonType type) { return [type](const Unit&) { return Info{type, std::nullopt}; }; };
    auto buttons = Platform::Reactive::Merge(std::vector<Observable<Info>>{
        dialog->OnPayOneShotButtonClicked().Select(withPod(ButtonType::Pay)),
        dialog->OnTicketButtonClicked().Select(withPod(ButtonType::Ticket)),
        dialog->OnCurrencyButtonClicked().Select(withPod(ButtonType::Currency)),
        dialog->OnCloseButtonClicked().Select(without(ButtonType::Close)),
        dialog->OnCancelButtonClicked().Select(without(ButtonType::Cancel)),
    });
    // One timestamp for all five buttons, so quick taps on two different ones are also held apart.
    // It sits behind a shared_ptr because a non-mutable lambda could not change its own copy.
    auto lastHandled = std::make_shared<std::optional<double>>();
    Platform::Reactive::AddTo(buttons.Subscribe([self, run, lastHandled](const Info& info) {
                                  const double now = Platform::Core::Time::unscaledTime();
                                  // Measured from the last accepted click, not the last click:
                                  // after one at 5.00 s, a click at 5.05 is dropped and one at
                                  // 5.12 passes. The first click has nothing to compare with and
                                  // passes.
                                  if (*lastHandled && now - **lastHandled < ClickGapSeconds) return;
                                  *lastHandled = now;
                                  // Not awaited, since the subscriber is a plain callback; the
                                  // outcome comes back through run.
                                  self->HandleButton(run, info).Forget();
                              }),
                              dialog);

    App::DoModal(root, true);
    // Released only after the dialog has become modal, leaving no gap between the two.
    barrier.reset();

    // A dialog gone undecided (a scene change took it) ends the road as a close.
    auto decidedOrGone = Platform::Async::WaitUntil([run] { return run->isDecide || !run->dialog; });
    co_await decidedOrGone;
    // Copied after the wait, so a dialog that vanished undecided reports IsDraw as false.
    run->status.IsDraw = run->isDraw;
    co_return run->status;
}

// Takes run as a shared_ptr by value because a handler can still be suspended in a nested dialog
// after ShowGachaSelectDialog has returned.
Task<> LotteryService::HandleButton(std::shared_ptr<SelectRun> run, SelectButtonInfo info) {
    auto self = shared_from_this();
    if (run->isDecide) co_return;
    // Used only up to the first suspension of each branch, as the dialog may be destroyed while a
    // nested one waits.
    auto* dialog = run->dialog.get();
    if (!dialog) co_return;
    switch (info.Type) {
    case ButtonType::Pay:
    case ButtonType::Currency: {
        const auto& cost = info.Pod->Cost;
        const std::string name = VirtualCurrencyType(cost.CostTypeDetail).DisplayName();
        if (dialog->IsEnoughStone) {
            const auto text =
                self->stringTable_->GetLocalized(StringTableKey::PurchaseConfirmAtGacha, {{"CurrencyType", name}, {"Price", cost.CostAmount}});
            const bool confirmed =
                co_await self->GachaPurchaseConfirmDialog(text, cost.CostTypeDetail, run->balances.at(cost.CostTypeDetail), cost.CostAmount,
                                                          run->lotteryModel);
            // Checked again because another click may have settled the run while the confirmation
            // was open. A refusal leaves isDecide false, so the select dialog stays up for another
            // choice.
            if (!confirmed || run->isDecide) co_return;
            run->isDraw = true;
            run->status.SelectPodData = *info.Pod;
            run->isDecide = true;
        } else {
            const auto text = self->stringTable_->GetLocalized(StringTableKey::ShortageAtGacha, {{"CurrencyType", name}});
            const bool buy = co_await self->GachaShortageDialog(text, run->costResource->FreeStoneNum(), run->costResource->PaidStoneNum(),
                                                                cost.CostTypeDetail, cost.CostAmount);
            if (!buy || run->isDecide) co_return;
            // Awaited before isDecide is set, so the caller regains control only once the shop has
            // been opened.
            co_await self->OpenInAppPurchaseUI();
            run->status.IsPurchase = true;
            run->isDecide = true;
        }
        break;
    }
    case ButtonType::Ticket:
        if (dialog->IsEnoughTicket) {
            run->isDraw = true;
            run->status.SelectPodData = *info.Pod;
            run->isDecide = true;
        } else if (auto* app = App::Instance()) {
            // Only informs: the run stays undecided and the player can pick another way to pay.
            co_await app->NotifyInformation(TicketShortageTitle, TicketShortageMessage);
        }
        break;
    case ButtonType::Close:
    case ButtonType::Cancel:
        // The wait may end here already, when the dialog disappears, or at isDecide below; this
        // branch sets neither isDraw nor IsPurchase.
        co_await dialog->HideAndDestroy();
        run->isDecide = true;
        break;
    }
}

// Turns both buttons into one bool stream and takes its first value. The affirmative button
// differs by mode: OnDecide for a shortage, OnConfirm for a purchase.
Task<bool> LotteryService::Answer(PurchaseConfirmationDialog* dialog, bool shortage) {
    Observable<bool> yes = (shortage ? dialog->OnDecide() : dialog->OnConfirm()).Select([](const Unit&) { return true; });
    Observable<bool> no = dialog->OnCancel().Select([](const Unit&) { return false; });
    co_return co_await yes.Merge(no).FirstAsTask();
}

Task<bool> LotteryService::GachaPurchaseConfirmDialog(std::string message, std::string currencyType, std::int32_t currency,
                                                      std::int32_t price, LotteryModel lotteryModel) {
    auto self = shared_from_this();
    auto barrier = std::make_unique<UI::LoadingBarrierScope>("");
    PurchaseConfirmationDialogArg arg;
    arg.ConfirmText = std::move(message);
    arg.CurrencyType = std::move(currencyType);
    arg.Currency = currency;
    arg.Price = price;
    // Copied, not moved, because LotteryId is still read after the answer.
    arg.LotteryModel = lotteryModel;
    auto* root = co_await self->purchaseConfirmationDialogAsyncFactory_->Create(std::move(arg));
    auto* dialog = root ? root->GetComponentInChildren<PurchaseConfirmationDialog>(true) : nullptr;
    if (!dialog) throw std::runtime_error("The purchase confirmation dialog's template has no PurchaseConfirmationDialog");
    // The raw pointer may be stale after the wait for an answer, so closing goes through this Ref
    // and is skipped when the dialog is already gone.
    Ref<PurchaseConfirmationDialog> watched(dialog);
    auto answer = Answer(dialog, false);
    App::DoModal(root, true);
    barrier.reset();
    const bool confirmed = co_await answer;
    if (auto* live = watched.get()) co_await live->HideAndDestroy();
    // Reported on the player's yes, before any draw request is sent, and not at all on a refusal.
    if (confirmed)
        if (auto* attribution = AttributionController::Instance()) attribution->BuyLootBox(lotteryModel.LotteryId);
    co_return confirmed;
}

Task<bool> LotteryService::GachaShortageDialog(std::string message, std::int32_t freeStoneNum, std::int32_t paidStoneNum,
                                               std::string currencyType, std::int32_t cost) {
    auto self = shared_from_this();
    auto barrier = std::make_unique<UI::LoadingBarrierScope>("");
    PurchaseConfirmationDialogArg arg;
    // Only the mode goes in through the argument; the message and amounts follow in ShowShortage,
    // once the dialog component exists.
    arg.IsShortage = true;
    auto* root = co_await self->purchaseConfirmationDialogAsyncFactory_->Create(std::move(arg));
    auto* dialog = root ? root->GetComponentInChildren<PurchaseConfirmationDialog>(true) : nullptr;
    if (!dialog) throw std::runtime_error("The purchase confirmation dialog's template has no PurchaseConfirmationDialog");
    Ref<PurchaseConfirmationDialog> watched(dialog);
    auto answer = Answer(dialog, true);
    // Left to run by itself, since what this method waits for is the answer.
    dialog->ShowShortage(std::move(message), freeStoneNum, paidStoneNum, std::move(currencyType), cost).Forget();
    App::DoModal(root, true);
    barrier.reset();
    const bool buy = co_await answer;
    if (auto* live = watched.get()) co_await live->HideAndDestroy();
    co_return buy;
}

Task<> LotteryService::OpenInAppPurchaseUI() {
    auto self = shared_from_this();
    auto* root = co_await self->inAppPurchaseUIAsyncLazy_->Get();
    // Without a root nothing opens and the call still completes normally.
    if (root) App::DoModal(root, true);
}

Task<SharedModels::LotteryResponse> LotteryService::DrawLotteryAsync(std::string lotteryId, SelectPodData selectPodData) {
    auto self = shared_from_this();
    RemoteAPI::BackendDrawLotteryAPI api;
    auto response = co_await api.DrawLotteryAsync(CurrentContext(), lotteryId, selectPodData.MasterLotteryPods.LotteryPodId,
                                                  selectPodData.Cost);
    // Both caches are cleared only after the response arrives; if the request throws, they stay as
    // they were. Without clearing, GetLotteryStatus could go on reading the drawn count from
    // before this draw.
    self->apiCacheController_->Clear(RemoteAPI::ApiCacheClearType::Lottery);
    self->userLotteryRepository_->CacheClear(lotteryId);
    co_return response;
}

}  // namespace Orvik
