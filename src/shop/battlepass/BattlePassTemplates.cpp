/*
 * Builds the battle pass screen and its two dialogs in code and registers them under their
 * addresses. Each template follows one path: a screen root with its fader, a panel, a view on the
 * root whose references are filled as the nodes are made, and last a presenter that receives the
 * finished view. The helpers build the parts the screens share, such as reward icons, currency
 * icons and the promotion box. Register also adds an installer that refers to the same addresses,
 * and Unregister takes both kinds of entry out again.
 */
#include "src/shop/battlepass/BattlePassTemplates.h"

#include "src/characters/photobooth/PhotoBoothPresenter.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "src/home/menu/MenuScreenInstallers.h"
#include "src/home/menu/ScreenParts.h"
#include "src/shop/battlepass/BattlePassInstaller.h"
#include "src/shop/battlepass/BattlePassPremiumRewardListPresenter.h"
#include "src/shop/battlepass/BattlePassPremiumRewardListView.h"
#include "src/shop/battlepass/BattlePassPromotionView.h"
#include "src/shop/battlepass/BattlePassPurchaseLevelPresenter.h"
#include "src/shop/battlepass/BattlePassPurchaseLevelView.h"
#include "src/shop/battlepass/BattlePassRewardListItem.h"
#include "src/shop/battlepass/BattlePassRewardListItemIcon.h"
#include "src/shop/battlepass/BattlePassUIPresenter.h"
#include "src/shop/battlepass/BattlePassUIView.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/CurrencyIcon.h"
#include "src/ui/DateTimeText.h"
#include "src/ui/RewardIcon.h"
#include "src/ui/Tab.h"

namespace Orvik {

using Home::ScreenParts;
using Platform::Assets::AssetReference;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;

namespace {

// The dark backdrop that the screen's widgets are placed on. Its alpha of 0.97 lets a trace of
// what lies behind show through.
GameObject* Panel(GameObject* root, Vector2 size) {
    auto* panel = ScreenParts::Node("Panel", root, size);
    panel->AddComponent<Platform::UI::Image>()->color = Color(0.09f, 0.10f, 0.14f, 0.97f);
    return panel;
}

// A coloured image that starts hidden and appears when its owner activates it, as SetLocked does
// for the lock icon.
GameObject* Mark(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, Color color) {
    auto* go = ScreenParts::Node(name, parent, size, position);
    auto* image = go->AddComponent<Platform::UI::Image>();
    // Marks lie over things that can be tapped, so they must not catch the pointer themselves.
    image->raycastTarget = false;
    image->color = color;
    go->SetActive(false);
    return go;
}

// Builds two nodes: the outer one carries the currency logic, the inner one the image and its
// loader. They are chained by hand, from currency icon to sprite loader to image, and a missing
// link would leave nothing to draw on.
Icon::CurrencyIcon* CurrencyIconNode(const std::string& name, GameObject* parent, Vector2 position) {
    auto* go = ScreenParts::Node(name, parent, {64.0f, 64.0f}, position);
    auto* icon = go->AddComponent<Icon::CurrencyIcon>();
    auto* image = ScreenParts::Node("Image", go, {64.0f, 64.0f});
    auto* graphic = image->AddComponent<Platform::UI::Image>();
    graphic->raycastTarget = false;
    auto* sprite = image->AddComponent<UI::AsyncSprite>();
    sprite->icon = graphic;
    icon->icon = sprite;
    // Each code names its own file, so GD maps to the prefix followed by GD.png. A further
    // currency needs its code added here to get an entry in the map.
    for (const char* code : {"TS", "FS", "GD", "PS", "PT", "RC"})
        icon->iconMap[code] = AssetReference(std::string(UI::UITemplates::CurrencyIconPrefix) + code + ".png");
    return icon;
}

// A reward icon with its lock, received and receivable marks and a button over it all.
BattlePassRewardListItemIcon* RewardIconNode(const std::string& name, GameObject* parent, Vector2 position) {
    auto* go = ScreenParts::Node(name, parent, {120.0f, 120.0f}, position);
    auto* icon = go->AddComponent<BattlePassRewardListItemIcon>();
    icon->rewardIcon = UI::UITemplates::BuildRewardIconOn(ScreenParts::Node("RewardIcon", go, {120.0f, 120.0f}));
    icon->lockIcon = Mark("LockIcon", go, {40.0f, 40.0f}, {40.0f, 40.0f}, Color(0.5f, 0.5f, 0.5f, 1.0f));
    // As large as the icon itself, so a received reward is dimmed as a whole by 55 percent black.
    icon->achieved = Mark("ReceivedMark", go, {120.0f, 120.0f}, {}, Color(0.0f, 0.0f, 0.0f, 0.55f));
    // A strip along the lower edge: 16 high and centred at -52, it reaches from -60 to -44, and
    // -60 is the bottom of the 120-high icon.
    icon->receive = Mark("ReceivableMark", go, {120.0f, 16.0f}, {0.0f, -52.0f}, Color(1.0f, 0.8f, 0.2f, 1.0f));
    // Made last so that it lies above the icon and marks. MakeButton takes the position before the
    // size, the reverse of Node and Label, so the empty pair here is the position.
    icon->button = ScreenParts::MakeButton("Button", go, "", {}, {120.0f, 120.0f});
    return icon;
}

// Builds the promotion box and also hands its character image back through shot, because the
// surrounding view keeps a reference of its own to the same image. shot is written without a check
// and must not be null.
BattlePassPromotionView* Promotion(GameObject* parent, Vector2 position, Platform::UI::RawImage** shot) {
    auto* go = ScreenParts::Node("PromotionView", parent, {420.0f, 560.0f}, position);
    auto* promotion = go->AddComponent<BattlePassPromotionView>();
    auto* content = ScreenParts::Node("Content", go, {420.0f, 560.0f});
    promotion->contentRoot = content;
    promotion->levelText = ScreenParts::Label("LevelText", content, "", {200.0f, 50.0f}, {-100.0f, 250.0f});
    promotion->itemNameText = ScreenParts::Label("ItemNameText", content, "", {400.0f, 50.0f}, {0.0f, -250.0f});
    promotion->rewardIcon = UI::UITemplates::BuildRewardIconOn(ScreenParts::Node("RewardIcon", content, {200.0f, 200.0f}));
    auto* image = ScreenParts::Node("CharacterShot", content, {400.0f, 440.0f})->AddComponent<Platform::UI::RawImage>();
    image->raycastTarget = false;
    promotion->characterShot = image;
    *shot = image;
    return promotion;
}

// Builds the row that is cloned for each level. Label and columns share the 1000 width without
// overlap: the label spans -490 to -370, the normal column -340 to 40 and the premium column 90 to
// 470.
BattlePassRewardListItem* Row(GameObject* holder) {
    auto* go = ScreenParts::Node("BattlePassRewardListItem", holder, {1000.0f, 140.0f});
    go->AddComponent<Platform::UI::Image>()->color = Color(0.14f, 0.16f, 0.22f, 0.95f);
    auto* row = go->AddComponent<BattlePassRewardListItem>();
    row->levelText = ScreenParts::Label("LevelText", go, "", {120.0f, 60.0f}, {-430.0f, 0.0f});
    row->normalRewardContentRoot = ScreenParts::Node("NormalRewards", go, {380.0f, 130.0f}, {-150.0f, 0.0f})->transform();
    row->premiumRewardsContentRoot = ScreenParts::Node("PremiumRewards", go, {380.0f, 130.0f}, {280.0f, 0.0f})->transform();
    // Set 400 below the row, away from the columns; the row's Awake also hides it, and AddReward
    // clones it into a column.
    row->rewardIconTemplate = RewardIconNode("RewardIconTemplate", go, {0.0f, -400.0f});
    return row;
}

// Builds the tab pattern. The background image is the toggle's target graphic, which reacts to the
// pointer, while the strip is the graphic that shows the tab is on.
Platform::UI::Toggle* TabTemplate(GameObject* parent) {
    auto* go = ScreenParts::Node("TabTemplate", parent, {300.0f, 80.0f});
    auto* toggle = go->AddComponent<Platform::UI::Toggle>();
    toggle->SetTargetGraphic(go->AddComponent<Platform::UI::Image>());
    // 8 high and centred at -36, the strip ends at -40, the lower edge of the 80-high tab.
    auto* mark = ScreenParts::Node("Checkmark", go, {300.0f, 8.0f}, {0.0f, -36.0f});
    auto* markImage = mark->AddComponent<Platform::UI::Image>();
    markImage->raycastTarget = false;
    markImage->color = Color(1.0f, 0.8f, 0.2f, 1.0f);
    toggle->SetGraphic(markImage);
    ScreenParts::Label("Text", go, "", {280.0f, 60.0f}, {});
    return toggle;
}

}  // namespace

UI::UITemplates::Template BattlePassTemplates::BattlePassUITemplate() {
    UI::FadeBehaviour* fader = nullptr;
    // Screen fills fader through the pointer, so it can be handed to the view only after this
    // call.
    auto root = ScreenParts::Screen("BattlePassUI", HeaderMode::Keep, FooterMode::Keep, &fader);
    auto* panel = Panel(root.get(), {1800.0f, 900.0f});
    auto* view = root->AddComponent<BattlePassUIView>();
    view->fader = fader;

    auto* tabRow = ScreenParts::Node("Tab", panel, {1200.0f, 80.0f}, {-200.0f, 400.0f});
    auto* tab = tabRow->AddComponent<UI::Tab>();
    // The row serves as the tab root and also holds the tab template.
    tab->tabRoot = tabRow->transform();
    tab->tabTemplate = TabTemplate(tabRow);
    view->tab = tab;

    auto* logo = ScreenParts::Node("Logo", panel, {300.0f, 100.0f}, {-700.0f, 300.0f})->AddComponent<Platform::UI::Image>();
    logo->raycastTarget = false;
    view->logoImage = logo;
    view->levelText = ScreenParts::Label("LevelText", panel, "", {160.0f, 60.0f}, {-700.0f, 200.0f});
    view->expText = ScreenParts::Label("ExpText", panel, "", {160.0f, 50.0f}, {-780.0f, 140.0f});
    view->nextExpText = ScreenParts::Label("NextExpText", panel, "", {160.0f, 50.0f}, {-620.0f, 140.0f});
    auto* gauge = ScreenParts::Node("ExpGauge", panel, {320.0f, 20.0f}, {-700.0f, 100.0f})->AddComponent<Platform::UI::Image>();
    // A filled image is drawn only up to its fill amount, so the bar can show progress without
    // being resized.
    gauge->type = Platform::UI::Image::Type::Filled;
    gauge->fillMethod = Platform::UI::Image::FillMethod::Horizontal;
    gauge->color = Color(0.3f, 0.8f, 0.4f, 1.0f);
    view->expGauge = gauge;
    view->normalMaxLevelText = ScreenParts::Label("NormalMaxLevelText", panel, "", {160.0f, 50.0f}, {-780.0f, 40.0f});
    view->premiumMaxLevelText = ScreenParts::Label("PremiumMaxLevelText", panel, "", {160.0f, 50.0f}, {-620.0f, 40.0f});
    auto* remained = ScreenParts::Label("RemainedTime", panel, "", {320.0f, 50.0f}, {-700.0f, -20.0f});
    // The time component sits on the label's own object and writes into that label. The view keeps
    // the component and not the label, so the time is set through it.
    auto* time = remained->gameObject()->AddComponent<UI::DateTimeText>();
    time->text = remained;
    time->displayType = UI::DateTimeText::DisplayType::DateTime;
    view->remainedTime = time;

    Platform::UI::RawImage* shot = nullptr;
    view->promotionView = Promotion(panel, {-650.0f, -180.0f}, &shot);
    view->characterShot = shot;

    // The caption is left empty because the two labels below take its place.
    view->buyPremiumPassButton = ScreenParts::MakeButton("BuyPremiumPassButton", panel, "", {650.0f, 300.0f}, {320.0f, 90.0f});
    auto* buy = view->buyPremiumPassButton.get()->gameObject();
    // Both captions lie at the same spot on the button and are kept as game objects, so that they
    // can be switched on and off as a whole.
    view->purchaseText = ScreenParts::Label("PurchaseText", buy, "プレミアムパスを購入", {300.0f, 60.0f}, {})->gameObject();
    view->purchasedText = ScreenParts::Label("PurchasedText", buy, "購入済み", {300.0f, 60.0f}, {})->gameObject();
    // Made with Mark, so the lock is hidden until something activates it.
    view->premiumPassLockIcon = Mark("PremiumPassLockIcon", panel, {60.0f, 60.0f}, {480.0f, 300.0f}, Color(0.5f, 0.5f, 0.5f, 1.0f));
    view->premiumRewardListButton = ScreenParts::MakeButton("PremiumRewardListButton", panel, "報酬一覧", {650.0f, 190.0f}, {320.0f, 90.0f});
    view->purchaseLevelButton = ScreenParts::MakeButton("PurchaseLevelButton", panel, "レベル購入", {650.0f, 80.0f}, {320.0f, 90.0f});
    view->informationButton = ScreenParts::MakeButton("InformationButton", panel, "?", {820.0f, 400.0f}, {80.0f, 80.0f});

    auto* list = ScreenParts::Node("RewardList", panel, {1000.0f, 700.0f}, {0.0f, -60.0f});
    view->rewardListContentRoot = list->transform();
    // The row template is parked 2000 below the centre, far outside the 900-high panel, and under
    // the root instead of the list, so it does not count among the list's children.
    auto* holder = ScreenParts::Node("RowTemplateHolder", root.get(), {1000.0f, 140.0f}, {0.0f, -2000.0f});
    view->rewardListItemTemplate = Row(holder);

    // The presenter comes last, when the view's references are all filled in.
    root->AddComponent<BattlePassUIPresenter>()->view = view;
    return root;
}

// Builds the premium reward dialog. It shares the promotion box with the main screen but lists
// single icons instead of level rows, so its template is one reward icon.
UI::UITemplates::Template BattlePassTemplates::PremiumRewardListTemplate() {
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("BattlePassPremiumRewardListDialog", HeaderMode::Keep, FooterMode::Keep, &fader);
    auto* panel = Panel(root.get(), {1500.0f, 860.0f});
    ScreenParts::Label("Title", panel, "プレミアムパス報酬", {600.0f, 70.0f}, {0.0f, 380.0f});
    auto* view = root->AddComponent<BattlePassPremiumRewardListView>();
    view->fader = fader;
    view->closeButton = ScreenParts::MakeButton("CloseButton", panel, "閉じる", {620.0f, 380.0f}, {200.0f, 70.0f});
    view->purchaseButton = ScreenParts::MakeButton("PurchaseButton", panel, "購入", {520.0f, -360.0f}, {300.0f, 90.0f});
    // Icon and price stand left of the purchase button on the same line, at x 220 and 320 against
    // the button's 520.
    view->priceIcon = CurrencyIconNode("PriceIcon", panel, {220.0f, -360.0f});
    view->priceText = ScreenParts::Label("PriceText", panel, "", {200.0f, 60.0f}, {320.0f, -360.0f});
    Platform::UI::RawImage* shot = nullptr;
    view->promotionView = Promotion(panel, {-500.0f, 0.0f}, &shot);
    view->characterShot = shot;
    view->rewardListContentRoot = ScreenParts::Node("RewardList", panel, {800.0f, 600.0f}, {250.0f, 20.0f})->transform();
    // Keeps the icon template out of sight and apart from the reward list that its clones are
    // meant for.
    auto* holder = ScreenParts::Node("IconTemplateHolder", root.get(), {120.0f, 120.0f}, {0.0f, -2000.0f});
    view->rewardItemTemplate = RewardIconNode("RewardItemTemplate", holder, {});
    root->AddComponent<BattlePassPremiumRewardListPresenter>()->view = view;
    return root;
}

// Builds the level purchase dialog. Level and currency texts start empty; SetBattlePassModel and
// SetPrice fill them at run time.
UI::UITemplates::Template BattlePassTemplates::PurchaseLevelTemplate() {
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("BattlePassPurchaseLevelDialog", HeaderMode::Keep, FooterMode::Keep, &fader);
    auto* panel = Panel(root.get(), {1300.0f, 820.0f});
    ScreenParts::Label("Title", panel, "レベル購入", {600.0f, 70.0f}, {0.0f, 360.0f});
    auto* view = root->AddComponent<BattlePassPurchaseLevelView>();
    view->fader = fader;
    view->closeButton = ScreenParts::MakeButton("CloseButton", panel, "閉じる", {520.0f, 360.0f}, {200.0f, 70.0f});
    auto* sliderNode = ScreenParts::Node("LevelSlider", panel, {700.0f, 60.0f}, {0.0f, 220.0f});
    // No range or whole-number setting is made here: the view's Awake turns on whole numbers, and
    // SetBattlePassModel sets the limits from the pass.
    auto* slider = sliderNode->AddComponent<Platform::UI::Slider>();
    slider->SetTargetGraphic(sliderNode->AddComponent<Platform::UI::Image>());
    view->levelSlider = slider;
    // The captions must match the steps of -1 and +1 that the view's Awake ties to these two
    // buttons.
    view->decrementLevelButton = ScreenParts::MakeButton("DecrementLevelButton", panel, "-1", {-440.0f, 220.0f}, {100.0f, 70.0f});
    view->incrementLevelButton = ScreenParts::MakeButton("IncrementLevelButton", panel, "+1", {440.0f, 220.0f}, {100.0f, 70.0f});
    view->maxLevelButton = ScreenParts::MakeButton("MaxLevelButton", panel, "MAX", {560.0f, 220.0f}, {100.0f, 70.0f});
    // The left column, at x -200, shows level and balance before the purchase, and the right one,
    // at 200, shows them after it.
    view->fromLevelText = ScreenParts::Label("FromLevelText", panel, "", {160.0f, 60.0f}, {-200.0f, 130.0f});
    view->toLevelText = ScreenParts::Label("ToLevelText", panel, "", {160.0f, 60.0f}, {200.0f, 130.0f});
    view->priceCurrencyIcon = CurrencyIconNode("PriceCurrencyIcon", panel, {-360.0f, 50.0f});
    view->fromCurrencyText = ScreenParts::Label("FromCurrencyText", panel, "", {200.0f, 60.0f}, {-200.0f, 50.0f});
    view->toCurrencyText = ScreenParts::Label("ToCurrencyText", panel, "", {200.0f, 60.0f}, {200.0f, 50.0f});
    // SetRewards puts its cloned icons under this node, so the template is kept elsewhere.
    view->rewardContentRoot = ScreenParts::Node("RewardList", panel, {1100.0f, 360.0f}, {0.0f, -150.0f})->transform();
    view->purchaseButton = ScreenParts::MakeButton("PurchaseButton", panel, "購入", {0.0f, -360.0f}, {300.0f, 90.0f});
    // The view's Awake hides the template inside this holder, and SetRewards activates each clone
    // it makes.
    auto* holder = ScreenParts::Node("IconTemplateHolder", root.get(), {120.0f, 120.0f}, {0.0f, -2000.0f});
    view->rewardItemTemplate = RewardIconNode("RewardItemTemplate", holder, {});
    root->AddComponent<BattlePassPurchaseLevelPresenter>()->view = view;
    return root;
}

// Makes the templates and the installer known. The registry receives functions, not finished
// objects, so nothing is built here, and each call of a function builds a new tree.
void BattlePassTemplates::Register() {
    using Platform::Assets::TemplateRegistry;
    TemplateRegistry::Register(BattlePassUIAddress, [] { return BattlePassUITemplate(); });
    TemplateRegistry::Register(PremiumRewardListAddress, [] { return PremiumRewardListTemplate(); });
    TemplateRegistry::Register(PurchaseLevelAddress, [] { return PurchaseLevelTemplate(); });
    // Runs with a header object and attaches the installer to it. The three references use the
    // addresses registered above, so a changed address has to change in both places.
    Home::MenuScreenInstallers::Add(PlacerName, [](GameObject& header) {
        auto* installer = header.AddComponent<BattlePassInstaller>();
        installer->battlePassUITemplateAsset = AssetReference(BattlePassUIAddress);
        installer->premiumRewardListTemplateAsset = AssetReference(PremiumRewardListAddress);
        installer->purchaseLevelTemplateAsset = AssetReference(PurchaseLevelAddress);
    });
}

// Undoes Register. The addresses come from Addresses(), so a template added to Register must be
// listed there too or it stays registered.
void BattlePassTemplates::Unregister() {
    for (const auto& address : Addresses()) Platform::Assets::TemplateRegistry::Unregister(address);
    // The installer entry is removed by the same name it was added under.
    Home::MenuScreenInstallers::Remove(PlacerName);
}

}  // namespace Orvik
