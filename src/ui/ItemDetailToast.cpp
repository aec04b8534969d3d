/*
 * Fills a popup from the catalog once its dependencies have arrived, and closes it through one
 * fade-and-destroy path. Inject stores the repositories and completes onInjected, which both
 * SetItem and the close listener wait for, so either may start earlier. SetItem then reads the
 * catalog, builds the model, counts what the player holds and writes the widgets. The popup can be
 * destroyed during an await, so SetItem keeps a Ref and checks it before it touches members again.
 */
#include "src/ui/ItemDetailToast.h"

#include <stdexcept>

#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/models/CatalogItemModel.h"
#include "src/models/InventoryModel.h"
#include "src/models/PortableItemModel.h"
#include "src/ui/DialogParts.h"
#include "src/ui/IUIApp.h"
#include "src/ui/UIRoot.h"

namespace Orvik::UI {

using Platform::Async::Task;
using Platform::Core::Ref;

// Takes the authored references only. The repositories stay null and onInjected starts
// uncompleted, so a copy needs its own Inject before its SetItem gets past the first await.
ItemDetailToast::ItemDetailToast(const ItemDetailToast& other)
    : Behaviour(other),
      fader(other.fader),
      rewardIcon(other.rewardIcon),
      closeButton(other.closeButton),
      itemNameText(other.itemNameText),
      descriptionText(other.descriptionText),
      itemCountRoot(other.itemCountRoot),
      itemCountText(other.itemCountText),
      probabilityButtonsRoot(other.probabilityButtonsRoot),
      probabilityButtonTemplate(other.probabilityButtonTemplate) {}

// A new authored field needs a line here as well as in the copy constructor.
void ItemDetailToast::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    rewardIcon = map.Map(rewardIcon.get());
    closeButton = map.Map(closeButton.get());
    itemNameText = map.Map(itemNameText.get());
    descriptionText = map.Map(descriptionText.get());
    itemCountRoot = map.Map(itemCountRoot.get());
    itemCountText = map.Map(itemCountText.get());
    probabilityButtonsRoot = map.Map(probabilityButtonsRoot.get());
    probabilityButtonTemplate = map.Map(probabilityButtonTemplate.get());
}

void ItemDetailToast::Inject(Platform::DI::DiContainer& container) {
    Inject(container.Resolve<IStoreCatalogReader>(), container.Resolve<ICatalogItemModelFactory>(),
           container.Resolve<ICurrencyBalanceReader>(), container.Resolve<IInventoryReader>(),
           // The shop binds the drop-rate dialog; without it the drop-rate button fails when tapped.
           container.TryResolve<DropTableDetailDialogAsyncFactory>());
}

void ItemDetailToast::Inject(std::shared_ptr<IStoreCatalogReader> store, std::shared_ptr<ICatalogItemModelFactory> factory,
                             std::shared_ptr<ICurrencyBalanceReader> currency, std::shared_ptr<IInventoryReader> inventory,
                             std::shared_ptr<DropTableDetailDialogAsyncFactory> dropTableFactory) {
    storeRepository = std::move(store);
    storeModelFactory = std::move(factory);
    currencyRepository = std::move(currency);
    inventoryRepository = std::move(inventory);
    dropTableDetailDialogAsyncFactory = std::move(dropTableFactory);
    // Completed last, so that a waiter resumed by it finds every field set; the Try form lets a
    // repeated injection pass without failing.
    onInjected.TrySetResult();
}

void ItemDetailToast::Awake() {
    // The template stays hidden; SetItem copies it and activates the copy.
    if (auto* button = probabilityButtonTemplate.get()) button->gameObject()->SetActive(false);
}

void ItemDetailToast::Start() { ListenToClose(Ref<ItemDetailToast>(this)).Forget(); }

// Static, with the Ref passed by value, so that the coroutine does not depend on the popup still
// existing when the injection arrives.
Task<> ItemDetailToast::ListenToClose(Ref<ItemDetailToast> self) {
    auto injected = self->onInjected.GetTask();
    co_await injected;
    if (!self) co_return;
    // First ends the subscription after one tap, so a double tap starts one fade, and AddTo ties
    // the subscription to the popup's lifetime.
    Platform::Reactive::AddTo(DialogParts::Clicks(self->closeButton).First().Subscribe([self](const Platform::Reactive::Unit&) {
                                  if (auto* toast = self.get()) toast->HideAndDestroy().Forget();
                              }),
                              self.get());
}

// Answers the held amount, or nullopt for an item that is neither a single currency nor a portable
// item, and for a portable item the inventory does not hold. Each branch copies its repository to
// a local before the await and reads no member afterwards, so no Ref check is needed here.
Task<std::optional<std::int32_t>> ItemDetailToast::GetInventoryItemCount(std::shared_ptr<const CatalogItemModel> model) const {
    if (model->HasOneCurrency()) {
        auto currencies = currencyRepository;
        auto read = currencies->Get();
        const auto balances = co_await read;
        // Taking the first currency relies on the HasOneCurrency test above.
        const std::string code = model->Currencies()->front().first.Name();
        auto found = balances.find(code);
        if (found == balances.end()) throw std::out_of_range("The balances have no currency " + code);
        co_return found->second;
    }
    if (model->IsPortableItem()) {
        auto inventories = inventoryRepository;
        auto read = inventories->Get();
        const auto inventory = co_await read;
        // A null inventory counts as holding nothing, unlike a missing currency, which throws.
        auto held = inventory ? inventory->TryGet(PortableItemId(model->ItemId())) : nullptr;
        if (!held) co_return std::nullopt;
        co_return held->RemainingUses();
    }
    co_return std::nullopt;
}

Task<> ItemDetailToast::SetItem(std::string itemId) {
    Ref<ItemDetailToast> self(this);
    auto injected = onInjected.GetTask();
    co_await injected;
    if (!self) co_return;
    auto store = storeRepository;
    auto factory = storeModelFactory;
    auto read = store->GetCatalog(CatalogVersion);
    const auto catalog = co_await read;
    // A null catalog fails the same way as a missing id; past this test, at() below finds its
    // entry.
    if (!catalog || !catalog->count(itemId)) throw std::out_of_range("The catalog " + std::string(CatalogVersion) + " has no item " + itemId);
    auto build = factory->CreateCatalogItemModel(catalog->at(itemId));
    const auto model = co_await build;
    // Tested before the model, so a popup closed meanwhile ends quietly instead of failing.
    if (!self) co_return;
    if (!model) throw std::runtime_error("No model could be built for the item " + itemId);

    auto counting = GetInventoryItemCount(model);
    const auto count = co_await counting;
    if (!self) co_return;
    // Tests whether there is a count, not its value: a balance of 0 shows "0", while nullopt hides
    // the whole count area.
    if (count) {
        if (auto* text = itemCountText.get()) text->SetText(std::to_string(*count));
        if (auto* root = itemCountRoot.get()) root->SetActive(true);
    } else if (auto* root = itemCountRoot.get()) {
        root->SetActive(false);
    }

    if (auto* icon = rewardIcon.get()) {
        auto showIcon = icon->SetCatalogItemModel(model);
        co_await showIcon;
        if (!self) co_return;
    }
    if (auto* name = itemNameText.get()) name->SetText(model->DisplayName());
    if (auto* description = descriptionText.get()) description->SetText(model->Description() + "\n");

    if (model->HasDropTable()) {
        auto* original = probabilityButtonTemplate.get();
        auto* parent = probabilityButtonsRoot.get();
        if (!original || !parent) throw std::logic_error("ItemDetailToast has no drop-rate button to copy");
        auto* copy = Platform::Core::Instantiate(original, parent->transform());
        // Awake deactivated the template, and a copy takes over that state, so it has to be
        // switched on.
        copy->gameObject()->SetActive(true);
        // The handler shares ownership of the model, which keeps it available for taps after
        // SetItem has ended, and reaches the popup through the Ref.
        Platform::Reactive::AddTo(copy->OnClickAsObservable().Subscribe([self, model](const Platform::Reactive::Unit&) {
                                      if (auto* toast = self.get()) toast->ShowDropTableDetail(model).Forget();
                                  }),
                                  this);
    }
}

// Uses only locals after the await, so the dialog is still stacked if the popup was closed while
// it was being made.
Task<> ItemDetailToast::ShowDropTableDetail(std::shared_ptr<const CatalogItemModel> model) {
    auto factory = dropTableDetailDialogAsyncFactory;
    if (!factory) throw std::logic_error("ItemDetailToast has no drop-rate dialog factory");
    auto create = factory->Create(DropTableDetailDialogUIArg({std::move(model)}));
    auto* root = co_await create;
    auto* app = IUIApp::Instance();
    if (!root) throw std::runtime_error("The drop-rate dialog could not be made");
    if (!app) throw std::logic_error("No application object stacks the drop-rate dialog");
    app->ShowModal(root, true);
}

Task<> ItemDetailToast::Show() { return DialogParts::Fade(fader, true); }

Task<> ItemDetailToast::Hide() { return DialogParts::Fade(fader, false); }

Task<> ItemDetailToast::OnBack(bool&) { return HideAndDestroy(); }

// Not a coroutine itself: it hands over the fader and the object and reads no member after the
// fade.
Task<> ItemDetailToast::HideAndDestroy() { return DialogParts::FadeOutAndDestroy(fader, gameObject()); }

}  // namespace Orvik::UI
