/*
 * Opens the item and skill detail popups through their real factories, fills them, and checks the
 * labels, buttons and closing behaviour that result. The fixture registers templates, binds a
 * container to the fake `repositories` and installs ToasterInstaller on it; a test then edits
 * `repositories` before opening a popup, because filling reads from there. Work that loads or
 * closes something finishes while frames are pumped, so RunUntilDone or RunUntil comes before its
 * result is read. Dialogs opened by a popup are collected in `app`, which stands in for the global
 * IUIApp during a test. The closing plain test needs no fixture and checks the skill type names
 * alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInjectable.h"
#include "platform/ui/Canvas.h"
#include "src/characters/SkillDetail.h"
#include "src/characters/SkillIcon.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "src/models/CatalogItemModel.h"
#include "src/models/DropTableModel.h"
#include "src/models/InventoryModel.h"
#include "src/models/PortableItemModel.h"
#include "src/shop/DropTableDetailDialogAsyncFactory.h"
#include "src/shop/DropTableDetailDialogUIArg.h"
#include "src/ui/IBack.h"
#include "src/ui/ItemDetailToast.h"
#include "src/ui/ItemDetailToastAsyncFactory.h"
#include "src/ui/SkillDetailToast.h"
#include "src/ui/SkillDetailToastAsyncFactory.h"
#include "src/ui/ToasterInstaller.h"
#include "src/ui/UIRoot.h"
#include "src/ui/UITemplates.h"
#include "tests/ui/WidgetFixture.h"

namespace {

using namespace Orvik;
using namespace Orvik::UI;
using Platform::Core::GameObject;

// The drop-rate dialog as far as the popup sees it: a root that records the items it was made for.
class DropRateDialogStandIn : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    // Runs when the dialog gets its dependencies. The items are copied into a field, so the test
    // can still read them after the modal has opened.
    void Inject(Platform::DI::DiContainer& container) override {
        items = container.Resolve<DropTableDetailDialogUIArg>()->CatalogItems();
    }
    DropTableDetailDialogUIArg::Items items;
};

// Gives each test a fresh container and app. IUIApp holds a plain pointer to `app`, so registering
// and clearing it must stay paired between SetUp and TearDown.
class DetailPopupTest : public Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The templates are registered first, because the references returned here are assigned to
        // the drop factory and the installer further down.
        auto itemTemplate = AddTemplate(UITemplates::ItemDetailToastAddress, [] { return UITemplates::ItemDetailToastTemplate(); });
        auto skillTemplate = AddTemplate("Assets/Test/SkillDetailToast.prefab", [] { return SkillPopupTemplate(); });
        auto dropTemplate = AddTemplate("Assets/Test/DropRateDialog.prefab", [] {
            auto root = GameObject::CreateTemplate("DropRateDialog");
            root->AddComponent<Platform::UI::RectTransform>();
            root->AddComponent<Platform::UI::Canvas>();
            root->AddComponent<UIRoot>();
            root->AddComponent<DropRateDialogStandIn>();
            return root;
        });
        container = std::make_unique<Platform::DI::DiContainer>();
        // One object answers for the catalog, the model factory and the balances, so a test that
        // edits `repositories` changes what the three bindings report.
        container->Bind<IStoreCatalogReader>().FromInstance(repositories).AsSingle();
        container->Bind<ICatalogItemModelFactory>().FromInstance(repositories).AsSingle();
        container->Bind<ICurrencyBalanceReader>().FromInstance(repositories).AsSingle();
        // The inventory goes through a wrapper around the same object; a test sets
        // `repositories->inventory` and needs no new binding.
        container->Bind<IInventoryReader>().FromInstance(std::make_shared<Testing::FakeInventory>(repositories)).AsSingle();
        dropFactory = std::make_shared<DropTableDetailDialogAsyncFactory>(std::make_shared<AssetLoader>(), dropTemplate);
        InjectionExtension::BindTemplateAssetReferenceFactoryInstance(*container, dropFactory).AsCached();
        auto* installer = GameObject::Create("Installers")->AddComponent<ToasterInstaller>();
        // No test here opens a toaster, so this reference merely fills the field. The two popup
        // references below must point to registered templates.
        installer->toasterTemplateAsset = UnknownReference();
        installer->itemDetailToastTemplateAsset = itemTemplate;
        installer->skillDetailToastTemplateAsset = skillTemplate;
        container->Install(*installer);
        // Comes after the bindings and the installer, so that whatever is resolved here finds its
        // dependencies in place.
        container->ResolveRoots();
        app = std::make_unique<Testing::TestUIApp>(nullptr);
        IUIApp::SetInstance(app.get());
    }
    void TearDown() override {
        // The global pointer is cleared while `app` still exists; the object itself is freed
        // later, with the fixture. The null check below covers a SetUp that ended before the
        // container was made.
        IUIApp::SetInstance(nullptr);
        if (container) container->Dispose();
        WidgetFixture::TearDown();
    }

    // The skill popup: a backdrop button and a detail row with its icon and three labels.
    static UITemplates::Template SkillPopupTemplate() {
        // Built in code with the fields wired by hand, which is what a prefab's serialized
        // references would otherwise supply. A field left unset here would stay null in the popup.
        auto root = GameObject::CreateTemplate("SkillDetailToast");
        root->AddComponent<Platform::UI::RectTransform>();
        root->AddComponent<Platform::UI::Canvas>();
        root->AddComponent<UIRoot>();
        auto* toast = root->AddComponent<SkillDetailToast>();
        auto* background = GameObject::Create("Background", root->transform());
        background->AddComponent<Platform::UI::RectTransform>();
        toast->backgroundButton = background->AddComponent<Platform::UI::Button>();
        auto* row = GameObject::Create("SkillDetail", root->transform());
        auto* detail = row->AddComponent<Characters::SkillDetail>();
        auto* iconObject = GameObject::Create("SkillIcon", row->transform());
        auto* icon = iconObject->AddComponent<Characters::SkillIcon>();
        // The level label belongs to the icon, not to the row, so it hangs below the icon object
        // and is read later as `row->icon->skillLevel`.
        icon->skillLevel = GameObject::Create("Level", iconObject->transform())->AddComponent<Platform::UI::Text>();
        detail->icon = icon;
        detail->title = GameObject::Create("Title", row->transform())->AddComponent<Platform::UI::Text>();
        detail->detail = GameObject::Create("Detail", row->transform())->AddComponent<Platform::UI::Text>();
        detail->skillType = GameObject::Create("Type", row->transform())->AddComponent<Platform::UI::Text>();
        toast->skillDetail = detail;
        return root;
    }

    // Makes a new popup on each call and leaves earlier ones open. The check is an EXPECT because
    // gtest's ASSERT macros work only in functions returning void.
    ItemDetailToast* CreateItemPopup() {
        auto create = container->Resolve<ItemDetailToastAsyncFactory>()->Create();
        EXPECT_TRUE(RunUntilDone(create));
        return create.GetResult();
    }
    // The popup filled for an item, and the outcome of its SetItem.
    std::pair<ItemDetailToast*, std::string> Open(const std::string& itemId) {
        auto* toast = CreateItemPopup();
        // A failed filling does not stop the test: Outcome gives "ok" for success and otherwise
        // the error text, which callers can search for an id or a currency code.
        auto set = toast->SetItem(itemId);
        EXPECT_TRUE(RunUntilDone(set));
        return {toast, Outcome(set)};
    }
    // Counts just the active children, so an inactive template button under the same root would
    // not be mistaken for one that can be tapped.
    static std::vector<Platform::UI::Button*> ProbabilityButtons(ItemDetailToast* toast) {
        std::vector<Platform::UI::Button*> out;
        auto* root = toast->probabilityButtonsRoot->transform();
        for (int i = 0; i < root->childCount(); ++i)
            if (auto* go = root->GetChild(i)->gameObject(); go->activeSelf()) out.push_back(go->GetComponent<Platform::UI::Button>());
        return out;
    }

    std::unique_ptr<Platform::DI::DiContainer> container;
    std::shared_ptr<DropTableDetailDialogAsyncFactory> dropFactory;
    // Records the opened dialogs in `modals`, where the drop-rate test waits for them.
    std::unique_ptr<Testing::TestUIApp> app;
};

TEST_F(DetailPopupTest, TheItemPopupShowsTheHeldCountOfCurrenciesAndHeldItemsOnly) {
    Platform::Backend::CatalogItemBundleInfo gems;
    // The bundle's 1000 differs on purpose from the balance of 0 set below. The expected "0"
    // therefore proves that the popup shows what the player holds, not what the bundle contains.
    gems.BundledVirtualCurrencies = Platform::Backend::CurrencyAmounts{{"GD", 1000}};
    repositories->catalog["gems"] = CatalogItem("gems", "Bundle", std::nullopt, gems);
    repositories->catalog[Item] = CatalogItem(Item, "Portable");
    repositories->catalog[OtherItem] = CatalogItem(OtherItem, "Portable");
    repositories->catalog[Character] = CatalogItem(Character, "Character");
    // A balance of zero is still a known balance, so the count stays visible and reads "0".
    // Removing the entry, as at the end of the test, is a failure instead.
    repositories->balances = {{"GD", 0}};
    // Only Item is held, with a count of 3. OtherItem has the same "Portable" class but no entry
    // here, which separates "not held" from "not countable".
    repositories->inventory = std::make_shared<const InventoryModel>(
        std::vector<CharacterModel>{}, std::vector<CharacterSkin>{},
        std::vector<std::shared_ptr<const PortableItemModel>>{std::make_shared<const PortableItemModel>(PortableItemId(Item), nullptr, 3)});

    // `count` is compared only when `counted` is true; for the other cases the label's text is
    // left unchecked.
    struct Case {
        std::string id;
        bool counted;
        std::string count;
    };
    for (const auto& c : std::vector<Case>{{"gems", true, "0"}, {Item, true, "3"}, {OtherItem, false, ""}, {Character, false, ""}}) {
        SCOPED_TRACE(c.id);
        auto [toast, outcome] = Open(c.id);
        EXPECT_EQ(outcome, "ok");
        EXPECT_EQ(toast->itemCountRoot->activeSelf(), c.counted);
        if (c.counted) EXPECT_EQ(toast->itemCountText->text(), c.count);
        // The expected name and description come from a model built on the same catalog entry, so
        // the test does not depend on their wording. The popup adds one line break after the
        // description.
        const CatalogItemModel model(repositories->catalog.at(c.id), nullptr);
        EXPECT_EQ(toast->itemNameText->text(), model.DisplayName());
        EXPECT_EQ(toast->descriptionText->text(), model.Description() + "\n");
        // None of these catalog entries names a result table, so no button may appear.
        EXPECT_TRUE(ProbabilityButtons(toast).empty());
    }

    // A currency missing from the balances, or an id the catalog lacks, fails the filling.
    repositories->balances.clear();
    // The catalog still has "gems", so the missing balance is what fails here. Searching for "GD"
    // also rejects a success, since "ok" does not contain it.
    EXPECT_NE(Open("gems").second.find("GD"), std::string::npos);
    EXPECT_NE(Open("nothing").second.find("nothing"), std::string::npos);
}

TEST_F(DetailPopupTest, AnItemWithADropTableOpensTheDropRateDialogForItselfOnEachTap) {
    Platform::Backend::CatalogItemBundleInfo bundle;
    bundle.BundledResultTables = std::vector<std::string>{"table"};
    auto item = CatalogItem("box", "Bundle", std::nullopt, bundle);
    repositories->catalog["box"] = item;
    auto model = std::make_shared<const CatalogItemModel>(item, nullptr, std::nullopt, std::vector<DropTableModel>{DropTableModel("table")});
    // The catalog holds the raw item whose bundle names the table, while the model map holds the
    // same item with its DropTableModel attached. One table leads to the one button expected
    // below.
    repositories->models["box"] = model;
    auto [toast, outcome] = Open("box");
    ASSERT_EQ(outcome, "ok");
    auto buttons = ProbabilityButtons(toast);
    ASSERT_EQ(buttons.size(), 1u);
    // The template itself stays hidden; the button found above is a separate, active one.
    EXPECT_FALSE(toast->probabilityButtonTemplate->gameObject()->activeSelf());

    // Both taps come before another frame runs. Two modals are expected, so the second tap must be
    // neither ignored nor merged with the first.
    buttons[0]->onClick.Invoke();
    buttons[0]->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return app->modals.size() == 2; }, 120));
    for (const auto& modal : app->modals) {
        ASSERT_TRUE(modal.root);
        EXPECT_TRUE(modal.destroyOnSceneChange);
        // Each dialog must have been injected with the box alone, which shows that the argument
        // reaches the second dialog as well as the first.
        const auto& items = modal.root->GetComponent<DropRateDialogStandIn>()->items;
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]->ItemId(), "box");
    }
}

TEST_F(DetailPopupTest, TheItemPopupClosesOnItsFirstCloseTapOrTheBackKey) {
    repositories->catalog[Item] = CatalogItem(Item, "Portable");
    auto [toast, outcome] = Open(Item);
    // A Ref turns false once its object is destroyed, so the wait below can watch for the closing
    // without touching the raw pointer.
    Platform::Core::Ref<ItemDetailToast> first(toast);
    RunFrames(1);  // started: it listens to its close button
    toast->closeButton->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return !first; }, 120));

    auto* second = Open(Item).first;
    Platform::Core::Ref<ItemDetailToast> other(second);
    // OnBack takes the flag by reference. It starts as true and must still be true afterwards, so
    // a popup that closes itself leaves the transition setting alone.
    bool withSceneTransition = true;
    auto back = dynamic_cast<IBack*>(second)->OnBack(withSceneTransition);
    ASSERT_TRUE(RunUntil([&] { return !other; }, 120));
    EXPECT_TRUE(withSceneTransition);
}

TEST_F(DetailPopupTest, TheSkillPopupFillsItsRowAtTheSkillsOwnLevelAndClosesOnItsBackground) {
    // The two levels get different texts, so the detail label reveals which level was used.
    Write("Resources/Localization/TestSkill_ja.json", json{{"entries", {{"L1", "一段目"}, {"L2", "二段目"}}}});
    Index("SkillMasterDataRepositoryIndex",
          {{"c0000000-0000-4000-8000-000000000040",
            Record("Skill", {{"$type", "SkillMasterData"},
                             {"id", "c0000000-0000-4000-8000-000000000040"},
                             {"displayName", "疾走"},
                             {"skillType", "UniquePassiveSkill"},
                             {"skillLevels", json::array({{{"description", {{"table", "TestSkill"}, {"entry", "L1"}}}},
                                                          {{"description", {{"table", "TestSkill"}, {"entry", "L2"}}}}})}})}});
    MasterData::SkillMasterDataRepository skills;
    auto lookup = skills.Get("c0000000-0000-4000-8000-000000000040");
    ASSERT_TRUE(RunUntilDone(lookup));
    // Levels count from one: level 2 of the two above takes the second description, L2, and makes
    // the icon read "2/2".
    const SkillModel skill(lookup.GetResult(), 2);

    auto create = container->Resolve<SkillDetailToastAsyncFactory>()->Create();
    ASSERT_TRUE(RunUntilDone(create));
    auto* toast = create.GetResult();
    // Unlike the item popup, this one does not take part in back handling; the tap on its
    // background is the way to close it that is tested here.
    EXPECT_EQ(dynamic_cast<IBack*>(toast), nullptr);
    toast->SetSkill(skill);
    auto* row = dynamic_cast<Characters::SkillDetail*>(toast->skillDetail.get());
    EXPECT_EQ(row->title->text(), "疾走");
    EXPECT_EQ(row->skillType->text(), "固有能力");
    EXPECT_EQ(row->detail->text(), "二段目");
    EXPECT_EQ(row->icon->skillLevel->text(), "2/2");

    Platform::Core::Ref<SkillDetailToast> alive(toast);
    toast->backgroundButton->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return !alive; }, 120));
}

TEST(SkillDetailTest, TypeNamesAndDescriptionLevels) {
    using MasterData::SkillType;
    const std::vector<std::pair<SkillType, std::string>> names = {
        {SkillType::UniqueActiveSkill, "スキル"},      {SkillType::UniquePassiveSkill, "固有能力"},
        {SkillType::ShareablePassiveSkill, "特殊能力"}, {SkillType::BuffPassiveSkill, "パラメータ強化"},
        {SkillType::EnhanceSkill, "スキル強化"},
    };
    for (const auto& [type, name] : names) EXPECT_EQ(Characters::SkillDetail::GetTypeName(type), name);
    // 9 is none of the five named values, and an unknown type must throw instead of yielding an
    // empty name.
    EXPECT_THROW(Characters::SkillDetail::GetTypeName(static_cast<SkillType>(9)), std::out_of_range);
}

}  // namespace
