/*
 * Checks two small HUD widgets on live scene objects: a button view that prints an item's name and
 * amount, and a gauge made of cells whose masks change width. The fixture helpers build a widget
 * under a fresh canvas and hand back a raw pointer, and the tests then drive it through its public
 * calls and read the texts or mask widths back. The gauge's current masks are read straight after
 * a change, while its trailing bar moves with time and needs RunFrames first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/CellrizedGauge.h"
#include "src/battle/hud/CellrizedGaugeElement.h"
#include "src/battle/hud/input/InGameCurrentItemButtonView.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "tests/battle/hudinput/HudItemFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CellrizedGauge;
using Battle::CellrizedGaugeElement;
using Battle::InGameItemFactory;
using Platform::Core::GameObject;
using Platform::UI::RectTransform;

class SmallItemViewsTest : public HudItemFixture {
protected:
    Battle::InGameCurrentItemButtonView* ItemButton() {
        auto* object = Node("ItemButton", RootCanvas("Canvas", 0)->transform());
        auto* view = object->AddComponent<Battle::InGameCurrentItemButtonView>();
        view->itemText = Node("Name", object->transform())->AddComponent<Platform::UI::Text>();
        view->amountText = Node("Amount", object->transform())->AddComponent<Platform::UI::Text>();
        return view;
    }

    // A gauge of `cells` cells of 40 × 10 from a template with both masks.
    CellrizedGauge* Gauge(int cells) {
        cellTemplate = GameObject::CreateTemplate("Cell");
        cellTemplate->AddComponent<RectTransform>()->SetSizeDelta({40, 10});
        auto* element = cellTemplate->AddComponent<CellrizedGaugeElement>();
        // Loops over the addresses of both mask fields, so that each field receives its own child
        // of the template rather than sharing one rect.
        for (auto* mask : {&element->currentMaskTransform, &element->progressMaskTransform}) {
            auto* child = GameObject::Create("Mask", cellTemplate->transform());
            *mask = child->AddComponent<RectTransform>();
        }
        auto* object = Node("Gauge", RootCanvas("Canvas", 0)->transform());
        // Kept inactive while the fields are filled in, so the gauge finds its cell count,
        // placeholder and template in place when it wakes; activating earlier would start it with
        // unset fields.
        object->SetActive(false);
        auto* gauge = object->AddComponent<CellrizedGauge>();
        gauge->cellSize = cells;
        gauge->placeholder = Node("Cells", object->transform())->GetComponent<RectTransform>();
        gauge->elementTemplate = element;
        object->SetActive(true);
        return gauge;
    }
    // Gives the mask widths as fractions of a cell: a mask 16 wide gives 16 / 40 = 0.4. The
    // divisor must stay equal to the width set on the template in Gauge().
    static std::vector<float> Widths(const CellrizedGauge& gauge, bool progress) {
        std::vector<float> out;
        for (auto* cell : gauge.Elements())
            out.push_back((progress ? cell->progressMaskTransform : cell->currentMaskTransform)->rect().width / 40.0f);
        return out;
    }

    // The fixture owns the template because the gauge is given only a pointer to the element
    // inside it.
    std::shared_ptr<GameObject> cellTemplate;
};

TEST_F(SmallItemViewsTest, TheItemButtonShowsTheItemInHandAndFollowsItsUses) {
    auto* view = ItemButton();
    auto rifle = InGameItemFactory::CreateNewWeapon(Weapon("Rifle", true), 5, 12);
    view->SetCurrentItem(rifle);
    EXPECT_EQ(view->itemText->text(), "Rifle");
    EXPECT_EQ(view->amountText->text(), "5");
    rifle->Consume();
    EXPECT_EQ(view->amountText->text(), "4");
    // A replicated count replaces the local one instead of being subtracted from it: 4 becomes 9.
    rifle->ReplicateUseCount(9);
    EXPECT_EQ(view->amountText->text(), "9") << "and the counts of other peers";

    auto knife = InGameItemFactory::CreateNewWeapon(Weapon("Knife", false), 1, 1);
    view->SetCurrentItem(knife);
    EXPECT_EQ(view->itemText->text(), "Knife");
    EXPECT_EQ(view->amountText->text(), "") << "a melee weapon's uses do not count";
    // The rifle's count changes while the knife is shown. A subscription left over from the rifle
    // would write a number into the empty amount text.
    rifle->Consume();
    EXPECT_EQ(view->amountText->text(), "") << "the previous item is no longer followed";

    auto kit = InGameItemFactory::CreateNewMedicalKit(Kit("Kit"), 2, 3);
    view->SetCurrentItem(kit);
    std::dynamic_pointer_cast<Battle::InGameMedicalKitItem>(kit)->SetUseCount(1);
    EXPECT_EQ(view->amountText->text(), "1");
    view->SetCurrentItem(nullptr);
    EXPECT_EQ(view->itemText->text(), "Kit") << "no item keeps the last one shown";
    EXPECT_EQ(view->amountText->text(), "1");
}

TEST_F(SmallItemViewsTest, TheGaugeFillsWholeCellsThenAFractionAndItsTrailingBarCatchesUpLater) {
    auto* gauge = Gauge(4);
    ASSERT_EQ(gauge->Elements().size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(gauge->Elements()[static_cast<size_t>(i)]->Index(), i);
    EXPECT_EQ(Widths(*gauge, false), (std::vector<float>{1, 1, 1, 1}));

    // 0.6 of 4 cells is 2.4 cells, so the current masks should read 1, 1, 0.4 and 0.
    gauge->Configure(0.6f);
    const auto current = Widths(*gauge, false);
    EXPECT_EQ(current[0], 1.0f);
    EXPECT_EQ(current[1], 1.0f);
    EXPECT_NEAR(current[2], 0.4f, 1e-4f);
    EXPECT_EQ(current[3], 0.0f);

    // 55 frames end inside the one-second wait and the next 10 pass it, which brackets the moment
    // the trailing bar starts to move.
    RunFrames(55);
    EXPECT_FALSE(gauge->IsProgressing()) << "the bar waits a second after the change";
    EXPECT_EQ(gauge->ProgressRatio(), 1.0f);
    RunFrames(10);
    EXPECT_TRUE(gauge->IsProgressing());
    EXPECT_LT(gauge->ProgressRatio(), 1.0f);
    RunFrames(30);
    // Compared without a tolerance: the bar has to land on the value itself, not merely stop close
    // to it.
    EXPECT_EQ(gauge->ProgressRatio(), 0.6f) << "it stops at the value";
    const auto trailing = Widths(*gauge, true);
    EXPECT_NEAR(trailing[2], 0.4f, 1e-4f);
    EXPECT_EQ(trailing[3], 0.0f);

    gauge->Configure(0.9f);
    RunFrames(70);
    EXPECT_EQ(gauge->ProgressRatio(), 0.9f) << "a rise: the bar jumps up to the value";

    gauge->Hide();
    EXPECT_FALSE(gauge->placeholder->gameObject()->activeSelf());
    gauge->Show();
    EXPECT_TRUE(gauge->placeholder->gameObject()->activeSelf());
}

TEST_F(SmallItemViewsTest, ACellSetsItsTrailingBarToTheSizeOfItsCurrentMask) {
    auto* gauge = Gauge(1);
    auto* cell = gauge->Elements().front();
    // Makes the trailing mask 32 wide first, so the 10 read below (0.25 × 40) can only come from
    // the second call.
    cell->SetProgress(0.8f);
    cell->SetCurrentAndProgress(0.25f);
    EXPECT_EQ(cell->currentMaskTransform->rect().width, 10.0f);
    EXPECT_EQ(cell->progressMaskTransform->rect().width, 10.0f);
    EXPECT_EQ(cell->progressMaskTransform->rect().height, 10.0f);
}

}  // namespace
}  // namespace Orvik::Testing
