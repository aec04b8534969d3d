#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "src/home/items/IPossessionInventory.h"
#include "src/home/items/ItemListView.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"
#include "src/ui/WidgetRepositories.h"

namespace Orvik::UI {
class ItemDetailToastAsyncFactory;
}

namespace Orvik::Home {

// The owned-item list: weapons (survivor ones first), support items (killer ones first), then
// tickets that carry a count, read once when the screen opens; a tap on a row opens the item's
// detail popup over the list.
class ItemListPresenter : public Platform::Core::Behaviour, public UI::IPresenter, public UI::IBack, public Platform::DI::IInjectable {
public:
    static constexpr const char* LoadingText = "読み込み中...";

    // Authored.
    Platform::Core::Ref<ItemListView> itemListView;

    ItemListPresenter() = default;
    ItemListPresenter(const ItemListPresenter& other) : Behaviour(other), itemListView(other.itemListView) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override { itemListView = map.Map(itemListView.get()); }

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(std::shared_ptr<IPossessionInventory> inventoryRepository,
                std::shared_ptr<UI::ItemDetailToastAsyncFactory> itemDetailToastAsyncFactory,
                std::shared_ptr<UI::IStoreCatalogReader> storeRepository, std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory);

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    // Builds the rows, then fades the view in.
    Platform::Async::Task<> StartInternal();
    // The rows behind a loading barrier, which closes however the reads end.
    Platform::Async::Task<> SetItemListView();
    Platform::Async::Task<> ShowDetailToast(std::string itemId);

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::Async::TaskCompletionSource<> onInjected;
    std::shared_ptr<IPossessionInventory> inventoryRepository;
    std::shared_ptr<UI::ItemDetailToastAsyncFactory> itemDetailToastAsyncFactory;
    std::shared_ptr<UI::IStoreCatalogReader> storeRepository;
    std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory;
};

}  // namespace Orvik::Home
