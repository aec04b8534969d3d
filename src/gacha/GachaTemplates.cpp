/*
 * Builds the draw-selection dialog as a tree of nodes in code and registers the builder under its
 * address. The anonymous helpers make the repeated pieces, icons and balance panels, while
 * GachaSelectDialogTemplate lays them out and stores each widget the dialog uses in a field of the
 * GachaSelectDialog component on the root. Register hands the registry a callable, so no tree is
 * built at registration.
 */
#include "src/gacha/GachaTemplates.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/ui/Image.h"
#include "src/gacha/GachaSelectDialog.h"
#include "src/home/menu/ScreenParts.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/CurrencyIcon.h"
#include "src/ui/TicketIcon.h"

namespace Orvik {

using Home::ScreenParts;
using Platform::Assets::AssetReference;
using Platform::Core::GameObject;
using Platform::Math::Vector2;

namespace {

// Puts TIcon on an outer node and the picture on a child named "Image", then links them: icon to
// AsyncSprite, AsyncSprite to Image. TIcon needs an `icon` member that accepts an AsyncSprite
// pointer.
template <class TIcon>
TIcon* IconNode(const std::string& name, GameObject* parent, Vector2 position) {
    auto* go = ScreenParts::Node(name, parent, {64.0f, 64.0f}, position);
    auto* icon = go->AddComponent<TIcon>();
    auto* image = ScreenParts::Node("Image", go, {64.0f, 64.0f});
    auto* graphic = image->AddComponent<Platform::UI::Image>();
    // Icons are laid over buttons here, such as the one at (-120, -30) on a 340 by 120 button, so
    // the picture must not take the touch.
    graphic->raycastTarget = false;
    auto* sprite = image->AddComponent<UI::AsyncSprite>();
    sprite->icon = graphic;
    icon->icon = sprite;
    return icon;
}

// Unlike a ticket icon, a currency icon also needs its code-to-sprite table; for "PS" the address
// is CurrencyIconPrefix followed by "PS.png". A code missing from the list gets no entry, so a new
// currency has to be added here.
Icon::CurrencyIcon* CurrencyIconNode(const std::string& name, GameObject* parent, Vector2 position) {
    auto* icon = IconNode<Icon::CurrencyIcon>(name, parent, position);
    for (const char* code : {"TS", "FS", "GD", "PS", "PT", "RC"})
        icon->iconMap[code] = AssetReference(std::string(UI::UITemplates::CurrencyIconPrefix) + code + ".png");
    return icon;
}

// A balance panel: its icon, what is held and what is left after the draw.
GameObject* CostPanel(const std::string& name, GameObject* parent, Vector2 position, Platform::UI::Text** held,
                      Platform::UI::Text** remain) {
    auto* panel = ScreenParts::Node(name, parent, {900.0f, 70.0f}, position);
    *held = ScreenParts::Label("Possession", panel, "0", {200.0f, 60.0f}, {-100.0f, 0.0f});
    // The arrow never changes, so its label is not handed back.
    ScreenParts::Label("Arrow", panel, "→", {80.0f, 60.0f}, {60.0f, 0.0f});
    *remain = ScreenParts::Label("Remain", panel, "0", {200.0f, 60.0f}, {220.0f, 0.0f});
    return panel;
}

}  // namespace

UI::UITemplates::Template GachaTemplates::GachaSelectDialogTemplate() {
    // Screen fills this in through the pointer argument, so it can be stored in the dialog only
    // after that call.
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("GachaSelectDialog", HeaderMode::Keep, FooterMode::Keep, &fader);
    auto* panel = ScreenParts::Node("Panel", root.get(), {1200.0f, 800.0f});
    panel->AddComponent<Platform::UI::Image>();
    // The component sits on the root, while the widgets it refers to sit below the panel.
    auto* dialog = root->AddComponent<GachaSelectDialog>();
    dialog->fader = fader;
    dialog->titleText = ScreenParts::Label("Title", panel, "", {1000.0f, 80.0f}, {0.0f, 340.0f});
    dialog->infoText = ScreenParts::Label("Info", panel, "", {1100.0f, 80.0f}, {0.0f, 250.0f});
    // Caption and date share one node, so the dialog can switch the whole row through
    // purchasePeriodObject.
    auto* period = ScreenParts::Node("PurchasePeriod", panel, {1000.0f, 60.0f}, {0.0f, 180.0f});
    dialog->purchasePeriodObject = period;
    ScreenParts::Label("PeriodLabel", period, "販売期間", {240.0f, 60.0f}, {-300.0f, 0.0f});
    dialog->purchasePeriodText = ScreenParts::Label("PeriodText", period, "", {560.0f, 60.0f}, {120.0f, 0.0f});

    // All three CostPanel calls write to these two pointers, so each pair must be copied into the
    // dialog before the next call overwrites it. The rows are 70 high and 80 apart (y 100, 20,
    // -60), which leaves a gap of 10.
    Platform::UI::Text* held = nullptr;
    Platform::UI::Text* remain = nullptr;
    auto* ticketCost = CostPanel("TicketCost", panel, {0.0f, 100.0f}, &held, &remain);
    dialog->ticketCostObject = ticketCost;
    dialog->ticketIcon = IconNode<Icon::TicketIcon>("TicketIcon", ticketCost, {-340.0f, 0.0f});
    dialog->itemPossessionText = held;
    dialog->itemRemainText = remain;
    auto* freeCost = CostPanel("FreeCost", panel, {0.0f, 20.0f}, &held, &remain);
    dialog->freeCostObject = freeCost;
    dialog->freeCurrencyIcon = CurrencyIconNode("FreeCurrencyIcon", freeCost, {-340.0f, 0.0f});
    dialog->freePossessionText = held;
    dialog->freeRemainText = remain;
    auto* paidCost = CostPanel("PaidCost", panel, {0.0f, -60.0f}, &held, &remain);
    dialog->paidCostObject = paidCost;
    dialog->paidCurrencyIcon = CurrencyIconNode("PaidCurrencyIcon", paidCost, {-340.0f, 0.0f});
    dialog->paidPossessionText = held;
    dialog->paidRemainText = remain;

    // With centred nodes this button spans x -180 to 180 and would overlap the ticket button (-400
    // to -40) and the currency button (40 to 400) in the same row. Each has its own wrapper node,
    // holding button, icon and cost, so that a whole group can be switched at once.
    auto* oneShot = ScreenParts::Node("PayOneShotButtonObject", panel, {360.0f, 140.0f}, {0.0f, -220.0f});
    dialog->payOneShotButtonObject = oneShot;
    dialog->payOneShotButton = ScreenParts::MakeButton("PayOneShotButton", oneShot, "1日1回 1回引く", {}, {340.0f, 120.0f});
    dialog->payOneShotButtonCurrencyIcon = CurrencyIconNode("CurrencyIcon", oneShot, {-120.0f, -30.0f});
    dialog->payOneShotButtonCostText = ScreenParts::Label("Cost", oneShot, "", {160.0f, 50.0f}, {40.0f, -30.0f});

    auto* ticket = ScreenParts::Node("TicketButtonObject", panel, {360.0f, 140.0f}, {-220.0f, -220.0f});
    dialog->ticketButtonObject = ticket;
    dialog->ticketButton = ScreenParts::MakeButton("TicketButton", ticket, "チケットで引く", {}, {340.0f, 120.0f});
    dialog->ticketButtonCountText = ScreenParts::Label("Count", ticket, "", {120.0f, 50.0f}, {0.0f, 30.0f});
    dialog->ticketButtonTicketIcon = IconNode<Icon::TicketIcon>("TicketIcon", ticket, {-120.0f, -30.0f});
    dialog->ticketButtonCostText = ScreenParts::Label("Cost", ticket, "", {160.0f, 50.0f}, {40.0f, -30.0f});

    auto* currency = ScreenParts::Node("CurrencyButtonObject", panel, {360.0f, 140.0f}, {220.0f, -220.0f});
    dialog->currencyButtonObject = currency;
    dialog->currencyButton = ScreenParts::MakeButton("CurrencyButton", currency, "神玉で引く", {}, {340.0f, 120.0f});
    dialog->currencyButtonCountText = ScreenParts::Label("Count", currency, "", {120.0f, 50.0f}, {0.0f, 30.0f});
    dialog->currencyButtonCurrencyIcon = CurrencyIconNode("CurrencyIcon", currency, {-120.0f, -30.0f});
    dialog->currencyButtonCostText = ScreenParts::Label("Cost", currency, "", {160.0f, 50.0f}, {40.0f, -30.0f});

    dialog->cancelButton = ScreenParts::MakeButton("CancelButton", panel, "キャンセル", {0.0f, -340.0f}, {280.0f, 80.0f});
    dialog->closeButton = ScreenParts::MakeButton("CloseButton", panel, "×", {560.0f, 360.0f}, {80.0f, 80.0f});
    return root;
}

void GachaTemplates::Register() {
    // The lambda defers the work: the tree is built when the registry calls it.
    Platform::Assets::TemplateRegistry::Register(GachaSelectDialogAddress, [] { return GachaSelectDialogTemplate(); });
}

}  // namespace Orvik
