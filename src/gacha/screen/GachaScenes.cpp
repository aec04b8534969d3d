/*
 * Builds the gacha scene and its two screen templates in code and registers the builders under
 * their addresses. The addresses are what joins the pieces: the scene's installer names the gacha
 * screen's, the screen's presenter names the line-up dialog's, and Register puts the matching
 * builder behind both. Inside a template the nodes are made from the root down, and the references
 * that the view, the presenter, the dialog and the cells work with are filled in along the way.
 * Nodes made later among siblings lie over earlier ones, so the order of creation matters as well
 * as the positions.
 */
#include "src/gacha/screen/GachaScenes.h"

#include <utility>

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "src/gacha/GachaItemCell.h"
#include "src/gacha/GachaLimit.h"
#include "src/gacha/GachaLineupDialog.h"
#include "src/gacha/GachaSelectDialogInstaller.h"
#include "src/gacha/GachaTemplateParts.h"
#include "src/gacha/GachaTemplates.h"
#include "src/gacha/GachaUIView.h"
#include "src/gacha/ItemRateCell.h"
#include "src/gacha/LimitObject.h"
#include "src/gacha/SwipeCheck.h"
#include "src/gacha/TypeRateCell.h"
#include "src/gacha/screen/GachaInstaller.h"
#include "src/gacha/stage/GachaStageAnimationSettingsInstaller.h"
#include "src/gacha/screen/GachaSceneRoot.h"
#include "src/gacha/screen/GachaUIInstaller.h"
#include "src/gacha/screen/GachaUIPresenter.h"
#include "src/home/menu/ScreenParts.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/CurrencyIcon.h"
#include "src/ui/ImageFromUrl.h"
#include "src/ui/RarityIcon.h"
#include "src/ui/ScreenCanvas.h"
#include "src/ui/StackLayout.h"
#include "src/ui/Tab.h"
#include "src/ui/UITemplates.h"

namespace Orvik {

using Home::ScreenParts;
using Platform::Assets::AssetReference;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;

namespace {

using Parts = GachaTemplateParts;

constexpr float Width = UI::ScreenCanvas::ReferenceWidth;
constexpr float Height = UI::ScreenCanvas::ReferenceHeight;
// Viewport, strip cell and banner template share this size, so moving the strip by one cell of
// 1000 units brings exactly one banner into view.
constexpr Vector2 BannerSize{1000.0f, 400.0f};

// A draw button with its limit badge.
GachaUIView::GachaButton DrawButton(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position) {
    // The holder, not the button itself, is recorded as buttonObject, so switching it off takes
    // along the button, the badge and whatever is later hung under it. The badge is made after the
    // button and so lies over its corner, and its text stays empty until the view sets it.
    GachaUIView::GachaButton button;
    auto* holder = ScreenParts::Node(name, parent, {360.0f, 140.0f}, position);
    button.buttonObject = holder;
    button.button = ScreenParts::MakeButton("Button", holder, caption, {}, {340.0f, 120.0f});
    auto* badge = ScreenParts::Node("Limit", holder, {120.0f, 48.0f}, {140.0f, 60.0f});
    badge->AddComponent<Platform::UI::Image>()->color = Color(0.8f, 0.1f, 0.1f, 1.0f);
    button.limitObject = badge;
    button.limitText = ScreenParts::Label("LimitText", badge, "", {120.0f, 48.0f}, {});
    return button;
}

void BuildGacha() {
    // Making an installer object is not enough: it also has to be put in the context's list, as is
    // done for both below, for its bindings to reach the scene.
    auto* context = GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    // The draw's staging and rank-ups are decided here, before the stage scene plays them: both
    // scenes read the one shipped settings asset.
    context->scriptableObjectInstallers.push_back(
        std::make_shared<GachaStage::GachaStageAnimationSettingsInstaller>(GachaStage::GachaStageAnimationSettingsInstaller::Shipped()));
    auto* installer = GameObject::Create("GachaInstaller")->AddComponent<GachaInstaller>();
    // Register puts GachaUITemplate behind this address, so the lazy that GachaInstaller binds
    // ends up building the screen below.
    installer->shopUITemplateAssetReference = AssetReference(GachaScenes::GachaUIAddress);
    context->monoInstallers.emplace_back(installer);
    // The select dialog the lottery service opens.
    auto* select = GameObject::Create("GachaSelectDialogInstaller")->AddComponent<GachaSelectDialogInstaller>();
    select->gachaSelectDialogTemplateAssetReference = AssetReference(GachaTemplates::GachaSelectDialogAddress);
    context->monoInstallers.emplace_back(select);
    GameObject::Create("GachaScene")->AddComponent<GachaSceneRoot>();
}

}  // namespace

std::shared_ptr<GameObject> GachaScenes::GachaUITemplate() {
    // Screen returns the root and hands out its fader through the last argument; the view gets
    // that fader further down.
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("GachaUI", HeaderMode::BackButtonAndCurrencies, FooterMode::UIScene, &fader);
    auto* go = root.get();
    go->AddComponent<GachaUIInstaller>();
    auto* view = go->AddComponent<GachaUIView>();
    auto* presenter = go->AddComponent<GachaUIPresenter>();
    presenter->gachaUIView = view;
    presenter->gachaLineupDialogAssetReference = AssetReference(GachaLineupDialogAddress);
    view->fader = fader;

    // The swipe area behind everything else.
    auto* swipeArea = ScreenParts::Node("SwipeArea", go, {Width, Height});
    // Alpha 0 keeps the area invisible, while the image still gives it a graphic for the pointer
    // to hit.
    swipeArea->AddComponent<Platform::UI::Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    auto* swipe = swipeArea->AddComponent<SwipeCheck>();
    // A drag is measured against this canvas, which Screen put on the root, because the minimum
    // length is given in canvas units and not in pixels.
    swipe->parentCanvas = go->GetComponent<Platform::UI::Canvas>();
    swipe->minSwipeLength = MinSwipeLength;
    presenter->swipeCheck = swipe;

    // Background by role and the booth's picture.
    auto* killerBg = Parts::Picture("KillerBackground", go, {1000.0f, 900.0f}, {-600.0f, -40.0f}, Color(0.35f, 0.05f, 0.05f, 1.0f));
    view->killerBackgroundImage = killerBg;
    auto* survivorBg = Parts::Picture("SurvivorBackground", go, {1000.0f, 900.0f}, {-600.0f, -40.0f}, Color(0.05f, 0.15f, 0.35f, 1.0f));
    view->survivorBackgroundImage = survivorBg;
    auto* shot = ScreenParts::Node("CharacterShot", go, {960.0f, 860.0f}, {-600.0f, -40.0f})->AddComponent<Platform::UI::RawImage>();
    // The character picture lets the pointer through, so a drag that begins on it still reaches
    // the swipe area behind.
    shot->raycastTarget = false;
    view->characterShot = shot;

    // Banner strip: a viewport over content as wide as its banners, paged by the scrollbar.
    auto* viewport = ScreenParts::Node("BannerViewport", go, BannerSize, {500.0f, 240.0f});
    viewport->AddComponent<Platform::UI::Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.3f);
    auto* scroll = viewport->AddComponent<Platform::UI::ScrollRect>();
    scroll->viewport = viewport->GetComponent<Platform::UI::RectTransform>();
    auto* content = ScreenParts::Node("BannerContent", viewport, BannerSize);
    auto* contentRect = content->GetComponent<Platform::UI::RectTransform>();
    // Anchors and pivot sit on the left edge, so the strip grows to the right as banners are
    // added: three banners reach from 0 to 3000 and the first one stays in place, where a centred
    // pivot would push it left.
    contentRect->SetAnchorMin({0.0f, 0.5f});
    contentRect->SetAnchorMax({0.0f, 0.5f});
    contentRect->SetPivot({0.0f, 0.5f});
    auto* strip = content->AddComponent<UI::StackLayout>();
    // Enough columns to keep the banners in one row; a 65th would start a second row, outside the
    // viewport.
    strip->columns = 64;
    strip->cellSize = BannerSize;
    scroll->content = contentRect;
    view->bannerParent = content->transform();
    auto* scrollbar = viewport->AddComponent<Platform::UI::Scrollbar>();
    scrollbar->scrollRect = scroll;
    view->bannerScrollbar = scrollbar;
    // The template hangs on the screen's root and not in the strip, whose layout would otherwise
    // give it a cell of its own among the real banners.
    auto* banner = ScreenParts::Node("BannerTemplate", go, BannerSize)->AddComponent<UI::ImageFromUrl>();
    banner->imageComponent = banner->gameObject()->AddComponent<Platform::UI::Image>();
    view->bannerTemplate = banner;

    // The wrapper node is stored beside the button, so that an arrow can be hidden as a whole. At
    // x -60 and 1060 the two arrows stand 560 to either side of the banner's 500, which is half
    // its width plus 60.
    view->arrowLeftButtonObject = ScreenParts::Node("ArrowLeft", go, {100.0f, 100.0f}, {-60.0f, 240.0f});
    view->arrowLeftButton = ScreenParts::MakeButton("Button", view->arrowLeftButtonObject.get(), "<", {}, {100.0f, 100.0f});
    view->arrowRightButtonObject = ScreenParts::Node("ArrowRight", go, {100.0f, 100.0f}, {1060.0f, 240.0f});
    view->arrowRightButton = ScreenParts::MakeButton("Button", view->arrowRightButtonObject.get(), ">", {}, {100.0f, 100.0f});
    auto* pages = ScreenParts::Node("Pages", go, {600.0f, 40.0f}, {500.0f, 20.0f});
    auto* dots = pages->AddComponent<UI::StackLayout>();
    dots->columns = 32;
    dots->cellSize = {40.0f, 40.0f};
    view->pageToggleParent = pages->transform();
    auto* dot = ScreenParts::Node("PageToggleTemplate", go, {32.0f, 32.0f});
    dot->AddComponent<Platform::UI::Image>()->color = Color(0.4f, 0.4f, 0.4f, 1.0f);
    auto* toggle = dot->AddComponent<Platform::UI::Toggle>();
    auto* check = Parts::Picture("On", dot, {24.0f, 24.0f}, {}, Color(1.0f, 1.0f, 1.0f, 1.0f));
    toggle->SetGraphic(check);
    view->pageToggleTemplate = toggle;

    // End date, guarantees, draw buttons.
    view->dateTimeObject = ScreenParts::Node("DateTime", go, {600.0f, 60.0f}, {500.0f, -30.0f});
    ScreenParts::Label("DateLabel", view->dateTimeObject.get(), "開催期限", {200.0f, 60.0f}, {-200.0f, 0.0f});
    view->dateTimeText = ScreenParts::Label("DateText", view->dateTimeObject.get(), "", {400.0f, 60.0f}, {100.0f, 0.0f});
    view->gachaLimitObject = ScreenParts::Node("GachaLimitObject", go, {900.0f, 160.0f}, {500.0f, -150.0f});
    view->gachaLimit = GachaTemplateParts::GachaLimitView(view->gachaLimitObject.get());
    view->gachaLimitHelpButton = ScreenParts::MakeButton("GachaLimitHelpButton", view->gachaLimitObject.get(), "?", {420.0f, 60.0f}, {60.0f, 60.0f});
    // Holders are 360 wide, so the paid button at -60 just meets the single draw at 300, and the
    // ten draw at 700 leaves a gap of 40.
    view->oneLotteryButton = DrawButton("OneLotteryButton", go, "1回引く", {300.0f, -380.0f});
    view->tenLotteryButton = DrawButton("TenLotteryButton", go, "10回引く", {700.0f, -380.0f});
    view->payLotteryButton = DrawButton("PayLotteryButton", go, "1日1回", {-60.0f, -380.0f});
    // The cost and its currency icon are hung under the holder that DrawButton returned, so they
    // are shown and hidden with the paid button.
    view->payLotteryButtonCostText = ScreenParts::Label("Cost", view->payLotteryButton.buttonObject.get(), "", {140.0f, 40.0f}, {40.0f, -40.0f});
    view->payLotteryButtonPaidCurrencyIcon = Parts::CurrencyIconNode("PaidCurrencyIcon", view->payLotteryButton.buttonObject.get(), {-80.0f, -40.0f});

    // Links and balances.
    view->rateButton = ScreenParts::MakeButton("RateButton", go, "提供割合", {1000.0f, -150.0f}, {200.0f, 80.0f});
    view->detailButton = ScreenParts::MakeButton("DetailButton", go, "詳細", {1000.0f, -250.0f}, {200.0f, 80.0f});
    view->tradeButton = ScreenParts::MakeButton("TradeButton", go, "交換所", {1000.0f, -50.0f}, {200.0f, 80.0f});
    view->purchaseButton = ScreenParts::MakeButton("PurchaseButton", go, "購入", {1000.0f, 430.0f}, {160.0f, 70.0f});
    auto* purse = ScreenParts::Node("Possessions", go, {900.0f, 70.0f}, {500.0f, 430.0f});
    // The three amounts start at 0 and are filled by UpdateStoneView once the presenter has read
    // the balances, in the same order of redeem, paid and free.
    view->redeemPossessionText = ScreenParts::Label("Redeem", purse, "0", {160.0f, 60.0f}, {-340.0f, 0.0f});
    view->paidCurrencyIcon = Parts::CurrencyIconNode("PaidCurrencyIcon", purse, {-180.0f, 0.0f});
    view->paidPossessionText = ScreenParts::Label("Paid", purse, "0", {160.0f, 60.0f}, {-80.0f, 0.0f});
    view->freeCurrencyIcon = Parts::CurrencyIconNode("FreeCurrencyIcon", purse, {60.0f, 0.0f});
    view->freePossessionText = ScreenParts::Label("Free", purse, "0", {160.0f, 60.0f}, {160.0f, 0.0f});

    // The pick-up panel.
    auto* pickUp = ScreenParts::Node("PickUp", go, {900.0f, 300.0f}, {-600.0f, 300.0f});
    view->pickUpObject = ScreenParts::Node("PickUpSwitcher", pickUp, {300.0f, 80.0f}, {300.0f, -100.0f});
    view->pickUpChangeButton = ScreenParts::MakeButton("PickUpChangeButton", view->pickUpObject.get(), "切替", {-80.0f, 0.0f}, {120.0f, 70.0f});
    view->pickUpCurrentCountText = ScreenParts::Label("Current", view->pickUpObject.get(), "1", {60.0f, 60.0f}, {40.0f, 0.0f});
    ScreenParts::Label("Of", view->pickUpObject.get(), "/", {30.0f, 60.0f}, {80.0f, 0.0f});
    view->pickUpCountText = ScreenParts::Label("Count", view->pickUpObject.get(), "0", {60.0f, 60.0f}, {120.0f, 0.0f});
    view->characterAndSkinDetailObject = ScreenParts::Node("Detail", pickUp, {900.0f, 200.0f}, {0.0f, 40.0f});
    // Character and skin details lie at the same spot, since a pick-up is shown as one or the
    // other: the presenter hands the view a skin where there is one, else a character. The
    // description and the parent node are shared by both.
    view->characterDetailObject = ScreenParts::Node("CharacterDetail", view->characterAndSkinDetailObject.get(), {900.0f, 80.0f}, {0.0f, 60.0f});
    view->pickUpCharacterNameText = ScreenParts::Label("Name", view->characterDetailObject.get(), "", {800.0f, 80.0f}, {});
    view->skinDetailObject = ScreenParts::Node("SkinDetail", view->characterAndSkinDetailObject.get(), {900.0f, 80.0f}, {0.0f, 60.0f});
    view->pickUpSkinRarity = Parts::RarityIconNode("Rarity", view->skinDetailObject.get(), {-400.0f, 0.0f});
    view->pickUpSkinNameText = ScreenParts::Label("Name", view->skinDetailObject.get(), "", {700.0f, 80.0f}, {40.0f, 0.0f});
    view->pickUpDescriptionText = ScreenParts::Label("Description", view->characterAndSkinDetailObject.get(), "", {880.0f, 100.0f}, {0.0f, -40.0f});
    view->specialSkillObject = ScreenParts::Node("SpecialSkill", pickUp, {400.0f, 80.0f}, {-200.0f, -100.0f});
    view->specialSkillIconImage = Parts::SpriteNode("Icon", view->specialSkillObject.get(), {64.0f, 64.0f}, {-160.0f, 0.0f});
    view->specialSkillNameText = ScreenParts::Label("Name", view->specialSkillObject.get(), "", {260.0f, 60.0f}, {20.0f, 0.0f});
    view->specialSkillDetailButton =
        ScreenParts::MakeButton("SpecialSkillDetailButton", view->specialSkillObject.get(), "i", {180.0f, 0.0f}, {60.0f, 60.0f});
    // Made last in the panel, so this nearly opaque box lies over the names and the description
    // while it is open; its own close button is then the way back.
    view->specialSkillDetailObject = ScreenParts::Node("SpecialSkillDetail", pickUp, {900.0f, 240.0f}, {0.0f, 20.0f});
    view->specialSkillDetailObject->AddComponent<Platform::UI::Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.85f);
    view->specialSkillDetailIconImage = Parts::SpriteNode("Icon", view->specialSkillDetailObject.get(), {96.0f, 96.0f}, {-380.0f, 40.0f});
    view->specialSkillDetailNameText = ScreenParts::Label("Name", view->specialSkillDetailObject.get(), "", {600.0f, 60.0f}, {0.0f, 80.0f});
    view->specialSkillDetailDescriptionText =
        ScreenParts::Label("Description", view->specialSkillDetailObject.get(), "", {840.0f, 120.0f}, {0.0f, -40.0f});
    view->specialSkillDetailCloseButton =
        ScreenParts::MakeButton("CloseButton", view->specialSkillDetailObject.get(), "×", {420.0f, 90.0f}, {60.0f, 60.0f});
    return root;
}

std::shared_ptr<GameObject> GachaScenes::GachaLineupDialogTemplate() {
    UI::FadeBehaviour* fader = nullptr;
    // Both bars are kept as they are, since the dialog opens over a screen that has already set
    // them.
    auto root = ScreenParts::Screen("GachaLineupDialog", HeaderMode::Keep, FooterMode::Keep, &fader);
    auto* panel = ScreenParts::Node("Panel", root.get(), {1800.0f, 960.0f});
    panel->AddComponent<Platform::UI::Image>()->color = Color(0.08f, 0.08f, 0.12f, 0.95f);
    auto* dialog = root->AddComponent<GachaLineupDialog>();
    dialog->fader = fader;

    auto* tabs = ScreenParts::Node("Tabs", panel, {1600.0f, 80.0f}, {0.0f, 420.0f});
    auto* tabBar = tabs->AddComponent<UI::Tab>();
    auto* tabRow = ScreenParts::Node("TabRoot", tabs, {1600.0f, 80.0f});
    auto* tabStack = tabRow->AddComponent<UI::StackLayout>();
    tabStack->columns = 8;
    tabStack->cellSize = {300.0f, 80.0f};
    tabBar->tabRoot = tabRow->transform();
    auto* tabNode = ScreenParts::Node("TabTemplate", tabs, {300.0f, 80.0f});
    tabNode->AddComponent<Platform::UI::Image>()->color = Color(0.2f, 0.2f, 0.3f, 1.0f);
    auto* tabToggle = tabNode->AddComponent<Platform::UI::Toggle>();
    // The mark is a strip 8 high along the lower edge: half the tab's 80 less half of 8 gives the
    // 36 below the centre.
    tabToggle->SetGraphic(Parts::Picture("Checkmark", tabNode, {300.0f, 8.0f}, {0.0f, -36.0f}, Color(1.0f, 0.8f, 0.3f, 1.0f)));
    ScreenParts::Label("Label", tabNode, "", {300.0f, 80.0f}, {});
    tabBar->tabTemplate = tabToggle;
    dialog->tab = tabBar;

    // Kind rows on the left, prize blocks on the right.
    auto* kinds = ScreenParts::Node("TypeRates", panel, {600.0f, 760.0f}, {-560.0f, -40.0f});
    auto* kindStack = kinds->AddComponent<UI::StackLayout>();
    kindStack->cellSize = {600.0f, 70.0f};
    dialog->typeRateParent = kinds->transform();
    auto* typeRow = ScreenParts::Node("TypeRateCellTemplate", panel, {600.0f, 70.0f})->AddComponent<TypeRateCell>();
    // Name and rarity icon share one place because a row shows one or the other. The icon starts
    // switched off, which suits rows filled by SetData alone; SetRarity swaps the two.
    typeRow->nameText = ScreenParts::Label("Name", typeRow->gameObject(), "", {300.0f, 70.0f}, {-140.0f, 0.0f});
    typeRow->rarityIcon = Parts::RarityIconNode("Rarity", typeRow->gameObject(), {-140.0f, 0.0f});
    typeRow->rarityIcon->gameObject()->SetActive(false);
    typeRow->rateText = ScreenParts::Label("Rate", typeRow->gameObject(), "", {240.0f, 70.0f}, {160.0f, 0.0f});
    dialog->typeRateCellTemplate = typeRow;

    auto* blocks = ScreenParts::Node("ItemRates", panel, {1000.0f, 760.0f}, {300.0f, -40.0f});
    auto* blockStack = blocks->AddComponent<UI::StackLayout>();
    blockStack->cellSize = {1000.0f, 400.0f};
    dialog->gachaItemRatePrent = blocks->transform();
    auto* block = ScreenParts::Node("GachaItemCellTemplate", panel, {1000.0f, 400.0f})->AddComponent<GachaItemCell>();
    // The title takes the top 60 units of the block, from 200 down to 140 above its centre; the
    // rows run from 130 to -190, room for six of 50.
    block->titleNameText = ScreenParts::Label("Title", block->gameObject(), "", {1000.0f, 60.0f}, {0.0f, 170.0f});
    auto* rows = ScreenParts::Node("Rows", block->gameObject(), {1000.0f, 320.0f}, {0.0f, -30.0f});
    auto* rowStack = rows->AddComponent<UI::StackLayout>();
    rowStack->cellSize = {1000.0f, 50.0f};
    block->itemRootParent = rows->transform();
    // The two row templates differ in the rarity label alone. Without it rarityText stays empty,
    // and name and rate keep the same positions, so both sorts of row line up in a block.
    auto row = [&](const std::string& name, bool withRarity) {
        auto* cell = ScreenParts::Node(name, block->gameObject(), {1000.0f, 50.0f})->AddComponent<ItemRateCell>();
        if (withRarity) cell->rarityText = ScreenParts::Label("Rarity", cell->gameObject(), "", {100.0f, 50.0f}, {-440.0f, 0.0f});
        cell->nameText = ScreenParts::Label("Name", cell->gameObject(), "", {600.0f, 50.0f}, {-60.0f, 0.0f});
        cell->rateText = ScreenParts::Label("Rate", cell->gameObject(), "", {240.0f, 50.0f}, {360.0f, 0.0f});
        return cell;
    };
    // Both templates sit in the block but outside its Rows node, so the layout gives them no cell,
    // and a copy of the block brings its own pair of templates.
    block->itemRateCellWithRarityTemplate = row("ItemRateCellWithRarityTemplate", true);
    block->itemRateCellTemplate = row("ItemRateCellTemplate", false);
    dialog->gachaItemCellTemplate = block;

    // The presenter's modal flow waits for this button before it hides the dialog, so the dialog
    // cannot do without it.
    dialog->closeButton = ScreenParts::MakeButton("CloseButton", panel, "×", {840.0f, 420.0f}, {80.0f, 80.0f});
    return root;
}

std::vector<std::string> GachaScenes::Addresses() { return {GachaUIAddress, GachaLineupDialogAddress}; }

void GachaScenes::Register() {
    // The registries are given functions, so nothing is built at registration. The addresses must
    // match the ones that BuildGacha and GachaUITemplate write into their asset references.
    Platform::Scenes::SceneRegistry::Register(SceneAddress, BuildGacha);
    Platform::Assets::TemplateRegistry::Register(GachaUIAddress, [] { return GachaUITemplate(); });
    Platform::Assets::TemplateRegistry::Register(GachaLineupDialogAddress, [] { return GachaLineupDialogTemplate(); });
    GachaTemplates::Register();
}

void GachaScenes::Unregister() {
    Platform::Scenes::SceneRegistry::Unregister(SceneAddress);
    Platform::Assets::TemplateRegistry::Unregister(GachaUIAddress);
    Platform::Assets::TemplateRegistry::Unregister(GachaLineupDialogAddress);
}

}  // namespace Orvik
