/*
 * Puts characters and stage objects around one locally driven survivor, lets game time pass, then
 * compares the target the sensor offers for the contextual button with the expected pointer.
 * Results are read at the sensor, at the input view it feeds, and at the button of the shown
 * layout. The sensor looks at intervals, so a change in the scene needs a wait before it is read;
 * the tests that leave the wait out check what holds between two looks. Several tests loop over
 * cases with the same survivor, so each round has to undo or overwrite what the last one left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/physics/Collider.h"

#include "src/battle/hud/ButtonActionType.h"
#include "src/battle/hud/input/ContextualButtonView.h"
#include "src/battle/hud/input/InGameInputButtonsView.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "tests/testing/TemplateCatalog.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "tests/battle/sensor/SensorStage.h"

namespace Orvik::Testing {
namespace {

using Battle::ButtonActionType;

// A locally driven survivor at the origin looking along +z, with the battle's input view and an
// inventory; an ally stands 2.5 ahead.
class SensorContextualTargetTest : public SensorStageFixture {
protected:
    // The base set-up comes first because the characters made here are registered with its
    // environment and LookThrough moves its camera. LookThrough comes after Make, as it reads the
    // survivor's eye.
    void SetUp() override {
        SensorStageFixture::SetUp();
        view = GameObject::Create("InputView")->AddComponent<Battle::InGameInputView>();
        // A layout with only the contextual button.
        auto layout = templates.Add("Test/SensorPad", [] {
            auto root = GameObject::CreateTemplate("SensorPad");
            auto* buttons = root->AddComponent<Battle::InGameInputButtonsView>();
            // ContextualButtonTarget reads the button through this pointer, so the layout has to
            // fill it.
            buttons->contextualActionButton = GameObject::Create("Contextual", root->transform())->AddComponent<Battle::ContextualButtonView>();
            return root;
        });
        // Registration is awaited so that the layout is known under "pad" before SetLayout asks
        // for that name.
        Await(view->RegisterLayout("pad", layout));
        view->SetLayout("pad");
        survivor = Make(InGameCharacterRole::Survivor, {0, 0, 0});
        survivor.character->SetControlEnabled(true);
        // The character gets the address of the fixture's inventory, so a kit added later by
        // HoldKit is found without setting the inventory again.
        survivor.character->SetInventory(&inventory);
        LookThrough(survivor);
    }

    // Adds the kit and then selects it by the same id, since a kit in the inventory is not yet the
    // item in hand. With 0 uses the kit is still held, just used up.
    void HoldKit(int uses) {
        inventory.Add(std::make_shared<Battle::InGameMedicalKitItem>("kit", nullptr, uses));
        survivor.character->SetCurrentItemId("kit");
    }

    // The pivot the shown layout's contextual button follows, null while it is switched off.
    Platform::Core::Transform* ContextualButtonTarget() const {
        // Needs a layout to be shown, which SetUp has done; the chain of pointers is followed
        // without checks.
        return view->CurrentInputButtons()->contextualActionButton->Target();
    }

    TemplateCatalog templates;
    Battle::InGameInputView* view = nullptr;
    Battle::InGameInventory inventory;
    BodyTestCharacter survivor;
};

// Hurt means below the 100 hit points that Make gives as the maximum. The rows show that dying is
// enough without a kit, while a standing ally needs both an injury and a kit with a use left.
TEST_F(SensorContextualTargetTest, AnInjuredAllyIsATargetWhenDyingOrWithAKitInHand) {
    struct Case {
        const char* name;
        bool dying;
        int hp;
        int kitUses;  // -1: no kit in hand
        bool target;
    };
    const Case cases[] = {
        {"dying, no kit", true, 30, -1, true},
        {"standing, no kit", false, 30, -1, false},
        {"standing, kit with a use", false, 30, 1, true},
        {"standing, kit used up", false, 30, 0, false},
        {"standing unhurt, kit with a use", false, 100, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the kit of the round before, so that a row with -1 really starts with empty
        // hands.
        inventory.Remove("kit");
        survivor.character->SetCurrentItemId("");
        // 0 passes this check and puts a used-up kit in hand; -1 is the value that skips it.
        if (c.kitUses >= 0) HoldKit(c.kitUses);
        auto ally = Make(InGameCharacterRole::Survivor, {0, 0, 2.5f});
        ally.character->SetActualHp(c.hp);
        if (c.dying) ally.character->SetState(CharacterStateType::Dying);
        // Time for the sensor to look again after the changes above.
        Wait(0.15f);
        // Converted to the interface so that one pointer serves both the sensor's and the view's
        // comparison.
        auto* expected = c.target ? static_cast<Battle::IContextualActionTarget*>(ally.character) : nullptr;
        EXPECT_EQ(SensorOf(survivor).ContextualActionTarget(), expected);
        EXPECT_EQ(view->ContextualActionTarget(), expected) << "the button shows the target";
        // The ally has to be gone before the next round puts another one at the same spot.
        Platform::Core::Object::Destroy(ally.object);
        Wait(0.15f);
    }
}

// Healing is started, stopped and then replaced by a wall. The target coming back in between shows
// that the healer was what ruled the ally out.
TEST_F(SensorContextualTargetTest, AnAllyBeingHealedOrBehindAWallIsNoTarget) {
    auto ally = Make(InGameCharacterRole::Survivor, {0, 0, 2.5f});
    ally.character->SetActualHp(30);
    ally.character->SetState(CharacterStateType::Dying);
    // Stands behind the survivor, who looks along +z, so the healer does not become a target in
    // the ally's place.
    auto healer = Make(InGameCharacterRole::Survivor, {3, 0, -3});
    ally.character->RecieveStartHealing(healer.character);
    Wait(0.15f);
    EXPECT_EQ(SensorOf(survivor).ContextualActionTarget(), nullptr);

    ally.character->RecieveStopHealing(healer.character);
    Wait(0.15f);
    // Stops the test here if there is no target, because the null expected behind the wall would
    // then prove nothing.
    ASSERT_EQ(SensorOf(survivor).ContextualActionTarget(), ally.character);
    // At z 1.2 the wall is between the survivor at 0 and the ally at 2.5.
    BodyStageBox("Wall", {0, 1, 1.2f}, {3, 4, 0.2f});
    Wait(0.15f);
    EXPECT_EQ(SensorOf(survivor).ContextualActionTarget(), nullptr);
    EXPECT_EQ(view->ContextualActionTarget(), nullptr) << "the button is cleared";
}

// While the survivor heals, the sensor holds on to its target even when the ally leaves the view,
// and the button alone is switched off.
TEST_F(SensorContextualTargetTest, WorkStatesDisableTheButtonAndKeepTheTarget) {
    auto ally = Make(InGameCharacterRole::Survivor, {0, 0, 2.5f});
    ally.character->SetActualHp(30);
    ally.character->SetState(CharacterStateType::Dying);
    for (auto state : {CharacterStateType::Healing, CharacterStateType::SelfHealing}) {
        SCOPED_TRACE(static_cast<int>(state));
        // The round before left the ally at z 30, so it is brought back into reach.
        ally.object->transform()->SetPosition({0, 0, 2.5f});
        Wait(0.15f);
        ASSERT_EQ(SensorOf(survivor).ContextualActionTarget(), ally.character);
        EXPECT_NE(ContextualButtonTarget(), nullptr);

        // State and position change without a wait between them, so the sensor does not look at
        // the empty view while the survivor is still in a plain state.
        survivor.character->SetState(state);
        ally.object->transform()->SetPosition({0, 0, 30});  // gone from view
        Wait(0.15f);
        EXPECT_EQ(SensorOf(survivor).ContextualActionTarget(), ally.character);
        EXPECT_EQ(ContextualButtonTarget(), nullptr) << "the button is off";

        // Back in a plain state the sensor looks afresh and drops the ally, so it was the work
        // state that had kept it.
        survivor.character->SetState(CharacterStateType::Default);
        Wait(0.15f);
        EXPECT_EQ(SensorOf(survivor).ContextualActionTarget(), nullptr);
    }
}

// Survivors find stage objects among what they see; the other roles among the stage's
// highlightables in the camera cone within the target detection range.
TEST_F(SensorContextualTargetTest, AnInteractiveObjectIsATargetForTheKillerSideAndSurvivors) {
    auto* door = MakeObject("Door", {0, 1, 4});
    struct Case {
        InGameCharacterRole role;
        bool canInteract;
        Vector3 position;
        bool target;
    };
    // The camera is at z -4, so the door at {6, 1, 1} is 6 aside and 5 ahead of it, about 50
    // degrees off its axis.
    const Case cases[] = {
        {InGameCharacterRole::Survivor, true, {0, 1, 4}, true},
        {InGameCharacterRole::Killer, true, {0, 1, 4}, true},
        {InGameCharacterRole::ImmortalKiller, true, {0, 1, 4}, true},
        {InGameCharacterRole::Killer, false, {0, 1, 4}, false},
        {InGameCharacterRole::Killer, true, {6, 1, 1}, false},   // out of the camera cone
        {InGameCharacterRole::Killer, true, {0, 1, 25}, false},  // beyond the detection range
        {InGameCharacterRole::Mob, true, {0, 1, 4}, false},
        {InGameCharacterRole::MimicSurvivor, true, {0, 1, 4}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.role));
        // With the role this tells where the door stood: 4 is straight ahead, 7 aside and 25 far
        // away.
        SCOPED_TRACE(c.position.x + c.position.z);
        // Role, permission and place are all written in each round, so nothing carries over from
        // the row before.
        survivor.character->CharacterRole = c.role;
        door->canInteract = c.canInteract;
        door->transform()->SetPosition(c.position);
        Wait(0.15f);
        EXPECT_EQ(SensorOf(survivor).ContextualActionTarget(),
                  c.target ? static_cast<Battle::IContextualActionTarget*>(door) : nullptr);
    }
}

// What survivors act on is often a trigger (a terminal's box, an item's reach): the sensor sees it.
TEST_F(SensorContextualTargetTest, ATriggerIsATargetToo) {
    auto* door = MakeObject("Door", {0, 1, 4});
    // Changed before the sensor's first look, so the door is not found as a solid box first.
    door->GetComponent<Platform::Physics::Collider>()->SetIsTrigger(true);
    Wait(0.15f);
    EXPECT_EQ(SensorOf(survivor).ContextualActionTarget(), static_cast<Battle::IContextualActionTarget*>(door));
}

// A crowded spot (walls, steps, towers all within range) still offers the target that came last.
TEST_F(SensorContextualTargetTest, ATargetAmongManyCollidersInRangeIsStillFound) {
    // The boxes stand in two rows at x -8 and 8, z 0 to 23, which leaves the line to the door
    // free. The door is made after all 24, so a query that stops after a few of the oldest
    // colliders would miss it.
    for (int i = 0; i < 24; ++i)
        BodyStageBox("Clutter" + std::to_string(i), {static_cast<float>(i % 2 == 0 ? -8 : 8), 1, static_cast<float>(i)}, {1, 1, 1});
    auto* door = MakeObject("Door", {0, 1, 4});
    Wait(0.15f);
    EXPECT_EQ(SensorOf(survivor).ContextualActionTarget(), static_cast<Battle::IContextualActionTarget*>(door));
}

// A target that goes before the next look (an item another survivor took) is none at once, never a
// dangling one for the host to act on.
TEST_F(SensorContextualTargetTest, ATargetDestroyedSinceItWasFoundReadsAsNone) {
    auto* door = MakeObject("Door", {0, 1, 4});
    Wait(0.15f);
    ASSERT_EQ(SensorOf(survivor).ContextualActionTarget(), static_cast<Battle::IContextualActionTarget*>(door));
    // Destroyed at once and read with no step in between, so the next two checks see the result of
    // the earlier look and not of a new one.
    Platform::Core::Object::DestroyImmediate(door->gameObject());
    EXPECT_EQ(SensorOf(survivor).ContextualActionTarget(), nullptr);
    EXPECT_FALSE(SensorOf(survivor).HasContextualActionTarget());
    // After a new look the target is still none.
    Wait(0.15f);
    EXPECT_EQ(SensorOf(survivor).ContextualActionTarget(), nullptr);
}

// The crate has the same component and allows interaction like the door; the missing tag is the
// one difference.
TEST_F(SensorContextualTargetTest, AnObjectWithoutTheInteractiveTagIsNoTarget) {
    auto* crate = MakeObject("Crate", {0, 1, 4}, false);
    for (auto role : {InGameCharacterRole::Survivor, InGameCharacterRole::Killer}) {
        survivor.character->CharacterRole = role;
        Wait(0.15f);
        EXPECT_EQ(SensorOf(survivor).ContextualActionTarget(), nullptr);
        // Asks about the crate directly as well, since a null target alone could also mean that it
        // was not seen.
        EXPECT_FALSE(SensorOf(survivor).IsContextualActionTarget(crate));
    }
}

TEST_F(SensorContextualTargetTest, ARoleOutsideTheEnumerationIsAnError) {
    auto* door = MakeObject("Door", {0, 1, 4});
    // The sensor is asked straight after the change, with no wait, so that the exception comes out
    // of the call being checked.
    survivor.character->CharacterRole = static_cast<InGameCharacterRole>(7);
    EXPECT_THROW(SensorOf(survivor).IsContextualActionTarget(door), std::out_of_range);
}

}  // namespace
}  // namespace Orvik::Testing
