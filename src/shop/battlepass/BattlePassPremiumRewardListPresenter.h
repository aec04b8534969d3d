/*
 * Declares the presenter that joins the premium reward list view to the store, the reward table,
 * the photo booth and the purchase controller. Two completion sources order its life: onInjected
 * opens the way for the build, and onStarted opens the way for Show. The authored view survives
 * copying, while everything injected or built belongs to one instance.
 */
#pragma once
#include <memory>
#include <optional>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "src/characters/photobooth/PhotoBoothInstaller.h"
#include "src/shop/battlepass/BattlePassPremiumRewardListArg.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik::PhotoBooth {
class PhotoBoothPresenter;
}  // namespace Orvik::PhotoBooth
namespace Orvik::Repository {
class BattlePassRewardTableRepository;
class IStoreRepository;
class StoreModelFactory;
}  // namespace Orvik::Repository
namespace Orvik::UI {
class ICatalogItemModelFactory;
class IStoreCatalogReader;
}  // namespace Orvik::UI

namespace Orvik {

class BattlePassPremiumRewardListView;
class BattlePassPurchaseController;

// The premium reward list dialog: built once under the overlay, faded in after, rebuilt from the
// reloaded pass whenever the shared controller reports a premium purchase.
class BattlePassPremiumRewardListPresenter : public Platform::Core::Behaviour,
                                             public UI::IPresenter,
                                             public UI::IBack,
                                             public Platform::DI::IInjectable {
public:
    static constexpr const char* LoadingText = "読み込み中...";

    // Authored.
    Platform::Core::Ref<BattlePassPremiumRewardListView> view;

    BattlePassPremiumRewardListPresenter() = default;
    // Copies the authored view reference alone. Services, argument, booth and both completion
    // sources start empty, so a copy needs its own Inject and Start before it can be shown.
    BattlePassPremiumRewardListPresenter(const BattlePassPremiumRewardListPresenter& other) : Behaviour(other), view(other.view) {}
    // Call this after a copy: until then, view still refers to the original's view.
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(Platform::DI::DiContainer& container) override;

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;
    // Fades out first, then destroys the whole screen root, not just this component.
    Platform::Async::Task<> HideAndDestroy();

    // True once the first fill and the price are both done; it says nothing about whether Show has
    // run.
    bool Started() const { return onStarted.GetTask().IsCompleted(); }
    // Null until the factory has delivered the booth, and again once the booth is destroyed.
    PhotoBooth::PhotoBoothPresenter* CharacterBooth() const { return characterBooth.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> StartInternal();
    Platform::Async::Task<> SetPrice(BattlePassModel battlePassModel);

    // Empty until Inject finds an argument; the build cannot go on without it.
    std::optional<PremiumRewardList::BattlePassPremiumRewardListArg> uiArg;
    std::shared_ptr<Repository::IStoreRepository> storeRepository;
    std::shared_ptr<Repository::StoreModelFactory> storeModelFactory;
    std::shared_ptr<UI::IStoreCatalogReader> iconCatalog;
    std::shared_ptr<UI::ICatalogItemModelFactory> iconModels;
    std::shared_ptr<Repository::BattlePassRewardTableRepository> battlePassRewardTableRepository;
    std::shared_ptr<BattlePassPurchaseController> battlePassPurchaseController;
    std::shared_ptr<PhotoBooth::PhotoBoothInstaller::AsyncFactory> photoBoothFactory;
    // A Ref does not keep the booth alive, yet this class is responsible for it: OnDestroy
    // destroys it.
    Platform::Core::Ref<PhotoBooth::PhotoBoothPresenter> characterBooth;
    Platform::Async::TaskCompletionSource<> onInjected;
    // Completed at the very end of StartInternal, and awaited by Show.
    Platform::Async::TaskCompletionSource<> onStarted;
};

}  // namespace Orvik
