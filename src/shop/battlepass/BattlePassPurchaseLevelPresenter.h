/*
 * Declares a dialog presenter whose start is ordered by two completion sources, one for injected
 * dependencies and one for a view that is filled and subscribed. The argument and repositories
 * stay empty until Inject, and the update and purchase methods rely on them, so calling those
 * earlier breaks their precondition. A single cancellation source is shared by the updates of one
 * level change and replaced at the next.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "src/shop/battlepass/BattlePassPurchaseLevelArg.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik::Repository {
class BattlePassRepository;
class BattlePassRewardTableRepository;
class ICurrencyRepository;
class StoreModelFactory;
}  // namespace Orvik::Repository
namespace Orvik::UI {
class ICatalogItemModelFactory;
class IStoreCatalogReader;
}  // namespace Orvik::UI

namespace Orvik {

class BattlePassPurchaseController;
class BattlePassPurchaseLevelView;

// The level purchase dialog: follows the slider with the price, the balance after it and the
// rewards of the chosen levels, and closes once a purchase went through. Each level change
// supersedes the updates of the one before, so only the latest choice is shown.
class BattlePassPurchaseLevelPresenter : public Platform::Core::Behaviour,
                                         public UI::IPresenter,
                                         public UI::IBack,
                                         public Platform::DI::IInjectable {
public:
    // Authored.
    Platform::Core::Ref<BattlePassPurchaseLevelView> view;

    BattlePassPurchaseLevelPresenter() = default;
    // Copies only the base and the view. A clone has no argument, repositories or cancellation
    // source and its completion sources are fresh, so it needs its own Inject and Start.
    BattlePassPurchaseLevelPresenter(const BattlePassPurchaseLevelPresenter& other) : Behaviour(other), view(other.view) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(Platform::DI::DiContainer& container) override;

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;
    // Goes further than Hide, which leaves the objects in place: this also destroys the screen's
    // root object.
    Platform::Async::Task<> HideAndDestroy();

    // The default token serves calls that belong to no level change, such as the opening price.
    Platform::Async::Task<> UpdatePrice(std::int32_t level, Platform::Async::CancellationToken token = {});
    Platform::Async::Task<> UpdateLevel(std::int32_t level);
    Platform::Async::Task<> UpdateRewardList(std::int32_t level, Platform::Async::CancellationToken token = {});
    Platform::Async::Task<> Purchase(std::int32_t targetLevel);

    // Turns true only after the first price is shown and the view's events are subscribed.
    bool Started() const { return onStarted.GetTask().IsCompleted(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> StartInternal();
    void OnLevelChange(std::int32_t level);

    // Dereferenced without a test by the price, reward and purchase methods; StartInternal checks
    // it once before any of them can be reached through the view.
    std::optional<PremiumRewardList::BattlePassPurchaseLevelArg> arg;
    std::shared_ptr<Repository::BattlePassRepository> battlePassRepository;
    std::shared_ptr<Repository::BattlePassRewardTableRepository> battlePassRewardTableRepository;
    // This reader and iconModels are only handed on to the view with the reward groups; the reward
    // models themselves come from storeModelFactory.
    std::shared_ptr<UI::IStoreCatalogReader> storeRepository;
    std::shared_ptr<UI::ICatalogItemModelFactory> iconModels;
    std::shared_ptr<Repository::StoreModelFactory> storeModelFactory;
    std::shared_ptr<Repository::ICurrencyRepository> currencyRepository;
    std::shared_ptr<BattlePassPurchaseController> battlePassPurchaseController;
    Platform::Async::TaskCompletionSource<> onInjected;
    Platform::Async::TaskCompletionSource<> onStarted;
    // Empty until the first level change, so each use tests it first.
    std::optional<Platform::Async::CancellationTokenSource> changeCts;
};

}  // namespace Orvik
