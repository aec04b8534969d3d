/*
 * Builds the list of owned items once the services have arrived, then shows the view; a row's
 * detail request later opens a popup. Inject stores the services and completes onInjected, which
 * Start waits for, so the two may come in either order. SetItemListView matches the backend's
 * instances with the owned portable items and adds weapons, support items and tickets in that
 * order. The screen can be destroyed during a wait, so it is looked up again before the view is
 * touched.
 */
#include "src/home/items/ItemListPresenter.h"

#include <algorithm>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "src/app/App.h"
#include "src/home/items/PossessionInventory.h"
#include "src/login/Authentication.h"
#include "src/masterdata/AbstractPortableItemMasterData.h"
#include "src/models/InventoryModel.h"
#include "src/models/ItemClass.h"
#include "src/models/PortableItemModel.h"
#include "src/repositories/InventoryRepository.h"
#include "src/ui/DialogParts.h"
#include "src/ui/ItemDetailToast.h"
#include "src/ui/ItemDetailToastAsyncFactory.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Home {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::AddTo;
using PortablePtr = std::shared_ptr<const PortableItemModel>;

namespace {

// An item without master data counts as 0 and so sorts among the killers' items.
int RoleOf(const PortablePtr& item) {
    const auto& master = item->MasterData();
    return master ? static_cast<int>(master->PlayerRole()) : 0;
}

// By role (descending puts survivors, 1, before killers, 0), then by id text.
void SortByRole(std::vector<PortablePtr>& items, bool survivorsFirst) {
    // Items (0, "a"), (1, "c"), (1, "b") come out as b, c, a with survivorsFirst and as a, b, c
    // without it.
    std::stable_sort(items.begin(), items.end(), [survivorsFirst](const PortablePtr& a, const PortablePtr& b) {
        const int ra = RoleOf(a), rb = RoleOf(b);
        if (ra != rb) return survivorsFirst ? ra > rb : ra < rb;
        return a->Id().Guid() < b->Id().Guid();
    });
}

// Leaves Repository and Factory unset; only the ticket rows fill them.
PossessionItemModel ItemRow(const PortablePtr& item) {
    PossessionItemModel row;
    row.Type = PossessionItemModel::PossessionItemType::Item;
    row.ItemId = item->Id().Guid();
    row.Count = item->RemainingUses();
    return row;
}

}  // namespace

void ItemListPresenter::Inject(Platform::DI::DiContainer& container) {
    // Inventory reads bound for the screen's scope, else the inventory repository's.
    std::shared_ptr<IPossessionInventory> inventory = container.TryResolve<IPossessionInventory>();
    // The fallback wraps the repository, so the rest of the class knows only the interface.
    if (!inventory) inventory = std::make_shared<PossessionInventory>(container.Resolve<Repository::InventoryRepository>());
    Inject(std::move(inventory), container.Resolve<UI::ItemDetailToastAsyncFactory>(), container.Resolve<UI::IStoreCatalogReader>(),
           container.Resolve<UI::ICatalogItemModelFactory>());
}

void ItemListPresenter::Inject(std::shared_ptr<IPossessionInventory> inventory, std::shared_ptr<UI::ItemDetailToastAsyncFactory> toastFactory,
                               std::shared_ptr<UI::IStoreCatalogReader> store, std::shared_ptr<UI::ICatalogItemModelFactory> factory) {
    inventoryRepository = std::move(inventory);
    itemDetailToastAsyncFactory = std::move(toastFactory);
    storeRepository = std::move(store);
    storeModelFactory = std::move(factory);
    // Has to come last: the waiting start reads the fields set above.
    onInjected.TrySetResult();
}

void ItemListPresenter::Awake() {
    auto* view = itemListView.get();
    // Without a view there is nothing to wire, and Show, Hide and OnBack then finish at once.
    if (!view) return;
    Ref<ItemListView> viewRef = itemListView;
    AddTo(view->OnCloseButtonClicked().Subscribe([viewRef](const Platform::Reactive::Unit&) {
        if (auto* v = viewRef.get()) v->HideAndDestroy().Forget();
    }),
          this);
    // The subscription holds a reference that is checked on each event, not a bare this.
    Ref<ItemListPresenter> self(this);
    AddTo(view->OnDetailShow().Subscribe([self](const std::string& id) {
        if (auto* p = self.get()) p->ShowDetailToast(id).Forget();
    }),
          this);
}

void ItemListPresenter::Start() {
    Ref<ItemListPresenter> self(this);
    onInjected.GetTask().OnCompleted([self] {
        if (auto* p = self.get()) p->StartInternal().Forget();
    });
}

Task<> ItemListPresenter::StartInternal() {
    Ref<ItemListPresenter> self(this);
    auto building = SetItemListView();
    co_await building;
    // The presenter may have been destroyed while the list was loading; then there is nothing left
    // to show.
    if (!self) co_return;
    auto showing = Show();
    co_await showing;
}

Task<> ItemListPresenter::SetItemListView() {
    Ref<ItemListPresenter> self(this);
    // Copies kept in the coroutine, so the services stay alive through the waits even if the
    // presenter does not.
    auto inventory = inventoryRepository;
    auto store = storeRepository;
    auto factory = storeModelFactory;
    // Lives until the coroutine ends by any route, so it spans both reads and the filling of the
    // list.
    UI::LoadingBarrierScope barrier(LoadingText);
    auto* authentication = Authentication::Authentication::Instance();
    // Without an authentication instance the context is made with a null session.
    auto instancesReading = inventory->GetAll(RemoteAPI::APIContext(authentication ? authentication->CurrentSession() : nullptr));
    const auto instances = co_await instancesReading;
    auto modelReading = inventory->Get();
    const auto model = co_await modelReading;
    if (!self) co_return;
    auto* view = itemListView.get();
    if (!view) co_return;

    // A missing model counts as owning no portable items; tickets are still listed, as they come
    // from the instances alone.
    const std::vector<PortablePtr> owned = model ? model->GetAllPortableItems() : std::vector<PortablePtr>{};
    std::vector<PortablePtr> weapons, supportItems;
    for (const auto& instance : instances) {
        if (!ItemClass(instance.ItemClass).IsPortableItem()) continue;
        // The instance says what the backend holds, the owned item brings its master data; an
        // instance without a match gets no row.
        auto match = std::find_if(owned.begin(), owned.end(), [&](const PortablePtr& item) { return item->Id() == PortableItemId(instance.ItemId); });
        if (match == owned.end()) continue;
        // Two separate tests: an item that is neither a weapon nor a support item is left out.
        if ((*match)->IsWeapon()) weapons.push_back(*match);
        if ((*match)->IsSupportItem()) supportItems.push_back(*match);
    }
    // Each group is sorted by itself: weapons put survivors first, support items put killers
    // first.
    SortByRole(weapons, true);
    SortByRole(supportItems, false);
    for (const auto& item : weapons) view->AddPossessionItem(ItemRow(item));
    for (const auto& item : supportItems) view->AddPossessionItem(ItemRow(item));

    bool anyTicket = false;
    for (const auto& instance : instances) {
        if (!ItemClass(instance.ItemClass).IsTicketItem()) continue;
        anyTicket = true;
        // Tests whether a count is present, not its value: a count of 0 still gives a row, an
        // absent one gives none.
        if (!instance.RemainingUses) continue;
        PossessionItemModel row;
        row.Type = PossessionItemModel::PossessionItemType::General;
        row.ItemId = instance.ItemId;
        row.Count = *instance.RemainingUses;
        row.Repository = store;
        row.Factory = factory;
        view->AddPossessionItem(row);
    }
    // Called with false as well, so the empty notice is settled on each build.
    view->SetNotItemText(weapons.empty() && supportItems.empty() && !anyTicket);
}

// The id is taken by value, because the coroutine still needs it after the first wait, when the
// event's string may be gone.
Task<> ItemListPresenter::ShowDetailToast(std::string itemId) {
    auto factory = itemDetailToastAsyncFactory;
    auto creation = factory->Create();
    auto* toast = co_await creation;
    if (!toast) co_return;
    // Tells after the filling whether the popup still exists; the raw pointer could not.
    Ref<UI::ItemDetailToast> toastRef(toast);
    auto filling = toast->SetItem(itemId);
    try {
        co_await filling;
    } catch (...) {
        // A popup that could not be filled is never shown; it must not stay behind unseen.
        if (auto* left = toastRef.get()) Platform::Core::Object::Destroy(UI::DialogParts::ScreenRootObject(left));
        // Passed on so that the failure still ends up in this method's task.
        throw;
    }
    auto* live = toastRef.get();
    if (!live) co_return;
    // The popup becomes a modal only once it is filled, and only if its root object carries a
    // UIRoot.
    if (auto* root = UI::DialogParts::ScreenRootObject(live)->GetComponent<UI::UIRoot>()) App::DoModal(root, true);
}

Task<> ItemListPresenter::Show() {
    if (auto* view = itemListView.get()) return view->Show();
    return Platform::Async::CompletedTask();
}

Task<> ItemListPresenter::Hide() {
    if (auto* view = itemListView.get()) return view->Hide();
    return Platform::Async::CompletedTask();
}

// The back key closes the screen the same way as the close button and leaves the flag untouched.
Task<> ItemListPresenter::OnBack(bool&) {
    if (auto* view = itemListView.get()) return view->HideAndDestroy();
    return Platform::Async::CompletedTask();
}

}  // namespace Orvik::Home
