/*
 * Runs the real matchmaking presenter and view over in-memory fakes, so a test can steer every
 * dependency and read back what the screen asked for. Deps wires the presenter to the fixture's
 * fields through callbacks, Open instantiates the screen, injects them and waits until it is
 * ready, and TearDown destroys it again. Tests set answers in the fields, push events through the
 * subjects of FakeTeam and its current FakeJob, and then check the recorded calls. Most callbacks
 * read the fields when called, so answers can also be changed while the screen is open.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/Task.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Subjects.h"
#include "src/app/IApp.h"
#include "src/login/session/BackendSession.h"
#include "src/matchmaking/BattleMatchMakingResultUIArg.h"
#include "src/matchmaking/MatchMakingPlayer.h"
#include "src/matchmaking/MatchMakingSession.h"
#include "src/matchmaking/RoomPlayer.h"
#include "src/matchmaking/screen/BattleMatchMakingPresenter.h"
#include "src/matchmaking/screen/BattleMatchMakingUITemplates.h"
#include "src/matchmaking/screen/BattleMatchMakingView.h"
#include "src/models/InventoryModel.h"
#include "src/settings/MatchMakingQueue.h"
#include "tests/models/ModelFixture.h"

namespace Orvik::Testing {

// A search the test drives through its streams.
class FakeJob : public IBattleMatchMakingJob {
public:
    Platform::Reactive::Observable<MatchedEvent> OnMatched() const override { return matched; }
    Platform::Reactive::Observable<SessionPtr> OnJoinedRoom() const override { return joined; }
    Platform::Reactive::Observable<Unit> OnCanceled() const override { return canceled; }
    Platform::Reactive::Observable<Unit> OnNetworkAborted() const override { return aborted; }
    void NotifyJoinedRoom() override { ++joinedNotices; }
    Platform::Async::Task<> Cancel() override {
        // Counted before the throw, so a failed attempt shows up in the count too, and FakeTeam
        // stops reporting this job as current either way.
        ++cancels;
        // This is a plain function, not a coroutine, so the exception leaves the call itself and
        // is not stored in the returned task.
        if (failCancel) throw std::runtime_error("cancel failed");
        return Platform::Async::CompletedTask();
    }

    // Each stream replays its latest event, so a test may push one before the screen has
    // subscribed; of two early events only the second would arrive.
    Platform::Reactive::ReplaySubject<MatchedEvent> matched{1};
    Platform::Reactive::ReplaySubject<SessionPtr> joined{1};
    Platform::Reactive::ReplaySubject<Unit> canceled{1};
    Platform::Reactive::ReplaySubject<Unit> aborted{1};
    int joinedNotices = 0;
    int cancels = 0;
    bool failCancel = false;
};

// The player's team as the test sets it; every search it starts is a FakeJob.
class FakeTeam : public IBattleMatchMakingTeam {
public:
    // The arguments of one accepted StartMatchMaking call, kept so that a test can check them
    // afterwards.
    struct Start {
        QueuePtr queue;
        bool isKiller;
        SharedModels::PlayerRank rank;
        CharacterWithSkin characterWithSkin;
        std::string stageId;
        std::int32_t stageVariation;
    };

    bool AnyTeamJoined() const override { return joined; }
    bool HasCurrentTeam() const override { return joined; }
    bool IsLeader() const override { return leader; }
    std::vector<Member> Members() const override { return members; }
    std::optional<std::string> LeaderBackendId() const override { return leaderId; }
    Platform::Async::Task<bool> CheckAllMembersAlive() override {
        // Counts the question and answers from the field at once; set alive to false beforehand to
        // play a team with a missing member.
        ++aliveChecks;
        return Platform::Async::FromResult(alive);
    }
    Platform::Async::Task<JobPtr> StartMatchMaking(QueuePtr queue, bool isKiller, SharedModels::PlayerRank rank,
                                                   CharacterWithSkin characterWithSkin, std::string stageId,
                                                   std::int32_t stageVariation) override {
        // A non-empty refusal throws before anything is recorded, so starts gains no entry and job
        // still points at the earlier search, if there was one.
        if (!refusal.empty()) throw std::runtime_error(refusal);
        starts.push_back({std::move(queue), isKiller, rank, std::move(characterWithSkin), std::move(stageId), stageVariation});
        // Each start replaces the job, so fetch team->job again after a new search; a pointer kept
        // from before drives the old one.
        job = std::make_shared<FakeJob>();
        return Platform::Async::FromResult<JobPtr>(job);
    }
    Platform::Async::Task<JobPtr> JoinMatchMakingTicket(CharacterWithSkin, QueuePtr queue, std::string ticketId,
                                                        SharedModels::PlayerRank rank) override {
        if (!refusal.empty()) throw std::runtime_error(refusal);
        // A null queue is recorded as an empty name, so a join without a queue still leaves an
        // entry. The character argument is not kept.
        joins.push_back({ticketId, queue ? queue->QueueName() : std::string()});
        joinRanks.push_back(rank);
        job = std::make_shared<FakeJob>();
        return Platform::Async::FromResult<JobPtr>(job);
    }
    Platform::Async::Task<> CancelMatchMaking() override {
        // Only counted: the job is not cancelled and CurrentJob keeps returning it until Cancel is
        // called on the job itself.
        ++cancelMatchMakings;
        return Platform::Async::CompletedTask();
    }
    Platform::Async::Task<> LeaveTeam() override {
        // Leaving changes no membership; joined and members stay as they are until the test edits
        // them and pushes teamJoined or memberChanged.
        ++leaves;
        return Platform::Async::CompletedTask();
    }
    Platform::Async::Task<> Kick(EntityKey member) override {
        kicks.push_back(member.Id);
        return Platform::Async::CompletedTask();
    }
    Platform::Async::Task<> TransferLeader(EntityKey from, EntityKey to) override {
        // Recorded as from, then to; leader and leaderId are left alone, so a test that needs the
        // new leader has to set them.
        transfers.emplace_back(from.Id, to.Id);
        return Platform::Async::CompletedTask();
    }
    void SetMatchMakingReady(bool value) override { ready.push_back(value); }
    void SetMatchMakingSceneArg(std::shared_ptr<const BattleMatchMakingUIArg> arg) override { sceneArg = std::move(arg); }
    // A job counts as current only until its first Cancel: with cancels at 0 it is returned, from
    // 1 on the answer is null although the job field still holds it.
    JobPtr CurrentJob() const override { return job && job->cancels == 0 ? job : nullptr; }
    Platform::Reactive::Observable<bool> OnTeamJoined() const override { return teamJoined; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnMemberChanged() const override { return memberChanged; }
    Platform::Reactive::Observable<TeamMessageStartMatchMaking> OnStartMatchMakingRequested() const override { return startRequested; }
    Platform::Reactive::Observable<bool> OnReadyToStartMatchMaking() const override { return readyToStart; }

    // The local player ("me") and the others, in member order.
    void Join(bool asLeader, const std::vector<std::string>& others, std::optional<std::string> leaderOf = std::nullopt) {
        // Sets the state without raising an event, so an open screen needs a push on teamJoined or
        // memberChanged to hear of it. Join(false, {"a"}, "a") gives the members me and a, with a
        // as leader. When asLeader is true, leaderOf is ignored; when both are left out of play,
        // the team has no known leader.
        joined = true;
        leader = asLeader;
        // The same ids as the session built in the fixture's SetUp; they have to agree for the
        // screen to find the local player among the members.
        members = {{{"me-entity", "title_player_account"}, "me"}};
        for (const auto& id : others) members.push_back({{id + "-entity", "title_player_account"}, id});
        leaderId = asLeader ? std::optional<std::string>("me") : leaderOf;
    }

    bool joined = false;
    bool leader = false;
    bool alive = true;
    std::string refusal;
    std::vector<Member> members;
    std::optional<std::string> leaderId;
    std::vector<Start> starts;
    std::vector<std::pair<std::string, std::string>> joins;  // ticket, queue
    std::vector<SharedModels::PlayerRank> joinRanks;
    std::shared_ptr<FakeJob> job;
    std::vector<bool> ready;
    std::shared_ptr<const BattleMatchMakingUIArg> sceneArg;
    int aliveChecks = 0;
    int cancelMatchMakings = 0;
    int leaves = 0;
    std::vector<std::string> kicks;
    std::vector<std::pair<std::string, std::string>> transfers;
    // Unlike the job's streams these don't replay, so push only after the screen has subscribed,
    // or the event is lost.
    Platform::Reactive::Subject<bool> teamJoined;
    Platform::Reactive::Subject<Platform::Reactive::Unit> memberChanged;
    Platform::Reactive::Subject<TeamMessageStartMatchMaking> startRequested;
    Platform::Reactive::Subject<bool> readyToStart;
};

// Stores each notice as "title/message" and completes at once, as if the player had dismissed it
// immediately.
class RecordingNotices : public IApp {
public:
    Platform::Async::Task<> NotifyInformation(std::string title, std::string message) override {
        informations.push_back(title + "/" + message);
        return Platform::Async::CompletedTask();
    }
    Platform::Async::Task<> NotifyError(std::string title, std::string message) override {
        errors.push_back(title + "/" + message);
        return Platform::Async::CompletedTask();
    }
    // Errors passed as exceptions leave no entry in errors, so a test can't detect them through
    // this class.
    Platform::Async::Task<> NotifyError(std::exception_ptr) override { return Platform::Async::CompletedTask(); }
    std::vector<std::string> informations;
    std::vector<std::string> errors;
};

// The shipped matchmaking screen over fakes of its team, dialogs and reads, on the master data of the
// model tests (a killer and a survivor, the defaults of their sides).
class BattleMatchMakingScreenFixture : public ModelFixture {
protected:
    using PlayerRole = SharedModels::PlayerRole;

    void SetUp() override {
        ModelFixture::SetUp();
        // Started after the base setup, so the capture holds only what is logged from here on.
        log = std::make_unique<Platform::Core::LogCapture>();
        // The single queue of the fixture: Deps puts it in the screen's argument, and
        // queueFromName finds it by this name.
        normal = MatchMakingQueue::FromJson(
            R"({"queueName":"NormalMatch","isRankMatch":false,"minUsers":2,"maxUsers":5,"maxTeamMembers":4,"timeOutInSeconds":90})",
            "NormalMatch");
        // Both roles need an entry, because getBattleCharacter reads the map with at(), which
        // throws for a missing one.
        battleCharacters = {{PlayerRole::Killer, Killer}, {PlayerRole::Survivor, Survivor}};
        Platform::Backend::LoginResult login;
        login.PlayFabId = "me";
        login.EntityToken.Entity = {"me-entity", "title_player_account"};
        session = std::make_shared<Authentication::BackendSession>(login);
    }
    void TearDown() override {
        // The screen goes first, while the fields its callbacks point to still exist. The
        // reference is null when the test never opened a screen.
        if (auto* go = screen.get()) Platform::Core::Object::Destroy(go);
        RunFrames(2);
        // Released after the two frames, so messages logged during the screen's destruction still
        // land in the capture, and before the base teardown, mirroring the order in SetUp.
        log.reset();
        ModelFixture::TearDown();
    }

    BattleMatchMakingPresenter::Dependencies Deps(PlayerRole role) {
        // The callbacks capture the fixture by pointer and must not be called after it is gone.
        // The argument is built anew per call, while team, notices and characterSelect are shared
        // with the test.
        BattleMatchMakingPresenter::Dependencies d;
        auto arg = std::make_shared<BattleMatchMakingUIArg>();
        arg->Role = role;
        arg->Queue = normal;
        d.uiArg = arg;
        d.team = team;
        d.onCharacterSelect = characterSelect;
        // Reads the field at each call, so a test can swap the session while the screen is open.
        d.currentSession = [this] { return session; };
        d.app = notices;
        d.getBattleCharacter = [this](PlayerRole r) { return Platform::Async::FromResult(battleCharacters.at(r)); };
        // Writes to the map that getBattleCharacter reads, so a character saved by the screen
        // comes back on its next read.
        d.setBattleCharacter = [this](PlayerRole r, std::string id) { battleCharacters[r] = std::move(id); };
        d.getCharacterSetting = [](CharacterId id) {
            return Platform::Async::FromResult<std::optional<CharacterWithSkin>>(CharacterWithSkin(id, CharacterSkinId()));
        };
        d.getCharacters = [] { return Platform::Async::FromResult(std::vector<CharacterModel>{}); };
        // The id is taken by value because it is used again after the await. The captured pointer
        // lives in the lambda object, which therefore has to outlive the running task.
        d.getCharacter = [this](std::string id) -> Platform::Async::Task<std::optional<CharacterModel>> {
            auto master = co_await characters->Get(id);
            co_return CharacterModel(CharacterId(id), master, {}, {}, SkillStairsModel(master->SkillStairs(), {id, {}}),
                                     SkillSlot::Empty(), 0, 1, owned.contains(id), std::nullopt);
        };
        d.getOwnPublicProfile = [] {
            SharedModels::PlayerPublicProfile profile;
            profile.Icon = "my-icon";
            return Platform::Async::FromResult(profile);
        };
        // Makes the source of a text visible: id "t1" comes back as "title:t1", which shows that
        // the screen looked the title up instead of printing the raw id.
        d.getTitleText = [](std::string id) { return Platform::Async::FromResult("title:" + id); };
        d.getCharacterStatuses = [] { return Platform::Async::FromResult(BattleMatchMakingPresenter::StatusMap{}); };
        d.getCharacterMaster = [this](std::string id) { return characters->Get(std::move(id)); };
        d.getDefaultCharacterMaster = [this](PlayerRole r) {
            // Recorded so that a test can tell whether, and for which side, the screen fell back
            // to the default character.
            defaultsAsked.push_back(r);
            return characters->Get(r == PlayerRole::Killer ? Killer : Survivor);
        };
        d.getInventory = [] { return Platform::Async::FromResult(InventoryModel({}, {}, {})); };
        d.getOtherPlayer = [this](std::string id, bool) -> Platform::Async::Task<BattleMatchMakingPresenter::OtherPlayer> {
            // With readFrames at 0 the read finishes without waiting. With 3 it takes three
            // frames, which lets a test change the team while a read is pending.
            if (readFrames > 0) co_await Platform::Async::DelayFrame(readFrames);
            // Looked up after the delay, so players added or changed during the wait are seen. An
            // unknown id throws inside the coroutine and reaches whoever awaits the task.
            auto found = others.find(id);
            if (found == others.end()) throw std::runtime_error("no player " + id);
            co_return found->second;
        };
        d.defaultPlayerName = [] { return std::string("Guest"); };
        d.confirm = [this](std::string title, std::string message) {
            confirms.push_back(title + "/" + message);
            // Answers immediately with the preset value; set confirmAnswer to false before the
            // press to play a player who declines.
            return Platform::Async::FromResult(confirmAnswer);
        };
        d.openBarrier = [this](std::string text) {
            barriers.push_back(text);
            ++openBarriers;
            // Disposing the handle lowers the count. After opening two barriers and disposing one,
            // openBarriers is 1 while barriers still lists both texts, so 0 at the end means that
            // none was left open.
            return Platform::Reactive::Disposable::Create([this] { --openBarriers; });
        };
        d.loadPrevScene = [this] { ++prevScenes; };
        d.loadHomeScene = [this] { ++homeScenes; };
        d.doModal = [this](UI::UIRoot*) { ++modals; };
        d.createResult = [this](BattleMatchMakingResultUIArg arg) {
            results.push_back(std::move(arg));
            // No real dialog is built; the null root is enough because doModal above only counts
            // and never touches its argument.
            return Platform::Async::FromResult<UI::UIRoot*>(nullptr);
        };
        d.createInvitationDialog = [this] {
            ++invitations;
            return Platform::Async::FromResult<UI::UIRoot*>(nullptr);
        };
        d.createOtherPlayerProfile = [this](std::string id) {
            profiles.push_back(id);
            return Platform::Async::FromResult<UI::UIRoot*>(nullptr);
        };
        d.queueFromName = [this](std::string name) -> std::shared_ptr<const MatchMakingQueue> {
            // Any name but NormalMatch throws, which lets a test play a team message that names an
            // unknown queue.
            if (name == normal->QueueName()) return normal;
            throw std::out_of_range("Queue not found " + name);
        };
        // Stamped with the engine time, so a test can check when a value was set as well as its
        // order.
        d.setBgmFloat = [this](std::string control, float value) { mood.emplace_back(control, value, Platform::Core::Time::time()); };
        // The same clock as the stamps in mood, so the presenter's times and the recorded ones can
        // be compared directly.
        d.now = [] { return static_cast<double>(Platform::Core::Time::time()); };
        return d;
    }

    // Opens the screen for the role and runs it until it reported ready.
    void Open(PlayerRole role) {
        auto original = BattleMatchMakingUITemplates::BattleMatchMakingUITemplate();
        auto* go = Platform::Core::Instantiate(original.get(), nullptr);
        // Stored before anything can fail, so TearDown destroys the screen even when the wait
        // below times out.
        screen = go;
        presenter = go->GetComponent<BattleMatchMakingPresenter>();
        view = go->GetComponent<BattleMatchMakingView>();
        // Subscribed ahead of Inject, so records also collects what the presenter sends while it
        // starts.
        characterSelect->Subscribe([this](const BattleMatchMakingCharacterParam& param) { records.push_back(param); });
        presenter->Inject(Deps(role));
        // A failed ASSERT only returns from Open, not from the calling test; code after the call
        // still runs, with a screen that never became ready.
        ASSERT_TRUE(RunUntil([&] { return presenter->Started(); }));
        // As the scene does once it is ready; buttons take presses only once faded in.
        EngineFixture::Await(presenter->Show());
    }

    // Fixes the second constructor argument at 10, so ranks made here differ only by rate.
    static SharedModels::PlayerRank Rank(int rate) { return SharedModels::PlayerRank(rate, 10); }

    // Another player whose only selected character is `selected` (none: nothing selected).
    void AddOther(const std::string& id, std::optional<std::string> selected, const std::string& name = "") {
        // AddOther("p1", std::nullopt) stores a player with icon "icon-p1" and no character
        // settings. A second call with the same id replaces the first entry completely.
        BattleMatchMakingPresenter::OtherPlayer other;
        other.PlayerId = id;
        other.DisplayName = name;
        other.PublicProfile.Icon = "icon-" + id;
        if (selected) other.CharacterSettings.push_back(CharacterSetting(CharacterId(*selected), "", {}, true));
        others[id] = other;
    }

    // Looks at the button's own active flag only, so a button under a hidden parent still counts
    // as shown.
    bool Shown(const Platform::Core::Ref<Platform::UI::Button>& button) const { return button->gameObject()->activeSelf(); }
    bool ProgressShown() const { return view->progressionView->gameObject()->activeSelf(); }
    std::string Message() const { return view->progressionView->messageText->text(); }
    void Press(const Platform::Core::Ref<Platform::UI::Button>& button) { button->Press(); }

    // Held by pointer so that SetUp and TearDown decide when capturing begins and ends, rather
    // than the fixture's construction.
    std::unique_ptr<Platform::Core::LogCapture> log;
    std::shared_ptr<const MatchMakingQueue> normal;
    std::shared_ptr<Authentication::BackendSession> session;
    // Exists from construction on, so a test can call Join before Open and have the screen start
    // inside a team.
    std::shared_ptr<FakeTeam> team = std::make_shared<FakeTeam>();
    std::shared_ptr<RecordingNotices> notices = std::make_shared<RecordingNotices>();
    std::shared_ptr<Platform::Reactive::ReplaySubject<BattleMatchMakingCharacterParam>> characterSelect =
        std::make_shared<Platform::Reactive::ReplaySubject<BattleMatchMakingCharacterParam>>();
    std::map<PlayerRole, std::string> battleCharacters;
    // Read by getCharacter each time it builds a model; erase an id to make that character come
    // back as not owned.
    std::set<std::string> owned{Killer, Survivor};
    std::map<std::string, BattleMatchMakingPresenter::OtherPlayer> others;
    int readFrames = 0;
    bool confirmAnswer = true;
    std::vector<PlayerRole> defaultsAsked;
    std::vector<std::string> confirms;
    std::vector<std::string> barriers;
    int openBarriers = 0;
    int prevScenes = 0;
    int homeScenes = 0;
    int modals = 0;
    int invitations = 0;
    std::vector<std::string> profiles;
    std::vector<BattleMatchMakingResultUIArg> results;
    // Control name, value and engine time of each setBgmFloat call, in call order.
    std::vector<std::tuple<std::string, float, float>> mood;
    std::vector<BattleMatchMakingCharacterParam> records;

    Platform::Core::Ref<Platform::Core::GameObject> screen;
    // Null until Open. Both point to components of the screen object, so they must not be used
    // once it is destroyed.
    BattleMatchMakingPresenter* presenter = nullptr;
    BattleMatchMakingView* view = nullptr;
};

}  // namespace Orvik::Testing
