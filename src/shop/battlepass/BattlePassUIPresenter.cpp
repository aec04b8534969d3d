/*
 * Runs the battle pass screen: loads the passes with their reward and level tables, picks one to
 * open on, and turns taps in the view and purchases reported by the controller into backend calls,
 * dialogs and redraws. Start waits for Inject, then loads, selects and subscribes; Show waits for
 * that start-up. Events from the view name a pass by id, which is looked up in the latest loaded
 * list. Coroutines here can outlive the screen, so they keep a Ref or local copies of services
 * across a wait.
 */
#include "src/shop/battlepass/BattlePassUIPresenter.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "src/app/App.h"
#include "src/characters/photobooth/PhotoBoothAdjustPosition.h"
#include "src/characters/photobooth/PhotoBoothPresenter.h"
#include "src/data/DateTime.h"
#include "src/data/GrantedItemsResponse.h"
#include "src/data/Json.h"
#include "src/login/Authentication.h"
#include "src/masterdata/SeasonMasterDataRepository.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendBattlePassAPI.h"
#include "src/repositories/BattlePassExpTableRepository.h"
#include "src/repositories/BattlePassRepository.h"
#include "src/repositories/BattlePassRewardTableRepository.h"
#include "src/repositories/TitleDataRepository.h"
#include "src/shop/BattlePassPremiumRewardListAsyncFactory.h"
#include "src/shop/BattlePassPurchaseLevelAsyncFactory.h"
#include "src/shop/BattlePassPurchaseLevelToastArg.h"
#include "src/shop/RewardConfirmationDialogArg.h"
#include "src/shop/RewardConfirmationDialogAsyncFactory.h"
#include "src/shop/battlepass/BattlePassPremiumRewardListArg.h"
#include "src/shop/battlepass/BattlePassPurchaseController.h"
#include "src/shop/battlepass/BattlePassPurchaseLevelArg.h"
#include "src/shop/battlepass/BattlePassUIView.h"
#include "src/ui/DialogParts.h"
#include "src/ui/ItemDetailToast.h"
#include "src/ui/ItemDetailToastAsyncFactory.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WebViewArg.h"
#include "src/ui/WebViewDialogFactory.h"
#include "src/ui/WidgetRepositories.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;

namespace {

// Built afresh for a request so that it carries the session current at that moment; without an
// Authentication instance the session is null.
RemoteAPI::APIContext CurrentContext() {
    auto* authentication = Authentication::Authentication::Instance();
    return RemoteAPI::APIContext(authentication ? authentication->CurrentSession() : nullptr);
}

bool Contains(const std::vector<std::int32_t>& levels, std::int32_t level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// Newest start first, so front() is the pass with the latest start. The stable sort keeps passes
// with equal starts in the repository's order.
void SortLatestFirst(std::vector<BattlePassModel>& passes) {
    std::stable_sort(passes.begin(), passes.end(),
                     [](const BattlePassModel& a, const BattlePassModel& b) { return a.Schedule().StartAt > b.Schedule().StartAt; });
}

}  // namespace

void BattlePassUIPresenter::RemapReferences(const Platform::Core::CloneMap& map) { view = map.Map(view.get()); }

// Completing onInjected has to stay the last step: the continuation set up in Start may run right
// there and uses the services at once, so new dependencies are resolved above it.
void BattlePassUIPresenter::Inject(Platform::DI::DiContainer& c) {
    battlePassRepository = c.Resolve<Repository::BattlePassRepository>();
    battlePassRewardTableRepository = c.Resolve<Repository::BattlePassRewardTableRepository>();
    battlePassExpTableRepository = c.Resolve<Repository::BattlePassExpTableRepository>();
    storeRepository = c.Resolve<UI::IStoreCatalogReader>();
    storeModelFactory = c.Resolve<UI::ICatalogItemModelFactory>();
    seasonMasterDataRepository = c.Resolve<MasterData::SeasonMasterDataRepository>();
    backendBattlePassAPI = c.Resolve<RemoteAPI::BackendBattlePassAPI>();
    premiumRewardListAsyncFactory = c.Resolve<PremiumRewardList::BattlePassPremiumRewardListAsyncFactory>();
    purchaseLevelAsyncFactory = c.Resolve<PremiumRewardList::BattlePassPurchaseLevelAsyncFactory>();
    battlePassPurchaseController = c.Resolve<BattlePassPurchaseController>();
    rewardConfirmationDialogAsyncFactory = c.Resolve<RewardConfirmationDialogAsyncFactory>();
    apiCacheController = c.Resolve<RemoteAPI::ApiCacheController>();
    itemDetailToastAsyncFactory = c.Resolve<UI::ItemDetailToastAsyncFactory>();
    webViewDialogFactory = c.Resolve<UI::WebViewDialogFactory>();
    titleDataRepository = c.Resolve<Repository::TitleDataRepository>();
    photoBoothFactory = c.Resolve<PhotoBooth::PhotoBoothInstaller::AsyncFactory>();
    onLobbyBadgeUpdate = c.Resolve<Platform::Reactive::Subject<LobbyBadgeUpdateModel>>();
    onInjected.TrySetResult();
}

// Start and Inject may come in either order; loading begins once both have happened. The Ref stops
// the continuation from running on a presenter destroyed in the meantime.
void BattlePassUIPresenter::Start() {
    Ref<BattlePassUIPresenter> self(this);
    onInjected.GetTask().OnCompleted([self] {
        if (auto* p = self.get()) p->StartInternal().Forget();
    });
}

// Signals a view build still in progress to stop. The booth is an object of its own, created in
// StartInternal, so it has to be destroyed explicitly.
void BattlePassUIPresenter::OnDestroy() {
    if (viewCts) {
        viewCts->Cancel();
        viewCts->Dispose();
        viewCts.reset();
    }
    if (auto* booth = characterBooth.get()) Platform::Core::Object::Destroy(booth->gameObject());
}

// Replaces battlePassModels with a sorted new load; a failed load leaves the earlier list in
// place. If the presenter is gone when the load returns, this throws instead of returning, which
// is why callers go on to use members without testing their Ref first.
Task<> BattlePassUIPresenter::ReloadPasses() {
    Ref<BattlePassUIPresenter> self(this);
    // The local copy keeps the repository alive through the wait, even if the presenter and its
    // own pointer are destroyed.
    auto repository = battlePassRepository;
    auto passes = co_await repository->GetAll(CurrentContext());
    if (!self) throw Platform::Async::OperationCanceledException();
    SortLatestFirst(passes);
    battlePassModels = std::move(passes);
}

// The reference points into battlePassModels and is invalidated by the next ReloadPasses. Callers
// use it before waiting again or hand it to a coroutine that takes its model by value.
const BattlePassModel& BattlePassUIPresenter::PassWith(const std::string& id) const {
    for (const auto& pass : battlePassModels)
        if (pass.Id() == id) return pass;
    throw std::out_of_range("No battle pass " + id + " among those loaded");
}

// The order matters: subscribing comes last because the tab handler dereferences rewardTable,
// which is empty until the table has loaded.
Task<> BattlePassUIPresenter::StartInternal() {
    Ref<BattlePassUIPresenter> self(this);
    UI::LoadingBarrierScope scope(LoadingText);
    co_await ReloadPasses();
    auto boothFactory = photoBoothFactory;
    auto* booth = co_await boothFactory->Create();
    // The screen went away while the booth was being created, so OnDestroy could not have seen it;
    // it is destroyed here instead.
    if (!self) {
        if (booth) Platform::Core::Object::Destroy(booth->gameObject());
        co_return;
    }
    characterBooth = booth;
    if (booth) {
        if (auto* v = view.get()) booth->SetRenderTarget(v->CharacterShot(), 0.0f);
        booth->AdjustBoothPosition(PhotoBooth::PhotoBoothAdjustPosition::BattlePass);
    }
    // Without passes there is no tab to select and front() below would be invalid, so the user is
    // told and the screen closes itself.
    if (battlePassModels.empty()) {
        if (auto* app = App::Instance()) app->NotifyInformation(NoPassTitle, NoPassMessage).Forget();
        HideAndDestroy().Forget();
        co_return;
    }
    auto rewards = battlePassRewardTableRepository;
    auto exps = battlePassExpTableRepository;
    auto table = co_await rewards->Get(CurrentContext());
    if (!self) co_return;
    rewardTable = std::move(table);
    auto exp = co_await exps->GetAll(CurrentContext());
    if (!self) co_return;
    expTable = std::move(exp);
    auto* v = view.get();
    if (!v) co_return;
    v->SetTabs(battlePassModels);
    const auto now = UtcNow();
    // With passes starting in January, February and March and only February's running, the search
    // skips March and takes February; with none running, front() gives March. Of several running
    // passes the latest start wins. The target is a copy, so a later reload can't change it.
    auto running = std::find_if(battlePassModels.begin(), battlePassModels.end(), [&](const auto& m) { return m.InSession(now); });
    const auto target = running != battlePassModels.end() ? *running : battlePassModels.front();
    v->SelectTab(target.Id());
    SetBattlePass(target, *rewardTable, expTable).Forget();
    onStarted.TrySetResult();
    Subscribe();
}

void BattlePassUIPresenter::Subscribe() {
    auto* v = view.get();
    if (!v) return;
    Ref<BattlePassUIPresenter> self(this);
    // Builds a handler that turns the view's id into the loaded model and passes it to the given
    // member function. PassWith throws for an id missing from the list; the catch logs that
    // instead of letting it escape into the code raising the event.
    auto withPass = [self](auto step) {
        return [self, step](const std::string& id) {
            auto* p = self.get();
            if (!p) return;
            try {
                (p->*step)(p->PassWith(id)).Forget();
            } catch (const std::exception& e) {
                Platform::Core::Debug::LogException(e);
            }
        };
    };
    Platform::Reactive::AddTo(v->OnTabSelected().Subscribe([self](const std::string& id) {
                                  auto* p = self.get();
                                  if (!p) return;
                                  try {
                                      p->SetBattlePass(p->PassWith(id), *p->rewardTable, p->expTable).Forget();
                                  } catch (const std::exception& e) {
                                      Platform::Core::Debug::LogException(e);
                                  }
                              }),
                              this);
    Platform::Reactive::AddTo(v->OnPurchase().Subscribe(withPass(&BattlePassUIPresenter::Purchase)), this);
    Platform::Reactive::AddTo(v->OnPremiumRewardList().Subscribe(withPass(&BattlePassUIPresenter::OpenPremiumRewardList)), this);
    Platform::Reactive::AddTo(v->OnPurchaseLevel().Subscribe(withPass(&BattlePassUIPresenter::OpenPurchaseLevelUI)), this);
    Platform::Reactive::AddTo(v->OnClickItem().Subscribe([self](const BattlePassUIView::Click& click) {
                                  if (auto* p = self.get())
                                      p->OnClick(std::get<0>(click), std::get<1>(click), std::get<2>(click)).Forget();
                              }),
                              this);
    Platform::Reactive::AddTo(v->OnInformation().Subscribe([self](const Platform::Reactive::Unit&) {
                                  if (auto* p = self.get()) p->ShowInformation().Forget();
                              }),
                              this);
    auto controller = battlePassPurchaseController;
    Platform::Reactive::AddTo(controller->OnPremiumPassPurchased().Subscribe([self](const BattlePassModel& model) {
                                  if (auto* p = self.get()) p->OnPremiumPassPurchased(model).Forget();
                              }),
                              this);
    Platform::Reactive::AddTo(controller->OnLevelPurchased().Subscribe([self](const BattlePassPurchaseController::LevelPurchase& bought) {
                                  if (auto* p = self.get())
                                      p->OnLevelPurchased(std::get<0>(bought), std::get<1>(bought), std::get<2>(bought)).Forget();
                              }),
                              this);
}

// Parameters are by value because the coroutine may still be running after the caller's models and
// tables have been replaced. A pass without a season id is drawn with a null season.
Task<> BattlePassUIPresenter::SetBattlePass(BattlePassModel targetBattlePass, SharedModels::BattlePassRewardTable table,
                                            SharedModels::BattlePassExpTable exps) {
    Ref<BattlePassUIPresenter> self(this);
    std::shared_ptr<const MasterData::SeasonMasterData> season;
    const auto& seasonId = targetBattlePass.Schedule().SeasonId;
    if (!seasonId.empty()) {
        auto seasons = seasonMasterDataRepository;
        season = co_await seasons->Get(seasonId);
        if (!self) co_return;
    }
    auto* v = view.get();
    if (!v) co_return;
    v->SelectTab(targetBattlePass.Id());
    // Cancels the previous build so that its token tells it to give way to this one. This comes
    // after the season load, so the old build goes on until the new one is ready to begin.
    if (viewCts) {
        viewCts->Cancel();
        viewCts->Dispose();
    }
    viewCts.emplace();
    auto token = viewCts->Token();
    try {
        co_await v->SetBattlePass(storeRepository, storeModelFactory, season, targetBattlePass, std::move(exps), std::move(table),
                                  characterBooth, token);
    } catch (const Platform::Async::OperationCanceledException&) {
        // Being replaced by a newer build isn't an error to log, so cancellation passes on to the
        // awaiting caller; other failures are logged and end here.
        throw;
    } catch (const std::exception& e) {
        Platform::Core::Debug::LogError(std::string("[BattlePass] ") + e.what());
    }
}

// Receives the tapped level's reward if it is due, otherwise shows the item's details. The passes
// are reloaded first so that the choice rests on current levels and receipts.
Task<> BattlePassUIPresenter::OnClick(std::string battlePassId, std::string rewardId, std::int32_t level) {
    Ref<BattlePassUIPresenter> self(this);
    bool receivable = false;
    {
        // The block ends this barrier before the next step, since ReceiveReward raises its own.
        UI::LoadingBarrierScope scope(LoadingText);
        co_await ReloadPasses();
        const auto& pass = PassWith(battlePassId);
        const auto& status = pass.Status();
        // At level 5 with level 3 tapped, and 3 in ReceivedRewardLevels but not in
        // ReceivedPremiumRewardLevels, normal is false and premium is true for a premium pass, so
        // the reward is received. At level 2 both are false and the detail toast opens.
        const bool normal = status.Level >= level && !Contains(status.ReceivedRewardLevels, level);
        const bool premium = status.Level >= level && pass.Premium() && !Contains(status.ReceivedPremiumRewardLevels, level);
        receivable = normal || premium;
    }
    if (receivable) {
        co_await ReceiveReward(battlePassId, level);
    } else {
        co_await ShowDetailToast(rewardId);
    }
}

// An empty backend result ends this early, with cache, badge and items untouched. A response that
// grants nothing skips the dialog but still runs the refresh.
Task<> BattlePassUIPresenter::ReceiveReward(std::string battlePassId, std::int32_t level) {
    Ref<BattlePassUIPresenter> self(this);
    // Held by pointer so that it can be dropped once the dialog is up; without a dialog it lasts
    // until the items are refreshed.
    auto scope = std::make_unique<UI::LoadingBarrierScope>(LoadingText);
    auto api = backendBattlePassAPI;
    auto result = co_await api->ReceiveBattlePassRewards(CurrentContext(), battlePassId, level);
    if (!self || result.Result.empty()) co_return;
    auto response = Json::Parse<SharedModels::GrantedItemsResponse>(result.Result);
    const auto& granted = response.Granted;
    if (!granted.Items.empty() || !granted.VirtualCurrencies.empty()) {
        RewardConfirmationDialogArg arg;
        arg.GrantedItems = granted.Items;
        arg.VirtualCurrencies = granted.VirtualCurrencies;
        // Crystals are gathered across the results: amounts of 2 and 3 add two entries to
        // RedeemIds and 5 to GetRedeemCrystal.
        for (const auto& detail : response.Results)
            for (const auto& crystal : detail.GrantedRedeemCrystals) {
                arg.RedeemIds.push_back(crystal);
                arg.GetRedeemCrystal += crystal.Amount;
            }
        auto factory = rewardConfirmationDialogAsyncFactory;
        auto* root = co_await factory->Create(std::move(arg));
        if (root) App::DoModal(root, true);
        scope.reset();
        if (!self) co_return;
    }
    // Cleared before UpdateList reloads the passes, so the reload can't be served from entries
    // dropped here.
    apiCacheController->Clear(RemoteAPI::ApiCacheClearType::BattlePassRewardReceived);
    onLobbyBadgeUpdate->OnNext(LobbyBadgeUpdateModel{.BattlePassBadge = false});
    co_await UpdateList(battlePassId);
}

// Gives the view the reloaded pass for an item update, without the cancellation and rebuild of
// SetBattlePass. Fails if the pass is no longer in the list.
Task<> BattlePassUIPresenter::UpdateList(std::string battlePassId) {
    Ref<BattlePassUIPresenter> self(this);
    co_await ReloadPasses();
    if (auto* v = view.get()) v->UpdateItems(PassWith(battlePassId));
}

// The toast is filled before it is shown. It can be destroyed while SetItem runs; watched then
// turns null, whereas the raw pointer would dangle.
Task<> BattlePassUIPresenter::ShowDetailToast(std::string rewardId) {
    Ref<BattlePassUIPresenter> self(this);
    auto factory = itemDetailToastAsyncFactory;
    auto* toast = co_await factory->Create();
    if (!toast) co_return;
    Ref<UI::ItemDetailToast> watched(toast);
    co_await toast->SetItem(rewardId);
    auto* live = watched.get();
    if (!live) co_return;
    if (auto* root = live->GetComponent<UI::UIRoot>()) App::DoModal(root, true);
}

// The outcome isn't returned here: the screen learns of a completed purchase through the
// controller's OnPremiumPassPurchased event.
Task<> BattlePassUIPresenter::Purchase(BattlePassModel battlePassModel) {
    auto controller = battlePassPurchaseController;
    co_await controller->PurchasePremiumPass(std::move(battlePassModel));
}

Task<> BattlePassUIPresenter::OpenPremiumRewardList(BattlePassModel battlePassModel) {
    auto factory = premiumRewardListAsyncFactory;
    auto* root = co_await factory->Create(PremiumRewardList::BattlePassPremiumRewardListArg(std::move(battlePassModel)));
    if (root) App::DoModal(root, true);
}

Task<> BattlePassUIPresenter::OpenPurchaseLevelUI(BattlePassModel battlePassModel) {
    // Outside the pass's session the tap has no effect.
    if (!battlePassModel.InSession(UtcNow())) co_return;
    auto factory = purchaseLevelAsyncFactory;
    auto* root = co_await factory->Create(PremiumRewardList::BattlePassPurchaseLevelArg(std::move(battlePassModel)));
    if (root) App::DoModal(root, true);
}

Task<> BattlePassUIPresenter::ShowInformation() {
    auto titles = titleDataRepository;
    auto factory = webViewDialogFactory;
    auto urls = co_await titles->GetExternalUrls();
    UI::WebViewArg arg;
    // When no URLs come back, the dialog still opens, with Url at its default.
    if (urls) arg.Url = urls->BattlePassHelp;
    auto* root = co_await factory->Create(std::move(arg));
    if (root) App::DoModal(root, true);
}

Task<> BattlePassUIPresenter::OnPremiumPassPurchased(BattlePassModel battlePassModel) {
    Ref<BattlePassUIPresenter> self(this);
    co_await ReloadPasses();
    if (auto* app = App::Instance()) app->NotifyInformation(PremiumPurchasedTitle, PremiumPurchasedMessage).Forget();
    UpdateCacheAndBadge();
    if (rewardTable) co_await SetBattlePass(std::move(battlePassModel), *rewardTable, expTable);
}

// Waits for the toast before redrawing, and that extra wait is why the Ref is tested again here,
// unlike in the premium handler.
Task<> BattlePassUIPresenter::OnLevelPurchased(BattlePassModel battlePassModel, std::int32_t fromLevel, std::int32_t toLevel) {
    Ref<BattlePassUIPresenter> self(this);
    co_await ReloadPasses();
    co_await App::Toast(Shop::BattlePassPurchaseLevelToastArg(fromLevel, toLevel));
    if (!self) co_return;
    UpdateCacheAndBadge();
    if (rewardTable) co_await SetBattlePass(std::move(battlePassModel), *rewardTable, expTable);
}

void BattlePassUIPresenter::UpdateCacheAndBadge() {
    apiCacheController->Clear(RemoteAPI::ApiCacheClearType::RewardReceived);
    onLobbyBadgeUpdate->OnNext(LobbyBadgeUpdateModel{.BattlePassBadge = false});
}

Task<> BattlePassUIPresenter::Show() {
    Ref<BattlePassUIPresenter> self(this);
    co_await onStarted.GetTask();
    // The Ref is tested before view is read, because the presenter may be gone by the time
    // start-up completes.
    if (auto* v = self ? view.get() : nullptr) co_await v->Show();
}

Task<> BattlePassUIPresenter::Hide() {
    if (auto* v = view.get()) return v->Hide();
    return Platform::Async::CompletedTask();
}

// The root object is looked up before the wait, while the presenter is still alive; afterwards it
// is reached through its own Ref without touching a member.
Task<> BattlePassUIPresenter::HideAndDestroy() {
    Ref<Platform::Core::GameObject> root(UI::DialogParts::ScreenRootObject(this));
    co_await Hide();
    if (auto* object = root.get()) Platform::Core::Object::Destroy(object);
}

Task<> BattlePassUIPresenter::OnBack(bool&) { return HideAndDestroy(); }

}  // namespace Orvik
