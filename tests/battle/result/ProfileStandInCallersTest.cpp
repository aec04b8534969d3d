#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/scenes/SceneContext.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/app/OtherPlayerProfileStandIn.h"
#include "src/matchmaking/BattleMatchMakingTeamInvitationPresenter.h"
#include "src/matchmaking/ChatPresenter.h"
#include "src/matchmaking/ChatTemplates.h"
#include "tests/battle/result/ResultSceneFixture.h"

namespace Orvik::Testing {
namespace {

// The other screens that open a player's profile, injected from the application's container as
// the client does: each opens the application's stand-in for that player, as a modal screen that
// its button closes.
class ProfileStandInCallersTest : public ResultSceneFixture {
protected:
    // Opens the profile through `open` and checks what shows.
    void ExpectsTheStandInFor(const std::string& playerId, const std::function<Platform::Async::Task<>()>& open) {
        // Starting with none makes the one found below the one this call opened. A failed ASSERT
        // leaves only this helper, so the tests call it last.
        ASSERT_TRUE(Live<OtherPlayerProfileStandIn>().empty());
        auto opening = open();
        ASSERT_TRUE(RunUntil([&] { return Live<OtherPlayerProfileStandIn>().size() == 1; }, 300)) << "no profile opens";
        // The opening task must finish while the profile is still open, before its button is
        // pressed.
        EXPECT_TRUE(RunUntilDone(opening, 60));
        auto* profile = Live<OtherPlayerProfileStandIn>()[0];
        EXPECT_EQ(profile->PlayerId(), playerId);
        RunFrames(1);
        EXPECT_EQ(profile->playerText->text(), "プレイヤー " + playerId);
        EXPECT_TRUE(profile->gameObject()->activeInHierarchy()) << "shown";
        profile->closeButton->Press();
        EXPECT_TRUE(RunUntil([&] { return Live<OtherPlayerProfileStandIn>().empty(); }, 60));
    }
};

TEST_F(ProfileStandInCallersTest, TheChatOpensTheStandInForTheCommentsPlayer) {
    auto original = ChatTemplates::ChatUITemplate();
    // The test works on a copy; the template stays alive in the local variable until the test
    // ends.
    auto* chat = Platform::Core::Instantiate(original.get(), nullptr);
    auto* presenter = chat->GetComponent<ChatPresenter>();
    ASSERT_NE(presenter, nullptr);
    presenter->Inject(*Platform::Scenes::SceneContext::ApplicationContainer());
    RunFrames(2);
    ExpectsTheStandInFor(PlayerId(2), [&] { return presenter->OpenProfile(PlayerId(2)); });
}

TEST_F(ProfileStandInCallersTest, TheTeamInvitationOpensTheStandInForTheFriend) {
    // A bare object with only the presenter is enough here, with no template of its own.
    auto* presenter = Platform::Core::GameObject::Create("TeamInvitation")->AddComponent<BattleMatchMakingTeamInvitationPresenter>();
    presenter->Inject(*Platform::Scenes::SceneContext::ApplicationContainer());
    RunFrames(2);
    ExpectsTheStandInFor(PlayerId(3), [&] { return presenter->OpenProfile(PlayerId(3)); });
}

}  // namespace
}  // namespace Orvik::Testing
