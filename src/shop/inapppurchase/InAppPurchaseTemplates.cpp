/*
 * Builds the paid shop screen and the birth year and month dialog in code, node by node, and
 * registers the builders under their asset addresses. Each builder creates a screen root, adds the
 * component that drives it, then creates the widgets and stores them in that component's fields.
 * The shop screen also contains one cell for each item kind and a confirmation dialog, which
 * InAppPurchaseView hides and copies from at run time. Texts that depend on data start empty or at
 * 0 and are filled in later by the view and its items.
 */
#include "src/shop/inapppurchase/InAppPurchaseTemplates.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "src/home/menu/ScreenParts.h"
#include "src/shop/inapppurchase/BirthYearMonthInputDialog.h"
#include "src/shop/inapppurchase/InAppPurchaseLoginPackItem.h"
#include "src/shop/inapppurchase/InAppPurchasePresenter.h"
#include "src/shop/inapppurchase/InAppPurchaseStoneItem.h"
#include "src/shop/inapppurchase/InAppPurchaseView.h"
#include "src/shop/inapppurchase/LoginPackConfirmationDialog.h"
#include "src/ui/DateTimeText.h"
#include "src/ui/UIRoot.h"

namespace Orvik::InAppPurchase {

using Home::ScreenParts;
using Platform::Core::GameObject;
using Platform::Math::Vector2;

namespace {

// What both item kinds show: image, name, price, time left and stock, on a tappable cell.
void ItemParts(AbstractInAppPurchaseItem& item, GameObject* cell) {
    // The fields set here belong to AbstractInAppPurchaseItem, so both cell kinds get them from
    // this one place; parts particular to one kind are added by the caller afterwards.
    item.image = ScreenParts::Node("Image", cell, {240.0f, 160.0f}, {0.0f, 90.0f})->AddComponent<Platform::UI::Image>();
    item.productNameText = ScreenParts::Label("ProductName", cell, "", {320.0f, 50.0f}, {0.0f, -20.0f});
    item.priceText = ScreenParts::Label("Price", cell, "", {320.0f, 50.0f}, {0.0f, -130.0f});
    // The label is a child of this node, so switching the root off hides the text with it. The
    // stock part below is built the same way.
    auto* remained = ScreenParts::Node("RemainedTime", cell, {320.0f, 40.0f}, {0.0f, 170.0f});
    item.remainedTimeRoot = remained;
    auto* remainedText = remained->AddComponent<UI::DateTimeText>();
    remainedText->text = ScreenParts::Label("RemainedTimeText", remained, "", {320.0f, 40.0f}, {});
    item.remainedTimeText = remainedText;
    auto* stock = ScreenParts::Node("Stock", cell, {320.0f, 40.0f}, {0.0f, -170.0f});
    item.stockRoot = stock;
    item.stockText = ScreenParts::Label("StockText", stock, "", {320.0f, 40.0f}, {});
    // Has the same 340 by 420 size as the cells and no caption, so a tap anywhere on the cell
    // counts as choosing the product.
    item.button = ScreenParts::MakeButton("Button", cell, "", {0.0f, 0.0f}, {340.0f, 420.0f});
}

// Returns a pointer into the tree under parent, which keeps the object; the caller only stores it
// as a reference.
LoginPackConfirmationDialog* LoginPackDialog(GameObject* parent) {
    auto* root = ScreenParts::Node("LoginPackConfirmationDialog", parent, {2400.0f, 1080.0f});
    // InAppPurchaseView looks up this component on each copy to open it as a modal, so it has to
    // sit on the same object as the dialog component.
    root->AddComponent<UI::UIRoot>();
    auto* dialog = root->AddComponent<LoginPackConfirmationDialog>();
    dialog->fader = ScreenParts::AlphaFade(root);
    auto* panel = ScreenParts::Node("Panel", root, {1000.0f, 600.0f});
    panel->AddComponent<Platform::UI::Image>();
    ScreenParts::Label("Title", panel, "ログインパック購入確認", {900.0f, 80.0f}, {0.0f, 240.0f});
    ScreenParts::Label("Message", panel, "ログインパックを購入しますか？\n毎日のログインで報酬を受け取れます。", {900.0f, 200.0f},
                       {0.0f, 60.0f});
    // Leads to the pack's information page and leaves the question open; only the two buttons
    // below decide it.
    dialog->informationButton = ScreenParts::MakeButton("InformationButton", panel, "詳細", {0.0f, -100.0f});
    dialog->confirmButton = ScreenParts::MakeButton("ConfirmButton", panel, "購入する", {220.0f, -230.0f});
    dialog->cancelButton = ScreenParts::MakeButton("CancelButton", panel, "キャンセル", {-220.0f, -230.0f});
    return dialog;
}

// The image sits on the same node as the input field and serves as its target graphic, so the
// field has something visible to act on.
Platform::UI::InputField* Field(const std::string& name, GameObject* parent, Vector2 position) {
    auto* node = ScreenParts::Node(name, parent, {300.0f, 90.0f}, position);
    auto* image = node->AddComponent<Platform::UI::Image>();
    auto* field = node->AddComponent<Platform::UI::InputField>();
    field->SetTargetGraphic(image);
    return field;
}

}  // namespace

UI::UITemplates::Template InAppPurchaseTemplates::InAppPurchaseUITemplate() {
    UI::FadeBehaviour* fader = nullptr;
    // Screen hands back the fader through the last argument; the view needs it for Show and Hide.
    auto root = ScreenParts::Screen("InAppPurchaseUI", HeaderMode::Shop, FooterMode::Keep, &fader);
    auto* view = root->AddComponent<InAppPurchaseView>();
    view->fader = fader;
    auto* panel = ScreenParts::Node("Panel", root.get(), {2200.0f, 900.0f});
    panel->AddComponent<Platform::UI::Image>();
    ScreenParts::Label("Title", panel, "神玉ショップ", {900.0f, 80.0f}, {0.0f, 400.0f});
    ScreenParts::Label("PaidLabel", panel, "有償神玉", {200.0f, 60.0f}, {-900.0f, 320.0f});
    // The 0 stands until SetCurrency writes the real balance.
    view->paidCurrency = ScreenParts::Label("PaidCurrency", panel, "0", {200.0f, 60.0f}, {-700.0f, 320.0f});
    ScreenParts::Label("FreeLabel", panel, "無償神玉", {200.0f, 60.0f}, {-450.0f, 320.0f});
    view->freeCurrency = ScreenParts::Label("FreeCurrency", panel, "0", {200.0f, 60.0f}, {-250.0f, 320.0f});
    // Parent of the cells: AddProduct puts its copies here, beside the two originals. Its height
    // of 480 leaves room for a 420 high cell.
    auto* content = ScreenParts::Node("Content", panel, {2000.0f, 480.0f}, {0.0f, 20.0f});
    view->contentRoot = content;

    // A prototype, not a product on sale. Awake switches it off, and AddProduct copies it for each
    // product that is not a login pack.
    auto* stoneCell = ScreenParts::Node("InAppPurchaseStoneItem", content, {340.0f, 420.0f});
    auto* stone = stoneCell->AddComponent<InAppPurchaseStoneItem>();
    ItemParts(*stone, stoneCell);
    stone->currencyAmountText = ScreenParts::Label("CurrencyAmount", stoneCell, "", {320.0f, 50.0f}, {0.0f, -75.0f});
    // Holds only the free amount, so SetProduct can hide that line without touching the paid
    // amount above it or the price below it.
    auto* free = ScreenParts::Node("FreeCurrencyAmount", stoneCell, {320.0f, 40.0f}, {0.0f, -110.0f});
    stone->freeCurrencyAmountRoot = free;
    stone->freeCurrencyAmountText = ScreenParts::Label("FreeCurrencyAmountText", free, "", {320.0f, 40.0f}, {});
    view->currencyProductTemplate = stone;

    auto* packCell = ScreenParts::Node("InAppPurchaseLoginPackItem", content, {340.0f, 420.0f});
    auto* pack = packCell->AddComponent<InAppPurchaseLoginPackItem>();
    ItemParts(*pack, packCell);
    // Lies within the area of the cell-wide button and is added after it. It opens the information
    // page, whereas a tap on the rest of the cell starts the purchase confirmation.
    pack->descriptionButton = ScreenParts::MakeButton("DescriptionButton", packCell, "詳細", {0.0f, -75.0f}, {200.0f, 50.0f});
    view->loginPackProductTemplate = pack;

    // Placed under the screen's root rather than the panel. Being part of the same tree, it is
    // cloned with the screen, and RemapReferences can point the view at the clone's own dialog.
    view->loginPackConfirmationDialogTemplate = LoginPackDialog(root.get());
    view->paymentServicesActUrlButton = ScreenParts::MakeButton("PaymentServicesAct", panel, "資金決済法に基づく表示", {-500.0f, -380.0f},
                                                                {460.0f, 70.0f});
    view->specifiedCommercialTransactionsButton =
        ScreenParts::MakeButton("SpecifiedCommercialTransactions", panel, "特定商取引法に基づく表示", {0.0f, -380.0f}, {460.0f, 70.0f});
    view->closeButton = ScreenParts::MakeButton("CloseButton", panel, "×", {1040.0f, 400.0f}, {80.0f, 80.0f});
    // The presenter shares the root object with the view and reaches the widgets through this
    // field.
    root->AddComponent<InAppPurchasePresenter>()->view = view;
    // Hands the whole tree to the caller. The raw pointers used above point into it and are of no
    // use once it is gone.
    return root;
}

// Unlike the shop screen, which asks for the shop header, this one leaves both header and footer
// as they are.
UI::UITemplates::Template InAppPurchaseTemplates::BirthYearMonthInputDialogTemplate() {
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("BirthYearMonthInputDialog", HeaderMode::Keep, FooterMode::Keep, &fader);
    auto* dialog = root->AddComponent<BirthYearMonthInputDialog>();
    // The dialog's root is the entire screen object, not just the panel, so whatever is done to it
    // takes the fader and the panel along.
    dialog->dialogRoot = root.get();
    dialog->fader = fader;
    auto* panel = ScreenParts::Node("Panel", root.get(), {1000.0f, 600.0f});
    panel->AddComponent<Platform::UI::Image>();
    ScreenParts::Label("Title", panel, "生年月の入力", {900.0f, 80.0f}, {0.0f, 240.0f});
    ScreenParts::Label("Message", panel, "ご購入の前に生まれた年と月を入力してください。", {900.0f, 80.0f}, {0.0f, 140.0f});
    // Year and month are separate fields, and the units stand beside them as plain labels, so the
    // typed text is meant to hold the number alone.
    dialog->yearInput = Field("YearInput", panel, {-200.0f, 20.0f});
    ScreenParts::Label("YearLabel", panel, "年", {80.0f, 60.0f}, {-20.0f, 20.0f});
    dialog->monthInput = Field("MonthInput", panel, {200.0f, 20.0f});
    ScreenParts::Label("MonthLabel", panel, "月", {80.0f, 60.0f}, {380.0f, 20.0f});
    dialog->decideButton = ScreenParts::MakeButton("DecideButton", panel, "決定", {220.0f, -200.0f});
    dialog->cancelButton = ScreenParts::MakeButton("CancelButton", panel, "キャンセル", {-220.0f, -200.0f});
    return root;
}

void InAppPurchaseTemplates::Register() {
    using Platform::Assets::TemplateRegistry;
    // Registers functions, not finished trees: nothing is built here, and each call of a builder
    // makes a fresh tree with its own components.
    TemplateRegistry::Register(InAppPurchaseUIAddress, [] { return InAppPurchaseUITemplate(); });
    TemplateRegistry::Register(BirthYearMonthInputDialogAddress, [] { return BirthYearMonthInputDialogTemplate(); });
}

}  // namespace Orvik::InAppPurchase
