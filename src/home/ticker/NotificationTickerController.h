#pragma once
#include <memory>
#include <optional>

#include "platform/async/CancellationToken.h"
#include "platform/core/Component.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/data/Notification.h"
#include "src/home/NotificationTickerViewAsyncFactory.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/repositories/AchievementRepository.h"
#include "src/repositories/LazyResultCheckedAtRepository.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::Home {

// Announces news from outside the current screen, one item at a time: achievement rewards from the
// notification channel as ticker strips (any scene), and battle results settled after the player
// left them as a toast and then the battle record (only while "Home" is current; a toast cut off by
// leaving home is offered again on the next return).
class NotificationTickerController : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    using NotificationPtr = std::shared_ptr<const SharedModels::Notification>;

    static constexpr const char* HomeSceneName = "Home";
    static constexpr const char* LazyBattleResultToastText = "戦績に勝敗が決まっていなかったバトルの結果が出ています";
    static constexpr float RewardTickerSeconds = 3.0f;

    NotificationTickerController();
    ~NotificationTickerController() override;

    // Resolves the notification channel's controller and the rest.
    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(Platform::Reactive::Observable<NotificationPtr> onNotification,
                std::shared_ptr<NotificationTickerViewAsyncFactory> notificationTickerViewAsyncFactory,
                std::shared_ptr<Repository::LazyResultCheckedAtRepository> lazyResultCheckedAtRepository,
                std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController,
                std::shared_ptr<Repository::AchievementRepository> achievementRepository);

    // Queue a job and return at once.
    void NotifyReward(std::shared_ptr<const SharedModels::RewardNotification> notification);
    void NotifyLazyBattleResult(std::shared_ptr<const SharedModels::LazyBattleResultNotification> notification);

    // The late result waiting for the home scene, or null.
    const std::shared_ptr<const SharedModels::LazyBattleResultNotification>& QueuedLazyBattleResult() const {
        return queuedLazyBattleResultNotification;
    }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Services;

    void Subscribe();
    Platform::Async::Task<> RewardJob(std::shared_ptr<const SharedModels::RewardNotification> notification,
                                      Platform::Async::CancellationToken token);
    Platform::Async::Task<> LazyBattleResultJob(std::shared_ptr<const SharedModels::LazyBattleResultNotification> notification,
                                                Platform::Async::CancellationToken token);
    void CancelLazyBattleResultJob();

    std::shared_ptr<Services> services;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected;
    Platform::Reactive::CompositeDisposable subscriptions;
    std::unique_ptr<TaskQueue> taskQueue;
    std::shared_ptr<const SharedModels::LazyBattleResultNotification> queuedLazyBattleResultNotification;
    std::optional<Platform::Async::CancellationTokenSource> cts;
};

}  // namespace Orvik::Home
