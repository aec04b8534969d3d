/*
 * Drives the story screen from injection to the return to the previous scene. The injection signal
 * starts the flow: it awaits the view, subscribes to its toggles, loads the scenario and starts
 * the engine, then leaves EndScenario waiting in the background. The skip toggle and the back
 * action only end the engine's scenario, so they lead into that same wait, after which the read,
 * the reward dialog and the skin check follow in order. The flow's longer steps hold a Ref to the
 * presenter and test it after awaiting, because the object may be gone by then.
 */
#include "src/characters/story/StoryUIPresenter.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "platform/scenario/BacklogManager.h"
#include "platform/scenario/ScenarioEngine.h"
#include "platform/scenario/ScenarioUiManager.h"
#include "src/app/App.h"
#include "src/characters/story/AdvStoryUIView.h"
#include "src/data/Json.h"
#include "src/login/Authentication.h"
#include "src/login/AuthenticationException.h"
#include "src/masterdata/RepairMemoriesMasterData.h"
#include "src/models/CatalogItemModel.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendRepairMemoriesAPI.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/shop/RewardConfirmationDialogArg.h"
#include "src/shop/RewardConfirmationDialogAsyncFactory.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Characters {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;
using Platform::Scenario::ScenarioUiStatus;
using RemoteAPI::ApiCacheClearType;

namespace {

RemoteAPI::APIContext StoryContext() {
    auto* auth = Authentication::Authentication::Instance();
    // Marking a read needs a session, so a missing Authentication is an error here and not an
    // empty context.
    if (!auth) throw Authentication::AuthenticationException("Authentication is not instantiated.");
    return RemoteAPI::APIContext(auth->CurrentSession());
}

}  // namespace

void StoryUIPresenter::RemapReferences(const Platform::Core::CloneMap& map) { uiView = map.Map(uiView.get()); }

void StoryUIPresenter::Inject(Platform::DI::DiContainer& c) {
    arg = *c.Resolve<StoryUIArg>();
    advStoryUiViewAsyncLazy = c.Resolve<StoryUIInstaller::AdvStoryUiViewAsyncLazy>();
    backendRepairMemoriesAPI = c.Resolve<RemoteAPI::BackendRepairMemoriesAPI>();
    backendUserReadOnlyDataAPI = c.Resolve<RemoteAPI::BackendUserReadOnlyDataAPI>();
    rewardConfirmationDialogAsyncFactory = c.Resolve<RewardConfirmationDialogAsyncFactory>();
    storeModelFactory = c.Resolve<Repository::StoreModelFactory>();
    apiCacheController = c.Resolve<RemoteAPI::ApiCacheController>();
    // An AsyncSubject hands out its last value on completion, and hands it at once to those who
    // subscribe later. So OnNext has to come before OnCompleted, and both after the services are
    // set, because the flow may start inside this call.
    onInjected.OnNext(Unit{});
    onInjected.OnCompleted();
}

void StoryUIPresenter::Start() {
    Ref<StoryUIPresenter> self(this);
    // Works whether Start runs before or after Inject: an early subscription waits for the signal,
    // a late one gets it at once. The flow therefore begins once, with its services in place.
    Platform::Reactive::AddTo(onInjected.Subscribe([self](const Unit&) {
                                  if (auto* p = self.get()) p->StartInternal().Forget();
                              }),
                              this);
}

Task<> StoryUIPresenter::Show() {
    Platform::Core::Debug::Log("Presenter Show");
    co_return;
}

Task<> StoryUIPresenter::Hide() {
    Platform::Core::Debug::Log("Presenter Hide");
    co_return;
}

Task<> StoryUIPresenter::OnBack(bool& withSceneTransition) {
    // No transition is asked of the caller, because the end flow loads the previous scene itself.
    // Before the view exists there is no engine to end, and going back does nothing.
    withSceneTransition = false;
    if (auto* view = uiView.get())
        if (auto* engine = view->ScenarioEngine()) engine->EndScenario();
    co_return;
}

Task<> StoryUIPresenter::StartInternal() {
    Ref<StoryUIPresenter> self(this);
    // The local copy keeps the lazy alive during the wait even if the presenter is destroyed
    // meanwhile.
    auto lazy = advStoryUiViewAsyncLazy;
    auto get = lazy->Get();
    auto* view = co_await get;
    if (!self) co_return;
    if (!view) throw std::runtime_error("The story view was not made");
    // Must be set before the initialization, which reads the view from this member, as do the
    // toggle handlers.
    uiView = view;
    auto init = UIViewInitialization();
    co_await init;
    if (!self) co_return;
    auto show = Show();
    co_await show;
}

Task<> StoryUIPresenter::UIViewInitialization() {
    Ref<StoryUIPresenter> self(this);
    auto* view = uiView.get();
    // Each stream gives the toggle's state at once: auto and hide start in line with their
    // toggles, and skip's first delivery comes before the scenario has started.
    Platform::Reactive::AddTo(view->OnAutoToggleClicked().Subscribe([self](bool on) {
                                  if (auto* p = self.get()) p->OnAutoToggleClicked(on);
                              }),
                              this);
    Platform::Reactive::AddTo(view->OnBacklogToggleClicked().Subscribe([self](bool on) {
                                  if (auto* p = self.get()) p->OnBacklogToggleClicked(on);
                              }),
                              this);
    Platform::Reactive::AddTo(view->OnSkipToggleClicked().Subscribe([self](bool on) {
                                  if (auto* p = self.get()) p->OnSkipToggleClicked(on);
                              }),
                              this);
    Platform::Reactive::AddTo(view->OnHideWindowToggleClicked().Subscribe([self](bool on) {
                                  if (auto* p = self.get()) p->OnHideWindowToggleClicked(on);
                              }),
                              this);
    Platform::Reactive::AddTo(onEndScenario.Subscribe([self](const Unit&) {
                                  if (auto* p = self.get()) p->OnEndScenario();
                              }),
                              this);
    auto start = StartGame(arg ? arg->ScenarioModel() : nullptr);
    co_await start;
}

Task<> StoryUIPresenter::StartGame(std::shared_ptr<const CharacterScenarioModel> scenarioModel) {
    Ref<StoryUIPresenter> self(this);
    // The authored data is the default. A scenario without master data, or with a reference whose
    // key is not valid, keeps it; otherwise the scenario's own data replaces it.
    Platform::Assets::AssetReference reference = ScenarioDataReference;
    if (scenarioModel && scenarioModel->RepairMemoriesMasterData()) {
        const auto& own = scenarioModel->RepairMemoriesMasterData()->ScenarioDataReference();
        if (own.RuntimeKeyIsValid()) reference = own;
    }
    Ref<AdvStoryUIView> view = uiView;
    auto load = view->ScenarioLoad(reference);
    co_await load;
    // Loading can outlast both the presenter and the view, so each is checked before the engine is
    // started.
    if (!self || !view) co_return;
    view->StartGame();
    // Not awaited: the flow must go on to Show while the scenario still plays. It comes after
    // StartGame so that the wait looks at an engine already started.
    EndScenario(std::move(scenarioModel)).Forget();
}

Task<> StoryUIPresenter::EndScenario(std::shared_ptr<const CharacterScenarioModel> scenarioModel) {
    Ref<StoryUIPresenter> self(this);
    Ref<Platform::Scenario::ScenarioEngine> engine(uiView ? uiView->ScenarioEngine() : nullptr);
    // Not cancellable: the wait ends when the engine goes instead, and the flow with it.
    auto over = Platform::Async::WaitUntil([engine] { return !engine || engine->IsEndScenario(); });
    co_await over;
    // If the engine went away before the scenario was over, the flow stops here: nothing is marked
    // read and no return is asked.
    if (!self || !engine) co_return;

    // Entered without a scenario: nothing to mark read.
    if (scenarioModel && !scenarioModel->IsRead()) {
        auto read = SetReadScenario(scenarioModel->Id());
        auto response = co_await read;
        if (!self) co_return;
        const auto& master = scenarioModel->RepairMemoriesMasterData();
        const std::string rewardId = master ? master->RewardItemId() : std::string();
        // A refused read granted nothing: no dialog, no check, nothing to clear.
        if (response && !rewardId.empty()) {
            RewardConfirmationDialogArg dialogArg;
            dialogArg.GrantedItems = response->Granted.Items;
            dialogArg.VirtualCurrencies = response->Granted.VirtualCurrencies;
            // The crystals of all results are joined into one list and one sum: two grants of 50
            // and 100 give two entries and add 150.
            for (const auto& detail : response->Results) {
                for (const auto& crystal : detail.GrantedRedeemCrystals) {
                    dialogArg.RedeemIds.push_back(crystal);
                    dialogArg.GetRedeemCrystal += crystal.Amount;
                }
            }
            auto factory = rewardConfirmationDialogAsyncFactory;
            auto create = factory->Create(std::move(dialogArg));
            UI::UIRoot* dialog = co_await create;
            if (!self) co_return;
            if (dialog) {
                App::DoModal(dialog, true);
                // The Ref turns empty when the dialog's object is destroyed, which is how the flow
                // learns that the dialog was closed. A dialog that could not be made skips the
                // wait, and the reward is still checked.
                Ref<Platform::Core::GameObject> shown(dialog->gameObject());
                auto closed = Platform::Async::WaitUntil([shown] { return !shown; });
                co_await closed;
                if (!self) co_return;
            }
            auto check = CheckReward(rewardId);
            co_await check;
            if (!self) co_return;
            apiCacheController->Clear(ApiCacheClearType::RewardReceived);
        }
    }
    // Set before the signal, since the subscriber runs inside OnCompleted and Ended must already
    // be true by then. A scenario that is null or already read comes straight here.
    ended = true;
    onEndScenario.OnNext(Unit{});
    onEndScenario.OnCompleted();
}

Task<std::optional<SharedModels::GrantedItemsResponse>> StoryUIPresenter::SetReadScenario(std::string scenarioId) {
    auto api = backendRepairMemoriesAPI;
    auto readOnly = backendUserReadOnlyDataAPI;
    auto call = api->ReadScenario(StoryContext(), scenarioId);
    const auto result = co_await call;
    // Cleared before the status is looked at, so a refused read also drops this cached data.
    readOnly->Clear(ApiCacheClearType::ScenarioRead);
    // A refusal ("LEVEL_NOT_ENOUGH", an unknown scenario) carries no granted items.
    if (result.Status == "error") {
        Platform::Core::Debug::LogWarning(result.ToString());
        co_return std::nullopt;
    }
    co_return Json::Parse<SharedModels::GrantedItemsResponse>(result.Result);
}

Task<> StoryUIPresenter::CheckReward(std::string rewardId) {
    // The barrier lasts as long as this coroutine's scope, and so covers the wait for the catalog
    // item.
    UI::LoadingBarrierScope scope(ReadingText);
    auto factory = storeModelFactory;
    auto create = factory->CreateCatalogItemModel(rewardId);
    const auto item = co_await create;
    if (item && ContainsSkin(*item)) App::Require().IsReviewRequest = true;
}

// A plain item answers for itself. A bundle is searched through its drop tables at any depth up to
// the limit, but through its contents only one level down. If bundle A holds bundle B, a skin in a
// drop table of B counts, while one merely listed in B's contents does not.
bool StoryUIPresenter::ContainsSkin(const CatalogItemModel& item) {
    if (!item.IsBundle()) return item.IsSkinItem();
    std::vector<DropTableModel> list;
    GetDropTables(item, list);
    for (const auto& table : list)
        for (const auto& node : table.Nodes())
            if (node.CatalogItemModel && node.CatalogItemModel->IsSkinItem()) return true;
    // The first item of each group of the contents by item id.
    if (const auto& contents = item.Contents()) {
        std::set<std::string> seen;
        for (const auto& content : *contents) {
            if (!content || !seen.insert(content->ItemId()).second) continue;
            if (content->ItemClass().IsSkinItem()) return true;
        }
    }
    return false;
}

void StoryUIPresenter::GetDropTables(const CatalogItemModel& item, std::vector<DropTableModel>& list, int depth) {
    // The first call has depth 0, so levels 0 to 32 are read and the 33rd is cut off. This also
    // ends the recursion if a bundle contains itself.
    if (depth > MaxBundleDepth) return;
    if (item.HasDropTable()) {
        for (const auto& table : item.DropTables()) {
            // Tables are compared by id and the first one met is kept. An item's own tables come
            // before those of its contents.
            const bool held = std::any_of(list.begin(), list.end(), [&](const DropTableModel& t) { return t.Id() == table.Id(); });
            if (!held) list.push_back(table);
        }
    }
    if (item.IsBundle() && item.Contents() && !item.Contents()->empty())
        for (const auto& content : *item.Contents())
            if (content) GetDropTables(*content, list, depth + 1);
}

void StoryUIPresenter::OnAutoToggleClicked(bool isOn) {
    if (auto* engine = uiView ? uiView->ScenarioEngine() : nullptr) engine->config.isAutoBrPage = isOn;
}

void StoryUIPresenter::OnBacklogToggleClicked(bool isOn) {
    auto* view = uiView.get();
    if (!view) return;
    if (isOn) {
        // Opening goes through the manager's status, closing through the backlog itself. A false
        // value on subscribing thus only closes the backlog.
        if (auto* engine = view->ScenarioEngine(); engine && engine->uiManager) engine->uiManager->SetStatus(ScenarioUiStatus::Backlog);
    } else if (auto* backlog = view->BacklogManager()) {
        backlog->Close();
    }
}

void StoryUIPresenter::OnSkipToggleClicked(bool isOn) {
    (void)isOn;
    // The value is ignored, so turning the toggle either way ends the scenario. Subscribing after
    // StartGame would let the stream's first delivery end a scenario that has just begun.
    if (auto* engine = uiView ? uiView->ScenarioEngine() : nullptr) engine->EndScenario();
}

void StoryUIPresenter::OnHideWindowToggleClicked(bool isOn) {
    auto* engine = uiView ? uiView->ScenarioEngine() : nullptr;
    // Switching off sets Default, whatever status was there before the window was hidden.
    if (engine && engine->uiManager) engine->uiManager->SetStatus(isOn ? ScenarioUiStatus::HideMessageWindow : ScenarioUiStatus::Default);
}

void StoryUIPresenter::OnEndScenario() { App::LoadPrevScene(); }

}  // namespace Orvik::Characters
