#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/hud/input/InGameInventoryItemView.h"
#include "src/battle/hud/input/InGameInventoryView.h"
#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/ui/DraggableButton.h"
#include "src/ui/FadeBehaviour.h"
#include "tests/battle/controller/ControllerStage.h"

namespace Orvik::Testing {
namespace {

using Battle::ButtonActionType;

// An item that is only its id.
class ControllerInventoryItem : public Battle::IInGameItem {
public:
    explicit ControllerInventoryItem(std::string value) : id(std::move(value)) {}
    const std::string& Id() const override { return id; }
    const std::string& MasterId() const override { return id; }
    std::string id;
};

// The inventory panel joins the bindings only when the battle has one. Its item views carry
// draggable buttons; the panel has no rectangle, so every drop lands outside it.
class ControllerInventoryTest : public ControllerStageFixture {
protected:
    void SetUp() override {
        ControllerStageFixture::SetUp();
        inputView->Show();
        auto* object = GameObject::Create("Inventory");
        object->SetActive(false);
        panel = object->AddComponent<Battle::InGameInventoryView>();
        fade = object->AddComponent<UI::FadeBehaviour>();
        panel->fadeRoot = fade;
        auto* cell = GameObject::Create("Cell", object->transform());
        cell->SetActive(false);
        cell->AddComponent<Platform::UI::RectTransform>();
        cell->AddComponent<Battle::InGameInventoryItemView>()->button = cell->AddComponent<UI::DraggableButton>();
        panel->gridLayoutGroup = object->transform();
        panel->itemTemplate = cell;
        object->SetActive(true);
        for (const char* id : {"kit", "gun", "rifle"}) inventory.Add(std::make_shared<ControllerInventoryItem>(id));
        self = MakeLocal(InGameCharacterRole::Survivor, {0, 0, 0});
        subscriptions.Add(self.character->OnDropItem().Subscribe([this](const std::string& id) { drops.push_back(id); }));
        subscriptions.Add(self.character->OnChangeCurrentItem().Subscribe([this](auto) { ++changes; }));
    }
    void TearDown() override {
        subscriptions.Clear();
        ControllerStageFixture::TearDown();
    }
    bool Shown() {
        RunFrames(1);
        return fade->Visible();
    }
    void Pick(int position) {
        panel->CursorMove(position - panel->Selection());
    }
    void DropItem(int position) {
        Platform::UI::PointerEventData data;
        auto* button = panel->ItemViews()[static_cast<size_t>(position - 1)]->button.get();
        button->OnBeginDrag(data);
        button->OnEndDrag(data);
    }

    Battle::InGameInventoryView* panel = nullptr;
    UI::FadeBehaviour* fade = nullptr;
    BodyTestCharacter self;
    Battle::InGameInventory inventory;
    std::vector<std::string> drops;
    int changes = 0;
    Platform::Reactive::CompositeDisposable subscriptions;
};

TEST_F(ControllerInventoryTest, ThePanelFollowsTheCharacterUntilItGoesDown) {
    self.character->SetInventory(&inventory);
    EXPECT_EQ(panel->Owner(), self.character);
    EXPECT_EQ(panel->ItemCount(), 3);

    Press(ButtonActionType::Inventory);
    EXPECT_TRUE(Shown());
    changes = 0;
    Pick(1);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Shown()) << "a pick closes the panel";

    Press(ButtonActionType::Inventory);
    EXPECT_TRUE(Shown());
    self.character->StateMachine()->SetState(*self.character, CharacterStateType::Dying);
    EXPECT_FALSE(Shown()) << "hidden when going down";
    Press(ButtonActionType::Inventory);
    EXPECT_FALSE(Shown());
    Pick(2);
    DropItem(2);
    EXPECT_EQ(changes, 1) << "a dying character neither changes nor drops its items";
    EXPECT_TRUE(drops.empty());
}

TEST_F(ControllerInventoryTest, DroppingTheHeldItemDeselectsItFirst) {
    self.character->SetInventory(&inventory);
    self.character->SetCurrentItemId("kit");
    Pick(1);
    changes = 0;
    DropItem(2);
    EXPECT_EQ(panel->Selection(), 1) << "another item leaves the selection";
    DropItem(1);
    EXPECT_EQ(panel->Selection(), 0);
    EXPECT_EQ(changes, 1) << "the deselect empties the hand";
    EXPECT_EQ(drops, (std::vector<std::string>{"gun", "kit"}));

    self.character->SetCurrentItemId("rifle");
    Pick(3);
    Press(ButtonActionType::DropItem);
    EXPECT_EQ(drops.back(), "rifle") << "the drop button drops what was held";
    EXPECT_EQ(panel->Selection(), 0);
}

}  // namespace
}  // namespace Orvik::Testing
