/*
 * Connects the level dialog's view to the repositories and the purchase controller. Inject stores
 * the dependencies and releases StartInternal, which fills the view, shows the opening price and
 * subscribes to the view's events; Show waits until that is done. From then on a level change
 * starts the updates for level, price and rewards, while a purchase goes to the controller and
 * closes the dialog on success. The dialog can be destroyed during any suspension, so coroutines
 * that use it afterwards hold a Ref to it and test that first.
 */
#include "src/shop/battlepass/BattlePassPurchaseLevelPresenter.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/async/WhenAll.h"
#include "platform/core/Debug.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "src/login/Authentication.h"
#include "src/repositories/BattlePassRepository.h"
#include "src/repositories/BattlePassRewardTableRepository.h"
#include "src/repositories/ICurrencyRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/shop/battlepass/BattlePassPurchaseController.h"
#include "src/shop/battlepass/BattlePassPurchaseLevelView.h"
#include "src/shop/battlepass/BattlePassRewardGroups.h"
#include "src/ui/DialogParts.h"
#include "src/ui/WidgetRepositories.h"

namespace Orvik {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Core::Ref;

namespace {

// Read at each fetch, not stored, so a session change while the dialog is open reaches the next
// request.
RemoteAPI::APIContext CurrentContext() {
    auto* authentication = Authentication::Authentication::Instance();
    return RemoteAPI::APIContext(authentication ? authentication->CurrentSession() : nullptr);
}

// A superseded update ends quietly; anything else is worth the log.
Task<> Quietly(Task<> update) {
    try {
        co_await update;
    } catch (const Platform::Async::OperationCanceledException&) {
    } catch (const std::exception& e) {
        Platform::Core::Debug::LogException(e);
    }
}

}  // namespace

// A copied presenter still refers to the source's view; the map replaces it with the clone's
// counterpart.
void BattlePassPurchaseLevelPresenter::RemapReferences(const Platform::Core::CloneMap& map) { view = map.Map(view.get()); }

void BattlePassPurchaseLevelPresenter::Inject(Platform::DI::DiContainer& c) {
    // A missing argument is tolerated at this point; StartInternal reports it as a logic error.
    if (auto given = c.TryResolve<PremiumRewardList::BattlePassPurchaseLevelArg>()) arg = *given;
    battlePassRepository = c.Resolve<Repository::BattlePassRepository>();
    battlePassRewardTableRepository = c.Resolve<Repository::BattlePassRewardTableRepository>();
    storeRepository = c.Resolve<UI::IStoreCatalogReader>();
    iconModels = c.Resolve<UI::ICatalogItemModelFactory>();
    storeModelFactory = c.Resolve<Repository::StoreModelFactory>();
    currencyRepository = c.Resolve<Repository::ICurrencyRepository>();
    battlePassPurchaseController = c.Resolve<BattlePassPurchaseController>();
    // Stays last, because completing this may run StartInternal, which reads the argument and
    // repositories set above.
    onInjected.TrySetResult();
}

// Start may come before Inject, so the work hangs on onInjected. The callback captures a Ref, not
// this, since the object may be gone when injection completes.
void BattlePassPurchaseLevelPresenter::Start() {
    Ref<BattlePassPurchaseLevelPresenter> self(this);
    onInjected.GetTask().OnCompleted([self] {
        if (auto* p = self.get()) p->StartInternal().Forget();
    });
}

void BattlePassPurchaseLevelPresenter::OnDestroy() {
    // Pending updates then stop at their next token check, and Quietly swallows the exception. The
    // source is still empty if the level never changed.
    if (changeCts) changeCts->Cancel();
}

Task<> BattlePassPurchaseLevelPresenter::StartInternal() {
    Ref<BattlePassPurchaseLevelPresenter> self(this);
    if (!arg) throw std::logic_error("The level purchase dialog was made without its argument");
    auto* liveView = view.get();
    if (!liveView) co_return;
    liveView->SetBattlePassModel(arg->BattlePassModel());
    // At the pass's own level the cost is zero, so the balance before and after is the same.
    // Awaiting this before subscribing keeps level changes from racing with the opening price.
    co_await UpdatePrice(arg->BattlePassModel().Status().Level);
    if (!self) co_return;
    Platform::Reactive::AddTo(liveView->OnLevelChange().Subscribe([self](std::int32_t level) {
                                  if (auto* p = self.get()) p->OnLevelChange(level);
                              }),
                              this);
    Platform::Reactive::AddTo(liveView->OnPurchase().Subscribe([self](std::int32_t level) {
                                  if (auto* p = self.get()) p->Purchase(level).Forget();
                              }),
                              this);
    Platform::Reactive::AddTo(liveView->OnClose().Subscribe([self](const Platform::Reactive::Unit&) {
                                  if (auto* p = self.get()) p->HideAndDestroy().Forget();
                              }),
                              this);
    // Reached only with all three subscriptions in place, so Show does not reveal a dialog that
    // ignores its buttons.
    onStarted.TrySetResult();
}

void BattlePassPurchaseLevelPresenter::OnLevelChange(std::int32_t level) {
    // Cancelled before emplace, which destroys the old source; otherwise updates holding its
    // tokens would never learn that they were superseded.
    if (changeCts) changeCts->Cancel();
    changeCts.emplace();
    auto token = changeCts->Token();
    Quietly(UpdateRewardList(level, token)).Forget();
    UpdateLevel(level).Forget();
    Quietly(UpdatePrice(level, token)).Forget();
}

// Does its work before returning and never suspends, so it needs no token.
Task<> BattlePassPurchaseLevelPresenter::UpdateLevel(std::int32_t level) {
    if (auto* v = view.get()) v->SetTargetLevel(level);
    return Platform::Async::CompletedTask();
}

Task<> BattlePassPurchaseLevelPresenter::UpdatePrice(std::int32_t level, CancellationToken token) {
    Ref<BattlePassPurchaseLevelPresenter> self(this);
    auto passes = battlePassRepository;
    auto currencies = currencyRepository;
    const auto current = arg->BattlePassModel().Status().Level;
    auto price = co_await passes->GetPriceOfLevel(CurrentContext());
    auto balances = co_await currencies->Get();
    // Checked after both fetches, so a slow answer for an earlier level cannot overwrite the price
    // of a later one.
    token.ThrowIfCancellationRequested();
    if (!self) co_return;
    // A currency the balances do not list is held at 0.
    auto held = balances.find(price.CurrencyType);
    const std::int64_t from = held == balances.end() ? 0 : held->second;
    // With 1000 held, a price of 100, current level 5 and chosen level 7, this gives 800; with 100
    // held it gives -100, so a shortage shows as a negative balance. The operands are widened
    // first, which keeps the level difference and the product out of 32-bit overflow.
    const std::int64_t to = from - static_cast<std::int64_t>(price.Price) * (static_cast<std::int64_t>(level) - current);
    // The view takes 32-bit amounts, so a result of -3000000000 is shown as -2147483648 instead of
    // wrapping to a positive number.
    const auto clamp = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    };
    if (auto* v = view.get()) co_await v->SetPrice(price.CurrencyType, clamp(from), clamp(to), token);
}

Task<> BattlePassPurchaseLevelPresenter::UpdateRewardList(std::int32_t level, CancellationToken token) {
    Ref<BattlePassPurchaseLevelPresenter> self(this);
    auto tables = battlePassRewardTableRepository;
    auto factory = storeModelFactory;
    const auto model = arg->BattlePassModel();
    auto table = co_await tables->Get(CurrentContext());
    token.ThrowIfCancellationRequested();
    if (!self) co_return;
    std::vector<Task<std::shared_ptr<const CatalogItemModel>>> building;
    // Starts one above the current level: from 5 to 7 it collects levels 6 and 7, and at 5
    // nothing. Premium rows count only if the pass is already premium.
    for (std::int32_t at = model.Status().Level + 1; at <= level; ++at)
        for (const auto& row : table.GetRewards(model.Id(), at))
            if (!row.Premium || model.Premium()) building.push_back(factory->CreateCatalogItemModel(row.RewardId));
    // The builds were all created in the loop, so they are awaited together and not one after
    // another.
    auto items = co_await Platform::Async::WhenAll(building);
    token.ThrowIfCancellationRequested();
    if (!self) co_return;
    auto groups = BattlePassRewardGroups::Make(BattlePassRewardGroups::Expand(items), BattlePassRewardGroups::CurrencyRule::OneCurrencyBundle);
    if (auto* v = view.get()) co_await v->SetRewards(storeRepository, iconModels, std::move(groups), token);
}

// The local pointer keeps the controller alive even if the dialog goes away meanwhile. A declined
// or refused purchase leaves the dialog open for another choice.
Task<> BattlePassPurchaseLevelPresenter::Purchase(std::int32_t targetLevel) {
    Ref<BattlePassPurchaseLevelPresenter> self(this);
    auto controller = battlePassPurchaseController;
    const bool bought = co_await controller->PurchaseLevel(arg->BattlePassModel(), targetLevel);
    if (bought && self) co_await HideAndDestroy();
}

Task<> BattlePassPurchaseLevelPresenter::Show() {
    Ref<BattlePassPurchaseLevelPresenter> self(this);
    co_await onStarted.GetTask();
    // Tests self before reading view, as view is a member of an object that may have been
    // destroyed during the wait.
    if (auto* v = self ? view.get() : nullptr) co_await v->Show();
}

Task<> BattlePassPurchaseLevelPresenter::Hide() {
    if (auto* v = view.get()) return v->Hide();
    return Platform::Async::CompletedTask();
}

Task<> BattlePassPurchaseLevelPresenter::HideAndDestroy() {
    // Looked up before the wait, while this component surely exists. After hiding, only the Ref is
    // consulted, so a root already destroyed is left alone.
    Ref<Platform::Core::GameObject> root(UI::DialogParts::ScreenRootObject(this));
    co_await Hide();
    if (auto* object = root.get()) Platform::Core::Object::Destroy(object);
}

// Going back does the same as the close button and leaves the caller's flag as it was.
Task<> BattlePassPurchaseLevelPresenter::OnBack(bool&) { return HideAndDestroy(); }

}  // namespace Orvik
