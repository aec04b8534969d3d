/*
 * Declares a screen component whose life passes two gates: Inject completes onInjected, which lets
 * the loading behind Start begin, and the loading completes onStarted, which releases Show. What
 * it loads is kept in battlePassModels, rewardTable and expTable, which the event handlers share.
 * The passes are reloaded after taps and purchases, while the two tables are loaded once at
 * start-up. Coroutines that take a model, table or id take it by value, so they don't depend on
 * the caller's copy after a wait.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Subjects.h"
#include "src/characters/photobooth/PhotoBoothInstaller.h"
#include "src/data/BattlePassExpTable.h"
#include "src/data/BattlePassRewardTable.h"
#include "src/data/LobbyBadgeUpdateModel.h"
#include "src/models/BattlePassModel.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik {
// Forward declarations are enough for the shared_ptr members below, since a shared_ptr can be
// copied and destroyed while its type is incomplete. The source file includes the full definitions
// it needs to call them.
class BattlePassPurchaseController;
class RewardConfirmationDialogAsyncFactory;
namespace MasterData {
class SeasonMasterDataRepository;
}  // namespace MasterData
namespace PhotoBooth {
class PhotoBoothPresenter;
}  // namespace PhotoBooth
namespace PremiumRewardList {
class BattlePassPremiumRewardListAsyncFactory;
class BattlePassPurchaseLevelAsyncFactory;
}  // namespace PremiumRewardList
namespace RemoteAPI {
class ApiCacheController;
class BackendBattlePassAPI;
}  // namespace RemoteAPI
namespace Repository {
class BattlePassExpTableRepository;
class BattlePassRepository;
class BattlePassRewardTableRepository;
class TitleDataRepository;
}  // namespace Repository
namespace UI {
class ICatalogItemModelFactory;
class IStoreCatalogReader;
class ItemDetailToastAsyncFactory;
class WebViewDialogFactory;
}  // namespace UI
}  // namespace Orvik

namespace Orvik {

class BattlePassUIView;

// The battle pass screen: one tab per offered pass, the running one (or the latest) shown first;
// receives reached rewards, opens the premium list, the level purchase and the help page, and
// rebuilds the pass after a purchase made anywhere through the shared controller.
class BattlePassUIPresenter : public Platform::Core::Behaviour, public UI::IPresenter, public UI::IBack, public Platform::DI::IInjectable {
public:
    static constexpr const char* LoadingText = "読み込み中...";
    static constexpr const char* NoPassTitle = "バトルパス";
    static constexpr const char* NoPassMessage = "有効なバトルパスがありませんでした";
    static constexpr const char* PremiumPurchasedTitle = "プレミアムパスの購入";
    static constexpr const char* PremiumPurchasedMessage = "購入しました";

    // Authored.
    Platform::Core::Ref<BattlePassUIView> view;

    BattlePassUIPresenter() = default;
    // Copies the base and the authored view reference and nothing else. Services, loaded data and
    // both completion sources start fresh, so a clone has to be injected and started on its own
    // before it can show.
    BattlePassUIPresenter(const BattlePassUIPresenter& other) : Behaviour(other), view(other.view) {}
    // After cloning, view still refers to the source's view; the map swaps it for the counterpart
    // in the clone.
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(Platform::DI::DiContainer& container) override;

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;
    Platform::Async::Task<> HideAndDestroy();

    // Callable again while an earlier call is still drawing: the later one cancels the earlier
    // build through viewCts.
    Platform::Async::Task<> SetBattlePass(BattlePassModel targetBattlePass, SharedModels::BattlePassRewardTable rewardTable,
                                          SharedModels::BattlePassExpTable expTable);
    Platform::Async::Task<> Purchase(BattlePassModel battlePassModel);
    Platform::Async::Task<> OpenPremiumRewardList(BattlePassModel battlePassModel);
    Platform::Async::Task<> OpenPurchaseLevelUI(BattlePassModel battlePassModel);
    Platform::Async::Task<> ShowInformation();
    Platform::Async::Task<> OnClick(std::string battlePassId, std::string rewardId, std::int32_t level);
    Platform::Async::Task<> ReceiveReward(std::string battlePassId, std::int32_t level);
    Platform::Async::Task<> UpdateList(std::string battlePassId);
    Platform::Async::Task<> ShowDetailToast(std::string rewardId);
    Platform::Async::Task<> OnPremiumPassPurchased(BattlePassModel battlePassModel);
    Platform::Async::Task<> OnLevelPurchased(BattlePassModel battlePassModel, std::int32_t fromLevel, std::int32_t toLevel);
    void UpdateCacheAndBadge();

    // True once the tabs are set and the first pass has been chosen; its drawing may still be
    // going on.
    bool Started() const { return onStarted.GetTask().IsCompleted(); }
    // The reference stays valid, but its elements are replaced by the next reload, so don't hold
    // on to them across a wait.
    const std::vector<BattlePassModel>& BattlePassModels() const { return battlePassModels; }
    PhotoBooth::PhotoBoothPresenter* CharacterBooth() const { return characterBooth.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> StartInternal();
    Platform::Async::Task<> ReloadPasses();
    // The first of the last load with that id; a missing id fails.
    const BattlePassModel& PassWith(const std::string& id) const;
    void Subscribe();

    // Set by Inject and null before it. Coroutines copy the pointer they need into a local before
    // waiting, so the service outlives the presenter if the screen closes meanwhile.
    std::shared_ptr<Repository::BattlePassRepository> battlePassRepository;
    std::shared_ptr<Repository::BattlePassRewardTableRepository> battlePassRewardTableRepository;
    std::shared_ptr<Repository::BattlePassExpTableRepository> battlePassExpTableRepository;
    std::shared_ptr<UI::IStoreCatalogReader> storeRepository;
    std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory;
    std::shared_ptr<MasterData::SeasonMasterDataRepository> seasonMasterDataRepository;
    std::shared_ptr<RemoteAPI::BackendBattlePassAPI> backendBattlePassAPI;
    std::shared_ptr<PremiumRewardList::BattlePassPremiumRewardListAsyncFactory> premiumRewardListAsyncFactory;
    std::shared_ptr<PremiumRewardList::BattlePassPurchaseLevelAsyncFactory> purchaseLevelAsyncFactory;
    std::shared_ptr<BattlePassPurchaseController> battlePassPurchaseController;
    std::shared_ptr<RewardConfirmationDialogAsyncFactory> rewardConfirmationDialogAsyncFactory;
    std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController;
    std::shared_ptr<UI::ItemDetailToastAsyncFactory> itemDetailToastAsyncFactory;
    std::shared_ptr<UI::WebViewDialogFactory> webViewDialogFactory;
    std::shared_ptr<Repository::TitleDataRepository> titleDataRepository;
    std::shared_ptr<PhotoBooth::PhotoBoothInstaller::AsyncFactory> photoBoothFactory;
    std::shared_ptr<Platform::Reactive::Subject<LobbyBadgeUpdateModel>> onLobbyBadgeUpdate;

    // Created by StartInternal and destroyed by OnDestroy; null until then or if creation gave
    // nothing.
    Platform::Core::Ref<PhotoBooth::PhotoBoothPresenter> characterBooth;
    Platform::Async::TaskCompletionSource<> onInjected;
    Platform::Async::TaskCompletionSource<> onStarted;
    // Sorted by start time, latest first, and replaced as a whole by ReloadPasses.
    std::vector<BattlePassModel> battlePassModels;
    // Empty until loaded, which the purchase handlers test before redrawing. The tab handler
    // dereferences it without a test and relies on Subscribe running after the load.
    std::optional<SharedModels::BattlePassRewardTable> rewardTable;
    SharedModels::BattlePassExpTable expTable;
    // Cancels the view build in progress. SetBattlePass replaces it for a new build, and it is
    // empty before the first one and after OnDestroy.
    std::optional<Platform::Async::CancellationTokenSource> viewCts;
};

}  // namespace Orvik
