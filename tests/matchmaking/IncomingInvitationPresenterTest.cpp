/*
 * Drives the invitation list frame by frame and checks its rows, its notice and its lifetime while
 * lookups, accepts and declines are under way. Open spawns the template, injects functions that
 * work on a shared World and runs one frame; a test then clicks buttons or calls the presenter and
 * runs frames until the expected state is reached. The injected coroutines each wait a frame
 * before they finish, which leaves time to see loading rows and overlapping calls. What they were
 * asked is kept in World, to be compared with what the rows show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/PlayerLoopAwaits.h"
#include "src/data/DateTime.h"
#include "src/matchmaking/IncomingInvitationListItem.h"
#include "src/matchmaking/IncomingInvitationPresenter.h"
#include "src/matchmaking/IncomingInvitationView.h"
#include "src/matchmaking/InvitationTemplates.h"
#include "src/ui/DialogParts.h"
#include "tests/ui/UiTestFixture.h"

namespace Orvik {
namespace {

using Platform::Async::Task;
using Invitation = IncomingInvitationPresenter::Invitation;

// The three ids differ on purpose of comparison: "p1" gives group "team-of-p1", entity "entity-p1"
// and master account "p1". A lookup recorded as "p1" therefore shows that the name was asked for
// by master account.
Invitation From(const std::string& inviter, DateTime expires) {
    Invitation invitation;
    invitation.Group = {"team-of-" + inviter, "group"};
    invitation.InvitedByEntity.Key = {"entity-" + inviter, "title_player_account"};
    invitation.InvitedByEntity.Lineage["master_player_account"] = {inviter, "master_player_account"};
    invitation.Expires = expires;
    return invitation;
}

// The list's shipped layout over invitations, a name lookup and a team controller that the test
// controls. Each lookup answers a frame after it began.
class IncomingInvitationListTest : public Testing::UiTestFixture {
protected:
    struct World {
        std::vector<Invitation> invitations;
        std::vector<std::string> accepted;
        std::vector<std::string> declined;
        bool failAccept = false;
        std::vector<std::string> lookups;
        int running = 0;
        // The highest value running has reached; 1 means that no two lookups overlapped.
        int mostRunning = 0;
    };

    IncomingInvitationPresenter::Dependencies Deps() {
        // The lambdas hold a share of the World and pass it by value into static coroutines, so a
        // call still waiting when the fixture is gone has a World to write to.
        auto world = world_;
        IncomingInvitationPresenter::Dependencies deps;
        deps.incomingInvitations = [world] { return world->invitations; };
        deps.acceptInvitation = [world](Invitation invitation) { return Accept(world, std::move(invitation)); };
        deps.declineInvitation = [world](Invitation invitation) { return Decline(world, std::move(invitation)); };
        deps.readPlayerName = [world](std::string id) { return ReadName(world, std::move(id)); };
        deps.loadingText = "loading";
        return deps;
    }

    static std::string GroupOf(const Invitation& invitation) { return invitation.Group.Id; }
    static Task<std::string> ReadName(std::shared_ptr<World> world, std::string id) {
        world->lookups.push_back(id);
        world->mostRunning = std::max(world->mostRunning, ++world->running);
        auto frame = Platform::Async::NextFrame();
        co_await frame;
        --world->running;
        co_return "name of " + id;
    }
    static Task<> Accept(std::shared_ptr<World> world, Invitation invitation) {
        auto frame = Platform::Async::NextFrame();
        co_await frame;
        // The flag is read after the frame, so the failure reaches the presenter through the
        // awaited task and not from the call itself. Nothing is recorded as accepted then.
        if (world->failAccept) throw std::runtime_error("refused");
        world->accepted.push_back(GroupOf(invitation));
    }
    static Task<> Decline(std::shared_ptr<World> world, Invitation invitation) {
        auto frame = Platform::Async::NextFrame();
        co_await frame;
        world->declined.push_back(GroupOf(invitation));
        // Taken out of the source as well, so the next read of the invitations comes back without
        // it. Accept leaves the source alone.
        std::erase_if(world->invitations, [&](const Invitation& i) { return GroupOf(i) == GroupOf(invitation); });
    }

    IncomingInvitationPresenter* Open() {
        root = Spawn(InvitationTemplates::IncomingInvitationTemplate());
        // root is a plain pointer and can't tell that its object was destroyed; alive can, and the
        // tests take it turning false as the list having closed.
        alive = Platform::Core::Ref<Platform::Core::GameObject>(root);
        auto* presenter = root->GetComponent<IncomingInvitationPresenter>();
        presenter->Inject(Deps());
        RunFrames(1);
        return presenter;
    }

    // Each row as "name|date", the date "----" while it loads.
    static std::vector<std::string> Rows(IncomingInvitationPresenter* presenter) {
        std::vector<std::string> rows;
        for (const auto& item : presenter->view->Items()) {
            auto* row = item.get();
            if (!row) continue;
            const auto& date = row->invitedAtText->text->text();
            // A loaded date is reduced to the word "date", so the expected rows don't depend on
            // the day or the text format.
            rows.push_back(row->playerNameText->text() + "|" + (date == "----" ? date : "date"));
        }
        return rows;
    }
    static IncomingInvitationListItem* Row(IncomingInvitationPresenter* presenter, std::size_t index) {
        return presenter->view->Items().at(index).get();
    }
    void SettleLookups() {
        // Both conditions are needed: between two lookups that run in turn, running is 0 although
        // more are to come. ReadName lowers running before it returns the name, so the frames
        // after the wait let the last name reach its row.
        RunUntil([&] { return world_->lookups.size() >= world_->invitations.size() && world_->running == 0; }, 200);
        RunFrames(2);
    }

    // Must stay above world, which is bound to it: members are initialised in the order they are
    // declared.
    std::shared_ptr<World> world_ = std::make_shared<World>();
    World& world = *world_;
    Platform::Core::GameObject* root = nullptr;
    Platform::Core::Ref<Platform::Core::GameObject> alive;
};

TEST_F(IncomingInvitationListTest, RowsOpenLoadingAndFillInOneLookupAtATime) {
    const DateTime later = UtcNow() + std::chrono::days{3};
    world.invitations = {From("p1", later), From("p2", later), From("p3", later)};
    auto* presenter = Open();
    EXPECT_EQ(Rows(presenter), (std::vector<std::string>{"loading|----", "loading|----", "loading|----"}));
    EXPECT_FALSE(presenter->view->noItemTextRoot->activeSelf());

    // Every frame at most one more row is filled, in the order of the rows.
    std::vector<std::vector<std::string>> seen{Rows(presenter)};
    for (int frame = 0; frame < 40 && seen.back().back() == "loading|----"; ++frame) {
        RunFrames(1);
        // Repeated states are dropped, so the expected list has one entry per change. Two rows
        // filled in the same frame would skip a state and fail the comparison.
        if (Rows(presenter) != seen.back()) seen.push_back(Rows(presenter));
    }
    EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{
                        {"loading|----", "loading|----", "loading|----"},
                        {"name of p1|date", "loading|----", "loading|----"},
                        {"name of p1|date", "name of p2|date", "loading|----"},
                        {"name of p1|date", "name of p2|date", "name of p3|date"},
                    }));
    EXPECT_EQ(world.lookups, (std::vector<std::string>{"p1", "p2", "p3"}));
    EXPECT_EQ(world.mostRunning, 1);
}

TEST_F(IncomingInvitationListTest, AnInvitationExpiringInSevenDaysWasMadeNow) {
    const DateTime now = UtcNow();
    world.invitations = {From("p1", now + std::chrono::days{7})};
    auto* presenter = Open();
    SettleLookups();
    // The expected time is the expiry less seven days. Since now was read once, before the list
    // opened, the exact comparison doesn't depend on how many frames the lookup took.
    EXPECT_EQ(Row(presenter, 0)->invitedAtText->DateTime().UtcDateTime, now);
}

TEST_F(IncomingInvitationListTest, DecliningRefreshesAndTheLastOneLeavesTheNotice) {
    const DateTime later = UtcNow() + std::chrono::days{3};
    world.invitations = {From("p1", later), From("p2", later)};
    auto* presenter = Open();
    SettleLookups();

    UI::DialogParts::RaiseClick(Row(presenter, 0)->declineButton);
    RunUntil([&] { return presenter->view->Items().size() == 1; }, 100);
    EXPECT_EQ(world.declined, std::vector<std::string>{"team-of-p1"});
    SettleLookups();
    EXPECT_EQ(Rows(presenter), std::vector<std::string>{"name of p2|date"});
    EXPECT_FALSE(presenter->view->noItemTextRoot->activeSelf());

    // The row is fetched again because the refresh changed the list: index 0 was p1 at the first
    // click and is p2 now.
    UI::DialogParts::RaiseClick(Row(presenter, 0)->declineButton);
    RunUntil([&] { return presenter->view->Items().empty(); }, 100);
    EXPECT_TRUE(presenter->view->noItemTextRoot->activeSelf());
    // Running out of invitations shows the notice but does not close the list.
    EXPECT_TRUE(alive);
}

TEST_F(IncomingInvitationListTest, AcceptingClosesOnceTheControllerHasJoined) {
    const DateTime later = UtcNow() + std::chrono::days{3};
    for (bool fail : {true, false}) {
        SCOPED_TRACE(fail ? "refused" : "joined");
        world.invitations = {From("p1", later), From("p2", later)};
        world.failAccept = fail;
        world.accepted.clear();
        auto* presenter = Open();
        SettleLookups();

        // The second row is clicked so that "team-of-p2" in accepted proves the row passed on its
        // own invitation and not simply the first.
        UI::DialogParts::RaiseClick(Row(presenter, 1)->acceptButton);
        // In the refused pass this condition is expected to stay false, so the wait runs to its
        // limit and gives a wrong close time to show.
        RunUntil([&] { return !alive; }, 100);
        if (fail) {
            // Left open and as it was.
            EXPECT_TRUE(alive);
            EXPECT_EQ(Rows(presenter), (std::vector<std::string>{"name of p1|date", "name of p2|date"}));
            // The refused list is still open, so it is destroyed by hand before the next pass
            // spawns another.
            Platform::Core::Object::Destroy(root);
            RunFrames(1);
        } else {
            EXPECT_EQ(world.accepted, std::vector<std::string>{"team-of-p2"});
            EXPECT_FALSE(alive);
        }
    }
}

TEST_F(IncomingInvitationListTest, CloseAndBackCloseTheListOnce) {
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back" : "close");
        world.invitations = {From("p1", UtcNow())};
        auto* presenter = Open();
        if (back) {
            bool withSceneTransition = true;
            auto going = presenter->OnBack(withSceneTransition);
            // No frame runs between the call and this check, so OnBack has to clear the flag
            // before it first waits.
            EXPECT_FALSE(withSceneTransition);
        } else {
            // The second click lands while the list fades out.
            UI::DialogParts::RaiseClick(presenter->view->closeButton);
            RunFrames(1);
            UI::DialogParts::RaiseClick(presenter->view->closeButton);
        }
        RunUntil([&] { return !alive; }, 200);
        EXPECT_FALSE(alive);
    }
}

// Lookups still waiting when the rows go change nothing, and the list ends them with itself.
TEST_F(IncomingInvitationListTest, LookupsOfRemovedRowsChangeNothing) {
    const DateTime later = UtcNow() + std::chrono::days{3};
    world.invitations = {From("p1", later), From("p2", later), From("p3", later)};
    auto* presenter = Open();
    world.invitations.clear();
    // The rows are rebuilt from the emptied source after a single frame, while names for the old
    // rows are still outstanding.
    auto updating = presenter->UpdateList();
    SettleLookups();
    EXPECT_TRUE(presenter->view->Items().empty());
    EXPECT_TRUE(presenter->view->noItemTextRoot->activeSelf());
    // The lookup for p1 may have begun in the frame Open ran. Those for p2 and p3 must not start
    // once their rows are gone.
    EXPECT_LE(world.lookups.size(), 1u);
}

}  // namespace
}  // namespace Orvik
