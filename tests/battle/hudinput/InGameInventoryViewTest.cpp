/*
 * Builds an inventory panel out of UI parts and checks its cursor, cells, drops and closing.
 * Attach ties the panel to an inventory: item changes flow into the cells, and picks, deselections
 * and drops come back as streams, which the fixture records until Detach. Selections are positions
 * counted from 1, with 0 for nothing, while cells and ids are indexed from 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/input/InGameInventoryItemView.h"
#include "src/battle/hud/input/InGameInventoryView.h"
#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/ui/DraggableButton.h"
#include "src/ui/FadeBehaviour.h"
#include "tests/battle/hudinput/HudItemFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::InGameInventoryItemView;
using Battle::InGameInventoryView;
using Platform::Core::GameObject;
using Platform::Math::Vector2;

// An item that is neither a weapon nor a medical kit.
class InventoryTestBag : public Battle::IInGameItem {
public:
    const std::string& Id() const override { return id; }
    const std::string& MasterId() const override { return id; }
    // The bag has no use count, so its cell shows this name.
    const std::string& DisplayName() const override { return name; }
    std::string id = "bag-1";
    std::string name = "Bag";
};

// The panel (600 × 400 in the middle of the screen) with its grid, an item template with a
// draggable button, a deselect button and a fade, attached to an inventory of a kit, a rifle and
// a bag.
class InGameInventoryViewTest : public HudItemFixture {
protected:
    void SetUp() override {
        HudItemFixture::SetUp();
        auto* object = Node("Inventory", RootCanvas("Canvas", 0)->transform(), {600, 400});
        // The panel stays inactive while its fields are filled in, so it does not become active
        // half wired.
        object->SetActive(false);
        view = object->AddComponent<InGameInventoryView>();
        view->fadeRoot = object->AddComponent<UI::FadeBehaviour>();
        auto* grid = Node("Grid", object->transform(), {600, 300});
        view->gridLayoutGroup = grid->transform();
        auto* cell = Node("Cell", grid->transform());
        // The template sits in the grid itself but is inactive. The cells are made from it, and it
        // must neither show nor count as an item.
        cell->SetActive(false);
        cell->AddComponent<Platform::UI::Image>();
        auto* itemView = cell->AddComponent<InGameInventoryItemView>();
        itemView->button = cell->AddComponent<UI::DraggableButton>();
        itemView->itemText = Node("Text", cell->transform())->AddComponent<Platform::UI::Text>();
        itemView->selectIcon = Node("Selected", cell->transform());
        view->itemTemplate = cell;
        auto* deselect = Node("Deselect", object->transform());
        deselect->AddComponent<Platform::UI::Image>();
        view->deselectButton = deselect->AddComponent<Platform::UI::Button>();
        object->SetActive(true);

        // The first number of each item is the count its cell shows: 2 for the kit and 5 for the
        // rifle.
        kit = Battle::InGameItemFactory::CreateNewMedicalKit(Kit("Kit"), 2, 3);
        rifle = Battle::InGameItemFactory::CreateNewWeapon(Weapon("Rifle", true), 5, 12);
        bag = std::make_shared<InventoryTestBag>();
        inventory.Add(kit);
        inventory.Add(rifle);
        inventory.Add(bag);
        view->Attach(&inventory, nullptr);
        subscriptions.Add(view->OnSelectItem().Subscribe([this](const std::string& id) { events.push_back(id); }));
        // Deselections go into the same list as picks, as a dash, so that the order of the two can
        // be checked. Drops are kept apart.
        subscriptions.Add(view->OnDeselect().Subscribe([this](auto) { events.push_back("-"); }));
        subscriptions.Add(view->OnDropItem().Subscribe([this](const std::string& id) { drops.push_back(id); }));
    }
    // The callbacks capture the fixture, so they are removed before the base tears the scene down.
    void TearDown() override {
        subscriptions.Clear();
        HudItemFixture::TearDown();
    }

    // Asks the panel for its cells each time, because a rebuild replaces them and old pointers
    // would not follow.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (auto* item : view->ItemViews()) out.push_back(item->itemText->text());
        return out;
    }
    std::vector<bool> Marks() const {
        std::vector<bool> out;
        for (auto* item : view->ItemViews()) out.push_back(item->selectIcon->activeSelf());
        return out;
    }
    // Begins and ends a drag at the same point, so only the end position decides. The index counts
    // cells from 0: 1 is the rifle.
    void DropAt(int index, Vector2 screen) {
        Platform::UI::PointerEventData data;
        data.position = screen;
        auto* button = view->ItemViews()[static_cast<size_t>(index)]->button.get();
        button->OnBeginDrag(data);
        button->OnEndDrag(data);
    }
    // Runs a frame first, so that the fade has taken up the last show or hide before it is read.
    bool Shown() {
        RunFrames(1);
        return view->fadeRoot->Visible();
    }

    InGameInventoryView* view = nullptr;
    Battle::InGameInventory inventory;
    std::shared_ptr<Battle::IInGameItem> kit, rifle, bag;
    std::vector<std::string> events, drops;
    Platform::Reactive::CompositeDisposable subscriptions;
};

TEST_F(InGameInventoryViewTest, TheCursorRunsARingFromNothingThroughTheItems) {
    // Nothing and the three items make positions 0 to 3. A long step stops at the end it reaches,
    // and only a step taken from an end wraps: 1 by 3 stops at 3, but 3 by 3 goes to 0; 2 by -3
    // stops at 0, but 0 by -3 goes to 3.
    const struct {
        int from, movement, to;
    } cases[] = {
        {0, -1, 3}, {3, 1, 0}, {1, 3, 3}, {3, 3, 0}, {2, -3, 0}, {0, 3, 3}, {0, -3, 3}, {2, 1, 3}, {1, -1, 0},
    };
    const std::vector<std::string> ids = {kit->Id(), rifle->Id(), bag->Id()};
    for (const auto& c : cases) {
        // Brings the cursor to the start of the case. The check skips a move of zero when it is
        // already there.
        if (c.from != view->Selection()) view->CursorMove(c.from - view->Selection());
        ASSERT_EQ(view->Selection(), c.from);
        // The move to the start reports an event too, so the list is emptied before the move under
        // test.
        events.clear();
        view->CursorMove(c.movement);
        EXPECT_EQ(view->Selection(), c.to) << c.from << " by " << c.movement;
        // One move gives exactly one event. Position 3 is the bag, found at index 2 of the ids.
        EXPECT_EQ(events, std::vector<std::string>{c.to == 0 ? "-" : ids[static_cast<size_t>(c.to - 1)]});
        std::vector<bool> marks(3, false);
        if (c.to > 0) marks[static_cast<size_t>(c.to - 1)] = true;
        EXPECT_EQ(Marks(), marks);
    }

    // An empty inventory: every move deselects.
    inventory.Remove(kit->Id());
    inventory.Remove(rifle->Id());
    inventory.Remove(bag->Id());
    for (int movement : {-3, -1, 1, 3}) {
        // The selection is already 0, yet each move still reports a deselection.
        events.clear();
        view->CursorMove(movement);
        EXPECT_EQ(view->Selection(), 0);
        EXPECT_EQ(events, std::vector<std::string>{"-"}) << movement;
    }
}

TEST_F(InGameInventoryViewTest, EachItemShowsItsCountOrNameAndTheListFollowsTheInventory) {
    EXPECT_EQ(view->ItemCount(), 3);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"2", "5", "Bag"}));
    // A changed count reaches the text at once, with no frame and no rebuild.
    std::dynamic_pointer_cast<Battle::InGameMedicalKitItem>(kit)->SetUseCount(1);
    rifle->ReplicateUseCount(4);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"1", "4", "Bag"}));

    // Position 2 is the rifle now. Once the kit is gone, the rifle is at 1 and the bag at 2, so
    // the mark moves to the bag: the panel keeps the position, not the item.
    view->CursorMove(2);
    inventory.Remove(kit->Id());
    // The cells are read after a frame, when the rebuilt list is in place.
    RunFrames(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"4", "Bag"})) << "rebuilt, the template kept";
    EXPECT_EQ(view->Selection(), 2) << "a rebuild keeps the selection";
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true}));
    EXPECT_FALSE(view->itemTemplate->activeSelf());
}

TEST_F(InGameInventoryViewTest, ADropOutsideThePanelReportsTheItemAndOneInsideDoesNothing) {
    // The panel is centred at (1200, 540), so it reaches from 900 to 1500 across and from 340 to
    // 740 up. The point (1490, 730) is just inside a corner, 1510 is past the right edge, and a
    // height of 100 is below the panel.
    DropAt(1, {1200, 540});
    DropAt(1, {1490, 730});
    EXPECT_TRUE(drops.empty());
    DropAt(1, {1510, 540});
    DropAt(2, {1200, 100});
    EXPECT_EQ(drops, (std::vector<std::string>{rifle->Id(), bag->Id()}));
    EXPECT_EQ(view->Selection(), 0) << "a drop selects nothing";
}

TEST_F(InGameInventoryViewTest, PickingAnItemOrTheDeselectButtonClosesThePanel) {
    view->Show();
    EXPECT_TRUE(Shown());
    // The cell at index 1 is the rifle, which is position 2 for the selection.
    view->ItemViews()[1]->button->onClick.Invoke();
    EXPECT_EQ(events, std::vector<std::string>{rifle->Id()});
    EXPECT_EQ(view->Selection(), 2);
    EXPECT_FALSE(Shown());

    view->Show();
    EXPECT_TRUE(Shown());
    // The button closes the panel as a pick does, and also sets the selection back to 0.
    view->deselectButton->onClick.Invoke();
    EXPECT_EQ(events, (std::vector<std::string>{rifle->Id(), "-"}));
    EXPECT_EQ(view->Selection(), 0);
    EXPECT_FALSE(Shown());

    // Detached, the panel reports nothing more.
    view->Detach();
    // Emptied after detaching, so that whatever is in the list at the end came from the click
    // below.
    events.clear();
    view->deselectButton->onClick.Invoke();
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Orvik::Testing
