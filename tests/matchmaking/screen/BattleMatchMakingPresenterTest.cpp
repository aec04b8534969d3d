/*
 * Exercises the matchmaking screen's presenter and view against a fake team whose jobs the tests
 * steer by hand. A typical test sets up the team and its members, calls Open for a role, presses a
 * button and then pushes events into the job's streams. Results are read from the view and from
 * what the fixture recorded: overlays, notices, confirmations, scene changes and character
 * displays. Team state has to be in place before Open where the opening itself should see it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "src/matchmaking/screen/BattleMatchMakingProgressionView.h"
#include "src/repositories/EquippedPortableItemIdRepository.h"
#include "tests/matchmaking/screen/BattleMatchMakingScreenFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Reactive::Unit;
using PlayerRole = SharedModels::PlayerRole;

class BattleMatchMakingPresenterTest : public BattleMatchMakingScreenFixture {};

// Minutes are not padded and seconds are. The value 61 gives one minute and one second, "1:01",
// and 3599 is 59 * 60 + 59, "59:59".
TEST(BattleMatchMakingProgressionViewTest, ElapsedTextIsMinutesAndTwoDigitSeconds) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{0, "0:00"}, {9, "0:09"}, {59, "0:59"}, {60, "1:00"}, {61, "1:01"}, {600, "10:00"}, {3599, "59:59"}};
    for (const auto& c : cases) EXPECT_EQ(BattleMatchMakingProgressionView::FormatElapsed(c.seconds), c.text) << c.seconds;
}

// After the first second the label runs one second behind the clock: at 2.5 seconds it shows 0:01
// and at 61.5 it shows 1:00. The samples are taken at half seconds, away from the moments when the
// text changes.
TEST_F(BattleMatchMakingPresenterTest, ElapsedCountShowsZeroTwiceAndStopsWhereItWas) {
    Open(PlayerRole::Survivor);
    auto* progress = view->progressionView.get();
    // Read before the view starts counting, so the offsets given to at() are measured from that
    // call.
    const auto start = Platform::Core::Time::time();
    view->SetProgressionView();
    RunFrames(1);
    auto at = [&](double seconds) {
        RunUntil([&] { return Platform::Core::Time::time() - start >= seconds; }, 10'000);
        return progress->timeText->text();
    };
    EXPECT_EQ(at(0.5), "0:00");
    EXPECT_EQ(at(1.5), "0:00");
    EXPECT_EQ(at(2.5), "0:01");
    EXPECT_EQ(at(60.5), "0:59");
    EXPECT_EQ(at(61.5), "1:00");
    // Completion freezes the text. Nine seconds later it still shows the 1:00 read at 61.5.
    view->SetCompletedView();
    EXPECT_EQ(at(70.5), "1:00");
    EXPECT_EQ(Message(), BattleMatchMakingView::CompletedMessage);
    EXPECT_FALSE(view->cancelButton->interactable());
}

// The list passed to the view holds only the other members, so the count is its size plus one:
// three members give "4/5", with places 1 to 3 active and 4 inactive. The sizes go 3, 4, 0 so that
// places are seen both to appear and to be cleared.
TEST_F(BattleMatchMakingPresenterTest, TeamPlacesAndCount) {
    Open(PlayerRole::Survivor);
    auto player = [](const std::string& id) {
        auto p = std::make_shared<RoomPlayer>();
        p->PlayerId = id;
        return p;
    };
    EXPECT_EQ(view->playerCountText->text(), "1/5");
    const struct {
        int members;
        const char* count;
    } cases[] = {{3, "4/5"}, {4, "5/5"}, {0, "1/5"}};
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<RoomPlayer>> list;
        for (int i = 0; i < c.members; ++i) list.push_back(player("p" + std::to_string(i)));
        view->SetTeamPlayers(list);
        EXPECT_EQ(view->playerCountText->text(), c.count);
        for (int place = 1; place < 5; ++place)
            EXPECT_EQ(view->basePanel->Slot(place)->gameObject()->activeSelf(), place <= c.members) << c.members << " place " << place;
    }
    // Five others would need a place 5, but the panel ends at 4, so the call throws.
    EXPECT_THROW(view->SetTeamPlayers({player("a"), player("b"), player("c"), player("d"), player("e")}), std::out_of_range);
}

// The team is told ready once on opening and not ready on destruction, so the recorded list grows
// from {true} to {true, false}. By the time Open returns, the loading overlay has been shown and
// closed again.
TEST_F(BattleMatchMakingPresenterTest, ReportsReadyOnceStartedAndNotReadyWhenDestroyed) {
    Open(PlayerRole::Survivor);
    EXPECT_EQ(team->ready, std::vector<bool>{true});
    EXPECT_EQ(team->sceneArg, presenter->UIArg());
    EXPECT_EQ(barriers, std::vector<std::string>{BattleMatchMakingPresenter::LoadingText});
    EXPECT_EQ(openBarriers, 0);
    Platform::Core::Object::Destroy(screen.get());
    // Gives the destruction a frame to run before its effect is read.
    RunFrames(1);
    EXPECT_EQ(team->ready, (std::vector<bool>{true, false}));
}

// The button is for survivors who are alone or lead their team. Killers and ordinary members do
// not get it.
TEST_F(BattleMatchMakingPresenterTest, InviteButtonByRoleAndLeadership) {
    const struct {
        const char* name;
        PlayerRole role;
        bool inTeam;
        bool leader;
        bool shown;
    } cases[] = {
        {"killer alone", PlayerRole::Killer, false, false, false},
        {"survivor alone", PlayerRole::Survivor, false, false, true},
        {"team leader", PlayerRole::Survivor, true, true, true},
        {"team member", PlayerRole::Survivor, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fake for each case, made before Open, keeps one case's membership and leadership
        // out of the next.
        team = std::make_shared<FakeTeam>();
        if (c.inTeam) {
            AddOther("friend", Survivor);
            // No leader id is passed when the local player leads; otherwise the friend is named as
            // leader.
            team->Join(c.leader, {"friend"}, c.leader ? std::nullopt : std::optional<std::string>("friend"));
        }
        Open(c.role);
        EXPECT_EQ(Shown(view->inviteButton), c.shown);
        // A search hides it whatever the rule says.
        view->SetProgressionView();
        view->EnableInviteButton(true);
        EXPECT_FALSE(Shown(view->inviteButton));
        Platform::Core::Object::Destroy(screen.get());
        RunFrames(1);
    }
}

// Follows one search through its stages: start, match found, session joined, line-up shown. The
// job's streams are fired by hand, and the view is checked right after matched without running a
// frame, so that event has to be handled synchronously.
TEST_F(BattleMatchMakingPresenterTest, SearchAloneFromStartToLineUp) {
    Open(PlayerRole::Killer);
    Press(view->startButton);
    ASSERT_TRUE(RunUntil([&] { return team->job != nullptr; }));
    // One more frame after the job appears lets the presenter take it up before the events are
    // sent.
    RunFrames(1);
    ASSERT_EQ(team->starts.size(), 1u);
    EXPECT_TRUE(team->starts[0].isKiller);
    EXPECT_EQ(team->starts[0].queue, normal);
    EXPECT_EQ(team->starts[0].characterWithSkin.CharacterId(), CharacterId(Killer));
    EXPECT_EQ(team->starts[0].stageId, "");
    EXPECT_EQ(barriers.back(), BattleMatchMakingPresenter::StartingText);
    EXPECT_EQ(openBarriers, 0);
    EXPECT_TRUE(notices->informations.empty());
    EXPECT_FALSE(Shown(view->startButton));
    EXPECT_TRUE(ProgressShown());
    EXPECT_EQ(Message(), BattleMatchMakingView::SearchingMessage);
    EXPECT_TRUE(view->cancelButton->interactable());

    // Keeps a reference of the test's own, so events can still be sent after the presenter has
    // dropped the job.
    auto job = team->job;
    job->matched.OnNext({normal, nullptr});
    EXPECT_EQ(Message(), BattleMatchMakingView::CompletedMessage);
    EXPECT_FALSE(view->cancelButton->interactable());

    // Building the entries takes five frames; the gap handed on is that time.
    readFrames = 5;
    AddOther("killer-1", Killer);
    AddOther("survivor-1", std::nullopt);
    auto matchSession = std::make_shared<MatchMaking::MatchMakingSession>(session, normal, false);
    matchSession->AddPlayer(std::make_shared<MatchMaking::MatchMakingPlayer>(Platform::Backend::EntityKey{"k", "t"}, "killer-1",
                                                                           MatchMaking::MatchMakingPlayer::PlayerRole::Killer));
    matchSession->AddPlayer(std::make_shared<MatchMaking::MatchMakingPlayer>(Platform::Backend::EntityKey{"s", "t"}, "survivor-1",
                                                                           MatchMaking::MatchMakingPlayer::PlayerRole::Survivor));
    job->joined.OnNext(matchSession);
    // The job hears that the room was joined only after the entries are built, so this wait covers
    // the slow read as well.
    ASSERT_TRUE(RunUntil([&] { return job->joinedNotices == 1; }));
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(results[0].RoomPlayers.size(), 2u);
    EXPECT_EQ(results[0].RoomPlayers[0]->Role, PlayerRole::Killer);
    EXPECT_EQ(results[0].RoomPlayers[1]->PlayerId, "survivor-1");
    // Five frames at 60 a second are about 0.083 seconds. The tolerance of one and a half frames
    // accepts 3.5 to 6.5 frames.
    EXPECT_NEAR(results[0].RemainedTimeGap, 5.0f / 60.0f, 1.5f / 60.0f);
    // The survivor without a selected survivor is shown with the side's default character's icon.
    EXPECT_EQ(defaultsAsked, std::vector<PlayerRole>{PlayerRole::Survivor});

    // The job's streams are dropped once the line-up shows.
    job->canceled.OnNext(Unit{});
    EXPECT_TRUE(ProgressShown());
}

// Each recorded entry holds a name, a mood value and the time it was set. The values must start at
// exactly 0, never fall and end at exactly 1, and the last must come within 0.1 seconds of the
// two-second mark.
TEST_F(BattleMatchMakingPresenterTest, MusicRampsFromZeroToOneOverTwoSeconds) {
    Open(PlayerRole::Survivor);
    // Drops what opening the screen may have recorded, so that front() is the ramp's first value.
    mood.clear();
    const auto start = Platform::Core::Time::time();
    auto ramp = presenter->LerpBGMMood();
    EngineFixture::Await(ramp);
    // With three or more entries there is at least one step between the two ends, so a plain jump
    // from 0 to 1 fails.
    ASSERT_GE(mood.size(), 3u);
    EXPECT_EQ(std::get<0>(mood.front()), "Matching");
    EXPECT_EQ(std::get<1>(mood.front()), 0.0f);
    for (std::size_t i = 1; i < mood.size(); ++i) EXPECT_GE(std::get<1>(mood[i]), std::get<1>(mood[i - 1]));
    EXPECT_EQ(std::get<1>(mood.back()), 1.0f);
    EXPECT_NEAR(std::get<2>(mood.back()) - start, 2.0f, 0.1f);
}

// Thirty frames are half a second, a quarter of the ramp. Destroying the screen there must set the
// mood to 1 and not leave it part way. The 120 frames that follow outlast the rest of the ramp, so
// a loop still running would add entries.
TEST_F(BattleMatchMakingPresenterTest, MusicEndsAtFullMoodWhenTheScreenGoesMidRamp) {
    Open(PlayerRole::Survivor);
    mood.clear();
    presenter->LerpBGMMood().Forget();
    RunFrames(30);
    Platform::Core::Object::Destroy(screen.get());
    RunFrames(5);
    ASSERT_FALSE(mood.empty());
    EXPECT_EQ(std::get<1>(mood.back()), 1.0f);
    auto count = mood.size();
    RunFrames(120);
    EXPECT_EQ(mood.size(), count);
}

// The members are checked before the team is asked to start, so no start is recorded. The overlay
// is closed and the start button is back for another try.
TEST_F(BattleMatchMakingPresenterTest, SilentMemberAtStartShowsTheNoticeAndStaysIdle) {
    team->alive = false;
    Open(PlayerRole::Survivor);
    Press(view->startButton);
    ASSERT_TRUE(RunUntil([&] { return !notices->informations.empty(); }));
    EXPECT_EQ(notices->informations[0], "チーム/チームメンバーがオフラインになったため、マッチングを中止します");
    EXPECT_TRUE(team->starts.empty());
    EXPECT_EQ(openBarriers, 0);
    EXPECT_TRUE(Shown(view->startButton));
}

// The overlay opens and closes again, and the view never enters the search. Unlike a silent
// member, a refusal shows no information notice.
TEST_F(BattleMatchMakingPresenterTest, RefusedStartClosesTheOverlayAndStaysIdle) {
    team->refusal = "Another matchmaking job is running";
    Open(PlayerRole::Survivor);
    Press(view->startButton);
    RunFrames(3);
    EXPECT_EQ(barriers.back(), BattleMatchMakingPresenter::StartingText);
    EXPECT_EQ(openBarriers, 0);
    EXPECT_TRUE(Shown(view->startButton));
    EXPECT_FALSE(ProgressShown());
    EXPECT_TRUE(notices->informations.empty());
}

// Cancelling brings back the start and invite buttons. The second half makes sure that the first
// job's subscriptions ended with it.
TEST_F(BattleMatchMakingPresenterTest, CancelledSearchReturnsToIdleAndALaterStartFollowsOnlyTheNewJob) {
    Open(PlayerRole::Survivor);
    Press(view->startButton);
    ASSERT_TRUE(RunUntil([&] { return team->job != nullptr; }));
    RunFrames(1);
    auto first = team->job;
    EXPECT_FALSE(Shown(view->inviteButton));
    first->canceled.OnNext(Unit{});
    EXPECT_TRUE(Shown(view->startButton));
    EXPECT_FALSE(ProgressShown());
    EXPECT_TRUE(Shown(view->inviteButton));

    // Without this reset the next wait would succeed at once on the old job.
    team->job.reset();
    Press(view->startButton);
    ASSERT_TRUE(RunUntil([&] { return team->job != nullptr; }));
    RunFrames(1);
    // A late event from the cancelled job must not mark the new search as completed; only the same
    // event from the new job does.
    first->matched.OnNext({normal, nullptr});
    EXPECT_EQ(Message(), BattleMatchMakingView::SearchingMessage);
    team->job->matched.OnNext({normal, nullptr});
    EXPECT_EQ(Message(), BattleMatchMakingView::CompletedMessage);
}

// An abort coming from the job cancels through the team, shows one error notice and returns to the
// previous scene, all without a button press.
TEST_F(BattleMatchMakingPresenterTest, NetworkAbortCancelsNoticesAndGoesBack) {
    Open(PlayerRole::Survivor);
    Press(view->startButton);
    ASSERT_TRUE(RunUntil([&] { return team->job != nullptr; }));
    RunFrames(1);
    team->job->aborted.OnNext(Unit{});
    RunFrames(1);
    EXPECT_EQ(team->cancelMatchMakings, 1);
    EXPECT_EQ(notices->errors, std::vector<std::string>{"Network closed/参加者が揃わなかったため切断しました"});
    EXPECT_EQ(prevScenes, 1);
}

// The start message also reaches the player who sent it, here me-entity. Following one's own
// ticket would join twice, so only a message with another leader leads to a join.
TEST_F(BattleMatchMakingPresenterTest, MemberFollowsOnlyAnotherLeadersTicket) {
    AddOther("leader", Survivor);
    team->Join(false, {"leader"}, "leader");
    Open(PlayerRole::Survivor);
    TeamMessageStartMatchMaking own;
    own.Leader = {"me-entity", "title_player_account"};
    own.TicketId = "ticket-own";
    own.Queue = "NormalMatch";
    team->startRequested.OnNext(own);
    RunFrames(2);
    EXPECT_TRUE(team->joins.empty());

    // A copy with only the leader and the ticket id changed, so the queue cannot be what decides.
    TeamMessageStartMatchMaking leaders = own;
    leaders.Leader = {"leader-entity", "title_player_account"};
    leaders.TicketId = "ticket-1";
    team->startRequested.OnNext(leaders);
    ASSERT_TRUE(RunUntil([&] { return !team->joins.empty(); }));
    RunFrames(1);
    EXPECT_EQ(team->joins[0], (std::pair<std::string, std::string>{"ticket-1", "NormalMatch"}));
    // The rank-match rank, even in a normal queue.
    EXPECT_EQ(team->joinRanks[0].ToMatchMakingRank(), presenter->CurrentRoomPlayer()->PlayerRank->ToMatchMakingRank());
    // Following a ticket skips the check on the members that a start from the button makes.
    EXPECT_EQ(team->aliveChecks, 0);
    EXPECT_TRUE(ProgressShown());
}

// Outside a team no confirmation is asked: the job is cancelled under the overlay and the screen
// goes back one scene, not home.
TEST_F(BattleMatchMakingPresenterTest, LeavingAloneCancelsTheJobAndGoesBack) {
    Open(PlayerRole::Survivor);
    Press(view->startButton);
    ASSERT_TRUE(RunUntil([&] { return team->job != nullptr; }));
    RunFrames(1);
    bool withSceneTransition = true;
    auto back = presenter->OnBack(withSceneTransition);
    // Checked before the task is awaited, so OnBack must clear the flag in its synchronous part.
    // The presenter changes the scene itself, and prevScenes counts a single change.
    EXPECT_FALSE(withSceneTransition);
    Await(back);
    EXPECT_EQ(team->job->cancels, 1);
    EXPECT_EQ(barriers.back(), BattleMatchMakingPresenter::CancellingText);
    EXPECT_EQ(openBarriers, 0);
    EXPECT_TRUE(confirms.empty());
    EXPECT_EQ(prevScenes, 1);
    EXPECT_EQ(homeScenes, 0);
}

// Leaving a team goes home and not to the previous scene. Declining changes nothing: no leave, no
// cancel and no scene change.
TEST_F(BattleMatchMakingPresenterTest, LeavingATeamAsksFirst) {
    // Declined comes first because the loop does not reset homeScenes; the expected totals are 0
    // and then 1.
    for (bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed ? "confirmed" : "declined");
        team = std::make_shared<FakeTeam>();
        AddOther("friend", Survivor);
        team->Join(true, {"friend"});
        confirms.clear();
        confirmAnswer = confirmed;
        Open(PlayerRole::Survivor);
        Press(view->startButton);
        ASSERT_TRUE(RunUntil([&] { return team->job != nullptr; }));
        RunFrames(1);
        Press(view->cancelButton);
        RunFrames(3);
        EXPECT_EQ(confirms, std::vector<std::string>{"確認/チームを抜けてホームに戻りますか？"});
        EXPECT_EQ(team->leaves, confirmed ? 1 : 0);
        EXPECT_EQ(team->job->cancels, confirmed ? 1 : 0);
        EXPECT_EQ(homeScenes, confirmed ? 1 : 0);
        EXPECT_EQ(prevScenes, 0);
        // Declined, the search goes on.
        if (!confirmed) EXPECT_TRUE(ProgressShown());
        Platform::Core::Object::Destroy(screen.get());
        RunFrames(1);
    }
}

// The error from the job reaches the caller of Cancel. The overlay is closed all the same, and the
// scene change that would follow a successful cancel does not happen.
TEST_F(BattleMatchMakingPresenterTest, AFailedJobCancelStopsTheLeave) {
    Open(PlayerRole::Survivor);
    Press(view->startButton);
    ASSERT_TRUE(RunUntil([&] { return team->job != nullptr; }));
    RunFrames(1);
    team->job->failCancel = true;
    auto cancel = presenter->Cancel();
    EXPECT_NE(Failure(cancel), nullptr);
    EXPECT_EQ(openBarriers, 0);
    EXPECT_EQ(prevScenes, 0);
}

// Members take places in list order after the local player: a is 1, b is 2 and c is 3, so leader b
// is marked at place 2 and place 4 stays hidden.
TEST_F(BattleMatchMakingPresenterTest, TeamPanelShowsMembersAndTheLeaderMark) {
    AddOther("a", Survivor, "Alice");
    AddOther("b", Survivor, "");
    AddOther("c", std::nullopt, "Carol");
    team->Join(false, {"a", "b", "c"}, "b");
    Open(PlayerRole::Survivor);
    EXPECT_EQ(view->playerCountText->text(), "4/5");
    EXPECT_FALSE(view->basePanel->Slot(4)->gameObject()->activeSelf());
    for (int place = 0; place < 5; ++place)
        EXPECT_EQ(view->basePanel->Slot(place)->leaderIcon->activeSelf(), place == 2) << place;
    ASSERT_GE(records.size(), 5u);
    // A refresh writes one entry for each of places 1 to 4, the vacant one included, so the last
    // four records are the team. The fifth that the size check asks for is the player's own at
    // place 0.
    std::vector<BattleMatchMakingCharacterParam> last(records.end() - 4, records.end());
    EXPECT_EQ(last[0], BattleMatchMakingCharacterParam(1, false, CharacterWithSkin(CharacterId(Survivor), CharacterSkinId())));
    // A member without a selected survivor shows the side's default character.
    EXPECT_EQ(last[2], BattleMatchMakingCharacterParam(3, false, CharacterWithSkin(CharacterId(Survivor), CharacterSkinId())));
    EXPECT_EQ(last[3], BattleMatchMakingCharacterParam(4, false, CharacterWithSkin::Empty()));
    EXPECT_EQ(defaultsAsked, std::vector<PlayerRole>{PlayerRole::Survivor});
    EXPECT_EQ(records.front(), BattleMatchMakingCharacterParam(0, false, CharacterWithSkin(CharacterId(Survivor), CharacterSkinId())));

    // A member who leaves is gone from the panel at the next member change.
    team->Join(false, {"b"}, "b");
    // The panel changes on this event, not on the Join before it. With a and c gone, b moves from
    // place 2 to place 1 and the leader mark moves along.
    team->memberChanged.OnNext(Unit{});
    ASSERT_TRUE(RunUntil([&] { return view->playerCountText->text() == "2/5"; }));
    EXPECT_EQ(view->basePanel->Slot(1)->leaderIcon->activeSelf(), true);
}

// No player was added for ghost, so the lookup fails and the refresh is given up as a whole. The
// count stays at 2/5 although the team now lists two others.
TEST_F(BattleMatchMakingPresenterTest, AFailedTeamRefreshLeavesThePanelAsItWas) {
    AddOther("a", Survivor);
    team->Join(true, {"a"});
    Open(PlayerRole::Survivor);
    EXPECT_EQ(view->playerCountText->text(), "2/5");
    team->Join(true, {"a", "ghost"});
    team->memberChanged.OnNext(Unit{});
    RunFrames(3);
    EXPECT_EQ(view->playerCountText->text(), "2/5");
    EXPECT_TRUE(log->Contains("no player ghost"));
}

// Both actions turn the player id into an entity id, "a" into "a-entity". A transfer also names
// the current leader as the side giving the role up.
TEST_F(BattleMatchMakingPresenterTest, KickIsConfirmedTransferIsNot) {
    AddOther("a", Survivor);
    team->Join(true, {"a"});
    Open(PlayerRole::Survivor);
    auto member = std::make_shared<RoomPlayer>();
    member->PlayerId = "a";

    confirmAnswer = false;
    Await(presenter->KickMember(member));
    EXPECT_EQ(confirms, std::vector<std::string>{"確認/チームから除名しますか？"});
    EXPECT_TRUE(team->kicks.empty());
    confirmAnswer = true;
    Await(presenter->KickMember(member));
    EXPECT_EQ(team->kicks, std::vector<std::string>{"a-entity"});

    // Cleared once for the rest of the test, so the last check also shows that the refused calls
    // below never opened a dialog.
    confirms.clear();
    Await(presenter->TransferLeader(member));
    EXPECT_TRUE(confirms.empty());
    EXPECT_EQ(team->transfers, (std::vector<std::pair<std::string, std::string>>{{"me-entity", "a-entity"}}));

    // Not the leader, or not a member: nothing.
    auto stranger = std::make_shared<RoomPlayer>();
    stranger->PlayerId = "x";
    // Here the player still leads, so it is the missing membership that stops the kick. After the
    // next line it is the missing leadership.
    Await(presenter->KickMember(stranger));
    team->leader = false;
    Await(presenter->KickMember(member));
    Await(presenter->TransferLeader(member));
    EXPECT_EQ(team->kicks.size(), 1u);
    EXPECT_EQ(team->transfers.size(), 1u);
    EXPECT_TRUE(confirms.empty());
}

// A character that is not owned is logged and the stored choice stays. Once it is owned, the
// killer's entry changes, the survivor's does not, and the player's own place 0 is drawn again.
TEST_F(BattleMatchMakingPresenterTest, ChosenCharacterIsStoredForTheScreensRoleOnly) {
    Open(PlayerRole::Killer);
    owned.erase(ImmortalKiller);
    Await(presenter->SelectCharacter(CharacterId(ImmortalKiller)));
    EXPECT_TRUE(log->Contains(std::string("Not available character ") + ImmortalKiller));
    EXPECT_EQ(battleCharacters[PlayerRole::Killer], Killer);

    owned.insert(ImmortalKiller);
    Await(presenter->SelectCharacter(CharacterId(ImmortalKiller)));
    EXPECT_EQ(battleCharacters[PlayerRole::Killer], ImmortalKiller);
    EXPECT_EQ(battleCharacters[PlayerRole::Survivor], Survivor);
    EXPECT_EQ(presenter->CurrentRoomPlayer()->CharacterWithSkin().CharacterId(), CharacterId(ImmortalKiller));
    EXPECT_EQ(records.back(), BattleMatchMakingCharacterParam(0, true, CharacterWithSkin(CharacterId(ImmortalKiller), CharacterSkinId())));
}

// The two nulls have different causes. Nothing was stored for the survivor's first slot, while the
// killer's slot holds "gone", which the empty inventory does not contain.
TEST_F(BattleMatchMakingPresenterTest, ItemSlotsAreReadForTheScreensRole) {
    Repository::EquippedPortableItemIdRepository::Set("gone", PortableItemSlotIndex::First, PlayerRole::Killer);
    Open(PlayerRole::Survivor);
    InventoryModel inventory({}, {}, {});
    EXPECT_EQ(presenter->GetEquippedPortableItem(PortableItemSlotIndex::First, PlayerRole::Survivor, inventory), nullptr);
    // An item no longer owned leaves the slot empty.
    EXPECT_EQ(presenter->GetEquippedPortableItem(PortableItemSlotIndex::First, PlayerRole::Killer, inventory), nullptr);
}

}  // namespace
}  // namespace Orvik::Testing
