/*
 * Declares the component that ties the item history view to the granted and consumed history
 * repositories. The container overload of Inject and the explicit one serve the same hand-over,
 * and onInjected is a completion source kept beside the injected services. The authored view
 * reference belongs to the screen's hierarchy, so it follows a clone, while the services do not.
 */
#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "src/shop/itemhistory/ItemHistoryView.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik::Repository {
class ConsumedHistoryRepository;
class GrantedHistoryRepository;
class StoreModelFactory;
}  // namespace Orvik::Repository

namespace Orvik::Shop {

// The item history screen: the granted tab first, each tab read again whenever it is selected.
class ItemHistoryPresenter : public Platform::Core::Behaviour, public UI::IPresenter, public UI::IBack, public Platform::DI::IInjectable {
public:
    // Authored.
    Platform::Core::Ref<ItemHistoryView> itemHistoryView;

    ItemHistoryPresenter() = default;
    // The services and onInjected are left out of the initializer list, so they are default
    // constructed: a clone starts with null repositories and an uncompleted source, and needs its
    // own Inject.
    ItemHistoryPresenter(const ItemHistoryPresenter& other) : Behaviour(other), itemHistoryView(other.itemHistoryView) {}
    // Until this runs, a clone still points at the view of the object it was copied from.
    void RemapReferences(const Platform::Core::CloneMap& map) override { itemHistoryView = map.Map(itemHistoryView.get()); }

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(std::shared_ptr<Repository::GrantedHistoryRepository> grantedHistoryRepository,
                std::shared_ptr<Repository::ConsumedHistoryRepository> consumedHistoryRepository,
                std::shared_ptr<Repository::StoreModelFactory> storeModelFactory);

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;
    Platform::Async::Task<> HideAndDestroy();
    Platform::Async::Task<> ShowGrantedHistory();
    Platform::Async::Task<> ShowConsumedHistory();

protected:
    void Start() override;

private:
    void StartInternal();

    Platform::Async::TaskCompletionSource<> onInjected;
    std::shared_ptr<Repository::GrantedHistoryRepository> grantedHistoryRepository;
    std::shared_ptr<Repository::ConsumedHistoryRepository> consumedHistoryRepository;
    std::shared_ptr<Repository::StoreModelFactory> storeModelFactory;
};

}  // namespace Orvik::Shop
