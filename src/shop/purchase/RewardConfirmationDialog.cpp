/*
 * Fills a dialog with one row per granted reward and closes the whole screen on either button or
 * the back key. Filling needs both the injected argument and Start, which may come in either
 * order; whichever comes second launches StartInternal, and `filling` keeps it to one run.
 * StartInternal adds rows group by group through the AddCatalogItem overloads, which clone the
 * hidden template row. Since it waits between groups, it holds a Ref to the dialog and stops if
 * the dialog is destroyed meanwhile. `closing` is set once and keeps later Show calls from fading
 * the dialog back in.
 */
#include "src/shop/purchase/RewardConfirmationDialog.h"

#include <vector>

#include "platform/async/WhenAll.h"
#include "platform/di/DiContainer.h"
#include "src/repositories/ICurrencyRepository.h"
#include "src/shop/purchase/RewardConfirmationListItem.h"
#include "src/ui/DialogParts.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/WidgetRepositories.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;

// Copies the authored references only. The argument, repositories and flags keep their defaults,
// so a clone must be injected and started itself before it fills.
RewardConfirmationDialog::RewardConfirmationDialog(const RewardConfirmationDialog& other)
    : Behaviour(other),
      fader(other.fader),
      confirmButton(other.confirmButton),
      closeButton(other.closeButton),
      itemTemplate(other.itemTemplate),
      listContentRoot(other.listContentRoot),
      redeemCrystalObject(other.redeemCrystalObject),
      getCrystalText(other.getCrystalText),
      totalCrystalText(other.totalCrystalText) {}

// After copying, the references still point into the original's tree; this swaps them for the
// clone's own objects. A new authored field has to be added both here and in the copy constructor.
void RewardConfirmationDialog::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    confirmButton = map.Map(confirmButton.get());
    closeButton = map.Map(closeButton.get());
    itemTemplate = map.Map(itemTemplate.get());
    listContentRoot = map.Map(listContentRoot.get());
    redeemCrystalObject = map.Map(redeemCrystalObject.get());
    getCrystalText = map.Map(getCrystalText.get());
    totalCrystalText = map.Map(totalCrystalText.get());
}

void RewardConfirmationDialog::Inject(Platform::DI::DiContainer& container) {
    // With no argument registered, a default one is used, so `arg` is set either way and Start can
    // go on to fill.
    auto given = container.TryResolve<RewardConfirmationDialogArg>();
    Inject(given ? *given : RewardConfirmationDialogArg{}, container.TryResolve<UI::IStoreCatalogReader>(),
           container.TryResolve<UI::ICatalogItemModelFactory>(), container.TryResolve<Repository::ICurrencyRepository>());
}

void RewardConfirmationDialog::Inject(RewardConfirmationDialogArg value, std::shared_ptr<UI::IStoreCatalogReader> stores,
                                      std::shared_ptr<UI::ICatalogItemModelFactory> factory,
                                      std::shared_ptr<Repository::ICurrencyRepository> currencies) {
    arg = std::move(value);
    storeRepository = std::move(stores);
    storeModelFactory = std::move(factory);
    currencyRepository = std::move(currencies);
    // Covers injection after Start. If Start has not run yet, the values are only stored and Start
    // launches the filling.
    if (started && !filling) {
        filling = true;
        StartInternal().Forget();
    }
}

void RewardConfirmationDialog::Awake() {
    // The sample row stays in the list as a source for clones, so it must be hidden or it would
    // show as an empty reward.
    if (auto* row = itemTemplate.get()) row->gameObject()->SetActive(false);
    if (auto* block = redeemCrystalObject.get()) block->SetActive(false);
    // The handlers hold a Ref instead of a bare pointer, so a click arriving after the dialog is
    // gone does nothing.
    Ref<RewardConfirmationDialog> self(this);
    auto close = [self](const Unit&) {
        if (auto* dialog = self.get()) dialog->HideAndDestroy().Forget();
    };
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(closeButton).Subscribe(close), this);
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(confirmButton).Subscribe(close), this);
}

void RewardConfirmationDialog::Start() {
    started = true;
    if (arg && !filling) {
        filling = true;
        StartInternal().Forget();
    }
}

RewardConfirmationListItem* RewardConfirmationDialog::NewRow() {
    auto* parent = listContentRoot.get();
    // Cloning maps the row's references to the new copy, so each row writes to its own texts and
    // images.
    auto* row = Platform::Core::Instantiate(itemTemplate.get(), parent ? parent->transform() : nullptr);
    row->gameObject()->SetActive(true);
    return row;
}

// Not a coroutine: the row is created during the call itself, and only its filling is left to the
// returned task.
Task<> RewardConfirmationDialog::AddCatalogItem(std::string itemId, std::int32_t amount, bool isRedeem) {
    auto* row = NewRow();
    return row->SetCatalogItem(storeRepository, storeModelFactory, std::move(itemId), amount, isRedeem);
}

Task<> RewardConfirmationDialog::AddCatalogItem(std::string currencyType, std::int32_t amount) {
    // These codes return an empty task, which can still be waited on with the others. With "GD"
    // 100 and "RC" 5, only the "GD" row is made.
    if (currencyType == "RC" || currencyType == "TS") return {};
    return NewRow()->SetCurrency(std::move(currencyType), amount);
}

Task<> RewardConfirmationDialog::StartInternal() {
    Ref<RewardConfirmationDialog> self(this);
    // Works on a copy, so another Inject during a wait cannot change the lists being walked.
    const auto a = *arg;
    // Each row stands in the list before the first wait of its step, so the list keeps step order.
    std::vector<Task<>> rows;
    for (const auto& item : a.GrantedItems) rows.push_back(AddCatalogItem(item.ItemId, item.Amount, false));
    co_await Platform::Async::WhenAll(rows);
    // The dialog may have been destroyed during the wait. The copied argument and `rows` belong to
    // the coroutine, but members may be reached only through `self` after this check.
    if (!self) co_return;
    rows.clear();
    for (const auto& [code, amount] : a.VirtualCurrencies) rows.push_back(self->AddCatalogItem(code, static_cast<std::int32_t>(amount)));
    co_await Platform::Async::WhenAll(rows);
    if (!self) co_return;
    rows.clear();
    for (const auto& item : a.RewardIdsFromRandomTable) rows.push_back(self->AddCatalogItem(item.ItemId, item.Amount, false));
    co_await Platform::Async::WhenAll(rows);
    if (!self) co_return;
    rows.clear();
    for (const auto& crystal : a.RedeemIds) rows.push_back(self->AddCatalogItem(crystal.ConvertedItemId, crystal.Amount, true));
    co_await Platform::Async::WhenAll(rows);
    // With no crystals gained, the block stays hidden and the balance is not fetched.
    if (!self || a.GetRedeemCrystal < 1) co_return;
    auto balances = co_await self->currencyRepository->Get();
    if (!self) co_return;
    auto crystals = balances.find("RC");
    if (auto* text = self->getCrystalText.get()) text->SetText(std::to_string(a.GetRedeemCrystal));
    // A balance without an "RC" entry counts as 0. Gaining 30 with a balance of 130 shows "30" and
    // "130"; the gain is not added to the balance here.
    if (auto* text = self->totalCrystalText.get()) text->SetText(std::to_string(crystals == balances.end() ? 0 : crystals->second));
    // Shown last, so the "0" placeholders are never seen while the balance loads.
    if (auto* block = self->redeemCrystalObject.get()) block->SetActive(true);
}

Task<> RewardConfirmationDialog::Show() {
    // The stack shows its roots again on every re-sort; a closing dialog stays closing.
    if (closing) return {};
    return UI::DialogParts::Fade(fader, true);
}

Task<> RewardConfirmationDialog::Hide() { return UI::DialogParts::Fade(fader, false); }

Task<> RewardConfirmationDialog::HideAndDestroy() {
    // Set before the fade starts, because Show can be called while the fade is still running.
    closing = true;
    return UI::DialogParts::FadeOutAndDestroy(fader, Ref<Platform::Core::GameObject>(UI::DialogParts::ScreenRootObject(this)));
}

// Leaves the flag as the caller passed it.
Task<> RewardConfirmationDialog::OnBack(bool&) { return HideAndDestroy(); }

}  // namespace Orvik
