/*
 * Drives the battle top screen: it loads the running season and the stored side into the view,
 * saves side changes, and leads a chosen match into matchmaking or the tutorial. Injection
 * triggers StartInternal, while match selection is listened to from Start on, so a choice can
 * arrive before the stored side is known. The roleApplied flag and the onStartUpEnded signal make
 * such a choice wait. Coroutines copy the shared services and check a Ref to the presenter,
 * because it may be destroyed while they are suspended.
 */
#include "src/matchmaking/battletop/BattleTopPresenter.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/async/ComponentCancellation.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/app/App.h"
#include "src/app/SceneCollectionInstaller.h"
#include "src/data/DateTime.h"
#include "src/debugging/BattleTopDebugView.h"
#include "src/debugging/DebugSettings.h"
#include "src/home/background/HomeBackGroundSceneUseCase.h"
#include "src/login/Authentication.h"
#include "src/login/AuthenticationException.h"
#include "src/masterdata/SeasonMasterDataRepository.h"
#include "src/matchmaking/BattleMatchMakingSceneToken.h"
#include "src/matchmaking/BattleMatchMakingUIArg.h"
#include "src/matchmaking/battletop/BattleTopView.h"
#include "src/profile/RankingInstaller.h"
#include "src/remoteapi/APIContext.h"
#include "src/repositories/BattleCharacterSettingRepository.h"
#include "src/repositories/EventScheduleRepository.h"
#include "src/repositories/PlayerPublicProfileRepository.h"
#include "src/repositories/TutorialProgressionRepository.h"
#include "src/settings/AppSetting.h"
#include "src/strings/LocalizedObjectExtensions.h"
#include "src/tutorial/BattleTutorialSceneToken.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;
using Platform::Scenes::SceneReference;
using SharedModels::PlayerRole;

// Shared so that a coroutine can hold its own copy and go on using the services after the
// presenter is gone.
struct BattleTopPresenter::Services {
    std::shared_ptr<Home::HomeBackGroundSceneUseCase> homeBackGroundSceneUseCase;
    std::shared_ptr<Repository::BattleCharacterSettingRepository> battleCharacterSettingRepository;
    std::shared_ptr<Repository::EventScheduleRepository> eventScheduleRepository;
    std::shared_ptr<MasterData::SeasonMasterDataRepository> seasonMasterDataRepository;
    std::shared_ptr<Repository::PlayerPublicProfileRepository> playerPublicProfileRepository;
    std::shared_ptr<Repository::TutorialProgressionRepository> tutorialProgressionRepository;
    std::shared_ptr<Profile::RankingInstaller::AsyncFactory> rankingFactory;
    SceneReference battleMatchMakingSceneAssetReference;
    SceneReference battleTutorialSceneAssetReference;
};

namespace {

// Made anew for each call, so a request uses the session current at that moment. Throws when there
// is no authentication instance.
RemoteAPI::APIContext CurrentContext() {
    auto* auth = Authentication::Authentication::Instance();
    if (!auth) throw Authentication::AuthenticationException("Authentication is not instantiated.");
    return RemoteAPI::APIContext(auth->CurrentSession());
}

}  // namespace

BattleTopPresenter::BattleTopPresenter() = default;

// Copies only the references and texts. Services, signals and the roleApplied flag start fresh, so
// a clone needs its own injection and start-up.
BattleTopPresenter::BattleTopPresenter(const BattleTopPresenter& other)
    : Behaviour(other),
      IInjectable(other),
      view(other.view),
      debugView(other.debugView),
      killerTutorialIntroductionTitleString(other.killerTutorialIntroductionTitleString),
      killerTutorialIntroductionString(other.killerTutorialIntroductionString) {}

BattleTopPresenter::~BattleTopPresenter() = default;

// After cloning, the copied references still point at the source's objects; the map swaps them for
// their counterparts.
void BattleTopPresenter::RemapReferences(const Platform::Core::CloneMap& map) {
    view = map.Map(view.get());
    debugView = map.Map(debugView.get());
}

void BattleTopPresenter::Inject(Platform::DI::DiContainer& c) {
    auto s = std::make_shared<Services>();
    s->homeBackGroundSceneUseCase = c.Resolve<Home::HomeBackGroundSceneUseCase>();
    s->battleCharacterSettingRepository = c.Resolve<Repository::BattleCharacterSettingRepository>();
    s->eventScheduleRepository = c.Resolve<Repository::EventScheduleRepository>();
    s->seasonMasterDataRepository = c.Resolve<MasterData::SeasonMasterDataRepository>();
    s->playerPublicProfileRepository = c.Resolve<Repository::PlayerPublicProfileRepository>();
    s->tutorialProgressionRepository = c.Resolve<Repository::TutorialProgressionRepository>();
    s->rankingFactory = c.Resolve<Profile::RankingInstaller::AsyncFactory>();
    // Both scenes have the same type, so the id is what tells them apart in the container.
    s->battleMatchMakingSceneAssetReference = *c.Resolve<SceneReference>(SceneCollectionInstaller::BattleMatchMakingSceneAssetReferenceId);
    s->battleTutorialSceneAssetReference = *c.Resolve<SceneReference>(SceneCollectionInstaller::BattleTutorialSceneAssetReferenceId);
    services = std::move(s);
    // Services must be stored before this signal, because StartInternal copies them as it begins
    // and uses them without a null check.
    onInjected.OnNext(Unit{});
    onInjected.OnCompleted();
}

void BattleTopPresenter::Awake() {
    if (auto* debug = debugView.get()) debug->gameObject()->SetActive(Debugging::DebugSettings::DebugMatchMakingEnabled());
}

void BattleTopPresenter::Start() {
    // The callbacks hold this Ref and test it before each use, so an event that comes after
    // destruction does nothing.
    Ref<BattleTopPresenter> self(this);
    Platform::Reactive::AddTo(onInjected.Subscribe([self](const Unit&) {
                                  if (auto* presenter = self.get()) presenter->StartInternal().Forget();
                              }),
                              this);
    // Subscribed here and not at the end of StartInternal, so a match chosen during loading is not
    // lost; OnMatchSelected does the waiting.
    if (auto* v = view.get()) {
        Platform::Reactive::AddTo(v->OnMatchSelected().Subscribe([self](const BattleTopView::MatchSelection& selection) {
                                      if (auto* presenter = self.get()) presenter->OnMatchSelected(selection.first, selection.second).Forget();
                                  }),
                                  this);
    }
}

// The view's own task is left to run, so the returned task is complete before the view has
// finished showing.
Task<> BattleTopPresenter::Show() {
    if (auto* v = view.get()) v->Show().Forget();
    return Platform::Async::CompletedTask();
}

Task<> BattleTopPresenter::Hide() { return Platform::Async::CompletedTask(); }

// Opens the rank match if a season applies, then applies the stored side, and only then listens
// for side changes and the ranking button. An exception on the way skips the remaining steps.
Task<> BattleTopPresenter::StartInternal() {
    Ref<BattleTopPresenter> self(this);
    auto s = services;
    // However the flow ends, starts waiting for the stored side may go.
    struct EndOfStartUp {
        Ref<BattleTopPresenter> presenter;
        // Runs on a normal end, an early co_return and an exception alike. Without it, a failed
        // start-up would leave OnMatchSelected waiting until the presenter is destroyed.
        ~EndOfStartUp() {
            if (auto* p = presenter.get()) {
                p->onStartUpEnded.OnNext(Unit{});
                p->onStartUpEnded.OnCompleted();
            }
        }
    } end{self};

    // Taken once before the first wait, so all schedules are compared with the same time.
    const auto now = UtcNow();
    const auto context = CurrentContext();
    auto readSchedules = s->eventScheduleRepository->GetAll(context);
    const auto schedules = co_await readSchedules;
    // The presenter may have been destroyed during the wait; members such as view must not be
    // touched before this check, which follows each wait here.
    if (!self) co_return;
    // Points into schedules, which lives in the coroutine frame and so stays valid across the
    // waits below.
    const SharedModels::EventSchedule* season = nullptr;
    for (const auto& schedule : schedules) {
        // The first schedule with a season id that is in either session state wins. If none
        // matches, the rank match is not opened and the profile is not read.
        if (!schedule.SeasonId.empty() && (schedule.InSession(now) || schedule.OutSession(now))) {
            season = &schedule;
            break;
        }
    }
    if (season) {
        auto readProfile = s->playerPublicProfileRepository->Get(context, AppSetting::DefaultMessage());
        const auto profile = co_await readProfile;
        if (!self) co_return;
        auto readSeason = s->seasonMasterDataRepository->Get(season->SeasonId);
        const auto master = co_await readSeason;
        if (!self) co_return;
        // This leaves roleApplied false, so a match chosen later takes its side from the
        // repository.
        if (!master) throw std::out_of_range("Season not found " + season->SeasonId);
        if (auto* v = view.get()) v->OpenRankMatch(*master, *season, profile);
    }

    auto* v = view.get();
    if (!v) co_return;
    v->SetSelectedRole(s->battleCharacterSettingRepository->GetRole());
    // From here on OnMatchSelected uses the side it is given without waiting.
    roleApplied = true;
    Platform::Reactive::AddTo(v->OnRoleSelected().Subscribe([self](PlayerRole role) {
                                  if (auto* presenter = self.get()) presenter->SetRole(role);
                              }),
                              this);
    Platform::Reactive::AddTo(v->OnRankingButtonClicked().Subscribe([self](const Unit&) {
                                  if (auto* presenter = self.get()) presenter->OpenRanking().Forget();
                              }),
                              this);
}

void BattleTopPresenter::SetRole(PlayerRole role) {
    // Stored first, because the background is given the side read back from the repository.
    services->battleCharacterSettingRepository->SetRole(role);
    services->homeBackGroundSceneUseCase->SetRole(services->battleCharacterSettingRepository->GetRole());
    if (auto* v = view.get()) v->SetRole(role);
}

// Once the stored side is applied this goes straight on; before that, the side passed in is only
// provisional and is replaced after the wait.
Task<> BattleTopPresenter::OnMatchSelected(PlayerRole role, std::shared_ptr<const MatchMakingQueue> queue) {
    if (!roleApplied) {
        Ref<BattleTopPresenter> self(this);
        auto s = services;
        // Tied to the presenter's lifetime, so the wait does not outlast it.
        auto ended = onStartUpEnded.FirstAsTask(Platform::Async::GetCancellationTokenOnDestroy(this));
        co_await ended;
        if (!self) co_return;
        // The view shows the default side until the stored one is applied; a start-up that gave up
        // before applying it still sends the stored one.
        auto* v = view.get();
        // Read after the wait, so a side switched in the meantime counts, not the one shown at the
        // moment of the tap.
        role = roleApplied && v ? v->SelectedRole() : s->battleCharacterSettingRepository->GetRole();
    }
    auto go = GoToMatchMaking(role, std::move(queue));
    co_await go;
}

// After the wait this uses only its parameters and the copied services, so it can finish even if
// the presenter is destroyed meanwhile.
Task<> BattleTopPresenter::GoToMatchMaking(PlayerRole role, std::shared_ptr<const MatchMakingQueue> queue) {
    auto s = services;
    auto tutorial = TryToStartTutorial(role);
    const bool started = co_await tutorial;
    // Also true when the player declined the tutorial; in that case no scene is loaded and the
    // player stays here.
    if (started) co_return;
    auto arg = std::make_shared<BattleMatchMakingUIArg>();
    arg->Role = role;
    arg->Queue = std::move(queue);
    auto token = std::make_shared<BattleMatchMakingSceneToken>();
    token->Arg = arg;
    auto load = App::LoadMainScene(s->battleMatchMakingSceneAssetReference, TransitionType::Dissolve, token);
    co_await load;
}

// Returns false when matchmaking may go on: for any side but Killer, or when the Killer tutorial
// is completed. Otherwise it asks the player and returns true whatever the answer.
Task<bool> BattleTopPresenter::TryToStartTutorial(PlayerRole role) {
    auto s = services;
    // Both texts come from members, so they are read before the first wait, while the presenter is
    // sure to exist.
    const auto title = LocalizedObjectExtensions::GetSafeLocalizedString(killerTutorialIntroductionTitleString);
    const auto message = LocalizedObjectExtensions::GetSafeLocalizedString(killerTutorialIntroductionString);
    // Held by pointer so it can be released early; the co_return paths and exceptions release it
    // as well.
    auto barrier = std::make_unique<UI::LoadingBarrierScope>("");
    if (role != PlayerRole::Killer) co_return false;
    auto read = s->tutorialProgressionRepository->Get(CurrentContext());
    const auto progression = co_await read;
    if (progression.IsTutorialCompleted(role)) co_return false;
    // Released before asking, or the loading barrier would stay up for as long as the dialog is
    // open.
    barrier.reset();
    auto ask = App::Confirm(title, message);
    const bool confirmed = co_await ask;
    // The load is started but not awaited, so the caller gets its answer without waiting for the
    // tutorial scene.
    if (confirmed)
        App::LoadMainScene(s->battleTutorialSceneAssetReference, TransitionType::Blood, std::make_shared<Tutorial::BattleTutorialSceneToken>(role))
            .Forget();
    co_return true;
}

Task<> BattleTopPresenter::OpenRanking() {
    auto s = services;
    auto create = s->rankingFactory->Create();
    auto* root = co_await create;
    // A factory that yields no root opens nothing.
    if (root) App::DoModal(root, true);
}

}  // namespace Orvik
