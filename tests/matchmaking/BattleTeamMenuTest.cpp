/*
 * Checks where the team menu places its content relative to a target rectangle, and that the back
 * key destroys the whole menu object.
 */
#include <gtest/gtest.h>

#include "platform/ui/RectTransform.h"
#include "src/matchmaking/BattleTeamMenu.h"
#include "tests/matchmaking/PanelFixture.h"

namespace Orvik {
namespace {

using BattleTeamMenuTest = Testing::PanelFixture;

TEST_F(BattleTeamMenuTest, SetPositionCentresTheContentOnTheTarget) {
    auto* menu = Spawn(BattleMatchMakingPanelTemplates::TeamMenuTemplate())->GetComponent<BattleTeamMenu>();
    auto* content = menu->contentRoot.get();
    content->SetSizeDelta({40.0f, 20.0f});
    // A target whose world rectangle is centred on (100, 50).
    auto* target = Platform::Core::GameObject::Create("Target")->AddComponent<Platform::UI::RectTransform>();
    target->SetSizeDelta({30.0f, 10.0f});
    target->SetPosition({100.0f, 50.0f});

    // The content is 40 by 20, so centring it on (100, 50) puts its position at 100 - 20 = 80 and
    // 50 - 10 = 40. The target's own size does not enter the result.
    menu->SetPosition(*target);

    const auto position = content->position();
    EXPECT_FLOAT_EQ(position.x, 80.0f);
    EXPECT_FLOAT_EQ(position.y, 40.0f);
}

TEST_F(BattleTeamMenuTest, TheBackKeyClosesTheMenu) {
    auto* root = Spawn(BattleMatchMakingPanelTemplates::TeamMenuTemplate());
    auto* menu = root->GetComponent<BattleTeamMenu>();
    ASSERT_TRUE(RunUntilDone(menu->Show()));
    // Taken before the menu closes, since afterwards root may point to a destroyed object.
    Platform::Core::Ref<Platform::Core::GameObject> alive(root);
    bool withSceneTransition = true;
    auto back = menu->OnBack(withSceneTransition);
    ASSERT_TRUE(RunUntilDone(back));
    RunFrames(1);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace Orvik
