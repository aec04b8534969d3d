#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/hud/InGameInventoryView.h"
#include "src/battle/skill/InGameInventory.h"
#include "tests/battle/controller/ControllerStage.h"

namespace Orvik::Testing {
namespace {

using Battle::ButtonActionType;

// The inventory panel joins the bindings only when the battle has one.
class ControllerInventoryTest : public ControllerStageFixture {
protected:
    void SetUp() override {
        ControllerStageFixture::SetUp();
        panel = GameObject::Create("Inventory")->AddComponent<Battle::InGameInventoryView>();
        self = MakeLocal(InGameCharacterRole::Survivor, {0, 0, 0});
        subscriptions.Add(self.character->OnDropItem().Subscribe([this](const std::string& id) { drops.push_back(id); }));
        subscriptions.Add(self.character->OnChangeCurrentItem().Subscribe([this](auto) { ++changes; }));
    }
    void TearDown() override {
        subscriptions.Clear();
        ControllerStageFixture::TearDown();
    }

    Battle::InGameInventoryView* panel = nullptr;
    BodyTestCharacter self;
    Battle::InGameInventory inventory;
    std::vector<std::string> drops;
    int changes = 0;
    Platform::Reactive::CompositeDisposable subscriptions;
};

TEST_F(ControllerInventoryTest, ThePanelFollowsTheCharacterUntilItGoesDown) {
    self.character->SetInventory(&inventory);
    EXPECT_EQ(panel->AttachedInventory(), &inventory);
    EXPECT_EQ(panel->AttachedOwner(), self.character);

    Press(ButtonActionType::Inventory);
    EXPECT_TRUE(panel->Shown());
    panel->Select("kit");
    EXPECT_EQ(changes, 1);

    self.character->StateMachine()->SetState(*self.character, CharacterStateType::Dying);
    EXPECT_FALSE(panel->Shown()) << "hidden when going down";
    Press(ButtonActionType::Inventory);
    EXPECT_FALSE(panel->Shown());
    panel->Select("gun");
    panel->Drop("gun");
    EXPECT_EQ(changes, 1) << "a dying character neither changes nor drops its items";
    EXPECT_TRUE(drops.empty());
}

TEST_F(ControllerInventoryTest, DroppingTheHeldItemDeselectsItFirst) {
    self.character->SetCurrentItemId("kit");
    panel->Select("kit");
    changes = 0;
    panel->Drop("gun");
    EXPECT_EQ(panel->SelectedItemId(), "kit") << "another item leaves the selection";
    panel->Drop("kit");
    EXPECT_EQ(panel->SelectedItemId(), "");
    EXPECT_EQ(changes, 1) << "the deselect empties the hand";
    EXPECT_EQ(drops, (std::vector<std::string>{"gun", "kit"}));

    self.character->SetCurrentItemId("rifle");
    panel->Select("rifle");
    Press(ButtonActionType::DropItem);
    EXPECT_EQ(drops.back(), "rifle") << "the drop button drops what was held";
    EXPECT_EQ(panel->SelectedItemId(), "");
}

}  // namespace
}  // namespace Orvik::Testing
