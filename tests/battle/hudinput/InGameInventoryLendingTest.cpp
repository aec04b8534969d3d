/*
 * Checks that an inventory panel takes over the input while it is shown and returns it when it
 * closes. The base fixture's view shows a pad layout, and the panel has a buttons view of its own
 * that becomes the current one on Show. Keys tapped on the scripted backend therefore move the
 * cursor only between Show and a pick or a close. The test reads the result from the panel's
 * selection and from the ids that the fixture records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/battle/hud/input/InGameInventoryView.h"
#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/InGameInventory.h"
#include "tests/battle/hudinput/InputViewFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::ButtonActionType;
using Platform::Input::Key;
using UI::Input::ButtonInteractionType;

// One string serves as both ids, so the recorded picks can be compared with the plain names a, b
// and c.
class InventoryLendingItem : public Battle::IInGameItem {
public:
    explicit InventoryLendingItem(std::string value) : id(std::move(value)) {}
    const std::string& Id() const override { return id; }
    const std::string& MasterId() const override { return id; }
    std::string id;
};

// A shown pad layout (jump on space) and an inventory panel whose own buttons move the cursor
// (left and right arrows) and close it (x); three items.
class InGameInventoryLendingTest : public InputViewFixture {
protected:
    void SetUp() override {
        InputViewFixture::SetUp();
        auto* object = Platform::Core::GameObject::Create("Inventory");
        // Kept inactive until the buttons view is set, so the panel does not become active without
        // it.
        object->SetActive(false);
        inventoryView = object->AddComponent<Battle::InGameInventoryView>();
        lendTemplate = InputViewLayout("InventoryButtons", {{ButtonActionType::LeftCursorMove, {"<Keyboard>/leftArrow"}, ButtonInteractionType::OnPress},
                                                            {ButtonActionType::RightCursorMove, {"<Keyboard>/rightArrow"}, ButtonInteractionType::OnPress},
                                                            {ButtonActionType::Close, {"<Keyboard>/x"}, ButtonInteractionType::OnPress}});
        // The panel uses a copy placed under its own object; the template is held by the fixture.
        auto* lent = Platform::Core::Instantiate(lendTemplate.get(), object->transform());
        inventoryView->inGameInputButtonsView = lent->GetComponent<Battle::InGameInputButtonsView>();
        object->SetActive(true);

        auto pad = AddLayoutTemplate("Test/Pad", [] {
            return InputViewLayout("Pad", {{ButtonActionType::Jump, {"<Keyboard>/space"}, ButtonInteractionType::OnPress}});
        });
        RegisterInputViewLayout("pad", pad);
        view->Show();
        view->SetLayout("pad");
        // The layout change takes time to finish, so the setup waits, within a limit, until the
        // pad layout is in place. Otherwise Show could fall into the middle of the change.
        ASSERT_TRUE(RunUntil([&] { return !view->LayoutChanging(); }, 60));

        for (const char* id : {"a", "b", "c"}) inventory.Add(std::make_shared<InventoryLendingItem>(id));
        inventoryView->Attach(&inventory, nullptr);
        subscriptions.Add(inventoryView->OnSelectItem().Subscribe([this](const std::string& id) { picks.push_back(id); }));
    }
    // The subscription captures the fixture, so it is disposed before the base takes the rest
    // down.
    void TearDown() override {
        subscriptions.Dispose();
        InputViewFixture::TearDown();
    }
    // Shown, with a frame for the lent buttons to be seen released once.
    void ShowPanel() {
        inventoryView->Show();
        RunFrames(1);
    }
    // Press and release fall in separate frames, so that an on-press button sees both. The third
    // frame ends with the key up, ready for the next tap.
    void Tap(Key key) {
        input->KeyDown(key);
        input->KeyUp(key, 1);
        RunFrames(3);
    }

    std::shared_ptr<Platform::Core::GameObject> lendTemplate;
    Battle::InGameInventoryView* inventoryView = nullptr;
    Battle::InGameInventory inventory;
    std::vector<std::string> picks;
    Platform::Reactive::CompositeDisposable subscriptions;
};

TEST_F(InGameInventoryLendingTest, WhileShownItsOwnButtonsMoveTheCursorAndHidingGivesThemBack) {
    Tap(Key::LeftArrow);
    EXPECT_EQ(inventoryView->Selection(), 0) << "its buttons are not in force before it is shown";

    ShowPanel();
    EXPECT_TRUE(view->CheckCurrentViewIsActive(inventoryView->inGameInputButtonsView.get()));
    // Position 0 is nothing and 1 to 3 are a, b and c, so left from 0 wraps to 3 and picks c.
    Tap(Key::LeftArrow);
    EXPECT_EQ(picks, std::vector<std::string>{"c"}) << "from nothing, left lands on the last item";
    EXPECT_FALSE(view->CheckCurrentViewIsActive(inventoryView->inGameInputButtonsView.get())) << "a pick closes it";

    ShowPanel();
    Tap(Key::RightArrow);
    EXPECT_EQ(inventoryView->Selection(), 0) << "right from the last item deselects";
    // The panel is not shown again here: moving to nothing leaves it open. This tap goes from 0 to
    // 1 and picks a, and the deselection in between adds nothing to the picks.
    Tap(Key::RightArrow);
    EXPECT_EQ(picks, (std::vector<std::string>{"c", "a"}));

    ShowPanel();
    Tap(Key::X);
    EXPECT_FALSE(view->CheckCurrentViewIsActive(inventoryView->inGameInputButtonsView.get())) << "close hides it";
    // The selection is still 1 from picking a. If the panel's buttons were in force, this tap
    // would move it to 0.
    Tap(Key::LeftArrow);
    EXPECT_EQ(inventoryView->Selection(), 1) << "hidden, its buttons are gone again";
}

}  // namespace
}  // namespace Orvik::Testing
