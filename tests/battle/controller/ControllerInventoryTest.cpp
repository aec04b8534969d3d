/*
 * Plays the inventory panel against a survivor and checks how picks, drops, shots and going down
 * pass between the panel, the character and the hand. SetUp builds the panel by hand, fills one
 * inventory with three items and subscribes to the local character's events, which the tests read
 * back as drops and changes. SetInventory, or the panel's own Attach, ties panel and character
 * together, so a test calls one of them before it touches the item views. Pick and DropItem count
 * positions from 1, and a Selection of 0 means that nothing is selected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationAssets.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Addressables.h"
#include "platform/ik/AimIK.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "src/battle/body/SurvivorAnimationController.h"
#include "src/battle/body/SurvivorAnimationControllerTemplate.h"
#include "src/battle/body/SurvivorCharacterBody.h"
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
    // The same string answers for both ids, so a test can compare whichever one an event carries
    // with the name it added.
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
        // Inactive while it is put together and activated once fadeRoot, the grid and the item
        // template are set, so that what runs on activation finds them.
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
        // Positions follow this order: kit is 1, gun is 2 and rifle is 3.
        for (const char* id : {"kit", "gun", "rifle"}) inventory.Add(std::make_shared<ControllerInventoryItem>(id));
        self = MakeLocal(InGameCharacterRole::Survivor, {0, 0, 0});
        subscriptions.Add(self.character->OnDropItem().Subscribe([this](const std::string& id) { drops.push_back(id); }));
        subscriptions.Add(self.character->OnChangeCurrentItem().Subscribe([this](auto) { ++changes; }));
    }
    void TearDown() override {
        // The handlers write into this fixture, so they are dropped first and events raised while
        // the stage is taken down no longer reach them.
        subscriptions.Clear();
        ControllerStageFixture::TearDown();
    }
    bool Shown() {
        // The frame lets the fade take up a change asked for just before; asking whether the panel
        // is shown therefore also moves the stage on by one frame.
        RunFrames(1);
        return fade->Visible();
    }
    void Pick(int position) {
        // CursorMove takes a step, not a position: with 1 selected, Pick(3) moves by 2, and with
        // nothing selected it moves by 3.
        panel->CursorMove(position - panel->Selection());
    }
    // position runs from 1 to ItemCount, so DropItem(2) drags the view at index 1. Empty pointer
    // data is enough, as the drop lands outside the panel whatever the pointer says.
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
    // The count starts after attaching and opening and is not reset again: the 1 from this pick
    // must still be 1 after the attempts made while dying.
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
    // Hand and selection are both put on kit, so that dropping position 1 is a drop of the held
    // item.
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
    // The button carries no position, so what it drops has to come from the hand and the selection
    // set up here.
    Pick(3);
    Press(ButtonActionType::DropItem);
    EXPECT_EQ(drops.back(), "rifle") << "the drop button drops what was held";
    EXPECT_EQ(panel->Selection(), 0);
}

// A survivor whose body really animates, so that it can be caught in the middle of a shot.
TEST_F(ControllerInventoryTest, WhileTheOwnerShootsAClickPicksNothingAndTheDeselectButtonOnlyCloses) {
    Platform::Assets::AddressablesSettings settings;
    settings.assetsRoot = std::string(ORVIK_SOURCE_DIR) + "/assets";
    settings.cacheDirectory = dataDir + "/cache";
    Platform::Assets::Addressables::Configure(settings);
    Platform::Animation::AnimationAssets::EnsureRegistered();
    auto shooter = MakeSurvivor({5, 0.1f, 0}, MasterData::InGameCharacterRole::Survivor, [](Battle::SurvivorCharacterBody& body) {
        auto* model = GameObject::Create("Model", body.transform());
        auto* animator = model->AddComponent<Platform::Animation::Animator>();
        animator->runtimeAnimatorController = Platform::Animation::AnimationAssets::LoadController("Assets/Orvik/Animation/Survivor.controller");
        auto* spine = GameObject::Create("Spine", model->transform())->transform();
        auto* hand = GameObject::Create("Hand", spine)->transform();
        auto* aimIK = model->AddComponent<Platform::IK::AimIK>();
        aimIK->solver.transform = hand;
        aimIK->solver.SetBones({spine, hand});
        auto* controller = model->AddComponent<Battle::SurvivorAnimationController>();
        controller->animator = animator;
        controller->aimIK = aimIK;
        controller->aimIKTarget = GameObject::Create("AimTarget")->transform();
        Battle::SurvivorAnimationControllerTemplate::Author(*controller);
        body.characterAnimationController = controller;
        body.meshRoot = body.transform();
    });
    RunFrames(10);
    auto* deselect = GameObject::Create("Deselect")->AddComponent<Platform::UI::Button>();  // not under the grid, which is rebuilt
    panel->deselectButton = deselect;
    // The owner is the shooter and not self, whose events feed drops and changes, so this test
    // records the panel's own events instead, with "-" standing for a deselect.
    panel->Attach(&inventory, shooter.character);
    std::vector<std::string> events;
    subscriptions.Add(panel->OnSelectItem().Subscribe([&](const std::string& id) { events.push_back(id); }));
    subscriptions.Add(panel->OnDeselect().Subscribe([&](auto) { events.push_back("-"); }));
    // Gun is selected before the shot and its event thrown away, so that a refused click leaves
    // events empty and Selection at 2.
    Pick(2);
    events.clear();

    panel->Show();
    ASSERT_TRUE(Shown());
    shooter.body->Shot();
    // The checks below mean nothing unless the shot is still running, so the test stops here if it
    // is not.
    ASSERT_TRUE(shooter.character->IsShootingOrMeleeing());
    panel->ItemViews()[0]->button->onClick.Invoke();
    EXPECT_TRUE(events.empty()) << "no pick in the middle of a shot";
    EXPECT_TRUE(Shown());
    deselect->onClick.Invoke();
    EXPECT_TRUE(events.empty()) << "no deselection either";
    EXPECT_EQ(panel->Selection(), 2);
    EXPECT_FALSE(Shown()) << "but the panel closes";
    // The settings are static and would outlast the test, so default ones replace them at the end.
    Platform::Assets::Addressables::Configure({});
}

}  // namespace
}  // namespace Orvik::Testing
