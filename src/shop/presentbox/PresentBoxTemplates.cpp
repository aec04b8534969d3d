/*
 * Builds the present box screen in code: the tabs, the unreceived notice, the scrolling list, the
 * empty-list texts and the page controls. Small helpers each make one widget group and return its
 * component, and PresentBoxUITemplate places the groups on a panel and stores them in the view.
 * The presenter is added last and is given the finished view and the pagination. Parts whose
 * visibility depends on data start hidden, to be switched on at run time.
 */
#include "src/shop/presentbox/PresentBoxTemplates.h"

#include <string>

#include "platform/math/Color.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "src/home/menu/ScreenParts.h"
#include "src/shop/presentbox/PresentBoxListItem.h"
#include "src/shop/presentbox/PresentBoxUIPresenter.h"
#include "src/shop/presentbox/PresentBoxUIView.h"
#include "src/ui/DateTimeText.h"
#include "src/ui/PaginationView.h"
#include "src/ui/RewardIcon.h"
#include "src/ui/Tab.h"

namespace Orvik::Shop {

using Home::ScreenParts;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;

namespace {

// Makes one tab as a toggle. The root image takes the tap, and the bar and caption are its
// children.
Platform::UI::Toggle* TabToggle(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position) {
    auto* go = ScreenParts::Node(name, parent, {300.0f, 90.0f}, position);
    auto* toggle = go->AddComponent<Platform::UI::Toggle>();
    toggle->SetTargetGraphic(go->AddComponent<Platform::UI::Image>());
    // A bar along the tab's lower edge: 8 high at y -40 it spans -44 to -36, and the 90 high tab
    // ends at -45.
    auto* mark = ScreenParts::Node("Checkmark", go, {300.0f, 8.0f}, {0.0f, -40.0f});
    auto* markImage = mark->AddComponent<Platform::UI::Image>();
    markImage->raycastTarget = false;
    markImage->color = Color(1.0f, 0.8f, 0.2f, 1.0f);
    // As the toggle's graphic, the bar shows only while the tab is on, which marks the selected
    // one.
    toggle->SetGraphic(markImage);
    ScreenParts::Label("Text", go, caption, {280.0f, 70.0f}, {0.0f, 0.0f});
    return toggle;
}

// Puts the date component on the label's own object and has it write into that label. The display
// type decides whether the same instant reads as a date or as the time left.
UI::DateTimeText* DateText(const std::string& name, GameObject* parent, Vector2 position, UI::DateTimeText::DisplayType type) {
    auto* label = ScreenParts::Label(name, parent, "", {300.0f, 30.0f}, position);
    auto* date = label->gameObject()->AddComponent<UI::DateTimeText>();
    date->text = label;
    date->displayType = type;
    return date;
}

// Builds the row that serves as the template for presents and history entries alike.
PresentBoxListItem* Row(GameObject* panel) {
    auto* go = ScreenParts::Node("PresentBoxListItem", panel, {1400.0f, 66.0f});
    go->AddComponent<Platform::UI::Image>()->color = Color(0.14f, 0.16f, 0.22f, 0.95f);
    auto* row = go->AddComponent<PresentBoxListItem>();
    row->itemIcon = UI::UITemplates::BuildRewardIconOn(ScreenParts::Node("RewardIcon", go, {60.0f, 60.0f}, {-660.0f, 0.0f}));
    row->itemName = ScreenParts::Label("ItemName", go, "", {420.0f, 34.0f}, {-380.0f, 14.0f});
    row->titleText = ScreenParts::Label("TitleText", go, "", {420.0f, 30.0f}, {60.0f, 14.0f});
    row->messageText = ScreenParts::Label("MessageText", go, "", {840.0f, 28.0f}, {-160.0f, -18.0f});
    auto* expiry = ScreenParts::Node("ExpiredAtRoot", go, {300.0f, 60.0f}, {400.0f, 0.0f});
    // Time left above, exact date below; SetExpiredAt gives both the same instant.
    row->remainedDateTime = DateText("RemainedDateTime", expiry, {0.0f, 14.0f}, UI::DateTimeText::DisplayType::Remained);
    row->expiredAt = DateText("ExpiredAt", expiry, {0.0f, -16.0f}, UI::DateTimeText::DisplayType::DateTime);
    row->expiredAtRoot = expiry;
    // Takes the same place as the expiry block, as both are centred at x 400 with the same size.
    auto* received = ScreenParts::Node("ReceivedAtRoot", go, {300.0f, 60.0f}, {400.0f, 0.0f});
    row->receivedAt = DateText("ReceivedAt", received, {0.0f, 0.0f}, UI::DateTimeText::DisplayType::DateTime);
    // Has to start off, since SetupItem does not touch it; SetReceivedAt turns it on for history.
    received->SetActive(false);
    row->receivedAtRoot = received;
    row->receiveButton = ScreenParts::MakeButton("ReceiveButton", go, "受け取る", {620.0f, 0.0f}, {160.0f, 56.0f});
    // The template itself stays hidden, so a row made from it needs switching on if the clone
    // keeps that state.
    go->SetActive(false);
    return row;
}

// Lays the page controls out as mirror pairs around the dropdown: the jumps to the first and last
// page at 380 either side, the single steps at 270. The dropdown spans -150 to 150, which leaves
// 75 to the inner edge of each step button.
UI::PaginationView* Pages(GameObject* panel) {
    auto* node = ScreenParts::Node("Pagination", panel, {1000.0f, 80.0f}, {0.0f, -400.0f});
    auto* pages = node->AddComponent<UI::PaginationView>();
    pages->pageJumpStartPageButton = ScreenParts::MakeButton("FirstPageButton", node, "<<", {-380.0f, 0.0f}, {90.0f, 70.0f});
    pages->pageLeftButton = ScreenParts::MakeButton("PrevPageButton", node, "<", {-270.0f, 0.0f}, {90.0f, 70.0f});
    auto* dropdownNode = ScreenParts::Node("PageDropdown", node, {300.0f, 70.0f});
    auto* dropdown = dropdownNode->AddComponent<Platform::UI::Dropdown>();
    // The dropdown needs a graphic of its own to receive taps.
    dropdown->SetTargetGraphic(dropdownNode->AddComponent<Platform::UI::Image>());
    pages->dropdown = dropdown;
    pages->pageRightButton = ScreenParts::MakeButton("NextPageButton", node, ">", {270.0f, 0.0f}, {90.0f, 70.0f});
    pages->pageJumpEndPageButton = ScreenParts::MakeButton("LastPageButton", node, ">>", {380.0f, 0.0f}, {90.0f, 70.0f});
    return pages;
}

}  // namespace

UI::UITemplates::Template PresentBoxTemplates::PresentBoxUITemplate() {
    // Screen hands the fader back through this pointer, and the view takes it below.
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("PresentBoxUI", HeaderMode::BackButtonOnly, FooterMode::Keep, &fader);
    auto* panel = ScreenParts::Node("Panel", root.get(), {1600.0f, 920.0f});
    panel->AddComponent<Platform::UI::Image>()->color = Color(0.09f, 0.10f, 0.14f, 0.97f);
    ScreenParts::Label("Title", panel, Title, {600.0f, 70.0f}, {0.0f, 410.0f});
    auto* view = root->AddComponent<PresentBoxUIView>();
    view->fader = fader;
    view->closeButton = ScreenParts::MakeButton("CloseButton", panel, "閉じる", {680.0f, 410.0f}, {200.0f, 70.0f});
    view->allReceiveButton = ScreenParts::MakeButton("AllReceiveButton", panel, "一括受け取り", {600.0f, 320.0f}, {320.0f, 80.0f});

    auto* tabRow = ScreenParts::Node("SelectTab", panel, {700.0f, 90.0f}, {-420.0f, 320.0f});
    auto* tab = tabRow->AddComponent<UI::Tab>();
    auto* presents = TabToggle("PresentListTab", tabRow, "プレゼント", {-160.0f, 0.0f});
    // Selects the presents tab without raising a change event, so building the template does not
    // look like a choice by the player.
    presents->SetIsOnWithoutNotify(true);
    // Each toggle is stored with its tab's key, so the selection is known by key and not by
    // position in the row.
    tab->toggles.push_back({PresentBoxUIView::PresentTab, presents});
    tab->toggles.push_back({PresentBoxUIView::HistoryTab, TabToggle("HistoryTab", tabRow, "受け取り履歴", {160.0f, 0.0f})});
    view->selectTab = tab;

    // Overlaps the upper right corner of the presents tab. That tab runs from -310 to -10, and the
    // notice, 64 wide at -40, from -72 to -8.
    auto* notice = ScreenParts::Node("NotReceivedNotice", tabRow, {64.0f, 48.0f}, {-40.0f, 40.0f});
    notice->AddComponent<Platform::UI::Image>()->color = Color(1.0f, 0.2f, 0.2f, 1.0f);
    view->notReceivedCountText = ScreenParts::Label("NotReceivedCountText", notice, "", {56.0f, 40.0f}, {-6.0f, 0.0f});
    view->plusMark = ScreenParts::Label("PlusMark", notice, "+", {20.0f, 40.0f}, {24.0f, 0.0f})->gameObject();
    // Hidden apart from the notice, so the count can be shown with or without the plus.
    view->plusMark->SetActive(false);
    // Hides the count and the plus mark together, as both are its children.
    notice->SetActive(false);
    view->notReceivedNotice = notice;

    auto* viewport = ScreenParts::Node("Viewport", panel, {1440.0f, 680.0f}, {0.0f, -40.0f});
    // Fully transparent but still a raycast target, so a drag that starts between rows reaches the
    // scroll rect.
    viewport->AddComponent<Platform::UI::Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    // Starts at the viewport's size. At 66 high, ten rows without gaps take 660 of the 680, so a
    // longer list needs a taller content to scroll.
    auto* content = ScreenParts::Node("PresentListContent", viewport, {1440.0f, 680.0f});
    auto* scroll = viewport->AddComponent<Platform::UI::ScrollRect>();
    scroll->viewport = viewport->GetComponent<Platform::UI::RectTransform>();
    scroll->content = content->GetComponent<Platform::UI::RectTransform>();
    // One list serves both tabs, so both scroll references name it.
    view->presentScrollRect = scroll;
    view->historyScrollRect = scroll;
    // Parent for the rows of whichever tab is shown.
    view->presentListTransform = content->transform();
    // Hangs from the panel, so the template is not one of the list's children and clearing or
    // counting the list does not reach it.
    view->itemTemplate = Row(panel);

    // Shares its place with the empty-history text below, so at most one of the two should be on
    // at a time. Both start off, and an empty list is not announced before it has been loaded.
    view->notPresentText = ScreenParts::Label("NotPresentText", panel, NotPresentText, {900.0f, 60.0f}, {0.0f, -40.0f})->gameObject();
    view->notPresentText->SetActive(false);
    view->notHistoryText = ScreenParts::Label("NotHistoryText", panel, NotHistoryText, {900.0f, 60.0f}, {0.0f, -40.0f})->gameObject();
    view->notHistoryText->SetActive(false);

    // Added once the view's refs are filled, and on the root beside the view, so one clone carries
    // both.
    auto* presenter = root->AddComponent<PresentBoxUIPresenter>();
    presenter->presentBoxUIView = view;
    presenter->paginationView = Pages(panel);
    return root;
}

}  // namespace Orvik::Shop
