/*
 * Drives three clients through the real matchmaking screens, from the battle top to the loaded
 * stage, by pressing the buttons a player would press. The fixture registers the screens and
 * switches the app profile to a queue for one killer and two survivors; its helpers find a
 * client's live screen, room or slot. The test is one long sequence in which each stage waits for
 * the one before: invitation, team, shared search, match, line-up, room, character change and
 * ready. Objects belong to one client, so they are read and pressed inside In with that client's
 * index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Debug.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "services/backend/BackendService.h"
#include "services/backend/ServerApi.h"
#include "src/app/App.h"
#include "src/characters/CharacterSelectListItem.h"
#include "src/data/CharacterWithSkin.h"
#include "src/home/background/HomeBackGroundScenes.h"
#include "src/matchmaking/BattleMatchMakingBasePanel.h"
#include "src/matchmaking/BattleMatchMakingCharacterSelectionPanel.h"
#include "src/matchmaking/BattleMatchMakingFriendListItem.h"
#include "src/matchmaking/BattleMatchMakingRoomPlayerItem.h"
#include "src/matchmaking/BattleMatchMakingSceneToken.h"
#include "src/matchmaking/BattleMatchMakingTeamInvitationView.h"
#include "src/matchmaking/ChatTemplates.h"
#include "src/matchmaking/InvitationTemplates.h"
#include "src/matchmaking/RoomPlayer.h"
#include "src/matchmaking/battletop/BattleTopPresenter.h"
#include "src/matchmaking/battletop/BattleTopScenes.h"
#include "src/matchmaking/battletop/BattleTopView.h"
#include "src/matchmaking/job/MatchMakerJob.h"
#include "src/matchmaking/lineup/BattleMatchMakingLineupTemplates.h"
#include "src/matchmaking/lineup/BattleMatchMakingResultView.h"
#include "src/matchmaking/room/BattleMatchMakingRoomPresenter.h"
#include "src/matchmaking/room/BattleMatchMakingRoomSceneRoot.h"
#include "src/matchmaking/room/BattleMatchMakingRoomScenes.h"
#include "src/matchmaking/room/BattleMatchMakingRoomView.h"
#include "src/matchmaking/screen/BattleMatchMakingPresenter.h"
#include "src/matchmaking/screen/BattleMatchMakingProgressionView.h"
#include "src/matchmaking/screen/BattleMatchMakingView.h"
#include "src/matchmaking/screen/scene/BattleMatchMakingScenes.h"
#include "src/settings/AppProfile.h"
#include "src/settings/AppSetting.h"
#include "src/settings/SettingsAssetReader.h"
#include "src/ui/OrvikButton.h"
#include "tests/matchmaking/team/TeamControllerFixture.h"

namespace Orvik::Testing {
namespace {

using MatchMaking::MatchMakerJob;
using SharedModels::PlayerRole;

// Granted to Bob at the start of the test, so that he can pick it in the room.
constexpr const char* Ren = "db251068-9e02-4535-9811-04cf75d3f98b";  // a survivor no one owns at first

// The matchmaking screens as the build ships them, over the team controller's clients: the battle
// top, the matchmaking scene with its dialogs and line-up, and the match room; the normal queue is
// the debug one-killer-two-survivors queue.
class MatchMakingRoadTest : public TeamControllerFixture {
protected:
    void BeforeBoot() override {
        TeamControllerFixture::BeforeBoot();
        AddBattleScenes();
        BattleTopScenes::Register();
        BattleMatchMakingScenes::Register();  // over the stand-in at its address
        InvitationTemplates::Register();
        BattleMatchMakingRoomScenes::Register();
        AddCatalogAsset(BattleTopScenes::SceneAddress, "Scene");
        for (const auto& address : BattleTopScenes::Addresses()) AddCatalogAsset(address, "GameObject");
        AddCatalogAsset(Home::HomeBackGroundScenes::BattleTopBackGroundScene, "Scene");
        // These are prefabs, so they enter the catalog as GameObject, unlike the scene addresses
        // above. An address that a screen loads on its way has to be listed here as well.
        for (const char* address : {BattleMatchMakingScenes::BattleMatchMakingUIAddress, BattleMatchMakingScenes::TeamInvitationDialogAddress,
                                    BattleMatchMakingLineupTemplates::BattleMatchMakingResultUIAddress,
                                    BattleMatchMakingLineupTemplates::BattleSelectDialogAddress,
                                    BattleMatchMakingLineupTemplates::KillerEffectAddress,
                                    BattleMatchMakingLineupTemplates::SurvivorEffectAddress, ChatTemplates::ChatUIAddress,
                                    BattleMatchMakingRoomScenes::RoomUIAddress})
            AddCatalogAsset(address, "GameObject");

        // The profile is shared through AppSetting and outlives this fixture, so the old one is
        // kept for TearDown to restore.
        previousProfile_ = AppSetting::CurrentProfile();
        // Starts from the local profile's own JSON and replaces only the queue, so the other
        // settings stay as they are in that asset.
        auto profile = nlohmann::json::parse(SettingsAssetReader::LoadText("AppProfiles/Local"));
        profile["matchMakingQueue"] = "MatchMakingQueues/Debug1VS2Match";
        AppSetting::SetProfile(AppProfile::FromJson(profile.dump(), "AppProfiles/Local"));
    }
    // The log is printed before the base teardown, and only for a failed test, to show how far the
    // clients had come. The previous profile is put back last.
    void TearDown() override {
        if (HasFailure() && log)
            for (const auto& line : log->Messages()) std::cerr << "LOG " << line << "\n";
        TeamControllerFixture::TearDown();
        BattleMatchMakingRoomScenes::Unregister();
        BattleTopScenes::Unregister();
        AppSetting::SetProfile(previousProfile_);
    }

    // Returns the first matching component whose object is active in the hierarchy and not about
    // to be destroyed, or null. Leaving out dying objects keeps a screen that is being replaced
    // from being taken for the new one. The result is a raw pointer, so waiting code looks it up
    // again on each pass.
    template <class T>
    T* One(int client) {
        return In(client, []() -> T* {
            for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
                if (auto* component = go->GetComponent<T>(); component && !go->IsDestroyRequested() && go->activeInHierarchy())
                    return component;
            return nullptr;
        });
    }
    // A presenter that exists but has not started yet counts as absent, so callers do not touch a
    // half-built screen.
    BattleMatchMakingPresenter* Screen(int client) {
        auto* presenter = One<BattleMatchMakingPresenter>(client);
        return presenter && In(client, [&] { return presenter->Started(); }) ? presenter : nullptr;
    }
    // Null until the room scene's root is active, and whatever the root returns after that, so
    // callers have to wait for a presenter.
    BattleMatchMakingRoomPresenter* Room(int client) {
        auto* root = One<BattleMatchMakingRoomSceneRoot>(client);
        return root ? In(client, [&] { return root->Presenter(); }) : nullptr;
    }
    // Null both when the room is not up and when the slot has no player, which lets a wait cover
    // the two cases with one check.
    std::shared_ptr<RoomPlayer> Slot(int client, int index) {
        auto* room = Room(client);
        return room ? In(client, [&] { return room->RoomPlayers().Get(index); }) : nullptr;
    }
    // Stops at the first client for which the condition fails, and holds for an empty list.
    bool All(const std::vector<int>& clients, const std::function<bool(int)>& holds) {
        for (int client : clients)
            if (!holds(client)) return false;
        return true;
    }
    // Until the client's screen is up on its argument's queue and side.
    bool ScreenOpen(int client, PlayerRole role) {
        // Only the screen's appearance is waited for; its argument is then checked once. A false
        // result therefore means either that no screen came up in time or that it opened with the
        // wrong side or queue. The && keeps Screen from being dereferenced when the wait fails.
        return RunUntil([&] { return Screen(client) != nullptr; }, 60 * 20) && In(client, [&] {
                   auto arg = Screen(client)->UIArg();
                   return arg && arg->Role == role && arg->Queue && arg->Queue->QueueName() == "Debug1VS2Match";
               });
    }
    // The press runs in the client's context. What it sets off may take many frames, so callers
    // follow it with a wait.
    void PressIn(int client, Platform::UI::Button* button) {
        In(client, [&] { button->Press(); });
    }

private:
    std::shared_ptr<const AppProfile> previousProfile_;
};

// A survivor invites a friend from the screen, the friend accepts from the notice, they search
// together and meet a killer: every screen shows the match, the line-up, then the room, where a
// character change reaches every peer and all ready loads the stage on all three.
TEST_F(MatchMakingRoadTest, TwoFriendsAndAKillerGoFromTheScreensToTheStage) {
    int a = AddPlayer("Alice"), b = AddPlayer("Bob"), c = AddPlayer("Carol");
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        // The tag is set in both directions, so each of the two has the other as a friend. The
        // killer is left out and meets them only through the queue.
        server.SetFriendTags(PlayerId(a), PlayerId(b), {"_friend"});
        server.SetFriendTags(PlayerId(b), PlayerId(a), {"_friend"});
        server.GrantItems(PlayerId(b), "0.0.1", {Ren});
    });

    // The battle top: the survivor's side and the normal queue.
    In(a, [] { App::LoadMainScene(BattleTopScenes::SceneAddress).Forget(); });
    // The presenter's existence is not enough: the selected side is read below, and that is
    // meaningful only once the role has been applied.
    ASSERT_TRUE(RunUntil([&] {
        auto* top = One<BattleTopPresenter>(a);
        return top && In(a, [&] { return top->RoleApplied(); });
    }, 60 * 20)) << SceneName(a);
    auto* top = One<BattleTopView>(a);
    ASSERT_TRUE(RunUntil([&] { return In(a, [&] { return top->normalMatchButton->IsInteractable(); }); }, 60 * 10));
    // The button flips the side, so it is pressed only when the other side is showing. An
    // unconditional press would turn a survivor into a killer.
    if (In(a, [&] { return top->SelectedRole(); }) != PlayerRole::Survivor) PressIn(a, top->toggleRoleButton.get());
    ASSERT_EQ(In(a, [&] { return top->SelectedRole(); }), PlayerRole::Survivor);
    PressIn(a, top->normalMatchButton.get());
    ASSERT_TRUE(ScreenOpen(a, PlayerRole::Survivor)) << SceneName(a);

    // The invitation dialog lists the friend; its row's button invites.
    PressIn(a, Screen(a)->view->inviteButton.get());
    BattleMatchMakingFriendListItem* row = nullptr;
    // The dialog and its rows are looked up on every pass, since they may still be loading. The
    // row must show the friend's name and also accept presses before it is kept for the press that
    // follows.
    ASSERT_TRUE(RunUntil([&] {
        auto* dialog = One<BattleMatchMakingTeamInvitationView>(a);
        if (!dialog) return false;
        for (const auto& item : In(a, [&] { return dialog->Items(); }))
            if (item && In(a, [&] { return item->playerName->text() == "Bob" && item->inviteButton->IsInteractable(); })) row = item.get();
        return row != nullptr;
    }, 60 * 10));
    PressIn(a, row->inviteButton.get());
    ASSERT_TRUE(WaitForNoticeFrom(b, "Alice"));
    // front() needs a notice in the list, which the wait just before has established.
    In(b, [&] { Press(*Notices(b).front(), "accept"); });
    // Both clients must see the team of two before going on; otherwise the leader could start a
    // search without the friend.
    ASSERT_TRUE(WaitForTeam({a, b}, 2));
    // The leader's queue opens the friend's screen.
    ASSERT_TRUE(ScreenOpen(b, PlayerRole::Survivor)) << SceneName(b);

    // Both screens open: the leader's start takes presses; the member's screen joins its search.
    auto* viewOfA = In(a, [&] { return Screen(a)->view.get(); });
    auto* viewOfB = In(b, [&] { return Screen(b)->view.get(); });
    ASSERT_TRUE(RunUntil([&] { return In(a, [&] { return viewOfA->startButton->IsInteractable(); }); }, 60 * 10));
    PressIn(a, viewOfA->startButton.get());
    // Only the leader pressed start, so the second half of the condition shows that the search
    // reached the member's screen through the team.
    ASSERT_TRUE(RunUntil([&] { return In(a, [&] { return viewOfA->IsMatchMaking(); }) && In(b, [&] { return viewOfB->IsMatchMaking(); }); },
                         60 * 10));

    // The killer opens the screen as the battle top does (its offer of the killer tutorial aside).
    In(c, [] {
        auto token = std::make_shared<BattleMatchMakingSceneToken>();
        auto arg = std::make_shared<BattleMatchMakingUIArg>();
        arg->Role = PlayerRole::Killer;
        // This reads the queue from the profile set in BeforeBoot, so the killer lands in the same
        // queue as the two friends.
        arg->Queue = AppSetting::MatchMakingQueue();
        token->Arg = arg;
        // The token carries the side and queue to the scene, where ScreenOpen reads them back from
        // the presenter's argument.
        App::LoadMainScene(BattleMatchMakingScenes::SceneAddress, TransitionType::Dissolve, token).Forget();
    });
    ASSERT_TRUE(ScreenOpen(c, PlayerRole::Killer));
    auto* viewOfC = In(c, [&] { return Screen(c)->view.get(); });
    ASSERT_TRUE(RunUntil([&] { return In(c, [&] { return viewOfC->startButton->IsInteractable(); }); }, 60 * 10));
    // The killer starts last, while the friends are already searching, and fills the one place
    // that their match still needs.
    PressIn(c, viewOfC->startButton.get());

    const std::vector<int> everyone{a, b, c};
    // Indexed by client number below, so the order must follow that of the AddPlayer calls: Alice,
    // Bob, Carol.
    std::vector<BattleMatchMakingView*> views{viewOfA, viewOfB, viewOfC};
    ASSERT_TRUE(RunUntil([&] {
        return All(everyone, [&](int client) {
            return In(client, [&] { return views[client]->progressionView->messageText->text() == BattleMatchMakingView::CompletedMessage; });
        });
    }, 60 * 60));

    // The line-up: the killer's slot and two survivors', on every screen.
    ASSERT_TRUE(RunUntil([&] { return All(everyone, [&](int client) { return One<BattleMatchMakingResultView>(client) != nullptr; }); },
                         60 * 60));
    // Every screen is checked against the same expectation: Carol alone in the killer's slot and
    // the two friends among the other items.
    for (int client : everyone) {
        auto* lineup = One<BattleMatchMakingResultView>(client);
        In(client, [&] {
            EXPECT_TRUE(lineup->player1->gameObject()->activeSelf()) << client;
            EXPECT_EQ(lineup->player1->playerName->text(), "Carol") << client;
            std::vector<std::string> survivors;
            for (const auto& item : lineup->PlayerItems())
                if (item->gameObject()->activeSelf()) survivors.push_back(item->playerName->text());
            // Sorted because the order of the two survivors may differ from screen to screen and
            // is not part of what is tested.
            std::sort(survivors.begin(), survivors.end());
            EXPECT_EQ(survivors, (std::vector<std::string>{"Alice", "Bob"})) << client;
        });
    }

    // Two seconds after the last screen told its job, the host sends everyone to the room: self
    // first, the killer in the killer's slot, the host's countdown from the queue's limit.
    const double lineupAt = Now();
    ASSERT_TRUE(RunUntil([&] { return All(everyone, [&](int client) { return SceneName(client) == "BattleMatchMakingRoom"; }); }, 60 * 20));
    // The start time is taken only after the wait has noticed the line-up, so the host's two
    // seconds may have begun slightly earlier; one frame is allowed for that. The upper bound
    // leaves another two seconds for loading the room.
    EXPECT_GE(Now() - lineupAt, 2.0 - FrameDelta);
    EXPECT_LT(Now() - lineupAt, 4.0);
    // A survivor needs slot 4 filled as well, since the killer sits there. The killer's own client
    // is excused because it shows itself in slot 0.
    ASSERT_TRUE(RunUntil([&] { return All(everyone, [&](int client) { return Slot(client, 0) && (client == c || Slot(client, 4)); }); },
                         60 * 5));
    for (int client : everyone) {
        // On Alice's screen slot 0 is Alice and slot 4 is Carol; on Carol's screen slot 0 is Carol
        // and slot 4 is not checked.
        EXPECT_EQ(Slot(client, 0)->PlayerId, PlayerId(client));
        if (client != c) EXPECT_EQ(Slot(client, 4)->PlayerId, PlayerId(c));
    }
    // Room must not be null here, which the wait for the filled slots has ensured.
    auto countdown = [&](int client) { return In(client, [&] { return Room(client)->view->countdownText->text(); }); };
    // Read directly after the slots have filled, before the first second has run off. Any wait
    // added in between could turn 0:30 into 0:29 and fail the check.
    for (int client : everyone) EXPECT_EQ(countdown(client), "0:30") << client;
    EXPECT_TRUE(RunUntil([&] { return All(everyone, [&](int client) { return countdown(client) == "0:29"; }); }, 60 * 3));

    // The friend picks another survivor from the room's list; every peer shows it.
    auto* panel = In(b, [&] { return Room(b)->view->basePanel.get(); });
    PressIn(b, panel->changeCharacterButton.get());
    Characters::CharacterSelectListItem* renRow = nullptr;
    // Waits for the row with the granted character to accept presses, because the list may fill in
    // over several frames.
    ASSERT_TRUE(RunUntil([&] {
        for (auto* item : Live<Characters::CharacterSelectListItem>(b))
            if (In(b, [&] { return item->CharacterId().Guid().ToString() == Ren && item->selectButton->IsInteractable(); })) renRow = item;
        return renRow != nullptr;
    }, 60 * 5));
    PressIn(b, renRow->selectButton.get());
    // Bob's slot depends on the viewer: he is in slot 0 on his own screen and elsewhere on the
    // others, so all five are searched by player id. The first slot that holds him decides the
    // answer, and a room that does not show him yet gives false, which keeps the wait going.
    auto bobShowsRen = [&](int client) {
        auto* room = Room(client);
        return In(client, [&] {
            for (int i = 0; i < 5; ++i)
                if (auto slot = room->RoomPlayers().Get(i); slot && slot->PlayerId == PlayerId(b))
                    return slot->CharacterWithSkin().CharacterId().Guid().ToString() == Ren;
            return false;
        });
    };
    EXPECT_TRUE(RunUntil([&] { return All(everyone, bobShowsRen); }, 60 * 5));

    // All ready: the host starts, the stage loads everywhere and the searches are over.
    for (int client : everyone) In(client, [&] { Room(client)->view->readyToggle->SetIsOn(true); });
    // The scene name and the missing job are both required on all three clients, so a stage that
    // loads while a search job lingers does not pass.
    EXPECT_TRUE(RunUntil([&] {
        return All(everyone, [&](int client) {
            return SceneName(client) == "InGameNetwork" && In(client, [] { return MatchMakerJob::Current() == nullptr; });
        });
    }, 60 * 30));
}

}  // namespace
}  // namespace Orvik::Testing
