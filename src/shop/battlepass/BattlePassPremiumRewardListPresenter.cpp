/*
 * Drives the premium reward list dialog from injection to destruction. Inject stores the services
 * and releases StartInternal, which loads the reward table, creates the photo booth, fills the
 * view, wires the buttons and sets the price. Show waits for all of that before it fades the view
 * in. Since the dialog can be destroyed during an await, the coroutines hold a Ref to it and test
 * that before they touch members again.
 */
#include "src/shop/battlepass/BattlePassPremiumRewardListPresenter.h"

#include <algorithm>
#include <stdexcept>

#include "platform/async/ComponentCancellation.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "src/characters/photobooth/PhotoBoothAdjustPosition.h"
#include "src/characters/photobooth/PhotoBoothPresenter.h"
#include "src/login/Authentication.h"
#include "src/models/StoreItemModel.h"
#include "src/repositories/BattlePassRewardTableRepository.h"
#include "src/repositories/IStoreRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/shop/battlepass/BattlePassPremiumRewardListView.h"
#include "src/shop/battlepass/BattlePassPurchaseController.h"
#include "src/ui/DialogParts.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/WidgetRepositories.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;

namespace {

// Without an Authentication instance the context carries a null session.
RemoteAPI::APIContext CurrentContext() {
    auto* authentication = Authentication::Authentication::Instance();
    return RemoteAPI::APIContext(authentication ? authentication->CurrentSession() : nullptr);
}

}  // namespace

void BattlePassPremiumRewardListPresenter::RemapReferences(const Platform::Core::CloneMap& map) { view = map.Map(view.get()); }

void BattlePassPremiumRewardListPresenter::Inject(Platform::DI::DiContainer& c) {
    // A missing argument is tolerated here and leaves uiArg empty; StartInternal then throws a
    // logic_error.
    if (auto arg = c.TryResolve<PremiumRewardList::BattlePassPremiumRewardListArg>()) uiArg = *arg;
    storeRepository = c.Resolve<Repository::IStoreRepository>();
    storeModelFactory = c.Resolve<Repository::StoreModelFactory>();
    iconCatalog = c.Resolve<UI::IStoreCatalogReader>();
    iconModels = c.Resolve<UI::ICatalogItemModelFactory>();
    battlePassRewardTableRepository = c.Resolve<Repository::BattlePassRewardTableRepository>();
    battlePassPurchaseController = c.Resolve<BattlePassPurchaseController>();
    photoBoothFactory = c.Resolve<PhotoBooth::PhotoBoothInstaller::AsyncFactory>();
    // This must stay last: completing the task lets StartInternal run, and it reads the fields set
    // above.
    onInjected.TrySetResult();
}

// Waiting on onInjected makes the order of Start and Inject irrelevant. The callback holds a Ref,
// so it does nothing if the dialog is gone by then.
void BattlePassPremiumRewardListPresenter::Start() {
    Ref<BattlePassPremiumRewardListPresenter> self(this);
    onInjected.GetTask().OnCompleted([self] {
        if (auto* p = self.get()) p->StartInternal().Forget();
    });
}

// The booth comes from its own factory, so the dialog has to destroy it explicitly.
void BattlePassPremiumRewardListPresenter::OnDestroy() {
    if (auto* booth = characterBooth.get()) Platform::Core::Object::Destroy(booth->gameObject());
}

Task<> BattlePassPremiumRewardListPresenter::StartInternal() {
    Ref<BattlePassPremiumRewardListPresenter> self(this);
    if (!uiArg) throw std::logic_error("The premium reward list was made without its argument");
    // As a local of the coroutine, the scope lasts until the price is set or the coroutine leaves
    // early.
    UI::LoadingBarrierScope scope(LoadingText);
    auto rewardTable = co_await battlePassRewardTableRepository->Get(CurrentContext());
    if (!self) co_return;
    auto* booth = co_await photoBoothFactory->Create();
    // If the dialog was destroyed during creation, OnDestroy has run without knowing this booth,
    // so it is destroyed here. Once characterBooth is assigned below, OnDestroy takes over.
    if (!self) {
        if (booth) Platform::Core::Object::Destroy(booth->gameObject());
        co_return;
    }
    characterBooth = booth;
    auto* liveView = view.get();
    if (!liveView) co_return;
    if (booth) {
        booth->SetRenderTarget(liveView->CharacterShot(), 0.0f);
        booth->AdjustBoothPosition(PhotoBooth::PhotoBoothAdjustPosition::BattlePassRewardList);
    }
    const auto target = uiArg->BattlePassModel();
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    // The first fill completes before the buttons and the purchase event are connected, so this
    // dialog's own subscription cannot start a rebuild in the middle of it.
    co_await liveView->SetBattlePass(iconCatalog, iconModels, storeModelFactory, target, rewardTable, characterBooth, token);
    if (!self) co_return;
    Platform::Reactive::AddTo(liveView->OnClose().Subscribe([self](const Platform::Reactive::Unit&) {
                                  if (auto* p = self.get()) p->HideAndDestroy().Forget();
                              }),
                              this);
    // The click handler captures the controller and the pass by value and so needs nothing from
    // the presenter.
    auto controller = battlePassPurchaseController;
    Platform::Reactive::AddTo(liveView->OnPurchase().Subscribe([controller, target](const Platform::Reactive::Unit&) {
                                  controller->PurchasePremiumPass(target).Forget();
                              }),
                              this);
    // The rebuild takes the pass from the event but reuses the reward table loaded at the start,
    // the same booth and the same token. The price is not fetched again.
    Platform::Reactive::AddTo(
        controller->OnPremiumPassPurchased().Subscribe([self, rewardTable, token](const BattlePassModel& model) {
            auto* p = self.get();
            auto* v = p ? p->view.get() : nullptr;
            if (v) v->SetBattlePass(p->iconCatalog, p->iconModels, p->storeModelFactory, model, rewardTable, p->characterBooth, token).Forget();
        }),
        this);
    // The price is awaited before onStarted completes, so Show does not reveal the dialog without
    // it.
    co_await SetPrice(target);
    if (!self) co_return;
    onStarted.TrySetResult();
}

// Finds the store entry whose ItemId is the pass's premium item, builds its model and hands a
// price to the view. An absent store, entry or price throws, and the exception passes on to the
// awaiting StartInternal.
Task<> BattlePassPremiumRewardListPresenter::SetPrice(BattlePassModel battlePassModel) {
    Ref<BattlePassPremiumRewardListPresenter> self(this);
    auto factory = storeModelFactory;
    auto store = co_await storeRepository->GetStore(BattlePassPurchaseController::CatalogVersion, BattlePassPurchaseController::StoreId);
    if (!store) throw std::runtime_error("The premium pass store answered nothing");
    auto item = std::find_if(store->Store.begin(), store->Store.end(),
                             [&](const auto& entry) { return entry.ItemId == battlePassModel.PremiumPassItemId(); });
    if (item == store->Store.end()) throw std::out_of_range("The premium pass store has no item " + battlePassModel.PremiumPassItemId());
    auto model = co_await factory->CreateStoreItemModel(BattlePassPurchaseController::CatalogVersion, *item);
    if (!model || model->VirtualCurrencyPrices().empty())
        throw std::out_of_range("The premium pass " + battlePassModel.PremiumPassItemId() + " has no price");
    if (!self) co_return;
    // With several currencies, the first entry in the container's order is the one shown. The pair
    // is copied, so it does not depend on the model during the await.
    const auto [code, price] = *model->VirtualCurrencyPrices().begin();
    if (auto* v = view.get()) co_await v->SetPrice(code, price);
}

// Called early, this waits for onStarted; the dialog is then checked again, as it may have been
// destroyed in the meantime.
Task<> BattlePassPremiumRewardListPresenter::Show() {
    Ref<BattlePassPremiumRewardListPresenter> self(this);
    co_await onStarted.GetTask();
    if (auto* v = self ? view.get() : nullptr) co_await v->Show();
}

// This is a plain function, not a coroutine: it passes on the view's fade task, or a finished task
// when there is no view.
Task<> BattlePassPremiumRewardListPresenter::Hide() {
    if (auto* v = view.get()) return v->Hide();
    return Platform::Async::CompletedTask();
}

Task<> BattlePassPremiumRewardListPresenter::HideAndDestroy() {
    // The root is looked up before the fade because the presenter may no longer exist afterwards.
    // Holding it in a Ref also avoids a second Destroy if something else removed it during the
    // fade.
    Ref<Platform::Core::GameObject> root(UI::DialogParts::ScreenRootObject(this));
    co_await Hide();
    if (auto* object = root.get()) Platform::Core::Object::Destroy(object);
}

// Going back closes the dialog just as the close button does, and leaves the caller's flag
// untouched.
Task<> BattlePassPremiumRewardListPresenter::OnBack(bool&) { return HideAndDestroy(); }

}  // namespace Orvik
