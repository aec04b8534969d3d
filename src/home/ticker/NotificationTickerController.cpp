/*
 * Turns pushed notifications into things the player sees: reward strips and the toast for a
 * finished lazy battle. Inject stores the services and signals onInjected, upon which Subscribe
 * sorts notifications by type. Rewards go straight into the task queue, while a battle result
 * waits in a single slot until Update finds home current. Update also drives the queue and cancels
 * the battle job away from home; a cancelled job puts its notification back in the slot.
 */
#include "src/home/ticker/NotificationTickerController.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/scenes/SceneManager.h"
#include "src/app/App.h"
#include "src/home/bars/HeaderPresenter.h"
#include "src/home/ticker/NotificationTicker.h"
#include "src/login/Authentication.h"
#include "src/pubsub/NotificationPubSubController.h"

namespace Orvik::Home {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::AddTo;
using Platform::Reactive::Unit;
using SharedModels::LazyBattleResultNotification;
using SharedModels::RewardNotification;

// Held through one shared pointer, so a job that copies it keeps all the services alive across its
// awaits, even when the controller is destroyed.
struct NotificationTickerController::Services {
    Platform::Reactive::Observable<NotificationPtr> onNotification;
    std::shared_ptr<NotificationTickerViewAsyncFactory> notificationTickerViewAsyncFactory;
    std::shared_ptr<Repository::LazyResultCheckedAtRepository> lazyResultCheckedAtRepository;
    std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController;
    std::shared_ptr<Repository::AchievementRepository> achievementRepository;
};

namespace {

// Built anew for each request, so it carries the session of that moment, or null when there is no
// Authentication instance.
RemoteAPI::APIContext SelfContext() {
    auto* auth = Authentication::Authentication::Instance();
    return RemoteAPI::APIContext(auth ? auth->CurrentSession() : nullptr);
}

bool HomeIsCurrent() {
    auto* app = App::Instance();
    return app && app->CurrentSceneName() == NotificationTickerController::HomeSceneName;
}

// The handle of the main scene, or -1 when there is none.
int MainSceneHandle() {
    // A number is returned because it can still be compared after the scene is unloaded, when a
    // pointer to it could not be used.
    auto* app = App::Instance();
    auto* scene = app ? app->MainScene() : nullptr;
    return scene && Platform::Scenes::SceneManager::IsLoaded(scene) ? scene->handle() : -1;
}

bool SceneLoaded(int handle) {
    for (auto* scene : Platform::Scenes::SceneManager::LoadedScenes())
        if (scene->handle() == handle) return true;
    return false;
}

HeaderPresenter* LiveHeaderPresenter() {
    // Walks all game objects, which suits a single lookup after a tap but not one per frame. A
    // header already asked to be destroyed is passed over, so an outgoing one is not used.
    for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
        if (auto* presenter = go->GetComponent<HeaderPresenter>(); presenter && !go->IsDestroyRequested()) return presenter;
    return nullptr;
}

}  // namespace

NotificationTickerController::NotificationTickerController() : taskQueue(std::make_unique<TaskQueue>(10, 1)) {}

NotificationTickerController::~NotificationTickerController() = default;

void NotificationTickerController::Inject(Platform::DI::DiContainer& container) {
    auto channel = container.Resolve<AzureWebPubSub::NotificationPubSubController>();
    Inject(channel->OnNotification(), container.Resolve<NotificationTickerViewAsyncFactory>(),
           container.Resolve<Repository::LazyResultCheckedAtRepository>(), container.Resolve<RemoteAPI::ApiCacheController>(),
           container.Resolve<Repository::AchievementRepository>());
}

void NotificationTickerController::Inject(Platform::Reactive::Observable<NotificationPtr> onNotification,
                                          std::shared_ptr<NotificationTickerViewAsyncFactory> notificationTickerViewAsyncFactory,
                                          std::shared_ptr<Repository::LazyResultCheckedAtRepository> lazyResultCheckedAtRepository,
                                          std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController,
                                          std::shared_ptr<Repository::AchievementRepository> achievementRepository) {
    auto s = std::make_shared<Services>();
    s->onNotification = std::move(onNotification);
    s->notificationTickerViewAsyncFactory = std::move(notificationTickerViewAsyncFactory);
    s->lazyResultCheckedAtRepository = std::move(lazyResultCheckedAtRepository);
    s->apiCacheController = std::move(apiCacheController);
    s->achievementRepository = std::move(achievementRepository);
    // Stored before the signal, because Subscribe reads services as soon as onInjected fires.
    services = std::move(s);
    onInjected.OnNext({});
    onInjected.OnCompleted();
}

void NotificationTickerController::Start() {
    // Subscribing to notifications waits for the injection, as there is no stream to listen to
    // before it.
    AddTo(onInjected.Subscribe([this](const Unit&) { Subscribe(); }), this);
}

void NotificationTickerController::Subscribe() {
    // The cast gives null for other types, so each of the two subscriptions picks out its own kind
    // and ignores the rest.
    AddTo(services->onNotification.Subscribe([this](const NotificationPtr& notification) {
              if (auto reward = std::dynamic_pointer_cast<const RewardNotification>(notification)) NotifyReward(std::move(reward));
          }),
          this);
    // Only the newest result is kept: one that arrives while another waits replaces it. Nothing is
    // enqueued here, since home may not be the current scene.
    AddTo(services->onNotification.Subscribe([this](const NotificationPtr& notification) {
              if (auto lazy = std::dynamic_pointer_cast<const LazyBattleResultNotification>(notification))
                  queuedLazyBattleResultNotification = std::move(lazy);
          }),
          this);
}

void NotificationTickerController::Update() {
    taskQueue->Update();
    if (HomeIsCurrent()) {
        // The exchange empties the slot as it hands the notification over, so the next frame does
        // not enqueue it again.
        if (queuedLazyBattleResultNotification) NotifyLazyBattleResult(std::exchange(queuedLazyBattleResultNotification, nullptr));
    } else {
        // Runs on every frame spent away from home, but does something only on the first one after
        // a job, as the source is gone afterwards.
        CancelLazyBattleResultJob();
    }
}

void NotificationTickerController::OnDestroy() {
    taskQueue->Dispose();
    CancelLazyBattleResultJob();
}

void NotificationTickerController::CancelLazyBattleResultJob() {
    // A source also stays here after a job that ended normally, until home is left, the controller
    // is destroyed or the next job replaces it.
    if (!cts) return;
    cts->Cancel();
    cts->Dispose();
    cts.reset();
}

void NotificationTickerController::NotifyReward(std::shared_ptr<const RewardNotification> notification) {
    if (!notification) return;
    // The queue may start this later, so the controller is reached through a Ref. The lambda is no
    // coroutine itself: it passes the notification by value to RewardJob, whose frame then owns it
    // beyond the lambda's life.
    taskQueue->Enqueue([self = Ref<NotificationTickerController>(this), notification](CancellationToken token) -> Task<> {
        auto* controller = self.get();
        if (!controller) return Platform::Async::CompletedTask();
        return controller->RewardJob(notification, token);
    });
}

void NotificationTickerController::NotifyLazyBattleResult(std::shared_ptr<const LazyBattleResultNotification> notification) {
    if (!notification) return;
    taskQueue->Enqueue([self = Ref<NotificationTickerController>(this), notification](CancellationToken token) -> Task<> {
        // A controller that has gone makes this an empty, completed job.
        auto* controller = self.get();
        if (!controller) return Platform::Async::CompletedTask();
        return controller->LazyBattleResultJob(notification, token);
    });
}

Task<> NotificationTickerController::RewardJob(std::shared_ptr<const RewardNotification> notification, CancellationToken token) {
    auto s = services;
    // Cleared before the list is requested, so the achievements are not answered from entries
    // cached before this reward.
    s->apiCacheController->Clear(RemoteAPI::ApiCacheClearType::Achieved);
    auto list = s->achievementRepository->GetAchievementList(SelfContext());
    const auto achievements = co_await list;
    // Points into achievements, which must stay unchanged in this frame while the loop below runs.
    std::vector<const AchievementModel*> candidates;
    for (const auto& achievement : achievements)
        if (achievement.Master.StatisticsName == notification->Data.StatisticsName) candidates.push_back(&achievement);
    for (const auto& rewardId : notification->Data.RewardIds) {
        // Checked before each reward, so cancelling stops the remaining strips but does not cut
        // off the one on screen.
        token.ThrowIfCancellationRequested();
        // Takes the first candidate that holds the reward. With the ids r1 and r2, where r1 is
        // unknown, r1 is logged and r2 still gets its strip.
        auto holder = std::find_if(candidates.begin(), candidates.end(), [&](const AchievementModel* a) {
            return std::any_of(a->Rewards.begin(), a->Rewards.end(), [&](const auto& r) { return r.RewardId == rewardId; });
        });
        // One reward the achievements do not know of must not hide the others of the notification.
        if (holder == candidates.end()) {
            Platform::Core::Debug::LogWarning("[NotificationTicker] No achievement of " + notification->Data.StatisticsName +
                                              " holds the reward " + rewardId);
            continue;
        }
        auto create = s->notificationTickerViewAsyncFactory->Create();
        auto* ticker = co_await create;
        if (!ticker) continue;
        auto show = ticker->Show(rewardId, **holder, RewardTickerSeconds);
        // Awaiting the whole strip, fade-out included, shows several rewards one after another and
        // not on top of each other.
        co_await show;
    }
}

Task<> NotificationTickerController::LazyBattleResultJob(std::shared_ptr<const LazyBattleResultNotification> notification,
                                                         CancellationToken token) {
    // Needed at the end: after an await the controller may be gone, and only this Ref can tell.
    Ref<NotificationTickerController> self(this);
    auto s = services;
    // Taken before the first await, so the time written is when the job began, not when the
    // request was sent or the toast tapped.
    const auto now = UtcNow();
    auto context = SelfContext();
    s->apiCacheController->Clear(RemoteAPI::ApiCacheClearType::BattleFinished);
    // A new source for each job, replacing one left from an earlier job. The members are read
    // here, before the first await, and reached only through the Ref after it.
    cts.emplace();
    // Leaving home cancels this source; so does the queue when the controller goes.
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(cts->Token(), token);
    bool canceled = false;
    try {
        LazyResultCheckedAt checkedAt;
        checkedAt.At = now;
        auto set = s->lazyResultCheckedAtRepository->Set(context, checkedAt);
        co_await set;
        // Home may have been left while the time was being written; without this check the toast
        // would be asked for on another scene.
        linked.Token().ThrowIfCancellationRequested();
        // Remembered before the toast, so that afterwards it can be told whether the scene the
        // toast was shown over is still loaded. With no main scene the value is -1 and that test
        // is skipped.
        const int scene = MainSceneHandle();
        auto toast = App::Toast(LazyBattleResultToastText, true, linked.Token());
        co_await toast;
        // A cancelled toast may also end without throwing, so the token is asked again before the
        // ending counts as a tap.
        linked.Token().ThrowIfCancellationRequested();
        // A toast that went with the unloaded home scene ends as if tapped, before the next scene
        // is current: the player left home during it, so it is offered again.
        if (scene >= 0 && !SceneLoaded(scene)) throw OperationCanceledException();
        // Without a live header the job ends normally: no battle record opens and the notification
        // is not offered again.
        if (auto* header = LiveHeaderPresenter()) {
            auto open = header->OpenBattleRecord();
            co_await open;
        }
    } catch (const OperationCanceledException&) {
        // Only noted here, so that the linked source is disposed on the same path whether or not
        // the job was cancelled.
        canceled = true;
    }
    linked.Dispose();
    // Offered again the next time home is current (unless a newer one came meanwhile: the slot
    // keeps the newest); the checked-at time stays written.
    if (auto* controller = canceled ? self.get() : nullptr; controller && !controller->queuedLazyBattleResultNotification)
        controller->queuedLazyBattleResultNotification = notification;
}

}  // namespace Orvik::Home
