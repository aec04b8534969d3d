/*
 * Opens the matchmaking scene in one client the way the app does, then drives a solo search from
 * start to cancel through the view's own buttons. The test body stands outside the client, so most
 * reads and all presses go through In, and RunUntil repeats until a condition holds. The argument
 * object made at the start travels in the scene token and is looked for again at the presenter and
 * at the team controller. The scene name noted before the load is the one the cancel has to bring
 * back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "src/app/App.h"
#include "src/matchmaking/BattleMatchMakingSceneToken.h"
#include "src/matchmaking/BattleTeamSessionController.h"
#include "src/matchmaking/ChatTemplates.h"
#include "src/matchmaking/RoomPlayer.h"
#include "src/matchmaking/job/MatchMakerJob.h"
#include "src/matchmaking/job/MatchMakerJobInstaller.h"
#include "src/matchmaking/screen/BattleMatchMakingPresenter.h"
#include "src/matchmaking/screen/BattleMatchMakingSceneRoot.h"
#include "src/matchmaking/screen/BattleMatchMakingView.h"
#include "src/matchmaking/screen/scene/BattleMatchMakingScenes.h"
#include "src/matchmaking/team/TeamTemplates.h"
#include "src/settings/AppSetting.h"
#include "tests/testing/ClientsFixture.h"

namespace Orvik::Testing {
namespace {

class BattleMatchMakingSceneTest : public ClientsFixture {
protected:
    void BeforeBoot() override {
        MatchMaking::MatchMakerJobInstaller::Register();
        MatchMaking::TeamTemplates::Register();
        BattleMatchMakingScenes::Register();
        AddCatalogAsset(MatchMaking::TeamTemplates::IncomingTeamInvitationNotificationAddress, "GameObject");
        AddCatalogAsset(BattleMatchMakingScenes::SceneAddress, "Scene");
        AddCatalogAsset(BattleMatchMakingScenes::BattleMatchMakingUIAddress, "GameObject");
        AddCatalogAsset(ChatTemplates::ChatUIAddress, "GameObject");
    }

    // Null while no presenter is alive, so callers can poll it during the load.
    BattleMatchMakingPresenter* Presenter(int client) {
        auto live = Live<BattleMatchMakingPresenter>(client);
        return live.empty() ? nullptr : live.front();
    }
};

// The scene as the battle top opens it: the screen with the opener's argument, which the team
// controller keeps as the very object; a search starts, and the cancel button ends it and goes back.
TEST_F(BattleMatchMakingSceneTest, OpensWithTheOpenersArgumentSearchesAndCancelsBack) {
    int client = AddClient("Solo");
    auto arg = std::make_shared<BattleMatchMakingUIArg>();
    // The name is read before the load starts; read any later it could already be the matchmaking
    // scene's, and the last wait would prove nothing.
    auto previous = In(client, [&] {
        arg->Role = SharedModels::PlayerRole::Survivor;
        arg->Queue = AppSetting::MatchMakingQueue();
        auto token = std::make_shared<BattleMatchMakingSceneToken>();
        token->Arg = arg;
        auto name = App::Require().CurrentSceneName();
        App::LoadMainScene(BattleMatchMakingScenes::SceneAddress, TransitionType::Dissolve, token).Forget();
        return name;
    });
    // The load was not awaited, so its end shows only in the presenter. On a timeout the message
    // tells how far it came: scene name, roots, views.
    ASSERT_TRUE(RunUntil([&] {
        auto* presenter = Presenter(client);
        return presenter && presenter->Started();
    })) << In(client, [&] { return AppOf(client)->CurrentSceneName(); }) << " roots "
        << Live<BattleMatchMakingSceneRoot>(client).size() << " views " << Live<BattleMatchMakingView>(client).size();
    auto* presenter = Presenter(client);
    auto* view = presenter->view.get();
    In(client, [&] {
        // Shared pointers compare by address, so an equal copy of the argument would fail here.
        EXPECT_EQ(presenter->UIArg(), arg);
        auto controller = Container(client).Resolve<MatchMaking::BattleTeamSessionController>();
        EXPECT_EQ(controller->CurrentMatchMakingSceneArg(), arg);
        EXPECT_EQ(view->playerCountText->text(), "1/5");
        EXPECT_TRUE(view->inviteButton->gameObject()->activeSelf());
        EXPECT_EQ(presenter->CurrentRoomPlayer()->PlayerId, PlayerId(client));
    });
    ASSERT_TRUE(RunUntil([&] { return In(client, [&] { return view->startButton->interactable(); }); }));
    RunFrames(30);
    In(client, [&] { view->startButton->Press(); });
    ASSERT_TRUE(RunUntil([&] { return In(client, [&] { return view->IsMatchMaking(); }); }));
    EXPECT_NE(In(client, [] { return MatchMaking::MatchMakerJob::Current(); }), nullptr);

    Advance(1.0);
    In(client, [&] { view->cancelButton->Press(); });
    // From here only the job and the scene name are read: going back may take the presenter and
    // the view with it.
    ASSERT_TRUE(RunUntil([&] { return In(client, [] { return MatchMaking::MatchMakerJob::Current() == nullptr; }); }));
    ASSERT_TRUE(RunUntil([&] { return In(client, [] { return App::Require().CurrentSceneName(); }) == previous; }));
}

}  // namespace
}  // namespace Orvik::Testing
