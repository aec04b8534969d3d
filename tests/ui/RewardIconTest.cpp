/*
 * Drives a RewardIcon through its setters and checks which child it shows, which picture that
 * child holds and what its amount reads. The tests take a copy of the template from Make, start a
 * setter that returns a task, run the engine until that task is done and then read the active
 * children through Visible. A catalog model, an item id and an achievement reward lead to the same
 * set of children. Reading before the task is done could still see the state from before the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/models/CatalogItemModel.h"
#include "src/ui/RewardIcon.h"
#include "src/ui/UITemplates.h"
#include "tests/ui/WidgetFixture.h"

namespace {

using namespace Orvik;
using namespace Orvik::Icon;
using Platform::Backend::CatalogItemBundleInfo;
using Platform::Core::GameObject;

class RewardIconTest : public Testing::WidgetFixture {
protected:
    // Under an inactive parent when not `active`, so that it is not created yet.
    RewardIcon* Make(bool active = true) {
        // Built on the first call and reused by later ones. The tests work on copies, so what one
        // does to its icon does not carry over to the next.
        static const auto original = UI::UITemplates::RewardIconTemplate();
        Platform::Core::Transform* parent = nullptr;
        if (!active) {
            auto* hidden = GameObject::Create("Hidden");
            hidden->SetActive(false);
            parent = hidden->transform();
        }
        return Platform::Core::Instantiate(original.get(), parent)->GetComponent<RewardIcon>();
    }
    static std::shared_ptr<const CatalogItemModel> Model(const Platform::Backend::CatalogItem& item) {
        return std::make_shared<const CatalogItemModel>(item, nullptr);
    }
    // One currency code with one amount, which the icon turns into the picture and the number.
    static CatalogItemBundleInfo Currency(const std::string& code, std::uint32_t amount) {
        CatalogItemBundleInfo bundle;
        bundle.BundledVirtualCurrencies = Platform::Backend::CurrencyAmounts{{code, amount}};
        return bundle;
    }
    // The names of the children shown, the placeholder ("DefaultIcon") and the badge ("AmountRoot").
    static std::vector<std::string> Visible(RewardIcon* icon) {
        std::vector<std::string> out;
        auto* t = icon->transform();
        // Looks at direct children only, in sibling order, so an expected list has to name
        // CurrencyIcon before AmountRoot.
        for (int i = 0; i < t->childCount(); ++i)
            if (auto* child = t->GetChild(i)->gameObject(); child->activeSelf()) out.push_back(child->name());
        return out;
    }
};

TEST_F(RewardIconTest, TheKindComesFromTheModelACustomIconPathFirstWhateverTheClass) {
    struct Case {
        Platform::Backend::CatalogItem item;
        std::vector<std::string> visible;
        std::string amount;
    };
    // An empty amount means the text is not checked. For currencies, 1000 shows the badge, while 1
    // leaves it hidden although the text still reads 1. Rows 0 and 3 are used again by index
    // below, so a row inserted before them changes what those checks load.
    const std::vector<Case> cases = {
        {CatalogItem(Character, "Character", R"({"IconPath": "Sprites/Custom"})"), {"GeneralIcon"}, ""},
        {CatalogItem(Character, "Character"), {"CharacterIcon"}, ""},
        {CatalogItem(Item, "Portable"), {"ItemIcon"}, ""},
        {CatalogItem("gems", "Bundle", std::nullopt, Currency("GD", 1000)), {"CurrencyIcon", "AmountRoot"}, "1000"},
        {CatalogItem("gem", "Bundle", std::nullopt, Currency("GD", 1)), {"CurrencyIcon"}, "1"},
        {CatalogItem(OtherIcon, "Icon"), {"ProfileIcon"}, ""},
        {CatalogItem(OtherFrame, "Frame"), {"ProfileIcon"}, ""},
        {CatalogItem(Skin, "Skin"), {"CharacterSkinIcon"}, ""},
        {CatalogItem(OtherTitle, "Title"), {"TitleIcon"}, ""},
        {CatalogItem("ticket", "Ticket"), {"DefaultIcon"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.ItemClass + " " + c.item.ItemId);
        auto* icon = Make();
        auto set = icon->SetCatalogItemModel(Model(c.item));
        ASSERT_TRUE(RunUntilDone(set));
        // A task is also completed when it failed or was cancelled, so completion alone does not
        // show that the icon was set.
        EXPECT_EQ(Outcome(set), "ok");
        EXPECT_EQ(Visible(icon), c.visible);
        if (!c.amount.empty()) EXPECT_EQ(icon->amountText->text(), c.amount);
    }

    // Visible tells only which child is on. These checks read the sprite inside it, so a wrong
    // picture in the right child is noticed too.
    auto* custom = Make();
    auto shown = custom->SetCatalogItemModel(Model(cases[0].item));
    ASSERT_TRUE(RunUntilDone(shown));
    EXPECT_EQ(Shown(custom->generalIcon->icon.get()), "Sprites/Custom");
    auto* gems = Make();
    auto currency = gems->SetCatalogItemModel(Model(cases[3].item));
    ASSERT_TRUE(RunUntilDone(currency));
    EXPECT_EQ(Shown(gems->currencyIcon->icon.get()), std::string(UI::UITemplates::CurrencyIconPrefix) + "GD.png");
}

TEST_F(RewardIconTest, TheProfileSettersShowTheIconInTheDefaultFrameOrTheFrameAlone) {
    auto* icon = Make();
    auto withFrame = icon->SetProfileIcon(OtherIcon);
    ASSERT_TRUE(RunUntilDone(withFrame));
    EXPECT_EQ(icon->profileIcon->CurrentFrameId(), std::optional<std::string>(DefaultFrame));
    EXPECT_EQ(Shown(icon->profileIcon->iconImage.get()), "Sprites/Icon/Other");
    // Setting a frame on the same icon drops the profile icon shown before, so its id becomes
    // empty.
    auto frame = icon->SetProfileFrame(OtherFrame);
    ASSERT_TRUE(RunUntilDone(frame));
    EXPECT_EQ(icon->profileIcon->CurrentIconId(), std::nullopt);
    EXPECT_EQ(icon->profileIcon->CurrentFrameId(), std::optional<std::string>(OtherFrame));

    auto skin = icon->SetCharacterSkin(Skin);
    ASSERT_TRUE(RunUntilDone(skin));
    // A skin is shown first so that Clear has something to switch off.
    icon->Clear();
    EXPECT_EQ(Visible(icon), std::vector<std::string>{"DefaultIcon"});

    // The badge appears from 2 upwards, but the text is written for 0 and 1 as well.
    for (const auto& [amount, badge] : std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, true}}) {
        icon->SetAmount(amount);
        EXPECT_EQ(icon->amountRoot->activeSelf(), badge) << amount;
        EXPECT_EQ(icon->amountText->text(), std::to_string(amount));
    }
}

TEST_F(RewardIconTest, AModelGivenBeforeTheIconWasCreatedIsShownOnceItIs) {
    auto* icon = Make(false);
    auto set = icon->SetCatalogItemModel(Model(CatalogItem(Skin, "Skin")));
    RunFrames(5);
    // The task has to stay pending while the parent is inactive; activating the parent creates the
    // icon and lets the task finish.
    EXPECT_FALSE(set.IsCompleted());
    icon->transform()->parent()->gameObject()->SetActive(true);
    ASSERT_TRUE(RunUntilDone(set));
    EXPECT_EQ(Visible(icon), std::vector<std::string>{"CharacterSkinIcon"});

    // An icon destroyed before it was created can never show its model, so the waiting task must
    // end as cancelled instead of staying pending.
    auto* never = Make(false);
    auto cancelled = never->SetCatalogItemModel(Model(CatalogItem(Skin, "Skin")));
    Platform::Core::Object::Destroy(never->gameObject());
    ASSERT_TRUE(RunUntilDone(cancelled));
    EXPECT_EQ(Outcome(cancelled), "canceled");
}

TEST_F(RewardIconTest, AnItemIdIsLookedUpInTheCatalogAndAnUnknownOneSwitchesNothing) {
    repositories->catalog[Item] = CatalogItem(Item, "Portable");
    auto* icon = Make();
    AchievementRewardModel reward;
    reward.ItemId = Item;
    // The fixture's one object serves as both repository arguments.
    auto set = icon->SetAchievementRewardModel(repositories, repositories, reward);
    ASSERT_TRUE(RunUntilDone(set));
    EXPECT_EQ(Visible(icon), std::vector<std::string>{"ItemIcon"});
    EXPECT_EQ(Shown(icon->itemIcon->icon.get()), "Sprites/Item");

    auto unknown = icon->SetCatalogItemId(repositories, repositories, "nothing");
    ASSERT_TRUE(RunUntilDone(unknown));
    // The failure names the unknown id, and the item shown before stays, so the lookup has to
    // succeed before any child is switched.
    EXPECT_NE(Outcome(unknown).find("nothing"), std::string::npos);
    EXPECT_EQ(Visible(icon), std::vector<std::string>{"ItemIcon"});
}

}  // namespace
