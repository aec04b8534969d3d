/*
 * Builds the widget trees of the login bonus screen and its received dialog in code. Each builder
 * makes a faded screen root, hangs a panel with its widgets below it, and stores them in the refs
 * of the view, cell or dialog component. The screen's presenter gets the dialog as an asset
 * address, not as an object, so the two templates are built apart. Texts that depend on the reward
 * start empty and are filled when the screen runs.
 */
#include "src/shop/loginbonus/LoginBonusTemplates.h"

#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "src/home/menu/ScreenParts.h"
#include "src/shop/loginbonus/LoginBonusPresenter.h"
#include "src/shop/loginbonus/LoginBonusRewardItem.h"
#include "src/shop/loginbonus/LoginBonusRewardReceivedDialog.h"
#include "src/shop/loginbonus/LoginBonusView.h"
#include "src/ui/DateTimeText.h"
#include "src/ui/RewardIcon.h"

namespace Orvik::Shop {

using Home::ScreenParts;
using Platform::Core::GameObject;
using Platform::Math::Color;

namespace {

// Makes a plain coloured rectangle, used here for day plates, overlays and the new mark.
GameObject* Picture(const std::string& name, GameObject* parent, Platform::Math::Vector2 size, Color color) {
    auto* node = ScreenParts::Node(name, parent, size);
    auto* image = node->AddComponent<Platform::UI::Image>();
    image->color = color;
    // Keeps the picture out of pointer hits, so in a cell the button's own image stays the target
    // even under the overlay that nearly covers it.
    image->raycastTarget = false;
    return node;
}

// Builds the one cell that the view clones. It is placed at y -1000, well outside the 720 high
// panel; the view gives each clone its own position in the track.
LoginBonusRewardItem* Cell(GameObject* panel) {
    auto* go = ScreenParts::Node("LoginBonusRewardItem", panel, {180.0f, 240.0f}, {0.0f, -1000.0f});
    auto* cell = go->AddComponent<LoginBonusRewardItem>();
    auto* button = go->AddComponent<Platform::UI::Button>();
    // The image on the cell's root is the button's graphic, so the whole 180 by 240 area takes the
    // tap.
    button->SetTargetGraphic(go->AddComponent<Platform::UI::Image>());
    cell->button = button;
    cell->todayBgRoot = Picture("TodayBg", go, {176.0f, 236.0f}, Color(1.0f, 0.85f, 0.3f, 0.6f));
    auto* normal = Picture("NormalDay", go, {170.0f, 50.0f}, Color(0.2f, 0.22f, 0.3f, 1.0f));
    cell->normalDayRoot = normal;
    // The label is a child of its plate, so hiding the plate hides the number with it.
    cell->normalDayText = ScreenParts::Label("NormalDayText", normal, "", {160.0f, 44.0f}, {0.0f, 0.0f});
    auto* last = Picture("LastDay", go, {170.0f, 50.0f}, Color(0.7f, 0.2f, 0.2f, 1.0f));
    cell->lastDayRoot = last;
    cell->lastDayText = ScreenParts::Label("LastDayText", last, "", {160.0f, 44.0f}, {0.0f, 0.0f});
    cell->rewardIcon = UI::UITemplates::BuildRewardIconOn(ScreenParts::Node("RewardIcon", go, {140.0f, 140.0f}, {0.0f, -30.0f}));
    auto* received = Picture("Received", go, {176.0f, 236.0f}, Color(0.0f, 0.0f, 0.0f, 0.5f));
    ScreenParts::Label("ReceivedText", received, "受取済", {160.0f, 50.0f}, {0.0f, 0.0f});
    // The label sits under this one object, so a single entry switches both the shade and its
    // text.
    cell->receivedObjects = {received};
    return cell;
}

}  // namespace

UI::UITemplates::Template LoginBonusTemplates::LoginBonusTemplate(const std::string& name, const std::string& dialogAddress) {
    // Filled in by Screen, and needed by the view for Show and Hide.
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen(name, HeaderMode::Keep, FooterMode::Keep, &fader);
    auto* panel = ScreenParts::Node("Panel", root.get(), {1500.0f, 720.0f});
    panel->AddComponent<Platform::UI::Image>()->color = Color(0.09f, 0.10f, 0.14f, 0.97f);
    ScreenParts::Label("Title", panel, "ログインボーナス", {900.0f, 80.0f}, {0.0f, 300.0f});
    auto* view = root->AddComponent<LoginBonusView>();
    view->fader = fader;
    view->closeButton = ScreenParts::MakeButton("CloseButton", panel, "閉じる", {0.0f, -300.0f}, {260.0f, 90.0f});
    auto* date = ScreenParts::Node("DateTimeRoot", panel, {600.0f, 50.0f}, {300.0f, 220.0f});
    ScreenParts::Label("Caption", date, "終了日時", {200.0f, 44.0f}, {-180.0f, 0.0f});
    auto* dateLabel = ScreenParts::Label("DateTimeText", date, "", {360.0f, 44.0f}, {100.0f, 0.0f});
    // The date component sits on the label's own object and writes into that label.
    auto* dateText = dateLabel->gameObject()->AddComponent<UI::DateTimeText>();
    dateText->text = dateLabel;
    dateText->displayType = UI::DateTimeText::DisplayType::DateTime;
    // The caption and the date share this root, so a bonus without an end date hides both.
    view->dateTimeRoot = date;
    view->dateTimeText = dateText;
    view->daysText = ScreenParts::Label("DaysText", panel, "", {300.0f, 50.0f}, {-400.0f, 220.0f});
    // Seven cells of 180 take 1260 of the 1300 width. The view lays them from the left edge, so
    // the spare 40 is left at the right.
    auto* content = ScreenParts::Node("ContentRoot", panel, {1300.0f, 260.0f}, {0.0f, -20.0f});
    view->contentRoot = content->transform();
    // The cell hangs from the panel, not from the content root, because the view counts the
    // content root's children to place the next cell and a template there would take the first
    // slot.
    view->itemTemplate = Cell(panel);
    auto* presenter = root->AddComponent<LoginBonusPresenter>();
    presenter->loginBonusView = view;
    presenter->rewardReceivedDialogTemplateAsset = Platform::Assets::AssetReference(dialogAddress);
    return root;
}

UI::UITemplates::Template LoginBonusTemplates::RewardReceivedDialogTemplate() {
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("LoginBonusRewardReceivedDialog", HeaderMode::Keep, FooterMode::Keep, &fader);
    auto* panel = ScreenParts::Node("Panel", root.get(), {700.0f, 560.0f});
    panel->AddComponent<Platform::UI::Image>()->color = Color(0.12f, 0.13f, 0.18f, 0.98f);
    ScreenParts::Label("Title", panel, "本日の報酬を受け取りました", {640.0f, 60.0f}, {0.0f, 220.0f});
    auto* dialog = root->AddComponent<LoginBonusRewardReceivedDialog>();
    dialog->fader = fader;
    dialog->rewardIcon = UI::UITemplates::BuildRewardIconOn(ScreenParts::Node("RewardIcon", panel, {200.0f, 200.0f}, {0.0f, 40.0f}));
    dialog->itemNameText = ScreenParts::Label("ItemNameText", panel, "", {600.0f, 50.0f}, {0.0f, -100.0f});
    auto* mark = Picture("NewIconRoot", panel, {120.0f, 50.0f}, Color(1.0f, 0.3f, 0.3f, 1.0f));
    ScreenParts::Label("NewText", mark, NewMarkText, {110.0f, 44.0f}, {0.0f, 0.0f});
    // Off until SetReward has compared the reward with the inventory, so the mark does not show
    // while the catalog is loading.
    mark->SetActive(false);
    dialog->newIconRoot = mark;
    dialog->closeButton = ScreenParts::MakeButton("CloseButton", panel, "閉じる", {0.0f, -210.0f}, {260.0f, 90.0f});
    return root;
}

}  // namespace Orvik::Shop
