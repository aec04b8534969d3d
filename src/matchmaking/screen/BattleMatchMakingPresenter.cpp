/*
 * Runs the matchmaking screen: loads the local player and the team into the view, starts, joins
 * and cancels searches, and opens the line-up when a room is joined. Inject fills deps_ and
 * completes onInject_, for which Start waits before it runs StartSequence. ObserveMatchMaker
 * watches a search through matchMakingDisposables_, while screenDisposables_ lasts as long as the
 * screen. Much of the work runs in coroutines that can outlast the presenter, so they copy the
 * dependencies they need and check a Ref to it after an await before they use its members.
 */
#include "src/matchmaking/screen/BattleMatchMakingPresenter.h"

#include <stdexcept>

#include "platform/async/CancellationToken.h"
#include "platform/async/WhenAll.h"
#include "platform/core/Debug.h"
#include "platform/di/DiContainer.h"
#include "src/app/App.h"
#include "src/matchmaking/BattleMatchMakingResultUIArg.h"
#include "src/matchmaking/MatchMakingPlayer.h"
#include "src/matchmaking/MatchMakingSession.h"
#include "src/matchmaking/RoomPlayer.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/repositories/EquippedPortableItemIdRepository.h"
#include "src/ui/UIRoot.h"
#include "src/utils/ObservableExtensions.h"
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"
#include "src/login/Authentication.h"
#include "src/login/session/BackendSession.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/ProfileTitleMasterDataRepository.h"
#include "src/matchmaking/BattleMatchMakingResultUIAsyncLazy.h"
#include "src/matchmaking/TeamInvitationDialogUIAsyncLazy.h"
#include "src/matchmaking/screen/BattleMatchMakingUIInstaller.h"
#include "src/profile/OtherPlayerProfileUIArg.h"
#include "src/profile/OtherPlayerProfileUIAsyncFactory.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/BackendOtherPlayerAPI.h"
#include "src/repositories/BattleCharacterSettingRepository.h"
#include "src/repositories/CharacterStatusRepository.h"
#include "src/repositories/ICharacterRepository.h"
#include "src/repositories/ICharacterSettingRepository.h"
#include "src/repositories/InventoryRepository.h"
#include "src/repositories/PlayerPublicProfileRepository.h"
#include "src/settings/AppSetting.h"
#include "src/sound/BGMPlayer.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/app/SceneCollectionInstaller.h"
#include "platform/core/Time.h"
#include "platform/scenes/SceneReference.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;
using SharedModels::PlayerRole;

namespace {

// Holds a loading overlay until it goes out of scope or is closed, also when the flow fails or is
// freed.
class BarrierGuard {
public:
    // Accepts null, which Open returns when no overlay can be made; closing then does nothing.
    explicit BarrierGuard(Platform::Reactive::DisposablePtr barrier) : barrier_(std::move(barrier)) {}
    // Not copyable, because two guards would each dispose of the same overlay.
    BarrierGuard(const BarrierGuard&) = delete;
    BarrierGuard& operator=(const BarrierGuard&) = delete;
    ~BarrierGuard() { Close(); }
    // Empties the field before disposing, so a second Close, or the destructor after an early
    // Close, finds nothing left to do.
    void Close() {
        if (auto barrier = std::move(barrier_)) barrier->Dispose();
        barrier_.reset();
    }

private:
    Platform::Reactive::DisposablePtr barrier_;
};

// openBarrier may be unset, and the flow then runs without an overlay.
Platform::Reactive::DisposablePtr Open(const BattleMatchMakingPresenter::Dependencies& deps, const char* text) {
    return deps.openBarrier ? deps.openBarrier(text) : nullptr;
}

// A player without a rank still takes part in a search, with PlayerRank(0, 0) in its place.
SharedModels::PlayerRank RankOr0(const std::optional<SharedModels::PlayerRank>& rank) {
    return rank ? *rank : SharedModels::PlayerRank(0, 0);
}

// Whatever is not Killer maps to Survivor. LoadMainPlayer turns away a role that is neither before
// it gets that far.
MasterData::InGameCharacterRole InGameRoleOf(PlayerRole role) {
    return role == PlayerRole::Killer ? MasterData::InGameCharacterRole::Killer : MasterData::InGameCharacterRole::Survivor;
}

}  // namespace

// If the dependencies have not come yet, the music reset has no effect here, and Inject makes up
// for it.
void BattleMatchMakingPresenter::Awake() {
    if (auto* v = view.get()) v->ResetProgressionView();
    ResetBGMMood();
}

// Wraps the container's services in plain functions, so the rest of the class works with
// Dependencies alone. TryResolve is used for what the screen can do without: the argument, the
// app, the profile factory and the home scene.
void BattleMatchMakingPresenter::Inject(Platform::DI::DiContainer& c) {
    using namespace Repository;
    Dependencies d;
    // With no argument bound, or an empty one, a default-made argument is used, so later code
    // reads uiArg without a null check.
    auto arg = c.TryResolve<std::shared_ptr<const BattleMatchMakingUIArg>>();
    d.uiArg = arg && *arg ? *arg : std::make_shared<const BattleMatchMakingUIArg>();
    d.team = c.Resolve<IBattleMatchMakingTeam>();
    d.onCharacterSelect = c.Resolve<Platform::Reactive::ReplaySubject<BattleMatchMakingCharacterParam>>(
        BattleMatchMakingUIInstaller::OnCharacterSelectSubjectId);
    // Looks the session up at each call instead of once at injection, so the backend reads below
    // use the session that is current when they run.
    d.currentSession = []() -> SessionPtr {
        auto* authentication = Authentication::Authentication::Instance();
        return authentication ? authentication->CurrentSession() : nullptr;
    };
    d.app = c.TryResolve<IApp>();
    auto settings = c.Resolve<ICharacterSettingRepository>();
    auto masters = c.Resolve<MasterData::CharacterMasterDataRepository>();
    auto characters = c.Resolve<ICharacterRepository>();
    auto inventory = c.Resolve<InventoryRepository>();
    auto profiles = c.Resolve<PlayerPublicProfileRepository>();
    auto titles = c.Resolve<MasterData::ProfileTitleMasterDataRepository>();
    auto statuses = c.Resolve<CharacterStatusRepository>();
    auto battleCharacters = c.Resolve<BattleCharacterSettingRepository>();
    auto others = c.Resolve<RemoteAPI::BackendOtherPlayerAPI>();
    auto profileFactory = c.TryResolve<Profile::OtherPlayerProfileUIAsyncFactory>();
    auto resultLazy = c.Resolve<BattleMatchMakingResultUIAsyncLazy>();
    auto invitationLazy = c.Resolve<TeamInvitationDialogUIAsyncLazy>();
    auto session = d.currentSession;

    d.getBattleCharacter = [battleCharacters](PlayerRole role) {
        return role == PlayerRole::Killer ? battleCharacters->GetKiller() : battleCharacters->GetSurvivor();
    };
    d.setBattleCharacter = [battleCharacters](PlayerRole role, std::string id) {
        if (role == PlayerRole::Killer) battleCharacters->SetKiller(id);
        else battleCharacters->SetSurvivor(id);
    };
    // No saved setting gives an empty optional. LoadMainPlayer and SelectCharacter then pair the
    // character's id with a default-made skin id.
    d.getCharacterSetting = [settings](CharacterId id) -> Task<std::optional<CharacterWithSkin>> {
        auto read = settings->Get(id);
        auto setting = co_await read;
        if (!setting) co_return std::nullopt;
        co_return setting->CharacterWithSkin();
    };
    d.getCharacters = [characters] { return characters->GetAll(); };
    d.getCharacter = [characters](std::string id) { return characters->Get(std::move(id)); };
    d.getOwnPublicProfile = [profiles, session] { return profiles->Get(RemoteAPI::APIContext(session()), AppSetting::DefaultMessage()); };
    d.getTitleText = [titles](std::string titleId) -> Task<std::string> {
        auto read = titles->Get(std::move(titleId));
        auto title = co_await read;
        co_return title ? title->Title() : std::string();
    };
    d.getCharacterStatuses = [statuses] { return statuses->GetAll(); };
    d.getCharacterMaster = [masters](std::string id) { return masters->Get(std::move(id)); };
    d.getDefaultCharacterMaster = [masters](PlayerRole role) {
        return role == PlayerRole::Killer ? masters->GetDefaultKiller() : masters->GetDefaultSurvivor();
    };
    d.getInventory = [inventory] { return inventory->Get(); };
    // withName adds a profile read for the display name. LoadMember asks for it, while
    // CreateRoomPlayer passes false because the match player already brings a name. Data that does
    // not come back leaves the fields of OtherPlayer as they were made.
    d.getOtherPlayer = [others, session](std::string playerId, bool withName) -> Task<OtherPlayer> {
        RemoteAPI::APIContext context(session());
        OtherPlayer other;
        other.PlayerId = playerId;
        if (withName) {
            auto profileRead = others->GetProfile(context, playerId, AppSetting::DefaultPlayerName());
            auto profile = co_await profileRead;
            if (profile) {
                // A profile without an id keeps the id that was asked for.
                other.PlayerId = profile->PlayerId.empty() ? playerId : profile->PlayerId;
                other.DisplayName = profile->DisplayName;
            }
        }
        auto publicRead = others->GetPublicProfileAndCharacterSettings(context, playerId, AppSetting::DefaultMessage());
        auto [publicProfile, characterSettings] = co_await publicRead;
        if (publicProfile) other.PublicProfile = *publicProfile;
        if (characterSettings) other.CharacterSettings = *characterSettings;
        co_return other;
    };
    d.defaultPlayerName = [] { return AppSetting::DefaultPlayerName(); };
    d.confirm = [](std::string title, std::string message) { return App::Confirm(std::move(title), std::move(message)); };
    d.openBarrier = [](std::string text) -> Platform::Reactive::DisposablePtr { return std::make_shared<UI::LoadingBarrierScope>(text); };
    d.loadPrevScene = [] { App::LoadPrevScene(); };
    // The home scene is looked up once, at injection. If it is not bound, the function does
    // nothing.
    d.loadHomeScene = [home = c.TryResolve<Platform::Scenes::SceneReference>(SceneCollectionInstaller::HomeSceneAssetReferenceId)] {
        if (home) App::LoadMainScene(*home).Forget();
    };
    d.doModal = [](UI::UIRoot* root) { App::DoModal(root, true); };
    d.createResult = [resultLazy](BattleMatchMakingResultUIArg resultArg) { return resultLazy->Get(std::move(resultArg)); };
    d.createInvitationDialog = [invitationLazy] { return invitationLazy->Get(); };
    // Without the factory the root is null, and OpenProfile then opens no modal.
    d.createOtherPlayerProfile = [profileFactory](std::string playerId) -> Task<UI::UIRoot*> {
        if (!profileFactory) co_return nullptr;
        auto create = profileFactory->Create(Profile::OtherPlayerProfileUIArg(std::move(playerId)));
        auto* root = co_await create;
        co_return root;
    };
    d.queueFromName = [](std::string name) { return AppSetting::GetMatchMakingQueueFromName(name); };
    d.setBgmFloat = [](std::string control, float value) { Sound::BGMPlayer::Instance()->SetFloatValue(control, value); };
    d.now = [] { return Platform::Core::Time::time(); };
    Inject(std::move(d));
}

// deps_ has to be filled before onInject_ completes, because completing it can start
// StartSequence, which reads deps_ from its first step.
void BattleMatchMakingPresenter::Inject(Dependencies dependencies) {
    deps_ = std::move(dependencies);
    // Injected after it woke, the screen still opens with the matching mood off.
    ResetBGMMood();
    onInject_.TrySetResult();
}

// Waits on the injection task, so the sequence begins once both Start and Inject have run, in
// whichever order they come.
void BattleMatchMakingPresenter::Start() {
    Ref<BattleMatchMakingPresenter> self(this);
    onInject_.GetTask().OnCompleted([self] {
        if (auto* p = self.get()) p->StartSequence().Forget();
    });
}

// Cancelling the token stops a music ramp that is still running in LerpBGMMood. The team is told
// last that this screen is no longer ready, which takes back the call at the end of
// SubscribeTeamSession.
void BattleMatchMakingPresenter::OnDestroy() {
    destroyed_ = true;
    destroyCts_.Cancel();
    ClearJobSubscription();
    screenDisposables_->Dispose();
    if (deps_.team) deps_.team->SetMatchMakingReady(false);
}

Task<> BattleMatchMakingPresenter::Show() {
    if (auto* v = view.get()) return v->Show();
    return Platform::Async::CompletedTask();
}

Task<> BattleMatchMakingPresenter::Hide() {
    if (auto* v = view.get()) return v->Hide();
    return Platform::Async::CompletedTask();
}

// A plain function and not a coroutine, so the flag is already false when the task is returned.
// Cancel changes the scene itself, through loadPrevScene or loadHomeScene.
Task<> BattleMatchMakingPresenter::OnBack(bool& withSceneTransition) {
    withSceneTransition = false;
    return Cancel();
}

// The player is loaded first, because LoadTeamMembers uses its id to leave the local player out of
// the member list. Team events are subscribed to after both loads, so their handlers find the
// player set. If LoadMainPlayer throws, the team is neither read nor subscribed to.
Task<> BattleMatchMakingPresenter::StartSequence() {
    Ref<BattleMatchMakingPresenter> self(this);
    auto load = LoadMainPlayer();
    co_await load;
    if (!self.get()) co_return;
    auto members = UpdateMembers();
    co_await members;
    if (!self.get()) co_return;
    SubscribeTeamSession();
    deps_.team->SetMatchMakingSceneArg(deps_.uiArg);
    started_ = true;
}

void BattleMatchMakingPresenter::SubscribeTeamSession() {
    Ref<BattleMatchMakingPresenter> self(this);
    auto& team = *deps_.team;
    auto& d = *screenDisposables_;
    d.Add(team.OnTeamJoined().Subscribe([self](bool) {
        if (auto* p = self.get()) p->UpdateInviteButton();
    }));
    d.Add(team.OnMemberChanged().Subscribe([self](Platform::Reactive::Unit) {
        if (auto* p = self.get()) p->UpdateMembers().Forget();
    }));
    d.Add(team.OnStartMatchMakingRequested().Subscribe([self](const TeamMessageStartMatchMaking& data) {
        if (auto* p = self.get()) p->JoinMatchMakingTicket(data).Forget();
    }));
    d.Add(team.OnReadyToStartMatchMaking().Subscribe([self](bool ready) {
        if (auto* p = self.get(); p && p->view) p->view->SetMatchMakingEnabled(ready);
    }));
    // Reported once the handlers are in place, so that whatever the team sends in answer is heard.
    team.SetMatchMakingReady(true);
}

// The search.

Task<> BattleMatchMakingPresenter::StartMatchMaking() {
    Ref<BattleMatchMakingPresenter> self(this);
    // These copies live in the coroutine's frame, because the presenter may be gone after an
    // await.
    auto team = deps_.team;
    auto arg = deps_.uiArg;
    auto player = currentRoomPlayer_;
    auto app = deps_.app;
    BarrierGuard barrier(Open(deps_, StartingText));
    auto check = team->CheckAllMembersAlive();
    bool alive = co_await check;
    if (!alive) {
        // Closed by hand so the overlay does not stay up while the notice is awaited. Without an
        // app the search ends with no notice.
        barrier.Close();
        if (app) {
            auto notice = app->NotifyInformation("チーム", "チームメンバーがオフラインになったため、マッチングを中止します");
            co_await notice;
        }
        co_return;
    }
    // The player was taken at the start of the method, so a search asked for before LoadMainPlayer
    // set one goes no further.
    if (!self.get() || !player) co_return;
    auto start = team->StartMatchMaking(arg->Queue, arg->Role == PlayerRole::Killer, RankOr0(player->GetRank(*arg->Queue)),
                                        player->CharacterWithSkin(), arg->StageId.value_or(std::string()), arg->StageVariation);
    auto job = co_await start;
    barrier.Close();
    // Without a job no search is running, and the view stays as it was.
    if (!self.get() || !job) co_return;
    if (auto* v = view.get()) v->SetProgressionView();
    ObserveMatchMaker(job);
}

Task<> BattleMatchMakingPresenter::CancelMatchMaking() {
    auto cancel = Cancel();
    co_await cancel;
}

// The message is taken by value, because the coroutine can go on after the handler that received
// it has returned.
Task<> BattleMatchMakingPresenter::JoinMatchMakingTicket(TeamMessageStartMatchMaking data) {
    Ref<BattleMatchMakingPresenter> self(this);
    auto session = deps_.currentSession ? deps_.currentSession() : nullptr;
    // The leader hears its own start message too; only the others follow the ticket.
    if (session && data.Leader.Id == session->Entity().Id) co_return;
    auto queue = deps_.queueFromName(data.Queue);
    auto player = currentRoomPlayer_;
    // The ticket is joined with the local player's character and rank, so there is nothing to join
    // with before that player is loaded.
    if (!player) co_return;
    auto team = deps_.team;
    auto join = team->JoinMatchMakingTicket(player->CharacterWithSkin(), queue, data.TicketId, RankOr0(player->PlayerRank));
    auto job = co_await join;
    if (!self.get() || !job) co_return;
    if (auto* v = view.get()) v->SetProgressionView();
    ObserveMatchMaker(job);
}

void BattleMatchMakingPresenter::ObserveMatchMaker(JobPtr job) {
    if (!job) return;
    // One job at a time: a new search drops what the last one still had.
    ClearJobSubscription();
    Ref<BattleMatchMakingPresenter> self(this);
    auto& d = *matchMakingDisposables_;
    d.Add(job->OnMatched().Subscribe([self](const IBattleMatchMakingJob::MatchedEvent&) {
        if (auto* p = self.get(); p && p->view) p->view->SetCompletedView();
    }));
    // The subscription owns the job's handle: the team hands out a fresh one per search, and nothing
    // else keeps it once the start has returned.
    d.Add(job->OnJoinedRoom().Subscribe([self, job](const IBattleMatchMakingJob::SessionPtr& session) {
        if (auto* p = self.get()) p->ShowResult(job, session).Forget();
    }));
    d.Add(job->OnCanceled().Subscribe([self](Platform::Reactive::Unit) {
        auto* p = self.get();
        if (!p) return;
        if (p->view) p->view->ResetProgressionView();
        p->UpdateInviteButton();
        // Comes last, because it drops the very subscription this handler runs from, along with
        // the job handle that the joined-room handler holds.
        p->ClearJobSubscription();
    }));
    // Stays until the screen goes: the abort can come after the line-up is shown.
    screenDisposables_->Add(job->OnNetworkAborted().Subscribe([self](Platform::Reactive::Unit) {
        auto* p = self.get();
        if (!p) return;
        // Neither the cancel nor the error notice is awaited, so the return to the previous scene
        // does not wait for them.
        p->deps_.team->CancelMatchMaking().Forget();
        if (p->deps_.app) p->deps_.app->NotifyError("Network closed", "参加者が揃わなかったため切断しました").Forget();
        if (p->deps_.loadPrevScene) p->deps_.loadPrevScene();
    }));
}

Task<> BattleMatchMakingPresenter::ShowResult(JobPtr job, std::shared_ptr<MatchMaking::MatchMakingSession> session) {
    Ref<BattleMatchMakingPresenter> self(this);
    auto now = deps_.now;
    // The time the player reads take is measured and passed to the result screen: with 10.0 here
    // and 11.5 after the reads, RemainedTimeGap is 1.5. Without a clock it is 0.
    double t0 = now ? now() : 0.0;
    std::vector<Task<Player>> builds;
    // Without a session the list stays empty, and the line-up opens with no players.
    if (session)
        for (const auto& player : session->Players()) builds.push_back(CreateRoomPlayer(player));
    auto all = Platform::Async::WhenAll(builds);
    auto players = co_await all;
    if (!self.get()) co_return;
    LerpBGMMood().Forget();
    BattleMatchMakingResultUIArg arg;
    arg.RoomPlayers = std::move(players);
    arg.RemainedTimeGap = static_cast<float>((now ? now() : 0.0) - t0);
    auto create = deps_.createResult(std::move(arg));
    auto* root = co_await create;
    if (!self.get()) co_return;
    if (root && deps_.doModal) deps_.doModal(root);
    // The job hears of the joined room after the line-up has been opened. The coroutine holds job
    // as a parameter, so clearing the subscriptions, one of which also owns it, does not free it
    // in the middle of this step.
    job->NotifyJoinedRoom();
    ClearJobSubscription();
}

Task<BattleMatchMakingPresenter::Player> BattleMatchMakingPresenter::CreateRoomPlayer(std::shared_ptr<MatchMaking::MatchMakingPlayer> player) {
    Ref<BattleMatchMakingPresenter> self(this);
    auto getOther = deps_.getOtherPlayer;
    auto getTitle = deps_.getTitleText;
    auto read = getOther(player->BackendId(), false);
    auto other = co_await read;
    auto titleRead = getTitle(other.PublicProfile.Title);
    auto title = co_await titleRead;
    // The caller awaits an entry, so a vanished screen is reported by an exception and not by a
    // null entry. The check has to come before SelectedOfRole, which reads deps_ through this.
    if (!self.get()) throw Platform::Async::OperationCanceledException();
    auto role = player->Role == MatchMaking::MatchMakingPlayer::PlayerRole::Killer ? PlayerRole::Killer : PlayerRole::Survivor;
    auto selected = SelectedOfRole(other.CharacterSettings, role);
    auto pair = co_await selected;
    auto entry = std::make_shared<RoomPlayer>();
    entry->PlayerId = player->BackendId();
    entry->Role = role;
    if (pair.second) entry->RollIconSpriteAsset = pair.second->RollIconSpriteAsset();
    entry->Name = player->Name.value_or(std::string());
    // The line-up entry gets an empty character on purpose of its own kind: the selected character
    // contributes its roll icon and nothing else.
    entry->SetCharacterWithSkin(CharacterWithSkin::Empty());
    entry->ProfileIconId = other.PublicProfile.Icon;
    entry->ProfileFrameId = other.PublicProfile.Frame;
    entry->TitleText = title;
    co_return entry;
}

// Without a team the search is cancelled and the previous scene loads. In a team the player is
// asked first, and a refusal changes nothing. After a yes the team is left, then the search is
// cancelled, and the home scene loads. The scene changes are skipped when the presenter has gone
// during an await.
Task<> BattleMatchMakingPresenter::Cancel() {
    Ref<BattleMatchMakingPresenter> self(this);
    auto team = deps_.team;
    auto loadPrev = deps_.loadPrevScene;
    auto loadHome = deps_.loadHomeScene;
    if (!team->HasCurrentTeam()) {
        auto cancel = CancelMatchMakerJob();
        co_await cancel;
        if (self.get() && loadPrev) loadPrev();
        co_return;
    }
    auto confirm = ConfirmedLeaveTeamDialog();
    bool confirmed = co_await confirm;
    if (!confirmed || !self.get()) co_return;
    auto leave = team->LeaveTeam();
    co_await leave;
    if (!self.get()) co_return;
    auto cancel = CancelMatchMakerJob();
    co_await cancel;
    if (self.get() && loadHome) loadHome();
}

// Ends at once when no job is running, so Cancel can call it whether or not a search was started.
// The overlay stays until the job's own cancel has finished.
Task<> BattleMatchMakingPresenter::CancelMatchMakerJob() {
    Ref<BattleMatchMakingPresenter> self(this);
    auto job = deps_.team->CurrentJob();
    if (!job) co_return;
    BarrierGuard barrier(Open(deps_, CancellingText));
    auto cancel = job->Cancel();
    co_await cancel;
    if (auto* p = self.get(); p && p->view) p->view->ResetProgressionView();
}

Task<bool> BattleMatchMakingPresenter::ConfirmedLeaveTeamDialog() {
    return deps_.confirm("確認", "チームを抜けてホームに戻りますか？");
}

void BattleMatchMakingPresenter::ResetBGMMood() {
    if (deps_.setBgmFloat) deps_.setBgmFloat(MatchingControl, 0.0f);
}

Task<> BattleMatchMakingPresenter::LerpBGMMood() {
    // Copied so that the last step below still works when the ramp was cut short by the
    // presenter's destruction, after which deps_ can no longer be read.
    auto set = deps_.setBgmFloat;
    auto token = destroyCts_.Token();
    auto apply = [set](float value) {
        if (set) set(MatchingControl, value);
    };
    try {
        auto ramp = ObservableExtensions::RunLerpTimer(MoodRampSeconds, token, apply);
        co_await ramp;
    } catch (const Platform::Async::OperationCanceledException&) {
    }
    // The ramp ends at full mood however it ended.
    apply(1.0f);
}

// Clears the group and does not dispose of it, so the same group can take the subscriptions of the
// next search. OnDestroy disposes of screenDisposables_ instead, as nothing is added after that.
void BattleMatchMakingPresenter::ClearJobSubscription() { matchMakingDisposables_->Clear(); }

// The player and the team panel.

void BattleMatchMakingPresenter::SendCharacter(int index, bool isKiller, const CharacterWithSkin& characterWithSkin) {
    if (deps_.onCharacterSelect) deps_.onCharacterSelect->OnNext(BattleMatchMakingCharacterParam(index, isKiller, characterWithSkin));
}

// Finds the character a player uses on the given side. settings refers to a vector in the caller's
// frame, so the caller has to await the task while that vector lives. The two functions are copied
// because the presenter may go during the reads.
Task<std::pair<std::optional<CharacterSetting>, BattleMatchMakingPresenter::MasterPtr>> BattleMatchMakingPresenter::SelectedOfRole(
    const std::vector<CharacterSetting>& settings, PlayerRole role) {
    auto getMaster = deps_.getCharacterMaster;
    auto getDefault = deps_.getDefaultCharacterMaster;
    std::vector<CharacterSetting> selected;
    std::vector<Task<MasterPtr>> reads;
    for (const auto& setting : settings) {
        if (!setting.IsSelected) continue;
        // selected and reads grow together, so the master at i belongs to the setting at i.
        selected.push_back(setting);
        reads.push_back(getMaster(setting.CharacterId));
    }
    auto all = Platform::Async::WhenAll(reads);
    auto masters = co_await all;
    auto wanted = InGameRoleOf(role);
    // The first selected character of the wanted side wins. For a survivor, with a killer at 0 and
    // a survivor at 1, i = 0 is passed over and the pair at i = 1 is returned. A master that was
    // not found is skipped.
    for (std::size_t i = 0; i < masters.size(); ++i)
        if (masters[i] && masters[i]->Role() == wanted) co_return std::make_pair(std::optional<CharacterSetting>(selected[i]), masters[i]);
    // No selected character of the side: the side's default character stands in.
    auto fallback = getDefault(role);
    auto master = co_await fallback;
    // The empty setting tells the caller that nothing selected matched; LoadMember then takes the
    // character from the master and gives it no skin.
    co_return std::make_pair(std::optional<CharacterSetting>(), master);
}

Task<> BattleMatchMakingPresenter::LoadMainPlayer() {
    Ref<BattleMatchMakingPresenter> self(this);
    // Copies all the dependencies, because several awaits pass before the first check of self, and
    // deps_ may be gone by then.
    auto d = deps_;
    auto role = d.uiArg->Role;
    bool isKiller = role == PlayerRole::Killer;
    auto session = d.currentSession ? d.currentSession() : nullptr;
    BarrierGuard barrier(Open(d, LoadingText));
    // Turned away before the first read, since the functions below would treat such a role as a
    // survivor. The guard closes the overlay when this throws.
    if (role != PlayerRole::Killer && role != PlayerRole::Survivor) throw std::out_of_range("role");
    auto idRead = d.getBattleCharacter(role);
    auto characterId = co_await idRead;
    CharacterId id(characterId);
    auto settingRead = d.getCharacterSetting(id);
    auto setting = co_await settingRead;
    auto characterWithSkin = setting ? *setting : CharacterWithSkin(id, CharacterSkinId());
    auto charactersRead = d.getCharacters();
    auto characters = co_await charactersRead;
    // The picker gets the available characters of the local player's side; the others are left
    // out.
    std::vector<CharacterModel> pickable;
    for (const auto& character : characters)
        if (character.Role() == role && character.Available()) pickable.push_back(character);
    auto profileRead = d.getOwnPublicProfile();
    auto profile = co_await profileRead;
    auto titleRead = d.getTitleText(profile.Title);
    auto title = co_await titleRead;
    auto statusRead = d.getCharacterStatuses();
    auto statuses = co_await statusRead;
    auto masterRead = d.getCharacterMaster(characterId);
    auto master = co_await masterRead;
    // Up to here the reads went into locals alone. From now on the view and the members are used,
    // so the presenter must still exist, and the check is repeated after each later await in this
    // method.
    if (!self.get()) co_return;
    view->SetCharacters(pickable, statuses);
    auto inventoryRead = d.getInventory();
    auto inventory = co_await inventoryRead;
    if (!self.get()) co_return;
    view->SetOwnedPortableItems(std::make_shared<const std::vector<BattleMatchMakingBasePanel::Item>>(inventory.GetAllPortableItems()));
    auto equipFirst = view->EquipPortableItem(PortableItemSlotIndex::First, GetEquippedPortableItem(PortableItemSlotIndex::First, role, inventory));
    co_await equipFirst;
    if (!self.get()) co_return;
    auto equipSecond =
        view->EquipPortableItem(PortableItemSlotIndex::Second, GetEquippedPortableItem(PortableItemSlotIndex::Second, role, inventory));
    co_await equipSecond;
    if (!self.get()) co_return;
    // Slot 0 gets its character here, before the entry is built, as the stream needs just the role
    // and the character.
    SendCharacter(0, isKiller, characterWithSkin);

    auto entry = std::make_shared<RoomPlayer>();
    // Without a session the id is empty and the name falls back to the default one.
    entry->PlayerId = session ? session->BackendId() : std::string();
    entry->IsMe = true;
    entry->Role = role;
    if (master) entry->RollIconSpriteAsset = master->RollIconSpriteAsset();
    std::string userName = session ? session->UserName() : std::string();
    entry->Name = userName.empty() && d.defaultPlayerName ? d.defaultPlayerName() : userName;
    entry->SetCharacterWithSkin(characterWithSkin);
    entry->ProfileIconId = profile.Icon;
    entry->ProfileFrameId = profile.Frame;
    entry->TitleText = title;
    // Both ranks belong to the side being played: a killer gets the killer ranks, a survivor the
    // survivor ranks.
    entry->PlayerRank = isKiller ? profile.GetKillerRank() : profile.GetSurvivorRank();
    entry->PlayerBattleRank = isKiller ? profile.GetKillerBattleRank() : profile.GetSurvivorBattleRank();
    // Has to be set before WireView, because the handlers for starting a search and picking a
    // character read it.
    currentRoomPlayer_ = entry;
    view->SetMainPlayer(entry);
    WireView();
}

void BattleMatchMakingPresenter::WireView() {
    Ref<BattleMatchMakingPresenter> self(this);
    auto* v = view.get();
    auto& d = *screenDisposables_;
    // The two item handlers take the role by value and write to a static repository, so they do
    // without the presenter.
    auto role = deps_.uiArg->Role;
    d.Add(v->OnStartMatchMaking().Subscribe([self](Platform::Reactive::Unit) {
        if (auto* p = self.get()) p->StartMatchMaking().Forget();
    }));
    d.Add(v->OnCancelMatchMaking().Subscribe([self](Platform::Reactive::Unit) {
        if (auto* p = self.get()) p->CancelMatchMaking().Forget();
    }));
    d.Add(v->OnCharacterSelect().Subscribe([self](const CharacterId& id) {
        if (auto* p = self.get()) p->SelectCharacter(id).Forget();
    }));
    // Stores the item's id for the slot and the role. An empty string stands for no item, here and
    // in the remove handler, and GetEquippedPortableItem turns it back into null at the next load.
    d.Add(v->OnItemDecide().Subscribe([role](const std::pair<PortableItemSlotIndex, BattleMatchMakingBasePanel::Item>& decided) {
        Repository::EquippedPortableItemIdRepository::Set(decided.second ? decided.second->Id().Guid() : std::string(), decided.first, role);
    }));
    d.Add(v->OnItemRemove().Subscribe([role](PortableItemSlotIndex slot) {
        Repository::EquippedPortableItemIdRepository::Set(std::string(), slot, role);
    }));
    d.Add(v->OnInvite().Subscribe([self](Platform::Reactive::Unit) {
        if (auto* p = self.get()) p->Invite().Forget();
    }));
    d.Add(v->OnProfileButtonClicked().Subscribe([self](const Player& entry) {
        if (auto* p = self.get()) p->OpenProfile(entry).Forget();
    }));
    d.Add(v->OnTransferLeaderButtonClicked().Subscribe([self](const Player& entry) {
        if (auto* p = self.get()) p->TransferLeader(entry).Forget();
    }));
    d.Add(v->OnKickButtonClicked().Subscribe([self](const Player& entry) {
        if (auto* p = self.get()) p->KickMember(entry).Forget();
    }));
}

std::shared_ptr<const PortableItemModel> BattleMatchMakingPresenter::GetEquippedPortableItem(PortableItemSlotIndex slot, PlayerRole role,
                                                                                          const InventoryModel& inventory) const {
    auto id = Repository::EquippedPortableItemIdRepository::Get(slot, role);
    if (id.empty()) return nullptr;
    return inventory.TryGet(PortableItemId(id));
}

Task<> BattleMatchMakingPresenter::SelectCharacter(CharacterId id) {
    Ref<BattleMatchMakingPresenter> self(this);
    auto d = deps_;
    auto modelRead = d.getCharacter(id.ToString());
    auto model = co_await modelRead;
    // An unknown or unavailable character ends the change before anything is stored or shown.
    if (!model || !model->Available()) {
        Platform::Core::Debug::LogError("Not available character " + id.ToString());
        co_return;
    }
    if (!self.get() || !currentRoomPlayer_) co_return;
    auto player = currentRoomPlayer_;
    // The choice is stored under the player's role before the skin is read, so it is kept even if
    // the screen closes during that read.
    d.setBattleCharacter(player->Role, id.ToString());
    auto settingRead = d.getCharacterSetting(id);
    auto setting = co_await settingRead;
    auto characterWithSkin = setting ? *setting : CharacterWithSkin(id, CharacterSkinId());
    if (!self.get()) co_return;
    player->SetCharacterWithSkin(characterWithSkin);
    // The stream gets the new character before the master is read, because the master is needed
    // for the roll icon alone.
    SendCharacter(0, player->Role == PlayerRole::Killer, characterWithSkin);
    auto masterRead = d.getCharacterMaster(id.ToString());
    auto master = co_await masterRead;
    if (!self.get()) co_return;
    if (master) player->SetRollIcon(master->RollIconSpriteAsset());
    view->SetMainPlayer(player);
}

// Runs once at the start and again at each member change. A cancellation means that the screen has
// gone, and it ends quietly. After any other failure the error is logged and the invite button is
// still brought up to date.
Task<> BattleMatchMakingPresenter::UpdateMembers() {
    Ref<BattleMatchMakingPresenter> self(this);
    try {
        auto load = LoadTeamMembers();
        co_await load;
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& e) {
        // Every read comes before the first change of the panel, so it stays as it was.
        Platform::Core::Debug::LogError(std::string("[BattleMatchMakingPresenter] Team refresh failed: ") + e.what());
    }
    if (auto* p = self.get()) p->UpdateInviteButton();
}

// Builds the panel entry of one team member. Both ids are values, so the coroutine does not depend
// on the loop in LoadTeamMembers that started it.
Task<BattleMatchMakingPresenter::Player> BattleMatchMakingPresenter::LoadMember(std::string backendId,
                                                                              std::optional<std::string> leaderBackendId) {
    Ref<BattleMatchMakingPresenter> self(this);
    auto getOther = deps_.getOtherPlayer;
    auto getTitle = deps_.getTitleText;
    auto defaultName = deps_.defaultPlayerName;
    auto read = getOther(backendId, true);
    auto other = co_await read;
    // A back press or a reboot during the read has taken the screen.
    if (!self.get()) throw Platform::Async::OperationCanceledException();
    // Team members are looked up as survivors, so a killer they have selected as well is passed
    // over.
    auto selected = SelectedOfRole(other.CharacterSettings, PlayerRole::Survivor);
    auto pair = co_await selected;
    auto titleRead = getTitle(other.PublicProfile.Title);
    auto title = co_await titleRead;
    auto entry = std::make_shared<RoomPlayer>();
    // An empty display name gives way to the default name, if there is one.
    entry->Name = other.DisplayName.empty() && defaultName ? defaultName() : other.DisplayName;
    entry->PlayerId = other.PlayerId.empty() ? backendId : other.PlayerId;
    entry->IsMe = false;
    entry->Role = PlayerRole::Survivor;
    if (pair.second) entry->RollIconSpriteAsset = pair.second->RollIconSpriteAsset();
    entry->ProfileIconId = other.PublicProfile.Icon;
    entry->ProfileFrameId = other.PublicProfile.Frame;
    // A selected survivor is shown with its skin, or with a default-made skin id when none is
    // saved. Without one, the default survivor from the master is shown with no skin. If there is
    // no master either, the entry keeps the character it was made with.
    if (pair.first)
        entry->SetCharacterWithSkin(CharacterWithSkin(CharacterId(pair.first->CharacterId),
                                                      pair.first->SkinId.empty() ? CharacterSkinId() : CharacterSkinId(pair.first->SkinId)));
    else if (pair.second)
        entry->SetCharacterWithSkin(CharacterWithSkin(CharacterId(pair.second->Id()), CharacterSkinId()));
    entry->TitleText = title;
    entry->PlayerRank = other.PublicProfile.GetSurvivorRank();
    entry->PlayerBattleRank = other.PublicProfile.GetSurvivorBattleRank();
    entry->IsTeamMember = true;
    // An unknown leader id marks nobody as the leader.
    entry->IsTeamLeader = leaderBackendId && *leaderBackendId == entry->PlayerId;
    co_return entry;
}

Task<> BattleMatchMakingPresenter::LoadTeamMembers() {
    Ref<BattleMatchMakingPresenter> self(this);
    auto team = deps_.team;
    // Without a joined team the panel and the slot stream are left untouched.
    if (!team->AnyTeamJoined()) co_return;
    // Read before the await, like the leader id and the member list, so the panel is filled from
    // one moment of the team.
    bool isLeader = team->IsLeader();
    auto session = deps_.currentSession ? deps_.currentSession() : nullptr;
    // The id of the loaded player comes first and the session's is the fallback; the member with
    // this id is skipped, because the local player has place 0.
    std::string myId = currentRoomPlayer_ ? currentRoomPlayer_->PlayerId : (session ? session->BackendId() : std::string());
    auto leaderId = team->LeaderBackendId();
    std::vector<Task<Player>> loads;
    for (const auto& member : team->Members())
        if (member.BackendId != myId) loads.push_back(LoadMember(member.BackendId, leaderId));
    auto all = Platform::Async::WhenAll(loads);
    auto players = co_await all;
    auto* p = self.get();
    if (!p || !p->view) co_return;
    p->view->BehaveAsLeader(isLeader);
    p->view->SetTeamPlayers(players);
    // Place 0 is the local player, so it stays when that player leads or no leader is found. The
    // member at players[i] sits at place i + 1: a leader at i = 1 gives place 2.
    int leaderPlace = 0;
    if (!isLeader) {
        for (std::size_t i = 0; i < players.size(); ++i) {
            if (players[i]->IsTeamLeader) {
                leaderPlace = static_cast<int>(i) + 1;
                break;
            }
        }
    }
    p->view->SetLeader(leaderPlace);
    // Goes over all the member places and not just the filled ones, so a place that a member has
    // left is emptied. With one member, place 1 gets the character of players[0] and the places
    // from 2 on get Empty.
    for (int place = 1; place < BattleMatchMakingBasePanel::SlotCount; ++place) {
        auto index = static_cast<std::size_t>(place - 1);
        p->SendCharacter(place, false, index < players.size() ? players[index]->CharacterWithSkin() : CharacterWithSkin::Empty());
    }
}

// In a team the button shows for the leader alone. Outside a team it depends on the side: a
// survivor can invite and a killer cannot.
void BattleMatchMakingPresenter::UpdateInviteButton() {
    auto* v = view.get();
    if (!v || !deps_.team) return;
    bool show = deps_.team->AnyTeamJoined() ? deps_.team->IsLeader() : deps_.uiArg->Role == PlayerRole::Survivor;
    v->EnableInviteButton(show);
}

Task<> BattleMatchMakingPresenter::Invite() {
    Ref<BattleMatchMakingPresenter> self(this);
    // Copied before the await, so the presenter's members are not read once the dialog has been
    // made.
    auto doModal = deps_.doModal;
    auto create = deps_.createInvitationDialog();
    auto* root = co_await create;
    if (root && doModal) doModal(root);
}

Task<> BattleMatchMakingPresenter::OpenProfile(Player entry) {
    if (!entry) co_return;
    auto doModal = deps_.doModal;
    auto create = deps_.createOtherPlayerProfile(entry->PlayerId);
    auto* root = co_await create;
    // A null root, as when the profile factory is not bound, opens nothing.
    if (root && doModal) doModal(root);
}

Task<> BattleMatchMakingPresenter::TransferLeader(Player entry) {
    auto team = deps_.team;
    if (!entry || !team->AnyTeamJoined() || !team->IsLeader()) co_return;
    auto myId = currentRoomPlayer_ ? currentRoomPlayer_->PlayerId : std::string();
    // The panel entry carries a backend id while the team works with entities, so both players are
    // looked up among the members. The first match counts for each.
    std::optional<IBattleMatchMakingTeam::Member> member, me;
    for (const auto& m : team->Members()) {
        if (m.BackendId == entry->PlayerId && !member) member = m;
        if (m.BackendId == myId && !me) me = m;
    }
    // Both players must still be in the team, and handing the lead to oneself is skipped.
    if (!member || !me || member->BackendId == me->BackendId) co_return;
    auto transfer = team->TransferLeader(me->Entity, member->Entity);
    co_await transfer;
}

Task<> BattleMatchMakingPresenter::KickMember(Player entry) {
    auto team = deps_.team;
    if (!entry || !team->AnyTeamJoined() || !team->IsLeader()) co_return;
    auto myId = currentRoomPlayer_ ? currentRoomPlayer_->PlayerId : std::string();
    // Holds a copy of the member, because it is used after the await of the dialog, when the loop
    // over the members is long over.
    std::optional<IBattleMatchMakingTeam::Member> member;
    for (const auto& m : team->Members())
        if (m.BackendId == entry->PlayerId) {
            member = m;
            break;
        }
    // The member may have left since the panel was drawn, in which case there is nobody to remove.
    // The local player is excluded too, and no question is asked in either case.
    if (!member || member->BackendId == myId) co_return;
    auto confirm = deps_.confirm("確認", "チームから除名しますか？");
    bool confirmed = co_await confirm;
    if (!confirmed) co_return;
    auto kick = team->Kick(member->Entity);
    co_await kick;
}

}  // namespace Orvik
