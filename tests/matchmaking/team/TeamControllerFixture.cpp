/*
 * Gives the team tests clients that can invite, accept and change scenes without the real
 * matchmaking scene. Bare scenes are registered under the addresses the app loads, and their root
 * keeps the token so that a test can read what a scene was opened with. The helpers take a client
 * number and enter that client's engine through In, since notices, scenes and controllers belong
 * to one client each. FormTeam joins the pieces: it befriends, invites, waits for the notice,
 * presses accept and waits until all clients see the same team. TearDown undoes the registrations
 * after the clients are gone.
 */
#include "tests/matchmaking/team/TeamControllerFixture.h"

#include <iostream>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/backend/BackendService.h"
#include "services/backend/ServerApi.h"
#include "src/app/App.h"
#include "src/matchmaking/BattleMatchMakingUIArg.h"
#include "src/settings/AppSetting.h"
#include "src/matchmaking/BattleTeam.h"
#include "src/matchmaking/BattleTeamSession.h"
#include "src/battle/hud/result/BattleResultScene.h"
#include "src/network/NetworkScenes.h"
#include "src/network/OrvikNetworkFactory.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/match/MatchScenes.h"
#include "src/matchmaking/job/MatchMakerJobInstaller.h"
#include "src/matchmaking/team/TeamTemplates.h"
#include "src/ui/LoadingBarrier.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Testing {

using MatchMaking::BattleTeamSessionController;
using Platform::Core::GameObject;

namespace {

// NameOf shortens this path to BattleMatchMaking, the name the tests compare with SceneName.
constexpr const char* kMatchMakingScene = "Assets/Orvik/Scenes/BattleMatchMaking.scene";

// The UI object must be a direct child of the root, because the root's Preload looks for a UIRoot
// one level down and no deeper.
void BuildStandInScene(const std::string& name) {
    GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    auto* root = GameObject::Create(name + "Root")->AddComponent<StandInSceneRoot>();
    auto* ui = GameObject::Create(name + "UI", root->transform());
    ui->AddComponent<Platform::UI::RectTransform>();
    ui->AddComponent<Platform::UI::Canvas>();
    ui->AddComponent<UI::UIRoot>();
}

// Searches whichever engine is current, so it has to be called inside In. Objects already asked to
// go can still be listed and are left out; an object adds at most one entry, as GetComponent gives
// a single component.
template <class T>
std::vector<T*> LiveInCurrentEngine() {
    std::vector<T*> found;
    for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
        if (auto* component = go->GetComponent<T>(); component && !go->IsDestroyRequested()) found.push_back(component);
    return found;
}

}  // namespace

// Nothing here waits, so the task is complete on return. If several children had a UIRoot, the
// last would become the main UI.
Platform::Async::Task<> StandInSceneRoot::Preload() {
    for (int i = 0; i < transform()->childCount(); ++i)
        if (auto* ui = transform()->GetChild(i)->gameObject()->GetComponent<UI::UIRoot>()) SetMainUI(ui);
    return Platform::Async::CompletedTask();
}

void TeamControllerFixture::BeforeBoot() {
    MatchMaking::MatchMakerJobInstaller::Register();
    MatchMaking::TeamTemplates::Register();
    AddCatalogAsset(MatchMaking::TeamTemplates::IncomingTeamInvitationNotificationAddress, "GameObject");
    for (const char* address : {kMatchMakingScene, RoomLikeScene, PlainScene}) {
        AddCatalogAsset(address, "Scene");
        auto name = Platform::Scenes::SceneRegistry::NameOf(address);
        // The name is captured by value because the builder runs at a later scene load, when this
        // loop's variables no longer exist.
        Platform::Scenes::SceneRegistry::Register(address, [name] { BuildStandInScene(name); });
    }
}

void TeamControllerFixture::AddBattleScenes() {
    Network::NetworkScenes::Register();
    Network::MatchScenes::Register();
    // Tells TearDown that there are battle registrations to take back; a test that never calls
    // this method leaves them alone.
    battleScenes_ = true;
    AddCatalogAsset(Network::OrvikNetworkFactory::Path, "GameObject");
    AddCatalogAsset(Network::NetworkScenes::ServerTemplate, "GameObject");
    AddCatalogAsset(Network::OrvikNetworkSceneLoader::MatchMakingRoomScenePath, "Scene");
    AddCatalogAsset(Network::OrvikNetworkSceneLoader::InGameScenePath, "Scene");
    AddCatalogAsset(Battle::BattleResultScene::ScenePath, "Scene");
}

void TeamControllerFixture::TearDown() {
    // Subscriptions go first: their callbacks write to locals of the test body, which has returned
    // by now, and an event raised while the clients shut down would reach dead variables. The
    // scene and template registrations go last, when no client can need them.
    subscriptions_.Dispose();
    ClientsFixture::TearDown();
    if (battleScenes_) {
        Network::MatchScenes::Unregister();
        Network::NetworkScenes::Unregister();
    }
    for (const char* address : {kMatchMakingScene, RoomLikeScene, PlainScene}) Platform::Scenes::SceneRegistry::Unregister(address);
    MatchMaking::TeamTemplates::Unregister();
    MatchMaking::MatchMakerJobInstaller::Unregister();
}

int TeamControllerFixture::AddPlayer(const std::string& displayName) {
    int client = AddClient(displayName);
    names[client] = displayName;
    // Three things must hold together: a session exists, no team is joined, and the session was
    // built on this client's own login rather than an earlier one.
    bool ready = RunUntil([&] {
        return In(client, [&] {
            auto& controller = Controller(client);
            return controller.Session() && !controller.AnyTeamJoined() && controller.Session()->BackendSession() == Session(client);
        });
    });
    // An EXPECT, since gtest's ASSERT macros return without a value and cannot stand in a function
    // that returns int. After a failure the client number is still handed back and the test runs
    // on.
    EXPECT_TRUE(ready) << "client " << client << " has no team session";
    // The login's leave of a leftover team ends with a read of the teams.
    RunFrames(30);
    return client;
}

BattleTeamSessionController& TeamControllerFixture::Controller(int client) {
    return *Container(client).Resolve<BattleTeamSessionController>();
}

// Leaves out notices that are on their way out by either sign: the object asked to go, or the
// notice itself reporting Destroying. The pointers are raw, so fetch them again after running
// frames instead of keeping them.
std::vector<IncomingTeamInvitationNotification*> TeamControllerFixture::Notices(int client) {
    return In(client, [] {
        std::vector<IncomingTeamInvitationNotification*> shown;
        for (auto* notice : LiveInCurrentEngine<IncomingTeamInvitationNotification>())
            if (!notice->Destroying()) shown.push_back(notice);
        return shown;
    });
}

std::vector<std::string> TeamControllerFixture::NoticeTexts(int client) {
    std::vector<std::string> texts;
    for (auto* notice : Notices(client)) texts.push_back(In(client, [&] { return notice->messageText->text(); }));
    return texts;
}

// Empty also when a barrier is visible but has no text component, so an empty result alone does
// not prove that the barrier is closed.
std::string TeamControllerFixture::BarrierText(int client) {
    return In(client, [&]() -> std::string {
        auto* app = AppOf(client);
        if (!app || !app->loadingBarrier || !app->loadingBarrier->Visible()) return "";
        return app->loadingBarrier->loadingText ? app->loadingBarrier->loadingText->text() : "";
    });
}

std::string TeamControllerFixture::SceneName(int client) {
    return In(client, [&] { return AppOf(client)->CurrentSceneName(); });
}

// A root loaded without a token, or with a token of another kind, fails the cast and is passed
// over; null means that no live scene was opened for matchmaking.
std::shared_ptr<const BattleMatchMakingUIArg> TeamControllerFixture::MatchMakingSceneArg(int client) {
    return In(client, [&]() -> std::shared_ptr<const BattleMatchMakingUIArg> {
        for (auto* root : LiveInCurrentEngine<StandInSceneRoot>())
            if (auto token = std::dynamic_pointer_cast<const BattleMatchMakingSceneToken>(root->Token())) return token->Arg;
        return nullptr;
    });
}

void TeamControllerFixture::LoadScene(int client, const std::string& address) {
    AwaitIn(client, [&] { return App::LoadMainScene(address); });
    RunFrames(2);
}

bool TeamControllerFixture::WaitForNoticeFrom(int client, const std::string& inviter) {
    // Shown: its fade-in over, its buttons taking presses.
    return RunUntil([&] {
        // The list is read anew in each round, as a newer invitation may have replaced the notice
        // seen before. The inviter is matched as a substring: waiting for "Ann" would also accept
        // a notice from "Anna", so names within a test should not contain one another.
        for (auto* notice : Notices(client)) {
            bool shown = In(client, [&] {
                return notice->messageText->text().find(inviter) != std::string::npos && notice->acceptButton->IsInteractable();
            });
            if (shown) return true;
        }
        return false;
    });
}

// Matches "accept" and "pend" exactly; any other word presses decline. Call it inside In for the
// client that owns the notice.
void TeamControllerFixture::Press(IncomingTeamInvitationNotification& notice, const char* button) {
    Platform::Core::Ref<Platform::UI::Button> target = std::string(button) == "accept"  ? notice.acceptButton
                                                       : std::string(button) == "pend" ? notice.pendButton
                                                                                       : notice.declineButton;
    target->Press();
}

// One client that lags ends the pass with false, so true means that all of them were connected
// with the exact count in the same pass. A team larger than count does not satisfy it.
bool TeamControllerFixture::WaitForTeam(const std::vector<int>& clients, std::size_t count) {
    return RunUntil([&] {
        for (int client : clients) {
            bool up = In(client, [&] {
                auto& controller = Controller(client);
                auto team = controller.CurrentTeam();
                return controller.Connected() && team && team->Members().size() == count;
            });
            if (!up) return false;
        }
        return true;
    });
}

std::shared_ptr<BattleMatchMakingUIArg> TeamControllerFixture::OpenMatchMakingScreen(int client, const std::string& queueName, bool ready) {
    auto arg = std::make_shared<BattleMatchMakingUIArg>();
    arg->Queue = In(client, [&] { return AppSetting::GetMatchMakingQueueFromName(queueName); });
    arg->Role = SharedModels::PlayerRole::Survivor;
    In(client, [&] {
        Controller(client).SetMatchMakingSceneArg(arg);
        // Passing false leaves the controller's ready state as it was; it does not clear it.
        if (ready) Controller(client).SetMatchMakingReady(true);
    });
    return arg;
}

void TeamControllerFixture::Befriend(int client, int other) {
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        server.SetFriendTags(PlayerId(client), PlayerId(other), {"_friend"});
        server.SetFriendTags(PlayerId(other), PlayerId(client), {"_friend"});
    });
}

// Members join one after another, each connected before the next is invited. The ASSERTs return
// from this helper only, so after a failure the calling test still goes on to its next line.
void TeamControllerFixture::FormTeam(int leader, const std::vector<int>& members) {
    // An argument the test has set already is kept. Otherwise the team's size picks the queue: one
    // member gives Debug1VS2Match, two or more give DebugMatch.
    if (!In(leader, [&] { return Controller(leader).CurrentMatchMakingSceneArg(); }))
        OpenMatchMakingScreen(leader, members.size() > 1 ? "DebugMatch" : "Debug1VS2Match");
    for (int member : members) {
        Befriend(leader, member);
        AwaitIn(leader, [&] { return Controller(leader).Invite(PlayerId(member)); });
        ASSERT_TRUE(WaitForNoticeFrom(member, names[leader]))
            << "no notice on client " << member;
        auto notices = Notices(member);
        // The member may have no other invitation on screen, or the press below could answer the
        // wrong one.
        ASSERT_EQ(notices.size(), 1u);
        In(member, [&] { Press(*notices.front(), "accept"); });
        bool connected = RunUntil([&] { return In(member, [&] { return Controller(member).Connected(); }); });
        // The log is printed before the ASSERT, which would leave the function without it.
        if (!connected)
            for (const auto& line : log->Messages()) std::cerr << "LOG " << line << "\n";
        ASSERT_TRUE(connected);
    }
    // The leader counts as a member: FormTeam(a, {b}) waits until both a and b see two.
    std::vector<int> all{leader};
    all.insert(all.end(), members.begin(), members.end());
    ASSERT_TRUE(WaitForTeam(all, all.size()));
}

}  // namespace Orvik::Testing
