/*
 * Runs the gacha screen: it lists the lotteries that can be shown, pages through them, opens the
 * draw, line-up and information dialogs and shows the pick-ups in a photo booth. Inject signals
 * that the services are there, StartInternal then wires the inputs and fills the first page, and
 * onStarted tells the scene root to go on. After that, inputs start coroutines that share index,
 * currentGachaModel and the pick-up list. Waits can outlast the presenter or the page: a Ref named
 * self tells whether the presenter still exists, a generation counter stops outdated pick-up
 * refreshes, and a cancellation source discards outdated character loads.
 */
#include "src/gacha/screen/GachaUIPresenter.h"

#include <algorithm>
#include <stdexcept>

#include "platform/async/ComponentCancellation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/LocalizationSettings.h"
#include "platform/reactive/Disposables.h"
#include "src/app/App.h"
#include "src/app/AppInstaller.h"
#include "src/app/SceneCollectionInstaller.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/characters/photobooth/PhotoBoothPresenter.h"
#include "src/gacha/GachaLineupDialog.h"
#include "src/gacha/GachaSelectDialog.h"
#include "src/gacha/LotteryService.h"
#include "src/gacha/stage/GachaStageSceneToken.h"
#include "src/gacha/stage/GachaStageSceneTokenFactory.h"
#include "src/home/bars/FooterPresenter.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/ImmortalKillerMasterData.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "src/models/CatalogItemModel.h"
#include "src/repositories/ILotteryRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/repositories/TitleDataRepository.h"
#include "src/repositories/UserLotteryRepository.h"
#include "src/settings/AppSetting.h"
#include "src/shop/InAppPurchaseUIAsyncLazy.h"
#include "src/strings/StringTable.h"
#include "src/tutorial/outgame/OutGameTutorialContext.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WebViewArg.h"
#include "src/ui/WebViewDialogFactory.h"

namespace Orvik {

using MasterData::InGameCharacterRole;
using PhotoBooth::PhotoBoothPosition;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;
using Platform::Scenes::SceneReference;
using SharedModels::UserLottery;

namespace {

const std::string& LocaleCode() { return Platform::Localization::LocalizationSettings::SelectedLocale().Identifier; }

std::int32_t Drawn(const std::optional<UserLottery>& record, const std::string& podId) { return GachaUIView::DrawnCount(record, podId); }

bool HasDailyPaidOneShotCost(const MasterLotteryPods& pod) {
    // One matching cost is enough to make the pod a daily paid draw, whatever other costs it
    // lists; DrawButton sorts pods by this, so such a pod of one draw goes to the paid button and
    // not to the single draw.
    return std::any_of(pod.Costs.begin(), pod.Costs.end(), [&](const Cost& c) { return GachaUIView::IsDailyPaidOneShotCost(pod, c); });
}

}  // namespace

// Both point at components inside the screen's template. Without remapping, a copied screen would
// drive the view and the swipe area of the one it was copied from.
void GachaUIPresenter::RemapReferences(const Platform::Core::CloneMap& map) {
    gachaUIView = map.Map(gachaUIView.get());
    swipeCheck = map.Map(swipeCheck.get());
}

void GachaUIPresenter::Inject(Platform::DI::DiContainer& c) {
    lotteryRepository = c.Resolve<Repository::ILotteryRepository>();
    userLotteryRepository = c.Resolve<Repository::UserLotteryRepository>();
    gachaStageSceneTokenFactory = c.Resolve<GachaStage::GachaStageSceneTokenFactory>();
    // The argument is optional: without one, arg stays empty and the screen opens on the first
    // lottery of the list.
    if (auto given = c.TryResolve<GachaUIArg>()) arg = *given;
    shopSceneAssetReference = *c.Resolve<SceneReference>(SceneCollectionInstaller::ShopSceneAssetReferenceId);
    gachaStageSceneAssetReference = *c.Resolve<SceneReference>(SceneCollectionInstaller::GachaStageSceneAssetReferenceId);
    homeSceneAssetReference = *c.Resolve<SceneReference>(SceneCollectionInstaller::HomeSceneAssetReferenceId);
    gachaSceneAssetReference = *c.Resolve<SceneReference>(SceneCollectionInstaller::GachaSceneAssetReferenceId);
    webViewDialogFactory = c.Resolve<UI::WebViewDialogFactory>();
    inAppPurchaseUIAsyncLazy = c.Resolve<InAppPurchase::InAppPurchaseUIAsyncLazy>();
    photoBoothFactory = c.Resolve<PhotoBooth::PhotoBoothInstaller::AsyncFactory>();
    characterSkinMasterDataRepository = c.Resolve<MasterData::CharacterSkinMasterDataRepository>();
    titleDataRepository = c.Resolve<Repository::TitleDataRepository>();
    lotteryService = c.Resolve<LotteryService>();
    skillMasterDataRepository = c.Resolve<MasterData::SkillMasterDataRepository>();
    characterMasterDataRepository = c.Resolve<MasterData::CharacterMasterDataRepository>();
    onCurrencyChanged = *c.Resolve<Observable<Unit>>(AppInstaller::OnCurrencyChangedId);
    storeModelFactory = c.Resolve<Repository::StoreModelFactory>();
    stringTable = c.Resolve<StringTable>();
    outGameTutorialContext = c.Resolve<Tutorial::OutGameTutorialContext>();
    // Signalled last, after the members are set, because StartInternal runs from this signal and
    // uses the factory, the services and the string table at once.
    onInjected.OnNext(Unit{});
    onInjected.OnCompleted();
}

void GachaUIPresenter::Start() {
    Ref<GachaUIPresenter> self(this);
    // StartInternal is run from Inject's signal and not straight from Start, since it needs the
    // resolved services. The callback holds a Ref, so a presenter destroyed meanwhile is passed
    // over.
    Platform::Reactive::AddTo(onInjected.Subscribe([self](const Unit&) {
                                  if (auto* p = self.get()) p->StartInternal().Forget();
                              }),
                              this);
}

void GachaUIPresenter::OnDestroy() {
    // Cancelling first makes a character load that is still on its way destroy its model when it
    // arrives. The booth was made for this presenter by its factory, so it is destroyed here too.
    if (photoBoothCts) {
        photoBoothCts->Cancel();
        photoBoothCts->Dispose();
        photoBoothCts.reset();
    }
    if (auto* booth = characterBooth.get()) Platform::Core::Object::Destroy(booth->gameObject());
}

Task<> GachaUIPresenter::Show() {
    if (auto* view = gachaUIView.get()) return view->Show();
    return Platform::Async::CompletedTask();
}

Task<> GachaUIPresenter::Hide() {
    if (auto* view = gachaUIView.get()) return view->Hide();
    return Platform::Async::CompletedTask();
}

Task<> GachaUIPresenter::TransitionToGachaStage(std::shared_ptr<GachaStage::GachaStageSceneToken> token) {
    return App::LoadMainScene(gachaStageSceneAssetReference, TransitionType::Dissolve, std::move(token));
}

Task<> GachaUIPresenter::OnTradeButtonClicked() { return App::LoadMainScene(shopSceneAssetReference); }

void GachaUIPresenter::RenewPhotoBoothCts() {
    // One source stands for the character load now in charge of the booth. Cancelling the old
    // source marks the token an earlier load still carries, and the new source gives the next load
    // a token of its own.
    if (photoBoothCts) {
        photoBoothCts->Cancel();
        photoBoothCts->Dispose();
    }
    photoBoothCts = std::make_shared<Platform::Async::CancellationTokenSource>();
}

Task<> GachaUIPresenter::StartInternal() {
    Ref<GachaUIPresenter> self(this);
    UI::LoadingBarrierScope barrier(stringTable->GetLocalized(StringTableKey::NowLoading));
    auto create = photoBoothFactory->Create();
    auto* booth = co_await create;
    // If the screen went while the booth was being made, OnDestroy had no booth to destroy, so it
    // is done here.
    if (!self) {
        if (booth) Platform::Core::Object::Destroy(booth->gameObject());
        co_return;
    }
    characterBooth = booth;
    if (booth) booth->SetRenderTarget(gachaUIView ? gachaUIView->CharacterShot() : nullptr, 0);
    RenewPhotoBoothCts();
    WireInputs();
    auto init = UIViewInitialization();
    co_await init;
    if (!self) co_return;
    // Sent with an empty list as well: GachaSceneRoot waits for it in Preload and would otherwise
    // keep waiting. Leaving for another scene comes after it for the same reason, with the loading
    // barrier let go before the notice appears.
    onStarted.OnNext(Unit{});
    onStarted.OnCompleted();
    if (leftForNoLottery) {
        barrier.Dispose();
        LeaveForNoLottery().Forget();
    }
}

void GachaUIPresenter::WireInputs() {
    auto* view = gachaUIView.get();
    if (!view) return;
    Ref<GachaUIPresenter> self(this);
    auto start = [self](Task<> (GachaUIPresenter::*flow)()) {
        return [self, flow](const Unit&) {
            if (auto* p = self.get()) (p->*flow)().Forget();
        };
    };
    Platform::Reactive::AddTo(view->OnLineupButtonClicked().Subscribe(start(&GachaUIPresenter::OnLineupButtonClicked)), this);
    Platform::Reactive::AddTo(view->OnTradeButtonClicked().Subscribe(start(&GachaUIPresenter::OnTradeButtonClicked)), this);
    Platform::Reactive::AddTo(view->OnDetailButtonClicked().Subscribe(start(&GachaUIPresenter::OpenGachaDetail)), this);
    Platform::Reactive::AddTo(view->OnPurchaseButtonClicked().Subscribe(start(&GachaUIPresenter::OpenInAppPurchaseUI)), this);
    Platform::Reactive::AddTo(view->OnGachaLimitHelpButtonClicked().Subscribe(start(&GachaUIPresenter::OpenGachaLimitHelp)), this);
    Platform::Reactive::AddTo(view->OnPickUpChangeButtonClicked().Subscribe(start(&GachaUIPresenter::OnPickUpChangeButtonClicked)), this);
    Platform::Reactive::AddTo(view->OnSpecialSkillDetailButtonClicked().Subscribe([self](const Unit&) {
                                  if (auto* p = self.get(); p && p->gachaUIView) p->gachaUIView->ShowSpecialSkillDetail();
                              }),
                              this);
    Platform::Reactive::AddTo(view->OnSpecialSkillDetailCloseButtonClicked().Subscribe([self](const Unit&) {
                                  if (auto* p = self.get(); p && p->gachaUIView) p->gachaUIView->HideSpecialSkillDetail();
                              }),
                              this);
    Platform::Reactive::AddTo(onCurrencyChanged.Subscribe(start(&GachaUIPresenter::ResetCostNum)), this);

    // Paging and drawing inputs are reduced to one type so they can be merged below and share a
    // single time gap. Only a swipe carries a direction; buttons pass 0.
    auto as = [](ButtonType type) { return [type](const Unit&) { return GachaButtonInfo{type, 0}; }; };
    std::vector<Observable<GachaButtonInfo>> inputs{
        view->OnArrowLeftButtonClicked().Select(as(ButtonType::ArrowLeft)),
        view->OnArrowRightButtonClicked().Select(as(ButtonType::ArrowRight)),
        view->OnOneLotteryButtonClicked().Select(as(ButtonType::OneLottery)),
        view->OnTenLotteryButtonClicked().Select(as(ButtonType::TenLottery)),
        view->OnPayLotteryButtonClicked().Select(as(ButtonType::PayLottery)),
    };
    if (auto* swipe = swipeCheck.get())
        inputs.push_back(swipe->SwipeObservable().Select([](const int& direction) { return GachaButtonInfo{ButtonType::Swipe, direction}; }));
    Platform::Reactive::AddTo(Platform::Reactive::Merge(inputs).Subscribe([self](const GachaButtonInfo& info) {
                                  auto* p = self.get();
                                  if (!p) return;
                                  const double now = Platform::Core::Time::unscaledTime();
                                  // An input that follows the last accepted one too closely is
                                  // dropped, whichever button it came from, so a quick double tap
                                  // does not page twice or open two select dialogs. Dropped inputs
                                  // leave lastTakenInput alone: with a gap of g, taps at 0, 0.6g
                                  // and 1.2g take the first and the third.
                                  if (p->lastTakenInput && now - *p->lastTakenInput < ClickGapSeconds) return;
                                  p->lastTakenInput = now;
                                  p->Dispatch(info);
                              }),
                              this);
}

void GachaUIPresenter::Dispatch(const GachaButtonInfo& info) {
    const int count = static_cast<int>(lotteryModels.size());
    switch (info.Type) {
        case ButtonType::ArrowLeft: Page(-1).Forget(); break;
        case ButtonType::ArrowRight: Page(+1).Forget(); break;
        case ButtonType::OneLottery:
        case ButtonType::TenLottery:
        case ButtonType::PayLottery: DrawButton(info.Type).Forget(); break;
        case ButtonType::Swipe:
            // The arrows are switched off at either end, but the swipe area is not, so the ends
            // are checked here. With three lotteries, index 1 leaves 3 - 1 = 2 and may page on;
            // index 2 leaves 1 and stays. An index outside the list would make
            // SetCurrentGachaModel throw.
            if (info.SwipeDirection == 1 && index >= 1) Page(-1).Forget();
            if (info.SwipeDirection == -1 && count - index >= 2) Page(+1).Forget();
            break;
    }
}

Task<> GachaUIPresenter::UIViewInitialization() {
    Ref<GachaUIPresenter> self(this);
    auto construct = ConstructLotteryModelList();
    co_await construct;
    if (!self) co_return;
    // Nothing to list: start-up still ends, and the player is sent back.
    if (lotteryModels.empty()) {
        // Returning here also avoids SetCurrentGachaModel, whose at(0) throws on an empty list.
        // StartInternal reads the flag once start-up has been signalled.
        leftForNoLottery = true;
        co_return;
    }
    int page = 0;
    if (arg && !arg->LotteryId.empty()) {
        auto it = std::find_if(lotteryModels.begin(), lotteryModels.end(), [&](const LotteryModel& l) { return l.LotteryId == arg->LotteryId; });
        if (it != lotteryModels.end()) page = static_cast<int>(it - lotteryModels.begin());
    }
    // Order matters: the pick-ups, the balances and the view read currentGachaModel, so it is set
    // first, and the pick-up list is built before UpdateGachaView passes on its length.
    SetCurrentGachaModel(page);
    SetGachaPickUpData();
    auto costs = ResetCostNum();
    co_await costs;
    if (!self) co_return;
    if (auto* view = gachaUIView.get()) {
        view->UpdateView(lotteryModels);
        view->SetGachaImage(lotteryModels, index);
    }
    SetArrowButtons();
    auto update = UpdateGachaView();
    co_await update;
}

Task<> GachaUIPresenter::LeaveForNoLottery() {
    auto notice = App::Require().NotifyInformation(Home::FooterPresenter::GachaNoticeTitle, Home::FooterPresenter::GachaNoticeMessage);
    co_await notice;
    auto* app = App::Instance();
    if (!app) co_return;
    // The latest scene of the history that is not the gacha (going back to a gacha would find
    // nothing again); the home without one.
    const auto& history = app->SceneHistory();
    const auto gacha = gachaSceneAssetReference.RuntimeKey();
    // Read from the newest entry back. With a history of home, shop, gacha the gacha is passed
    // over and the shop is loaded again with the token it had.
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        if (it->runtimeKey && gacha && *it->runtimeKey == *gacha) continue;
        App::LoadMainScene(it->runtimeKey, TransitionType::Dissolve, it->token).Forget();
        co_return;
    }
    App::LoadMainScene(homeSceneAssetReference).Forget();
}

Task<> GachaUIPresenter::ConstructLotteryModelList() {
    Ref<GachaUIPresenter> self(this);
    auto read = lotteryRepository->GetAll();
    auto all = co_await read;
    if (!self) co_return;
    // No answer from the repository counts as an empty list, which ends in the notice and the way
    // back.
    const auto lotteries = all.value_or(std::vector<LotteryModel>{});
    const auto tutorialLotteryId = AppSetting::TutorialGachaLotteryId();
    // During the tutorial the list is the tutorial lottery alone, taken without regard to its
    // dates, order or what has been drawn, and no draw records are read.
    if (outGameTutorialContext && outGameTutorialContext->Playing()) {
        lotteryModels.clear();
        for (const auto& lottery : lotteries)
            if (lottery.LotteryId == tutorialLotteryId) lotteryModels.push_back(lottery);
        co_return;
    }
    std::vector<UserLottery> records;
    auto repository = userLotteryRepository;
    for (const auto& lottery : lotteries) {
        auto get = repository->Get(lottery.LotteryId);
        records.push_back(co_await get);
        if (!self) co_return;
    }
    lotteryModels = ListedLotteries(lotteries, records, UtcNow(), tutorialLotteryId);
}

bool GachaUIPresenter::HasSomethingToDraw(const LotteryModel& lottery, const std::optional<UserLottery>& record) {
    for (const auto& pod : lottery.MasterLotteryPods) {
        // Draws left in this pod, counted in 64 bits so that the subtraction cannot overflow. A
        // limit of 10 with 7 drawn leaves 3.
        const std::int64_t left = static_cast<std::int64_t>(pod.LimitedCounts) - Drawn(record, pod.LotteryPodId);
        for (const auto& cost : pod.Costs) {
            // The meaning of a zero limit depends on the cost. For ordinary draws of 1 or 10 it
            // means unlimited, so the pod counts; for the daily paid draw 0 less the draws made is
            // not above 0, so it does not. Pods of another size count without a look at the limit,
            // and a pod without costs adds nothing.
            if (GachaUIView::IsDailyPaidOneShotCost(pod, cost)) {
                if (left > 0) return true;
            } else if (pod.DrawCount == 1 || pod.DrawCount == 10) {
                if (pod.LimitedCounts == 0 || left > 0) return true;
            } else {
                return true;
            }
        }
    }
    return false;
}

std::vector<LotteryModel> GachaUIPresenter::ListedLotteries(const std::vector<LotteryModel>& lotteries, const std::vector<UserLottery>& records,
                                                            DateTime now, const std::string& tutorialLotteryId) {
    std::vector<LotteryModel> kept;
    // An unset date leaves its side open, as the footer reads a running lottery; a closed window
    // on the other side still closes it.
    for (const auto& lottery : lotteries)
        if (Home::FooterPresenter::IsRunning(lottery, now, tutorialLotteryId)) kept.push_back(lottery);
    std::stable_sort(kept.begin(), kept.end(), [](const LotteryModel& a, const LotteryModel& b) { return a.DisplayOrder < b.DisplayOrder; });
    // Lotteries that still offer a draw get 0 and the exhausted ones 1. Records are matched by id,
    // not by position, because filtering and sorting have moved the lotteries; one without a
    // record is judged with an empty one.
    auto key = [&](const LotteryModel& lottery) {
        std::optional<UserLottery> record;
        for (const auto& r : records)
            if (r.LotteryId == lottery.LotteryId) {
                record = r;
                break;
            }
        return HasSomethingToDraw(lottery, record) ? 0 : 1;
    };
    std::vector<std::pair<int, LotteryModel>> keyed;
    // The key is worked out before emplace_back builds the pair, so it still reads the whole
    // lottery; std::move by itself moves nothing.
    for (auto& lottery : kept) keyed.emplace_back(key(lottery), std::move(lottery));
    // Being stable, this sort keeps the display order within both groups. Display orders 1, 2, 3
    // with the first one used up come out as 2, 3, 1.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<LotteryModel> out;
    for (auto& [k, lottery] : keyed) out.push_back(std::move(lottery));
    return out;
}

void GachaUIPresenter::SetCurrentGachaModel(int i) {
    index = i;
    currentGachaModel = lotteryModels.at(static_cast<std::size_t>(i));
}

void GachaUIPresenter::SetArrowButtons() {
    auto* view = gachaUIView.get();
    if (!view) return;
    const int count = static_cast<int>(lotteryModels.size());
    view->SetLeftButton(index > 0);
    view->SetRightButton(count - index > 1);
}

Task<> GachaUIPresenter::GetUserLottery() {
    // The id is copied before the wait because currentGachaModel may be another page by the time
    // the record arrives. emplace does not replace an entry, so a fresh read needs the old one
    // erased first, as DrawLotteryAsync does.
    const auto id = currentGachaModel.LotteryId;
    if (userLotteries.count(id)) co_return;
    Ref<GachaUIPresenter> self(this);
    auto get = userLotteryRepository->Get(id);
    auto record = co_await get;
    if (!self) co_return;
    userLotteries.emplace(id, std::move(record));
}

Task<> GachaUIPresenter::ResetCostNum() {
    Ref<GachaUIPresenter> self(this);
    auto read = lotteryService->GetCostResourceAsync(currentGachaModel.MasterLotteryPods);
    auto resource = co_await read;
    if (!self) co_return;
    if (auto* view = gachaUIView.get()) view->UpdateStoneView(resource.RedeemStoneNum(), resource.PaidStoneNum(), resource.FreeStoneNum());
}

Task<> GachaUIPresenter::Page(int step) {
    Ref<GachaUIPresenter> self(this);
    UI::LoadingBarrierScope barrier(stringTable->GetLocalized(StringTableKey::NowLoading));
    if (auto* view = gachaUIView.get()) {
        // Both arrows stay off until the new page is filled; SetArrowButtons turns back on those
        // that lead somewhere.
        view->SetLeftButton(false);
        view->SetRightButton(false);
    }
    const int next = index + step;
    SetCurrentGachaModel(next);
    SetGachaPickUpData();
    auto update = UpdateGachaView();
    co_await update;
    if (!self) co_return;
    if (auto* view = gachaUIView.get()) view->SlideBanner(next);
    SetArrowButtons();
}

Task<> GachaUIPresenter::UpdateGachaView() {
    Ref<GachaUIPresenter> self(this);
    auto get = GetUserLottery();
    co_await get;
    if (!self) co_return;
    const auto lottery = currentGachaModel;
    // The record comes from the cache that GetUserLottery has just filled, and stays empty if the
    // lottery changed during the wait and has none there yet.
    std::optional<UserLottery> record;
    if (auto it = userLotteries.find(lottery.LotteryId); it != userLotteries.end()) record = it->second;
    std::vector<GachaLimitData> guarantees;
    for (const auto& g : lottery.Guarantees) guarantees.emplace_back(g.Count, g.GuaranteesRarityTypes);
    if (auto* view = gachaUIView.get()) {
        view->UpdateCurrentGachaView(lottery, index, static_cast<int>(gachaPickUpDataList.size()));
        view->UpdateDataView(lottery, guarantees, record);
    }
    if (!gachaPickUpDataList.empty()) {
        auto refresh = RefreshPickUps();
        co_await refresh;
    }
}

Task<> GachaUIPresenter::DrawButton(ButtonType type) {
    Ref<GachaUIPresenter> self(this);
    std::vector<MasterLotteryPods> pods;
    for (const auto& pod : currentGachaModel.MasterLotteryPods) {
        const bool paid = HasDailyPaidOneShotCost(pod);
        // A pod of one draw goes to the single button or to the paid one, depending on its cost; a
        // pod of ten goes to the ten button whatever it costs. Pods with other counts match no
        // button and are not passed on to the dialog.
        if ((type == ButtonType::OneLottery && pod.DrawCount == 1 && !paid) || (type == ButtonType::TenLottery && pod.DrawCount == 10) ||
            (type == ButtonType::PayLottery && pod.DrawCount == 1 && paid))
            pods.push_back(pod);
    }
    auto service = lotteryService;
    auto road = service->ShowGachaSelectDialog(pods, currentGachaModel.DisplayName.at(LocaleCode()), currentGachaModel);
    auto status = co_await road;
    if (!self) co_return;
    if (status.IsDraw) {
        // The select dialog stays open during the draw and is closed whether or not the draw
        // worked, unless it is already gone by then.
        auto draw = DrawLotteryAsync(status.SelectPodData);
        co_await draw;
        if (auto* dialog = status.Dialog.get()) {
            auto hide = dialog->HideAndDestroy();
            co_await hide;
        }
    } else if (status.IsPurchase) {
        if (auto* dialog = status.Dialog.get()) dialog->HideAndDestroy().Forget();
    }
}

Task<bool> GachaUIPresenter::DrawLotteryAsync(SelectPodData pod) {
    Ref<GachaUIPresenter> self(this);
    UI::LoadingBarrierScope barrier(stringTable->GetLocalized(StringTableKey::NowLoading));
    // Kept as a copy, so the scene token and the cache entry belong to the lottery that was drawn
    // even if the player pages during the wait.
    const auto lottery = currentGachaModel;
    std::optional<SharedModels::LotteryResponse> response;
    try {
        auto draw = lotteryService->DrawLotteryAsync(lottery.LotteryId, pod);
        response = co_await draw;
    } catch (const std::exception& e) {
        App::Require().NotifyError(ErrorTitle, e.what()).Forget();
        co_return false;
    }
    if (!self) co_return false;
    if (!response) {
        App::Require().NotifyError(ErrorTitle, NoResponseMessage).Forget();
        co_return false;
    }
    // The draw went through: whatever fails now still tells the player and shows the balances
    // the draw left, rather than leaving the select dialog over a stale screen.
    std::string failure;
    try {
        // Without this, UpdateGachaView would find the cached record from before the draw and show
        // the old counts.
        userLotteries.erase(lottery.LotteryId);
        auto costs = ResetCostNum();
        co_await costs;
        if (!self) co_return false;
        auto create = gachaStageSceneTokenFactory->Create(*response, lottery, pod);
        auto token = co_await create;
        if (!self) co_return false;
        auto update = UpdateGachaView();
        co_await update;
        if (!self) co_return false;
        App::LoadMainScene(gachaStageSceneAssetReference, TransitionType::Dissolve, token).Forget();
        co_return true;
    } catch (const std::exception& e) {
        // The text is carried out of the handler because co_await is not allowed inside a catch
        // block, and the steps after it have to wait for the balances.
        failure = e.what();
    }
    if (!self) co_return false;
    App::Require().NotifyError(ErrorTitle, failure).Forget();
    try {
        auto costs = ResetCostNum();
        co_await costs;
    } catch (const std::exception& e) {
        Platform::Core::Debug::LogError(e.what());
    }
    co_return false;
}

Task<> GachaUIPresenter::OnLineupButtonClicked() {
    Ref<GachaUIPresenter> self(this);
    UI::LoadingBarrierScope barrier(stringTable->GetLocalized(StringTableKey::NowLoading));
    const auto lineUps = currentGachaModel.LineUps;
    std::map<std::string, DropTableModel> tables;
    auto factory = storeModelFactory;
    for (const auto& lineUp : lineUps) {
        auto create = factory->CreateDropTableModel(lineUp.RandomTableId);
        auto table = co_await create;
        if (!self) co_return;
        if (!tables.emplace(lineUp.LineUpId, std::move(table)).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " + lineUp.LineUpId);
    }
    barrier.Dispose();
    auto dialog = ShowGachaLineupDialog(lineUps, std::move(tables));
    co_await dialog;
}

Task<> GachaUIPresenter::ShowGachaLineupDialog(std::vector<LineUps> lineUps, std::map<std::string, DropTableModel> dropTables) {
    // The barrier is shared between this coroutine and the opening callback. The callback lets it
    // go as soon as the dialog is up; the calls after the modal cover the case in which the
    // callback did not get that far, so Dispose can run twice.
    auto barrier = std::make_shared<UI::LoadingBarrierScope>("");
    auto modal = App::DoModal<Orvik::GachaLineupDialog>(
        gachaLineupDialogAssetReference,
        [lineUps, dropTables, barrier](Orvik::GachaLineupDialog* dialog) -> Task<> {
            Ref<Orvik::GachaLineupDialog> live(dialog);
            // Listening for the close button begins before Show, so a press while the dialog is
            // still appearing is not lost. The wait is also tied to the dialog's own destruction.
            auto closed = dialog->OnCloseButtonClicked().FirstAsTask(Platform::Async::GetCancellationTokenOnDestroy(dialog));
            dialog->Show(lineUps, dropTables).Forget();
            barrier->Dispose();
            co_await closed;
            if (!live) co_return;
            auto hide = live->Hide();
            co_await hide;
        },
        true);
    try {
        co_await modal;
    } catch (...) {
        barrier->Dispose();
        throw;
    }
    barrier->Dispose();
}

Task<> GachaUIPresenter::OpenWebView(std::string url) {
    auto create = webViewDialogFactory->Create(UI::WebViewArg{std::move(url)});
    auto* root = co_await create;
    if (root) App::DoModal(root, true);
}

Task<> GachaUIPresenter::OpenGachaDetail() {
    // at() throws when the lottery has no page for the selected locale; there is no fallback
    // language.
    auto open = OpenWebView(currentGachaModel.InformationUrl.at(LocaleCode()));
    co_await open;
}

Task<> GachaUIPresenter::OpenGachaLimitHelp() {
    Ref<GachaUIPresenter> self(this);
    auto read = titleDataRepository->GetExternalUrls();
    auto urls = co_await read;
    if (!self || !urls) co_return;
    auto open = OpenWebView(urls->GachaHelp);
    co_await open;
}

Task<> GachaUIPresenter::OpenInAppPurchaseUI() {
    auto get = inAppPurchaseUIAsyncLazy->Get();
    auto* root = co_await get;
    if (root) App::DoModal(root, true);
}

// --- the pick-up showcase ---

std::vector<GachaPickUpData> GachaUIPresenter::PickUpDataOf(const LotteryModel& lottery, const std::string& localeCode) {
    std::vector<GachaPickUpData> list;
    for (const auto& pickUp : lottery.PickUps) {
        GachaPickUpData data;
        data.ObjectId = pickUp.ObjectId;
        data.DisplayOrder = pickUp.DisplayOrder;
        data.Description = pickUp.Description.at(localeCode);
        list.push_back(std::move(data));
    }
    std::stable_sort(list.begin(), list.end(), [](const GachaPickUpData& a, const GachaPickUpData& b) { return a.DisplayOrder < b.DisplayOrder; });
    return list;
}

void GachaUIPresenter::SetGachaPickUpData() {
    // Raising the generation tells a refresh still waiting in RefreshPickUps that its list is
    // gone: one that began at 3 finds 4 and stops before writing into the new list.
    ++pickUpGeneration;
    gachaPickUpDataList = PickUpDataOf(currentGachaModel, LocaleCode());
    pickUpIndex = 0;
}

// Wraps round: with three pick-ups the index runs 0, 1, 2, 0. With one or none it stays 0.
int GachaUIPresenter::NextPickUpIndex() const { return pickUpIndex + 1 < static_cast<int>(gachaPickUpDataList.size()) ? pickUpIndex + 1 : 0; }

Task<> GachaUIPresenter::RefreshPickUps() {
    Ref<GachaUIPresenter> self(this);
    const int generation = pickUpGeneration;
    auto factory = storeModelFactory;
    for (std::size_t i = 0; i < gachaPickUpDataList.size(); ++i) {
        auto create = factory->CreateCatalogItemModel(gachaPickUpDataList[i].ObjectId);
        auto item = co_await create;
        // A newer page rebuilt the list: this refresh has nothing left to fill.
        if (!self || generation != pickUpGeneration) co_return;
        std::vector<std::shared_ptr<const CatalogItemModel>> items;
        // A bundle is replaced by its distinct contents and a single item stands for itself. If no
        // item came back, the list stays empty and the three ids below end up unset.
        if (item && item->IsBundle())
            items = Orvik::GachaLineupDialog::DistinctContents(*item);
        else if (item)
            items.push_back(item);
        auto first = [&](bool (CatalogItemModel::*is)() const) -> std::optional<std::string> {
            for (const auto& it : items)
                if (((*it).*is)()) return it->ItemId();
            return std::nullopt;
        };
        // The reference is taken after the wait, not before, as a rebuilt list would have left it
        // dangling.
        auto& data = gachaPickUpDataList[i];
        data.SkinId = first(&CatalogItemModel::IsSkinItem);
        data.SkillId = std::nullopt;
        for (const auto& it : items)
            if (it->ItemClass().IsShareableSkill()) {
                data.SkillId = it->ItemId();
                break;
            }
        data.CharacterId = first(&CatalogItemModel::IsCharacterItem);
    }
    if (gachaPickUpDataList.empty()) co_return;
    auto show = SetCharacterInfo(gachaPickUpDataList.front());
    co_await show;
}

Task<> GachaUIPresenter::SetCharacterInfo(GachaPickUpData data) {
    if (!data.SkinId && !data.CharacterId) co_return;
    Ref<GachaUIPresenter> self(this);
    std::shared_ptr<const MasterData::CharacterSkinMasterData> skin;
    std::shared_ptr<const MasterData::CharacterMasterData> character;
    std::shared_ptr<const MasterData::SkillMasterData> skill;
    // A skin goes before a character when a pick-up has both, and the character is then not read.
    // A missing record throws, so one of the two is set from here on.
    if (data.SkinId) {
        auto get = characterSkinMasterDataRepository->Get(*data.SkinId);
        skin = co_await get;
        if (!skin) throw std::out_of_range("No skin master data: " + *data.SkinId);
    } else {
        auto get = characterMasterDataRepository->Get(*data.CharacterId);
        character = co_await get;
        if (!character) throw std::out_of_range("No character master data: " + *data.CharacterId);
    }
    if (!self) co_return;
    if (data.SkillId) {
        auto get = skillMasterDataRepository->Get(*data.SkillId);
        skill = co_await get;
        if (!self) co_return;
    }
    const auto skinCharacter = skin ? skin->CharacterMasterData() : nullptr;
    // The role comes from the skin's character, else from the character itself; Killer is the
    // fallback for a skin without a character.
    const InGameCharacterRole role = skinCharacter ? skinCharacter->Role() : character ? character->Role() : InGameCharacterRole::Killer;
    auto* view = gachaUIView.get();
    if (view) {
        if (skin)
            view->SetPickUpInfo(*skin, data.Description);
        else if (character)
            view->SetPickUpInfo(*character, data.Description);
        if (skill) view->SetPickUpSkillInfo(*skill);
    }
    // The booth is claimed here, after the master data is in: this cancels the load of the pick-up
    // shown before.
    RenewPhotoBoothCts();
    const auto token = photoBoothCts->Token();
    auto setShot = [self](bool active) {
        if (auto* p = self.get(); p && p->gachaUIView)
            if (auto* shot = p->gachaUIView->CharacterShot()) shot->gameObject()->SetActive(active);
    };
    // The picture is hidden so that the former character is not seen against the new background
    // while the next one loads.
    setShot(false);
    std::optional<Task<>> load;
    if (role != InGameCharacterRole::Killer) {
        if (view) view->SetBackgroundImage(InGameCharacterRole::Survivor);
        load = ShowCharacter(skin ? skin->BodyTemplateAsset() : character->BodyTemplateAsset(), PhotoBoothPosition::Character, token);
    } else {
        if (view) view->SetBackgroundImage(InGameCharacterRole::Killer);
        if (character) {
            // A killer has two bodies to show. One without an immortal form gets a
            // default-constructed reference in its place.
            const auto immortal = character->ImmortalKillerMasterData();
            load = ShowKiller(character->BodyTemplateAsset(), immortal ? immortal->BodyTemplateAsset() : Platform::Assets::AssetReference(),
                              token, PhotoBoothPosition::MortalKiller, PhotoBoothPosition::ImmortalKiller);
        } else {
            // A skin brings both bodies itself and uses the avatar positions instead of the plain
            // ones.
            load = ShowKiller(skin->BodyTemplateAsset(), skin->ImmortalKillerBodyTemplateAsset(), token,
                              PhotoBoothPosition::Avatar_MortalKiller, PhotoBoothPosition::Avatar_ImmortalKiller);
        }
    }
    try {
        co_await *load;
    } catch (const Platform::Async::OperationCanceledException&) {
        // A newer pick-up took the booth; the picture comes back all the same.
    }
    setShot(true);
}

namespace {

void Present(Platform::Core::GameObject* model) {
    if (!model) return;
    // The body component is looked for on the model itself first and then below it; a model
    // without one is left as loaded.
    auto* body = model->GetComponent<Battle::AbstractCharacterBody>();
    if (!body) body = model->GetComponentInChildren<Battle::AbstractCharacterBody>(true);
    if (!body) return;
    body->SetCharacter3dModelOffset();
    body->Show();
    body->Pose();
}

}  // namespace

Task<> GachaUIPresenter::ShowCharacter(Platform::Assets::AssetReference bodyTemplateAsset, PhotoBoothPosition position, CancellationToken token) {
    auto* booth = characterBooth.get();
    if (!booth) co_return;
    auto load = booth->Load(std::move(bodyTemplateAsset), position, PhotoBoothStageId);
    auto* model = co_await load;
    // The load itself is not given the token, so cancelling does not stop it. A model that arrives
    // after a newer pick-up took over, or after the screen went, is no longer wanted and is
    // destroyed here.
    if (token.IsCancellationRequested()) {
        if (model) Platform::Core::Object::Destroy(model);
        co_return;
    }
    Present(model);
}

Task<> GachaUIPresenter::ShowKiller(Platform::Assets::AssetReference mortalKillerAssetReference,
                                    Platform::Assets::AssetReference immortalKillerAssetReference, CancellationToken token,
                                    PhotoBoothPosition mortalKiller, PhotoBoothPosition immortalKiller) {
    auto* booth = characterBooth.get();
    if (!booth) co_return;
    auto load = booth->LoadKiller(std::move(mortalKillerAssetReference), std::move(immortalKillerAssetReference), PhotoBoothStageId,
                                  mortalKiller, immortalKiller);
    auto [mortal, immortal] = co_await load;
    if (token.IsCancellationRequested()) {
        if (mortal) Platform::Core::Object::Destroy(mortal);
        if (immortal) Platform::Core::Object::Destroy(immortal);
        co_return;
    }
    Present(mortal);
    Present(immortal);
}

Task<> GachaUIPresenter::OnPickUpChangeButtonClicked() {
    if (gachaPickUpDataList.empty()) co_return;
    pickUpIndex = NextPickUpIndex();
    if (auto* view = gachaUIView.get()) view->SetPickUpCurrentCount(pickUpIndex);
    auto show = SetCharacterInfo(gachaPickUpDataList.at(static_cast<std::size_t>(pickUpIndex)));
    co_await show;
}

}  // namespace Orvik
