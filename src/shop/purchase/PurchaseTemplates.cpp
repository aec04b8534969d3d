/*
 * Builds the two shared purchase dialogs in code, as trees of nodes whose components are wired
 * together by pointer. Each builder takes a root and its fader from ScreenParts::Screen, hangs a
 * panel below the root, and stores the nodes and components that change at run time in the fields
 * of the dialog component on the root. Parents are made before children, because each helper takes
 * the parent as an argument. Labels whose pointer is not stored keep the text given here. Register
 * gives the registry a function that builds the confirmation dialog, not a finished tree.
 */
#include "src/shop/purchase/PurchaseTemplates.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "src/home/menu/ScreenParts.h"
#include "src/shop/purchase/PurchaseConfirmationDialog.h"
#include "src/shop/purchase/RewardConfirmationDialog.h"
#include "src/shop/purchase/RewardConfirmationListItem.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/CurrencyIcon.h"
#include "src/ui/RewardIcon.h"

namespace Orvik {

using Home::ScreenParts;
using Platform::Assets::AssetReference;
using Platform::Core::GameObject;
using Platform::Math::Vector2;

namespace {

// Makes two nodes: the outer one carries the CurrencyIcon, its "Image" child the graphic and the
// AsyncSprite. The links run from icon to sprite to graphic, so a missing link would cut the icon
// off from what is drawn.
Icon::CurrencyIcon* CurrencyIconNode(const std::string& name, GameObject* parent, Vector2 position) {
    auto* go = ScreenParts::Node(name, parent, {64.0f, 64.0f}, position);
    auto* icon = go->AddComponent<Icon::CurrencyIcon>();
    auto* image = ScreenParts::Node("Image", go, {64.0f, 64.0f});
    auto* graphic = image->AddComponent<Platform::UI::Image>();
    // The icon takes no pointer hits, so it cannot block a control lying behind it.
    graphic->raycastTarget = false;
    auto* sprite = image->AddComponent<UI::AsyncSprite>();
    sprite->icon = graphic;
    icon->icon = sprite;
    // The code is both the map key and the file name: "GD" maps to the prefix followed by
    // "GD.png". A currency outside this list gets no entry, so a new one needs its code here as
    // well as its image.
    for (const char* code : {"TS", "FS", "GD", "PS", "PT", "RC"})
        icon->iconMap[code] = AssetReference(std::string(UI::UITemplates::CurrencyIconPrefix) + code + ".png");
    return icon;
}

// Every amount field starts at "0" with the same size, so a number shows even before the dialog
// writes one.
Platform::UI::Text* Value(const std::string& name, GameObject* parent, Vector2 position) {
    return ScreenParts::Label(name, parent, "0", {200.0f, 60.0f}, position);
}

}  // namespace

// Holds two states in one panel: a confirm view and a shortage view, each with its own button on
// the right. The confirm view is the one left active in the template; the cancel button belongs to
// both.
UI::UITemplates::Template PurchaseTemplates::PurchaseConfirmationDialogTemplate() {
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("PurchaseConfirmationDialog", HeaderMode::Keep, FooterMode::Keep, &fader);
    auto* panel = ScreenParts::Node("Panel", root.get(), {1100.0f, 700.0f});
    panel->AddComponent<Platform::UI::Image>();
    auto* dialog = root->AddComponent<PurchaseConfirmationDialog>();
    dialog->fader = fader;
    dialog->titleText = ScreenParts::Label("Title", panel, "購入確認", {900.0f, 80.0f}, {0.0f, 290.0f});

    // Same size and position as ShortagePanel below, so one can replace the other without moving
    // the title or buttons. Keep the two in step when changing the layout.
    auto* confirm = ScreenParts::Node("ConfirmPanel", panel, {1000.0f, 460.0f}, {0.0f, 20.0f});
    dialog->confirmPanel = confirm;
    dialog->confirmText = ScreenParts::Label("ConfirmText", confirm, "", {960.0f, 120.0f}, {0.0f, 160.0f});
    // The row at y 40 reads from left to right: icon at x -380, value before at -180, arrow at 0,
    // value after at 180, paid mark at 380.
    dialog->currencyIcon = CurrencyIconNode("CurrencyIcon", confirm, {-380.0f, 40.0f});
    dialog->beforeText = Value("BeforeText", confirm, {-180.0f, 40.0f});
    ScreenParts::Label("Arrow", confirm, "→", {80.0f, 60.0f}, {0.0f, 40.0f});
    dialog->afterText = Value("AfterText", confirm, {180.0f, 40.0f});
    dialog->paidText = ScreenParts::Label("PaidText", confirm, "(有償)", {160.0f, 60.0f}, {380.0f, 40.0f});
    // The dialog is given the holder node, not the label, so switching the holder off takes the
    // notice with it. The notice says that only paid currency can be used.
    auto* content = ScreenParts::Node("Content", confirm, {960.0f, 60.0f}, {0.0f, -40.0f});
    dialog->contentObject = content;
    ScreenParts::Label("PaidNotice", content, "有償神玉のみ使用できます", {960.0f, 60.0f}, {});
    // Caption and dates share this node, so both show or hide together; the dates also have their
    // own pointer because their text starts empty.
    auto* period = ScreenParts::Node("PurchasePeriod", confirm, {960.0f, 60.0f}, {0.0f, -120.0f});
    dialog->purchasePeriodObject = period;
    ScreenParts::Label("PeriodLabel", period, "販売期間", {240.0f, 60.0f}, {-300.0f, 0.0f});
    dialog->purchasePeriodText = ScreenParts::Label("PeriodText", period, "", {560.0f, 60.0f}, {120.0f, 0.0f});

    auto* shortage = ScreenParts::Node("ShortagePanel", panel, {1000.0f, 460.0f}, {0.0f, 20.0f});
    // Starts inactive, since both views occupy the same place and would otherwise be drawn over
    // each other.
    shortage->SetActive(false);
    dialog->shortagePanel = shortage;
    dialog->shortageText = ScreenParts::Label("ShortageText", shortage, "", {960.0f, 120.0f}, {0.0f, 160.0f});
    // Three lines, 80 units apart: free currency at y 40, paid at -40, total at -120. Possession
    // stands at x -180 and the remainder at 180, so the total falls in the remainder column.
    dialog->freeCurrencyIcon = CurrencyIconNode("FreeCurrencyIcon", shortage, {-380.0f, 40.0f});
    dialog->freePossessionText = Value("FreePossessionText", shortage, {-180.0f, 40.0f});
    dialog->freeRemainText = Value("FreeRemainText", shortage, {180.0f, 40.0f});
    dialog->paidCurrencyIcon = CurrencyIconNode("PaidCurrencyIcon", shortage, {-380.0f, -40.0f});
    dialog->paidPossessionText = Value("PaidPossessionText", shortage, {-180.0f, -40.0f});
    dialog->paidRemainText = Value("PaidRemainText", shortage, {180.0f, -40.0f});
    ScreenParts::Label("TotalLabel", shortage, "合計", {160.0f, 60.0f}, {-180.0f, -120.0f});
    dialog->totalText = Value("TotalText", shortage, {180.0f, -120.0f});

    dialog->confirmButton = ScreenParts::MakeButton("ConfirmButton", panel, "購入する", {200.0f, -280.0f});
    // Lies exactly on ConfirmButton, so only one of the two may be active at a time; this one,
    // which leads to the purchase screen, starts inactive.
    dialog->decideButton = ScreenParts::MakeButton("DecideButton", panel, "購入画面へ", {200.0f, -280.0f});
    dialog->decideButton->gameObject()->SetActive(false);
    dialog->cancelButton = ScreenParts::MakeButton("CancelButton", panel, "キャンセル", {-200.0f, -280.0f});
    return root;
}

// Builds one sample row inside the list and hands it to the dialog, which clones it for each
// reward, so a change to the row's layout here reaches every row.
UI::UITemplates::Template PurchaseTemplates::RewardConfirmationDialogTemplate() {
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("RewardConfirmationDialog", HeaderMode::Keep, FooterMode::Keep, &fader);
    auto* panel = ScreenParts::Node("Panel", root.get(), {1100.0f, 800.0f});
    panel->AddComponent<Platform::UI::Image>();
    ScreenParts::Label("Title", panel, "獲得報酬", {900.0f, 80.0f}, {0.0f, 340.0f});
    auto* dialog = root->AddComponent<RewardConfirmationDialog>();
    dialog->fader = fader;
    auto* list = ScreenParts::Node("ListContent", panel, {1000.0f, 480.0f}, {0.0f, 60.0f});
    dialog->listContentRoot = list;

    auto* rowObject = ScreenParts::Node("RewardConfirmationListItem", list, {960.0f, 180.0f});
    auto* row = rowObject->AddComponent<RewardConfirmationListItem>();
    auto* iconNode = ScreenParts::Node("RewardIcon", rowObject, {160.0f, 160.0f}, {-380.0f, 0.0f});
    row->rewardIcon = UI::UITemplates::BuildRewardIconOn(iconNode);
    row->rewardIconAnimation = iconNode->AddComponent<Platform::Tween::TweenAnimation>();
    row->itemName = ScreenParts::Label("ItemName", rowObject, "", {560.0f, 80.0f}, {60.0f, 0.0f});
    // The amount label is a child of the crystal node, so when the row switches the image's object
    // off, the amount disappears too.
    auto* crystal = ScreenParts::Node("RedeemCrystal", rowObject, {120.0f, 120.0f}, {400.0f, 0.0f});
    row->redeemCrystalImage = crystal->AddComponent<Platform::UI::Image>();
    row->redeemCrystalAnimation = crystal->AddComponent<Platform::Tween::TweenAnimation>();
    row->redeemCrystalAmountText = ScreenParts::Label("RedeemCrystalAmount", crystal, "", {120.0f, 50.0f}, {0.0f, -40.0f});
    dialog->itemTemplate = row;

    // Captions and both numbers share this block; the dialog hides it in Awake and shows it only
    // once the numbers are written.
    auto* block = ScreenParts::Node("RedeemCrystalBlock", panel, {1000.0f, 80.0f}, {0.0f, -220.0f});
    dialog->redeemCrystalObject = block;
    ScreenParts::Label("GetCrystalLabel", block, "獲得神晶", {200.0f, 60.0f}, {-380.0f, 0.0f});
    dialog->getCrystalText = Value("GetCrystalText", block, {-160.0f, 0.0f});
    ScreenParts::Label("TotalCrystalLabel", block, "所持神晶", {200.0f, 60.0f}, {120.0f, 0.0f});
    dialog->totalCrystalText = Value("TotalCrystalText", block, {340.0f, 0.0f});

    // The rows' own tweens are no part of the dialog's fade (the hidden row's would never end it).
    fader->setTargetManually = true;
    // Both components are looked up on the root, where this method adds neither: they have to come
    // from ScreenParts::Screen. The root's canvas group covers everything below it, so the panel
    // and rows still fade with the screen.
    fader->tweens = {root->GetComponent<Platform::Tween::TweenAnimation>()};
    fader->canvasGroups = {root->GetComponent<Platform::UI::CanvasGroup>()};
    dialog->confirmButton = ScreenParts::MakeButton("ConfirmButton", panel, "OK", {0.0f, -330.0f});
    dialog->closeButton = ScreenParts::MakeButton("CloseButton", panel, "×", {500.0f, 350.0f}, {80.0f, 80.0f});
    return root;
}

void PurchaseTemplates::Register() {
    using Platform::Assets::TemplateRegistry;
    // Each call of the function builds a new tree, so no two users share nodes.
    TemplateRegistry::Register(PurchaseConfirmationDialogAddress, [] { return PurchaseConfirmationDialogTemplate(); });
}

}  // namespace Orvik
