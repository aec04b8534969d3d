#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/shop/DropTableDetailDialogAsyncFactory.h"
#include "src/shop/DropTableDetailDialogUIArg.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"
#include "src/ui/RewardIcon.h"
#include "src/ui/WidgetRepositories.h"

namespace Orvik {
class CatalogItemModel;
}

namespace Orvik::UI {

// The modal popup of one catalog item: its icon, name and description, how many of it the player
// holds, and for an item with a drop table a button that opens the drop-rate dialog. It closes on
// the first tap of its close button or on the back key.
class ItemDetailToast : public Platform::Core::Behaviour, public IPresenter, public IBack, public Platform::DI::IInjectable {
public:
    // Authored.
    Platform::Core::Ref<FadeBehaviour> fader;
    Platform::Core::Ref<Icon::RewardIcon> rewardIcon;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<Platform::UI::Text> itemNameText;
    Platform::Core::Ref<Platform::UI::Text> descriptionText;
    Platform::Core::Ref<Platform::Core::GameObject> itemCountRoot;
    Platform::Core::Ref<Platform::UI::Text> itemCountText;
    Platform::Core::Ref<Platform::Core::GameObject> probabilityButtonsRoot;
    Platform::Core::Ref<Platform::UI::Button> probabilityButtonTemplate;

    ItemDetailToast() = default;
    ItemDetailToast(const ItemDetailToast& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(std::shared_ptr<IStoreCatalogReader> storeRepository, std::shared_ptr<ICatalogItemModelFactory> storeModelFactory,
                std::shared_ptr<ICurrencyBalanceReader> currencyRepository, std::shared_ptr<IInventoryReader> inventoryRepository,
                std::shared_ptr<DropTableDetailDialogAsyncFactory> dropTableDetailDialogAsyncFactory);

    // Fills the popup for the item of the catalog "0.0.1"; an id the catalog lacks, or a currency
    // the balances lack, fails with std::out_of_range.
    Platform::Async::Task<> SetItem(std::string itemId);

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    // Closes the popup; the flag is left as it is.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;
    Platform::Async::Task<> HideAndDestroy();

    static constexpr const char* CatalogVersion = "0.0.1";

protected:
    void Awake() override;
    void Start() override;

private:
    static Platform::Async::Task<> ListenToClose(Platform::Core::Ref<ItemDetailToast> self);
    Platform::Async::Task<std::optional<std::int32_t>> GetInventoryItemCount(std::shared_ptr<const CatalogItemModel> model) const;
    Platform::Async::Task<> ShowDropTableDetail(std::shared_ptr<const CatalogItemModel> model);

    std::shared_ptr<IStoreCatalogReader> storeRepository;
    std::shared_ptr<ICatalogItemModelFactory> storeModelFactory;
    std::shared_ptr<ICurrencyBalanceReader> currencyRepository;
    std::shared_ptr<IInventoryReader> inventoryRepository;
    std::shared_ptr<DropTableDetailDialogAsyncFactory> dropTableDetailDialogAsyncFactory;
    Platform::Async::TaskCompletionSource<> onInjected;
};

}  // namespace Orvik::UI
