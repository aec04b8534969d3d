/*
 * Runs the steps a player goes through on arriving in the lobby: a tutorial if one is due, the
 * information page and voice on the first pass, then login bonuses or a light check, and late
 * battle results. Do drives the steps one after another, and each waits for its screens to close
 * before the next starts, except for the final reward dialog. One cancellation source ends them
 * all, on a scene switch or on Dispose, and the steps pass their awaits through Within or check
 * the token themselves. The session model's completed flag and last checked time carry over from
 * one visit to the next.
 */
#include "src/home/lobby/LobbySequence.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <stdexcept>
#include <type_traits>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/WhenAll.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/addressable/AssetLoader.h"
#include "src/app/App.h"
#include "src/app/AppInstaller.h"
#include "src/behaviour/BackKeyObserver.h"
#include "src/data/ApplicationSessionModel.h"
#include "src/data/DailyResetValidator.h"
#include "src/data/ExternalUrls.h"
#include "src/data/Json.h"
#include "src/data/LastBattleResult.h"
#include "src/data/LazyResultCheckedAt.h"
#include "src/data/LoginPack.h"
#include "src/data/Notification.h"
#include "src/data/ResetTime.h"
#include "src/home/ticker/NotificationTickerController.h"
#include "src/home/voice/VoiceNavigation.h"
#include "src/login/Authentication.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendEntryAPI.h"
#include "src/repositories/IStoreRepository.h"
#include "src/repositories/InventoryRepository.h"
#include "src/repositories/LastBattleResultRepository.h"
#include "src/repositories/LazyResultCheckedAtRepository.h"
#include "src/repositories/LoginBonusRepository.h"
#include "src/repositories/LoginBonusStatusRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/repositories/TitleDataRepository.h"
#include "src/shop/RewardConfirmationDialogArg.h"
#include "src/shop/RewardConfirmationDialogAsyncFactory.h"
#include "src/shop/loginbonus/LoginBonusPresenter.h"
#include "src/tutorial/OutGameTutorial.h"
#include "src/ui/CanvasStacker.h"
#include "src/ui/DailyInformationWebViewDialogFactory.h"
#include "src/ui/ItemDetailToastAsyncFactory.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WebViewArg.h"

namespace Orvik::Home {

using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Core::Ref;
using SharedModels::EntryApiResponse;
using SharedModels::LoginBonus;

namespace {

constexpr const char* LoadingText = "Loading...";
constexpr const char* LoginPackItemClass = "LoginPack";

// Frame by frame until the object is gone.
Task<> LobbySequenceWaitDestroyed(GameObject* object, Platform::Async::CancellationToken token) {
    Ref<GameObject> watched(object);
    // The Ref turns false once the object is destroyed, which is what ends the wait; the raw
    // pointer could not tell.
    auto gone = Platform::Async::WaitUntil([watched] { return !watched; }, token);
    co_await gone;
}

// The sequence's await of `task`: it ends cancelled as soon as the sequence has ended, and also
// when the answer came in the very frame it ended, so no step after it runs for a home that has gone.
template <class T>
Task<T> Within(Task<T> task, Platform::Async::CancellationToken token) {
    auto bound = Platform::Async::AttachExternalCancellation(task, token);
    // A void result cannot be kept in a variable, so this case needs its own branch; both check
    // the token again after the await.
    if constexpr (std::is_void_v<T>) {
        co_await bound;
        token.ThrowIfCancellationRequested();
    } else {
        auto result = co_await bound;
        token.ThrowIfCancellationRequested();
        co_return result;
    }
}

// A screen made for a sequence that ended meanwhile is destroyed instead of shown over the next scene.
UI::UIRoot* KeepIfRunning(UI::UIRoot* root, const Platform::Async::CancellationToken& token) {
    // While the sequence runs, the root is handed back as it is, null included, so callers still
    // check for null. After cancellation this throws even for a null root, and the caller's later
    // steps do not run.
    if (!token.IsCancellationRequested()) return root;
    if (root) Platform::Core::Object::Destroy(root->gameObject());
    throw Platform::Async::OperationCanceledException();
}

}  // namespace

LobbySequence::LobbySequence(Dependencies dependencies) : d(std::move(dependencies)), assetLoader(std::make_shared<AssetLoader>()) {}

// The services are matched to the fields of Dependencies by position, so a new one has to be added
// at the same place in both. The currency subject carries only a Unit and is therefore resolved by
// id, while the badge subject is found by its own model type.
LobbySequence::LobbySequence(Platform::DI::DiContainer& c)
    : LobbySequence(Dependencies{
          c.Resolve<ApplicationSessionModel>(),
          c.Resolve<Repository::TitleDataRepository>(),
          c.Resolve<Repository::LoginBonusRepository>(),
          c.Resolve<Repository::LoginBonusStatusRepository>(),
          c.Resolve<RemoteAPI::BackendEntryAPI>(),
          c.Resolve<UI::DailyInformationWebViewDialogFactory>(),
          c.Resolve<VoiceNavigation>(),
          c.Resolve<Repository::InventoryRepository>(),
          c.Resolve<RemoteAPI::ApiCacheController>(),
          c.Resolve<Repository::IStoreRepository>(),
          c.Resolve<Repository::StoreModelFactory>(),
          c.Resolve<UI::ItemDetailToastAsyncFactory>(),
          c.Resolve<Tutorial::OutGameTutorial>(),
          c.Resolve<Repository::LastBattleResultRepository>(),
          c.Resolve<Repository::LazyResultCheckedAtRepository>(),
          c.Resolve<NotificationTickerController>(),
          c.Resolve<BackKeyObserver>(),
          c.Resolve<RewardConfirmationDialogAsyncFactory>(),
          c.Resolve<Platform::Reactive::Subject<Platform::Reactive::Unit>>(AppInstaller::OnCurrencyChangedId),
          c.Resolve<Platform::Reactive::Subject<LobbyBadgeUpdateModel>>(),
      }) {}

// Dispose may already have been called by the owner, so it has to bear a second run.
LobbySequence::~LobbySequence() { Dispose(); }

void LobbySequence::Dispose() {
    // The scene handler captures this, so its subscription has to end before the sequence does.
    // The waiting steps are then cancelled before the loader that holds their screens' assets is
    // disposed.
    if (leaving) leaving->Dispose();
    cts.Cancel();
    assetLoader->Dispose();
}

RemoteAPI::APIContext LobbySequence::NewApiContext() const {
    // The session is looked up anew for each call, so a request made late in the sequence uses the
    // session current at that time. Without an authentication instance the context gets a null
    // session.
    auto* authentication = Authentication::Authentication::Instance();
    return RemoteAPI::APIContext(authentication ? authentication->CurrentSession() : nullptr);
}

Task<> LobbySequence::Do() {
    // The page and the screens it waits for go as soon as a scene switch begins, frames before this
    // visit's scene (and with it this sequence) is disposed: the sequence ends there.
    auto* app = App::Instance();
    // The check on leaving keeps a second run of Do from subscribing twice. Without an app or an
    // overlay stack there is no subscription, and only Dispose cancels the sequence.
    if (auto* stack = app ? app->overlayUIStack.get() : nullptr; stack && !leaving)
        leaving = stack->OnSceneChanging().Subscribe([this](const Platform::Reactive::Unit&) { cts.Cancel(); });
    // The back key is off while the tutorials are being checked, so that it cannot interfere with
    // one that is about to start.
    d.backKeyObserver->Suspend();
    // Only a tutorial that started keeps the key suspended; a failing check must not leave the
    // player without a back key.
    bool tutorialStarted = false;
    // The exception is kept and thrown again after the key has been resumed. A cancellation takes
    // this path too, since it arrives as an exception.
    std::exception_ptr failure;
    try {
        auto story = Within(d.outGameTutorial->TryDoTutorial(OutGameTutorialScenarioType::CharacterStory, cts.Token()), cts.Token());
        tutorialStarted = co_await story;
        // The Gacha tutorial is tried only when the story one did not start, so at most one of
        // them starts per visit.
        if (!tutorialStarted) {
            auto gacha = Within(d.outGameTutorial->TryDoTutorial(OutGameTutorialScenarioType::Gacha, cts.Token()), cts.Token());
            tutorialStarted = co_await gacha;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        d.backKeyObserver->Resume();
        std::rethrow_exception(failure);
    }
    // A started tutorial takes the place of the whole sequence. The completed flag is not touched,
    // so if this was the first pass, the first-time steps are still due on the next visit.
    if (tutorialStarted) co_return;
    d.backKeyObserver->Resume();

    if (!d.applicationSessionModel->firstTimeLobbySequenceCompleted) {
        auto firstTime = Within(DoFirstTime(), cts.Token());
        co_await firstTime;
    }
    auto always = Within(DoAlways(), cts.Token());
    co_await always;
    // Set only once everything above has succeeded, so a failed or cancelled first pass is
    // repeated in full. DoAlways and CheckBattleLazyResult read the flag as well: set any earlier,
    // it would send a first visit without bonuses to Check and skip the late battle results.
    d.applicationSessionModel->firstTimeLobbySequenceCompleted = true;
}

// The voice navigation starts only after the information page has been closed, as ShowInformation
// waits for the page's object to be destroyed.
Task<> LobbySequence::DoFirstTime() {
    auto information = Within(ShowInformation(), cts.Token());
    co_await information;
    auto navigation = Within(d.voiceNavigation->StartNavigation(), cts.Token());
    co_await navigation;
}

Task<> LobbySequence::ShowInformation() {
    auto urls = Within(d.titleDataRepository->GetExternalUrls(), cts.Token());
    auto externalUrls = co_await urls;
    UI::WebViewArg arg;
    if (externalUrls) arg.Url = externalUrls->LobbyInformation;
    // Awaited without Within on purpose: a cancelled Within would drop the result, and a page
    // finished after that would have no one to destroy it. KeepIfRunning does so once the page is
    // there.
    auto create = d.dailyInformationWebViewDialogFactory->Create(arg);
    UI::UIRoot* created = co_await create;
    UI::UIRoot* root = KeepIfRunning(created, cts.Token());
    // No page means nothing to wait for, so the step counts as done.
    if (!root) co_return;
    App::DoModal(root, true);
    auto closed = Within(LobbySequenceWaitDestroyed(root->gameObject(), cts.Token()), cts.Token());
    co_await closed;
}

Task<> LobbySequence::DoAlways() {
    auto list = Within(GetReceivableLoginBonusList(), cts.Token());
    auto receivable = co_await list;
    // Three cases: the first pass goes through ShowLoginBonus even with nothing to receive, a
    // later visit with a bonus due does so too, and a later visit with none makes do with Check.
    // On later visits CheckBattleLazyResult returns at once, because the flag is already set.
    if (d.applicationSessionModel->firstTimeLobbySequenceCompleted && receivable.empty()) {
        auto check = Within(Check(), cts.Token());
        co_await check;
        co_return;
    }
    auto show = Within(ShowLoginBonus(), cts.Token());
    co_await show;
    auto lazy = Within(CheckBattleLazyResult(), cts.Token());
    co_await lazy;
}

// Works out which bonuses are due without granting any: a bonus has to be running now and not yet
// checked in the current daily period. DoAlways only uses whether the list is empty; the grant
// itself comes from EntryAsync.
Task<std::vector<LoginBonus>> LobbySequence::GetReceivableLoginBonusList() {
    // Taken once before the reads, so that all bonuses and packs are judged at the same moment
    // however long the reads take.
    const DateTime now = UtcNow();
    auto resetText = Within(d.titleDataRepository->Get("ResetTime"), cts.Token());
    auto text = co_await resetText;
    if (!text) throw std::runtime_error("Title data \"ResetTime\" is missing");
    const auto resetTime = Json::Parse<SharedModels::ResetTime>(*text);
    auto bonusRead = Within(d.loginBonusRepository->GetAll(NewApiContext()), cts.Token());
    auto bonuses = co_await bonusRead;
    auto statusRead = Within(d.loginBonusStatusRepository->GetAll(NewApiContext()), cts.Token());
    auto statuses = co_await statusRead;
    const SharedModels::DailyResetValidator dailyResetValidator(now, resetTime.UtcHour());
    auto inventoryRead = Within(d.inventoryRepository->GetAll(NewApiContext()), cts.Token());
    auto inventory = co_await inventoryRead;

    // Instances are grouped by item id, so a pack bought twice becomes one LoginPack with two
    // deeds and not two rival packs.
    std::map<std::string, std::vector<SharedModels::LoginPackDeed>> deedsByItem;
    for (const auto& item : inventory) {
        if (item.ItemClass != LoginPackItemClass) continue;
        // An instance without a purchase date counts as bought at the earliest possible time.
        const DateTime purchased = item.PurchaseDate ? std::chrono::time_point_cast<Ticks>(*item.PurchaseDate) : DateTimeMin;
        deedsByItem[item.ItemId].emplace_back(item.ItemInstanceId, purchased, LoginPackResetHour, LoginPackResetHourOffset);
    }
    std::set<std::string> activePackIds;
    for (auto& [itemId, deeds] : deedsByItem) {
        // The deeds are moved out of the map, which is not read again after this loop.
        const SharedModels::LoginPack pack(itemId, std::move(deeds));
        if (pack.InSession(now)) activePackIds.insert(pack.ItemId());
    }

    std::vector<LoginBonus> receivable;
    for (const auto& [id, bonus] : *bonuses) {
        // A login pack bonus runs while its pack is active, any other bonus by its event schedule.
        // A bonus that is not a pack and has no schedule is never in session.
        const bool inSession = bonus.IsLoginPack() ? activePackIds.contains(bonus.LoginPackId())
                                                   : bonus.EventSchedule().has_value() && bonus.EventSchedule()->InSession(now);
        if (!inSession) continue;
        auto status = statuses.find(bonus.Id());
        // A bonus without a status has not been checked before and is due. One with a status is
        // due only when Validate rejects its CheckedAt.
        if (status == statuses.end() || !dailyResetValidator.Validate(status->second.CheckedAt)) receivable.push_back(bonus);
    }
    co_return receivable;
}

// Has the backend grant the day's bonuses, then shows one screen per granted bonus and at the end
// a dialog for items drawn from random tables. The answer of EntryAsync decides what is shown, not
// the list from GetReceivableLoginBonusList.
Task<> LobbySequence::ShowLoginBonus() {
    EntryApiResponse response;
    std::vector<Platform::Backend::ItemInstance> inventory;
    std::shared_ptr<const Repository::LoginBonusRepository::LoginBonusMap> loginBonuses;
    {
        // The barrier lasts for this block only: it is gone before the first bonus screen and also
        // goes when a read throws.
        UI::LoadingBarrierScope barrier(LoadingText);
        // Read before EntryAsync, so the inventory later given to ShowReward is the one from
        // before today's grant.
        auto inventoryRead = Within(d.inventoryRepository->GetAll(NewApiContext()), cts.Token());
        inventory = co_await inventoryRead;
        // Not wrapped in Within, which would end the wait on a scene switch and skip the cache
        // clearing below although the grant had gone through. The token is checked by hand after
        // the clearing instead.
        auto entry = d.entryAPI->EntryAsync(NewApiContext());
        auto result = co_await entry;
        // Once "Entry" has granted the day's bonuses the cached reads go, also for a home left meanwhile.
        d.apiCacheController->Clear(RemoteAPI::ApiCacheClearType::RewardReceived);
        cts.Token().ThrowIfCancellationRequested();
        response = Json::Parse<EntryApiResponse>(result.Result);
        UpdateLobbyBadge(response);
        auto bonusRead = Within(d.loginBonusRepository->GetAll(NewApiContext()), cts.Token());
        loginBonuses = co_await bonusRead;
    }

    if (!response.LoginBonusResult.empty()) {
        // Sent once for all the grants and before the first screen, since the backend has already
        // booked them.
        d.onCurrencyChanged->OnNext(Platform::Reactive::Unit());
        for (const auto& granted : response.LoginBonusResult) {
            auto found = loginBonuses->find(granted.Id);
            if (found == loginBonuses->end()) {
                // The backend granted it already: skipping only its screen keeps the rest of the
                // sequence (the other screens, the checked-at time, the late results).
                Platform::Core::Debug::LogError("[LobbySequence] A granted login bonus is not among the loaded ones: " + granted.Id);
                continue;
            }
            const LoginBonus& bonus = found->second;
            GameObject* screen = nullptr;
            {
                UI::LoadingBarrierScope barrier(LoadingText);
                auto load = Within(assetLoader->LoadAsync<GameObject>(Platform::Assets::RuntimeKey(bonus.PrefabPath())), cts.Token());
                auto screenTemplate = co_await load;
                if (!screenTemplate) throw std::runtime_error("The login bonus screen cannot be loaded: " + bonus.PrefabPath());
                screen = Platform::Core::Instantiate(screenTemplate.get());
                auto* root = screen->GetComponent<UI::UIRoot>();
                auto* presenter = screen->GetComponentInChildren<Shop::LoginBonusPresenter>(true);
                if (!root || !presenter) {
                    // The instance already exists in the scene, so it has to be destroyed before
                    // the throw or it would stay behind.
                    Platform::Core::Object::Destroy(screen);
                    throw std::runtime_error("The login bonus screen has no root or presenter: " + bonus.PrefabPath());
                }
                // With LoginPackDay 3 and Day 10, a login pack shows day 3 and an ordinary bonus
                // day 10. A pack without a LoginPackDay falls back to Day.
                const std::int32_t shownDay = bonus.IsLoginPack() ? granted.LoginPackDay.value_or(granted.Day) : granted.Day;
                // The services are handed over by hand, before SetLoginBonus is called on the
                // fresh screen.
                presenter->Inject(d.storeRepository, d.storeModelFactory, d.itemDetailToastAsyncFactory);
                auto layout = presenter->SetLoginBonus(bonus, shownDay, granted.EndAt);
                co_await layout;
                // Called for its effect and not its result: if the home was left during the
                // layout, the screen is destroyed here and the exception skips DoModal.
                KeepIfRunning(root, cts.Token());
                App::DoModal(root, true);
            }
            Ref<Shop::LoginBonusPresenter> presenter(screen->GetComponentInChildren<Shop::LoginBonusPresenter>(true));
            if (presenter) {
                auto reward = Within(presenter->ShowReward(bonus, inventory, granted.Day), cts.Token());
                co_await reward;
            }
            // Bonus screens come one at a time: the loop goes on only when this screen's object
            // has been destroyed.
            auto closed = Within(LobbySequenceWaitDestroyed(screen, cts.Token()), cts.Token());
            co_await closed;
        }

        // The results are folded into one dialog: drawn ids are collected without repeats, and
        // crystal amounts are added up, so grants of 50 and 30 give 80.
        std::set<std::string> drawnIds;
        std::vector<SharedModels::GrantedRedeemCrystal> redeemed;
        std::int32_t redeemCrystals = 0;
        for (const auto& detail : response.GrantedItemsResponse.Results) {
            drawnIds.insert(detail.GrantedItemIdsFromRandomTable.begin(), detail.GrantedItemIdsFromRandomTable.end());
            for (const auto& crystal : detail.GrantedRedeemCrystals) {
                redeemed.push_back(crystal);
                redeemCrystals += crystal.Amount;
            }
        }
        // The dialog depends on drawn items alone; redeemed crystals without any drawn id do not
        // open it.
        if (!drawnIds.empty()) {
            RewardConfirmationDialogArg arg;
            // The filter goes by item id, so two granted instances of the same drawn item are both
            // listed.
            for (const auto& item : response.GrantedItemsResponse.Granted.Items)
                if (drawnIds.contains(item.ItemId)) arg.RewardIdsFromRandomTable.push_back(item);
            arg.RedeemIds = std::move(redeemed);
            arg.GetRedeemCrystal = redeemCrystals;
            auto create = d.rewardConfirmationDialogAsyncFactory->Create(std::move(arg));
            UI::UIRoot* created = co_await create;
            UI::UIRoot* dialog = KeepIfRunning(created, cts.Token());
            // Not awaited: the sequence goes on under it.
            if (dialog) App::DoModal(dialog, true);
        }
    }
    // Reached with or without grants, so the interval in Check counts from this entry as well. A
    // throw above leaves the old time in place.
    d.applicationSessionModel->lastParticipationCheckedAt = UtcNow();
}

Task<> LobbySequence::Check() {
    UI::LoadingBarrierScope barrier(LoadingText);
    const DateTime now = UtcNow();
    // The comparison is strict: at exactly the interval's end the notification-only call is still
    // used.
    if (now > d.applicationSessionModel->lastParticipationCheckedAt + std::chrono::minutes(checkIntervalInMinutes)) {
        auto entry = Within(d.entryAPI->CheckAsync(NewApiContext()), cts.Token());
        auto result = co_await entry;
        UpdateLobbyBadge(Json::Parse<EntryApiResponse>(result.Result));
        // Stored only after the answer has been parsed, so a failed check is tried again on the
        // next visit. The time is the one from before the call, so a slow answer does not lengthen
        // the interval.
        d.applicationSessionModel->lastParticipationCheckedAt = now;
    } else {
        // This branch leaves the checked time alone; otherwise frequent visits would keep putting
        // off the full check.
        auto entry = Within(d.entryAPI->CheckOnlyNotificationAsync(NewApiContext()), cts.Token());
        auto result = co_await entry;
        UpdateLobbyBadge(Json::Parse<EntryApiResponse>(result.Result));
    }
}

Task<> LobbySequence::CheckBattleLazyResult() {
    // Late results are announced on the first pass only, before Do sets the flag.
    if (d.applicationSessionModel->firstTimeLobbySequenceCompleted) co_return;
    auto checkedRead = Within(d.lazyResultCheckedAtRepository->Get(NewApiContext()), cts.Token());
    const auto lastChecked = co_await checkedRead;
    auto resultsRead = Within(d.lastBattleResultRepository->GetLazyResult(), cts.Token());
    const auto results = co_await resultsRead;
    auto notification = std::make_shared<SharedModels::LazyBattleResultNotification>();
    // Only results created strictly after the last check count: with a check at 10:00, results
    // from 9:50 and 10:00 are passed over and one from 10:05 is announced.
    for (const auto& result : results)
        if (result.CreatedAt > lastChecked.At) notification->MatchIds.push_back(result.RoomId);
    // With nothing new the ticker is not called, so it never gets a notification without match
    // ids.
    if (notification->MatchIds.empty()) co_return;
    notification->Message = "";
    notification->CreatedAt = UtcNow();
    notification->Type = "LazyBattleResult";
    d.tickerController->NotifyLazyBattleResult(notification);
}

// All four badges are published together from one answer, so each entry or check replaces the
// whole state and also switches off badges that no longer apply.
void LobbySequence::UpdateLobbyBadge(const EntryApiResponse& response) {
    LobbyBadgeUpdateModel model;
    model.PresentBoxBadge = response.IsExistsPresent;
    model.AchievementBadge = response.IsExistsAchievementReward;
    model.BattlePassBadge = response.IsExistsBattlePassReward;
    model.FriendRequestBadge = response.IsExistsFriendRequest;
    d.onLobbyBadgeUpdate->OnNext(model);
}

}  // namespace Orvik::Home
