/*
 * Drives the team invitation dialog, built from its own template, with its outside calls replaced
 * by lambdas over a shared World. Open spawns, injects and shows the dialog, and Settle waits
 * until no loading barrier is held. Tests then click a button, settle again and compare the rows,
 * the recorded invitations and errors, or the number of friend list reads. Rows arrive over
 * several frames, so a test that reads them without settling first sees a half-filled page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <functional>
#include <stdexcept>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/reactive/Subjects.h"
#include "src/matchmaking/BattleMatchMakingFriendListItem.h"
#include "src/matchmaking/BattleMatchMakingTeamInvitationPresenter.h"
#include "src/matchmaking/BattleMatchMakingTeamInvitationView.h"
#include "src/matchmaking/InvitationTemplates.h"
#include "src/ui/DialogParts.h"
#include "src/ui/IUIApp.h"
#include "src/ui/UIRoot.h"
#include "tests/ui/WidgetFixture.h"

namespace Orvik {
namespace {

using Platform::Async::Task;
using Platform::Backend::FriendInfo;
using Platform::Reactive::Unit;
using Presenter = BattleMatchMakingTeamInvitationPresenter;

// The friend ids "f1", "f2", ... as confirmed friends, in that order.
std::vector<FriendInfo> Friends(int count) {
    std::vector<FriendInfo> friends;
    for (int n = 1; n <= count; ++n) friends.push_back({"f" + std::to_string(n), "", {"_friend"}, std::nullopt});
    return friends;
}

std::vector<std::string> Ids(int from, int to) {
    std::vector<std::string> ids;
    // Both ends are included: Ids(21, 25) gives five ids, and a start above the end gives an empty
    // list.
    for (int n = from; n <= to; ++n) ids.push_back("f" + std::to_string(n));
    return ids;
}

// The dialog's shipped layout over a friend list, profiles and a team that the test controls.
// Every read answers a frame later, so a page fills in over several frames.
class TeamInvitationDialogTest : public Testing::WidgetFixture {
protected:
    // What the fake services answer from and record into. The lambdas and coroutines hold it by
    // shared pointer, so a read still waiting for its frame keeps it alive even if the dialog that
    // asked is gone.
    struct World {
        std::vector<FriendInfo> friends;
        // Counted when a read starts, so a read that later fails is included.
        int friendReads = 0;
        bool failFriendRead = false;
        // Read afresh by each teamState call, so a test can change it while the dialog is open.
        Presenter::TeamState team;
        std::vector<std::string> invited;
        std::vector<std::pair<std::string, std::string>> errors;
        std::vector<std::string> opened;
        // Roots handed to doModal. They are recorded here without being owned or shown.
        std::vector<UI::UIRoot*> stacked;
        std::set<std::string> neverLoggedIn;  // their public profile is the default one
    };

    void SetUp() override {
        // The base goes first because the data directory used below comes from it.
        WidgetFixture::SetUp();
        // The rows' dates read the shipped formats.
        const std::filesystem::path formats = std::filesystem::path(data.path()) / "Resources" / "Localization";
        std::filesystem::create_directories(formats);
        // With its default options copy_file fails when the target exists, so this counts on a
        // data directory that does not hold the file yet.
        std::filesystem::copy_file(std::filesystem::path(ORVIK_SOURCE_DIR) / "assets/Resources/Localization/DateTimeFormat_ja.json",
                                   formats / "DateTimeFormat_ja.json");
        app = std::make_unique<Testing::TestUIApp>(nullptr);
        UI::IUIApp::SetInstance(app.get());
    }
    void TearDown() override {
        // The global pointer is cleared first and the app freed last, so the base teardown no
        // longer finds the app through the global, yet objects destroyed there may still refer to
        // it.
        UI::IUIApp::SetInstance(nullptr);
        WidgetFixture::TearDown();
        app.reset();
    }

    Presenter::Dependencies Deps() {
        // The lambdas capture this copy of the shared pointer and not the fixture, which keeps the
        // world valid for as long as any of them exists.
        auto world = world_;
        Presenter::Dependencies deps;
        deps.readFriends = [world] { return ReadFriends(world); };
        deps.readProfile = [](std::string id) { return ReadProfile(std::move(id)); };
        deps.readPublicProfile = [world](std::string id) {
            auto profile = std::make_shared<SharedModels::PlayerPublicProfile>();
            // Ids in neverLoggedIn keep the LoginAt of a default-constructed profile. The others
            // logged in two hours ago, which gives their rows a real date to format.
            if (!world->neverLoggedIn.count(id)) profile->LoginAt = UtcNow() - std::chrono::hours{2};
            return Later(std::shared_ptr<const SharedModels::PlayerPublicProfile>(profile));
        };
        deps.readProfileTitle = [](std::string) { return Later(Presenter::ProfileTitle()); };
        deps.teamState = [world] { return world->team; };
        deps.invite = [world](std::string id) { return Invite(world, std::move(id)); };
        // The fixture's subject feeds the dialog, so a test announces a change of members by
        // calling OnNext on memberChanged.
        deps.onMemberChanged = memberChanged;
        deps.notifyError = [world](std::string title, std::string message) { world->errors.emplace_back(title, message); };
        deps.createOtherPlayerProfile = [world](std::string id) {
            world->opened.push_back(id);
            return Later(MakeView("Profile of " + id));
        };
        deps.doModal = [world](UI::UIRoot* root) { world->stacked.push_back(root); };
        deps.loadingText = "loading";
        return deps;
    }

    template <class T>
    static Task<T> Later(T value) {
        // The value was taken by value and so lives in the coroutine's own frame. A reference
        // parameter could dangle by the time the next frame resumes this.
        auto frame = Platform::Async::NextFrame();
        co_await frame;
        co_return value;
    }
    static Task<std::shared_ptr<const Presenter::FriendList>> ReadFriends(std::shared_ptr<World> world) {
        ++world->friendReads;
        // The list and the failure flag are both sampled before the wait. The answer is therefore
        // a snapshot from the moment of the call, and later changes to the world show up only in a
        // newer read.
        auto copy = std::make_shared<const Presenter::FriendList>(world->friends);
        const bool fail = world->failFriendRead;
        auto frame = Platform::Async::NextFrame();
        co_await frame;
        if (fail) throw std::runtime_error("friend list refused");
        co_return copy;
    }
    static Task<Presenter::Profile> ReadProfile(std::string id) {
        auto profile = std::make_shared<Platform::Backend::PlayerProfileModel>();
        // RowNames, Named and Row rely on this exact form of the name to tell which friend a row
        // belongs to.
        profile->DisplayName = "name of " + id;
        auto frame = Platform::Async::NextFrame();
        co_await frame;
        co_return profile;
    }
    // As the controller does: without a team the player founds one and leads it.
    static Task<> Invite(std::shared_ptr<World> world, std::string id) {
        auto frame = Platform::Async::NextFrame();
        co_await frame;
        world->invited.push_back(id);
        // A player without a team becomes the leader of a new one with "me" as its sole member,
        // and the invitation is then added to that team. The state changes after the wait, so the
        // dialog has to read it again to show the friend as invited.
        if (!world->team.joined) world->team = {true, true, false, {}, {"me"}};
        // Repeated ids are not filtered: inviting f2 again leaves it in the list twice.
        world->team.invitingPlayers.push_back(id);
    }
    static Task<> Refuse(std::string) {
        auto frame = Platform::Async::NextFrame();
        co_await frame;
        // Thrown inside the coroutine, so the caller meets the failure when it awaits the task and
        // not at the call itself.
        throw std::runtime_error("refused");
    }

    // The dialog, shown, its first page filled.
    Presenter* Open() {
        // Each call overwrites root, so a test that opens several dialogs has to get rid of the
        // previous one first.
        root = Spawn(InvitationTemplates::TeamInvitationDialogTemplate());
        auto* presenter = root->GetComponent<Presenter>();
        presenter->Inject(Deps());
        RunFrames(1);
        // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used
        // in a function that returns a pointer.
        EXPECT_TRUE(RunUntilDone(presenter->Show()));
        Settle();
        return presenter;
    }
    // Until no load holds the loading overlay.
    void Settle() {
        // One frame passes first so that a load triggered just before can take its barrier.
        // Checked at once, the list of handles could still be empty and the wait would end before
        // the load began.
        RunFrames(1);
        EXPECT_TRUE(RunUntil([&] { return app->barriers.Handles().empty(); }, 2000));
    }

    static std::vector<std::string> RowNames(Presenter* presenter) {
        std::vector<std::string> names;
        // An entry may refer to a row that no longer exists, so empty references are skipped and
        // only live rows are named.
        for (const auto& item : presenter->view->Items())
            if (auto* row = item.get()) names.push_back(row->playerName->text());
        return names;
    }
    static std::vector<std::string> Named(const std::vector<std::string>& ids) {
        std::vector<std::string> names;
        for (const auto& id : ids) names.push_back("name of " + id);
        return names;
    }
    // Finds a row by its displayed name on the current page and returns null when the friend is
    // not there. Callers use the result unchecked, so they must ask for a friend on the page being
    // shown. The pointer is good until the next reload replaces the rows.
    static BattleMatchMakingFriendListItem* Row(Presenter* presenter, const std::string& id) {
        for (const auto& item : presenter->view->Items())
            if (auto* row = item.get(); row && row->playerName->text() == "name of " + id) return row;
        return nullptr;
    }
    static bool NoticeShown(Presenter* presenter) { return presenter->view->notFriendText->activeSelf(); }

    std::shared_ptr<World> world_ = std::make_shared<World>();
    // Bound to the object behind world_, so world_ must be declared before it and must not be
    // pointed at another World later.
    World& world = *world_;
    Platform::Reactive::Subject<Unit> memberChanged;
    std::unique_ptr<Testing::TestUIApp> app;
    Platform::Core::GameObject* root = nullptr;
};

TEST_F(TeamInvitationDialogTest, ConfirmedFriendsOutsideTheTeamArePagedTenAtATime) {
    world.friends = Friends(26);
    // A request not yet accepted, a relation without tags and a team member are not offered.
    world.friends.insert(world.friends.begin() + 3, {"asked", "", {"_requested"}, std::nullopt});
    // Both extra entries sit among the first ten, so dropping them after the list was cut into
    // pages would leave the first page short.
    world.friends.insert(world.friends.begin() + 5, {"bare", "", {}, std::nullopt});
    // Of the 28 entries, the two that are not confirmed and the member f26 drop out. The 25 left
    // make pages of 10, 10 and 5.
    world.team = {true, true, false, {}, {"me", "f26"}};

    auto* presenter = Open();
    auto* pages = presenter->paginationView.get();
    EXPECT_EQ(presenter->InvitableFriends().size(), 25u);
    EXPECT_EQ(pages->TotalPageCount(), 3);
    EXPECT_EQ(RowNames(presenter), Named(Ids(1, 10)));
    EXPECT_FALSE(NoticeShown(presenter));

    UI::DialogParts::RaiseClick(pages->pageRightButton);
    Settle();
    EXPECT_EQ(RowNames(presenter), Named(Ids(11, 20)));

    UI::DialogParts::RaiseClick(pages->pageJumpEndPageButton);
    Settle();
    // The page index counts from zero, so 2 is the third and last page.
    EXPECT_EQ(pages->CurrentPageIndex(), 2);
    EXPECT_EQ(RowNames(presenter), Named(Ids(21, 25)));
}

TEST_F(TeamInvitationDialogTest, NobodyToInviteShowsTheNoticeAndNoPage) {
    struct Case {
        const char* name;
        std::vector<FriendInfo> friends;
        std::vector<std::string> members;
    };
    const Case cases[] = {
        {"no friends", {}, {}},
        {"only requests", {{"f1", "", {"_request"}, std::nullopt}, {"f2", "", {"_requested"}, std::nullopt}}, {}},
        {"every friend in the team", Friends(2), {"me", "f1", "f2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.friends = c.friends;
        // The team counts as joined exactly when the case lists members, which leaves the first
        // two cases without a team.
        world.team = {!c.members.empty(), true, false, {}, c.members};
        auto* presenter = Open();
        EXPECT_TRUE(NoticeShown(presenter));
        EXPECT_EQ(presenter->paginationView->TotalPageCount(), 0);
        EXPECT_TRUE(presenter->view->Items().empty());
        // The dialog goes away, with a frame to finish, before the next round overwrites root and
        // opens another.
        Platform::Core::Object::Destroy(root);
        RunFrames(1);
    }
}

TEST_F(TeamInvitationDialogTest, AFriendAlreadyInvitedByTheTeamCanBeInvitedAgain) {
    world.friends = Friends(3);
    // The fourth field holds the ids already invited. It changes the label on f2's button but
    // leaves the button usable.
    world.team = {true, true, false, {"f2"}, {"me"}};
    auto* presenter = Open();
    EXPECT_EQ(Row(presenter, "f1")->inviteButtonText->text(), "招待");
    auto* again = Row(presenter, "f2");
    EXPECT_EQ(again->inviteButtonText->text(), "再度招待");
    EXPECT_TRUE(again->inviteButton->interactable());

    UI::DialogParts::RaiseClick(again->inviteButton);
    Settle();
    EXPECT_EQ(world.invited, std::vector<std::string>{"f2"});
    // The row is looked up again because the invitation reloads the list, and the row held in
    // again may have been replaced.
    EXPECT_EQ(Row(presenter, "f2")->inviteButtonText->text(), "再度招待");
}

TEST_F(TeamInvitationDialogTest, OnlyALeaderWithRoomOrAPlayerWithoutATeamInvites) {
    struct Case {
        const char* name;
        Presenter::TeamState team;
        std::vector<std::pair<std::string, std::string>> errors;
        bool invited;
    };
    // The first three flags of a team are joined, leader and full. A refusal needs a joined team:
    // a plain member is told that they do not lead, and a leader that the team is full, while a
    // player without a team passes although the leader flag is false.
    const Case cases[] = {
        {"no team yet", {false, false, false, {}, {}}, {}, true},
        {"the leader with room", {true, true, false, {}, {"me"}}, {}, true},
        {"a member", {true, false, false, {}, {"me", "leader"}}, {{"エラー", "あなたはリーダーではありません"}}, false},
        {"the leader of a full team", {true, true, true, {}, {"me", "a", "b"}}, {{"エラー", "チーム人数が上限に達しています"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.friends = Friends(2);
        world.team = c.team;
        world.invited.clear();
        world.errors.clear();
        auto* presenter = Open();
        // Opening the dialog reads the list too, so the count is taken after it and only reads
        // caused by the click are compared.
        const int readsBefore = world.friendReads;

        UI::DialogParts::RaiseClick(Row(presenter, "f1")->inviteButton);
        Settle();
        EXPECT_EQ(world.errors, c.errors);
        EXPECT_EQ(world.invited, c.invited ? std::vector<std::string>{"f1"} : std::vector<std::string>{});
        // An invitation reads the list again and marks the friend; a refusal leaves it as it was.
        EXPECT_EQ(world.friendReads, readsBefore + (c.invited ? 1 : 0));
        EXPECT_EQ(Row(presenter, "f1")->inviteButtonText->text(), c.invited ? "再度招待" : "招待");
        Platform::Core::Object::Destroy(root);
        RunFrames(1);
    }
}

TEST_F(TeamInvitationDialogTest, AFailedInvitationDoesNotReload) {
    world.friends = Friends(2);
    auto* presenter = Open();
    auto deps = Deps();
    deps.invite = [](std::string id) { return Refuse(std::move(id)); };
    // Injecting a second time swaps the invite call for one that fails, on a dialog that is
    // already open and filled.
    presenter->Inject(deps);
    // Taken after the second Inject, so a read started by that call is not blamed on the
    // invitation.
    const int readsBefore = world.friendReads;
    // Called directly and not through the button, because a click hands back no task whose failure
    // could be inspected.
    auto inviting = presenter->Invite("f1");
    ASSERT_TRUE(RunUntilDone(inviting));
    EXPECT_EQ(Outcome(inviting), "refused");
    // Gives a wrongly started reload the time to show up in the count.
    Settle();
    EXPECT_EQ(world.friendReads, readsBefore);
}

TEST_F(TeamInvitationDialogTest, AMemberChangeReloadsAndGoesBackToTheFirstPage) {
    world.friends = Friends(25);
    world.team = {true, true, false, {}, {"me"}};
    auto* presenter = Open();
    UI::DialogParts::RaiseClick(presenter->paginationView->pageJumpEndPageButton);
    Settle();
    // A precondition: had the jump to the last page not worked, being on page 0 afterwards would
    // prove nothing.
    ASSERT_EQ(RowNames(presenter), Named(Ids(21, 25)));

    // With f1 in the team 24 friends remain, so the first page moves up by one and runs from f2 to
    // f11.
    world.team.members.push_back("f1");
    memberChanged.OnNext(Unit{});
    Settle();
    EXPECT_EQ(presenter->paginationView->CurrentPageIndex(), 0);
    EXPECT_EQ(presenter->InvitableFriends().size(), 24u);
    EXPECT_EQ(RowNames(presenter), Named(Ids(2, 11)));
}

// A load still filling its page stops once a newer one has cleared the list.
TEST_F(TeamInvitationDialogTest, ANewerLoadStopsTheOneStillAddingRows) {
    world.friends = Friends(25);
    world.team = {true, true, false, {}, {"me"}};
    auto* presenter = Open();

    struct Case {
        const char* name;
        std::function<void()> interrupt;
        std::vector<std::string> expected;
    };
    // The second case loads the page that was already being filled. If the older load went on, its
    // remaining rows would mix with the new ones and the page would hold more than ten.
    const Case cases[] = {
        {"another page", [&] { UI::DialogParts::RaiseClick(presenter->paginationView->pageRightButton); }, Named(Ids(11, 20))},
        {"a member change", [&] { memberChanged.OnNext(Unit{}); }, Named(Ids(1, 10))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last page first, then the first again, interrupted after a few rows.
        UI::DialogParts::RaiseClick(presenter->paginationView->pageJumpEndPageButton);
        Settle();
        UI::DialogParts::RaiseClick(presenter->paginationView->pageJumpStartPageButton);
        // Three rows out of ten proves that the load is in the middle of its page when it is
        // interrupted.
        ASSERT_TRUE(RunUntil([&] { return presenter->view->Items().size() == 3; }, 200));
        c.interrupt();
        Settle();
        EXPECT_EQ(RowNames(presenter), c.expected);
    }
}

TEST_F(TeamInvitationDialogTest, TheLoadingOverlayClosesWhenTheFriendListFails) {
    world.friends = Friends(2);
    world.failFriendRead = true;
    // Open is not used here, because it settles before returning and the overlay has to be seen
    // while the load still holds it.
    root = Spawn(InvitationTemplates::TeamInvitationDialogTemplate());
    auto* presenter = root->GetComponent<Presenter>();
    presenter->Inject(Deps());
    RunFrames(1);
    EXPECT_FALSE(app->barriers.Handles().empty());
    // Passes only if the failed read releases its barrier; otherwise the wait runs into its limit.
    Settle();
    EXPECT_TRUE(presenter->view->Items().empty());
}

TEST_F(TeamInvitationDialogTest, AFriendWithoutAStoredProfileShowsNoLoginDate) {
    world.friends = Friends(2);
    world.neverLoggedIn = {"f2"};
    auto* presenter = Open();
    EXPECT_NE(Row(presenter, "f1")->lastLoggedInText->text->text(), "----");
    EXPECT_EQ(Row(presenter, "f2")->lastLoggedInText->text->text(), "----");
}

TEST_F(TeamInvitationDialogTest, TheProfileButtonStacksThatFriendsProfile) {
    world.friends = Friends(2);
    auto* presenter = Open();
    UI::DialogParts::RaiseClick(Row(presenter, "f2")->profileButton);
    // The profile view arrives a frame after it is asked for, and only then can it be stacked.
    RunFrames(2);
    EXPECT_EQ(world.opened, std::vector<std::string>{"f2"});
    ASSERT_EQ(world.stacked.size(), 1u);
    EXPECT_EQ(world.stacked[0]->gameObject()->name(), "Profile of f2");
}

TEST_F(TeamInvitationDialogTest, CloseAndBackDestroyTheDialog) {
    world.friends = Friends(1);
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back" : "close");
        auto* presenter = Open();
        // The reference turns empty when the object is destroyed, whereas the raw root pointer
        // would be left dangling.
        Platform::Core::Ref<Platform::Core::GameObject> alive(root);
        if (back) {
            bool withSceneTransition = true;
            auto going = presenter->OnBack(withSceneTransition);
            ASSERT_TRUE(RunUntilDone(going));
            // OnBack takes the flag by reference and clears it: closing the dialog uses up the
            // back key, with no scene change.
            EXPECT_FALSE(withSceneTransition);
        } else {
            UI::DialogParts::RaiseClick(presenter->view->closeButton);
        }
        // The result is ignored because the check below reports a dialog that is still alive.
        RunUntil([&] { return !alive; }, 200);
        EXPECT_FALSE(alive);
    }
}

}  // namespace
}  // namespace Orvik
