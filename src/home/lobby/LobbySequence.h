#pragma once
#include <memory>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/IDisposable.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/data/LobbyBadgeUpdateModel.h"
#include "src/data/LoginBonus.h"
#include "src/data/LoginBonusStatus.h"
#include "src/remoteapi/APIContext.h"

namespace Platform::DI {
class DiContainer;
}
namespace Orvik {
struct ApplicationSessionModel;
class BackKeyObserver;
class AssetLoader;
class RewardConfirmationDialogAsyncFactory;
namespace Tutorial {
class OutGameTutorial;
}
namespace UI {
class DailyInformationWebViewDialogFactory;
class ItemDetailToastAsyncFactory;
}  // namespace UI
namespace RemoteAPI {
class BackendEntryAPI;
class ApiCacheController;
}  // namespace RemoteAPI
namespace Repository {
class TitleDataRepository;
class LoginBonusRepository;
class LoginBonusStatusRepository;
class InventoryRepository;
class IStoreRepository;
class StoreModelFactory;
class LastBattleResultRepository;
class LazyResultCheckedAtRepository;
}  // namespace Repository
}  // namespace Orvik

namespace Orvik::Home {

class VoiceNavigation;
class NotificationTickerController;

// The road run each time the home screen has come up: tutorials, then once per application
// session the information page and the voice navigation, then the login bonuses or the lighter
// entry check, the lobby badges and, in the first sequence only, the late battle results.
// One per visit of the home scene; the scene's container disposes it.
class LobbySequence : public Platform::DI::IDisposable {
public:
    static constexpr int checkIntervalInMinutes = 2;
    // Login packs reset at 4:00 at UTC+9.
    static constexpr int LoginPackResetHour = 4;
    static constexpr int LoginPackResetHourOffset = 9;

    struct Dependencies {
        std::shared_ptr<ApplicationSessionModel> applicationSessionModel;
        std::shared_ptr<Repository::TitleDataRepository> titleDataRepository;
        std::shared_ptr<Repository::LoginBonusRepository> loginBonusRepository;
        std::shared_ptr<Repository::LoginBonusStatusRepository> loginBonusStatusRepository;
        std::shared_ptr<RemoteAPI::BackendEntryAPI> entryAPI;
        std::shared_ptr<UI::DailyInformationWebViewDialogFactory> dailyInformationWebViewDialogFactory;
        std::shared_ptr<VoiceNavigation> voiceNavigation;
        std::shared_ptr<Repository::InventoryRepository> inventoryRepository;
        std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController;
        std::shared_ptr<Repository::IStoreRepository> storeRepository;
        std::shared_ptr<Repository::StoreModelFactory> storeModelFactory;
        std::shared_ptr<UI::ItemDetailToastAsyncFactory> itemDetailToastAsyncFactory;
        std::shared_ptr<Tutorial::OutGameTutorial> outGameTutorial;
        std::shared_ptr<Repository::LastBattleResultRepository> lastBattleResultRepository;
        std::shared_ptr<Repository::LazyResultCheckedAtRepository> lazyResultCheckedAtRepository;
        std::shared_ptr<NotificationTickerController> tickerController;
        // Besides the constructor's list: the back key, the reward dialog and the two streams.
        std::shared_ptr<BackKeyObserver> backKeyObserver;
        std::shared_ptr<RewardConfirmationDialogAsyncFactory> rewardConfirmationDialogAsyncFactory;
        std::shared_ptr<Platform::Reactive::Subject<Platform::Reactive::Unit>> onCurrencyChanged;
        std::shared_ptr<Platform::Reactive::Subject<LobbyBadgeUpdateModel>> onLobbyBadgeUpdate;
    };

    explicit LobbySequence(Dependencies dependencies);
    // Resolves the dependencies from the scene's container (the currency signal under "CurrencyChanged").
    explicit LobbySequence(Platform::DI::DiContainer& container);
    ~LobbySequence() override;
    LobbySequence(const LobbySequence&) = delete;
    LobbySequence& operator=(const LobbySequence&) = delete;

    // The whole sequence. A failure of any step ends it with that failure.
    Platform::Async::Task<> Do();
    // Cancels what runs and releases the login bonus screen templates; leaving home does the first.
    void Dispose() override;

private:
    Platform::Async::Task<> DoFirstTime();
    Platform::Async::Task<> ShowInformation();
    Platform::Async::Task<> DoAlways();
    Platform::Async::Task<std::vector<SharedModels::LoginBonus>> GetReceivableLoginBonusList();
    Platform::Async::Task<> ShowLoginBonus();
    Platform::Async::Task<> Check();
    Platform::Async::Task<> CheckBattleLazyResult();
    void UpdateLobbyBadge(const SharedModels::EntryApiResponse& response);
    RemoteAPI::APIContext NewApiContext() const;

    Dependencies d;
    Platform::Async::CancellationTokenSource cts;
    // Ends the sequence as soon as home starts to make way for another scene.
    Platform::Reactive::DisposablePtr leaving;
    std::shared_ptr<AssetLoader> assetLoader;
};

}  // namespace Orvik::Home
