/*
 * Builds the item history screen in code and makes it available under an address. The builder
 * creates the nodes first and then fills in the references that the view, the tab and the row use
 * at run time, so a widget that is added here but not assigned stays unknown to them. Register
 * stores the builder under the address and adds an installer that refers to the same address.
 */
#include "src/shop/itemhistory/ItemHistoryTemplates.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "src/home/menu/MenuScreenInstallers.h"
#include "src/home/menu/ScreenParts.h"
#include "src/shop/itemhistory/ItemHistoryInstaller.h"
#include "src/shop/itemhistory/ItemHistoryListItem.h"
#include "src/shop/itemhistory/ItemHistoryPresenter.h"
#include "src/shop/itemhistory/ItemHistoryView.h"
#include "src/ui/DateTimeText.h"
#include "src/ui/Tab.h"

namespace Orvik::Shop {

using Home::ScreenParts;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;

namespace {

// The tab has two graphics: its own image is the target graphic, and the thin bar near the lower
// edge is the graphic tied to the on state.
Platform::UI::Toggle* TabToggle(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position) {
    auto* go = ScreenParts::Node(name, parent, {300.0f, 90.0f}, position);
    auto* toggle = go->AddComponent<Platform::UI::Toggle>();
    toggle->SetTargetGraphic(go->AddComponent<Platform::UI::Image>());
    auto* mark = ScreenParts::Node("Checkmark", go, {300.0f, 8.0f}, {0.0f, -40.0f});
    auto* markImage = mark->AddComponent<Platform::UI::Image>();
    // The bar takes no raycasts, so a tap on it reaches the tab's own image.
    markImage->raycastTarget = false;
    markImage->color = Color(1.0f, 0.8f, 0.2f, 1.0f);
    toggle->SetGraphic(markImage);
    ScreenParts::Label("Text", go, caption, {280.0f, 70.0f}, {0.0f, 0.0f});
    return toggle;
}

ItemHistoryListItem* Row(GameObject* panel) {
    auto* go = ScreenParts::Node("ItemHistoryListItem", panel, {1400.0f, 56.0f}, {0.0f, -600.0f});
    go->AddComponent<Platform::UI::Image>()->color = Color(0.14f, 0.16f, 0.22f, 0.95f);
    auto* row = go->AddComponent<ItemHistoryListItem>();
    row->contentsText = ScreenParts::Label("ContentsText", go, "", {480.0f, 44.0f}, {-440.0f, 0.0f});
    row->amountText = ScreenParts::Label("AmountText", go, "", {160.0f, 44.0f}, {-100.0f, 0.0f});
    row->reasonText = ScreenParts::Label("ReasonText", go, "", {400.0f, 44.0f}, {200.0f, 0.0f});
    auto* dateLabel = ScreenParts::Label("DateTimeText", go, "", {300.0f, 44.0f}, {540.0f, 0.0f});
    // The date component sits on the label's own object and is handed that label to write to.
    auto* date = dateLabel->gameObject()->AddComponent<UI::DateTimeText>();
    date->text = dateLabel;
    date->displayType = UI::DateTimeText::DisplayType::DateTime;
    row->dateTimeText = date;
    // The copies keep the template's own state, so it stays active, out of sight below the panel.
    return row;
}

}  // namespace

UI::UITemplates::Template ItemHistoryTemplates::ItemHistoryTemplate() {
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("ItemHistoryUI", HeaderMode::Keep, FooterMode::Keep, &fader);
    auto* panel = ScreenParts::Node("Panel", root.get(), {1600.0f, 920.0f});
    panel->AddComponent<Platform::UI::Image>()->color = Color(0.09f, 0.10f, 0.14f, 0.97f);
    ScreenParts::Label("Title", panel, "アイテム履歴", {600.0f, 70.0f}, {0.0f, 410.0f});
    auto* view = root->AddComponent<ItemHistoryView>();
    view->fader = fader;
    view->closeButton = ScreenParts::MakeButton("CloseButton", panel, "閉じる", {680.0f, 410.0f}, {200.0f, 70.0f});
    auto* tabRow = ScreenParts::Node("Tab", panel, {700.0f, 90.0f}, {-420.0f, 320.0f});
    auto* tab = tabRow->AddComponent<UI::Tab>();
    auto* granted = TabToggle("GrantedTab", tabRow, "獲得履歴", {-160.0f, 0.0f});
    // Granted starts on, to match the first tab shown, and is set without a notification so that
    // building the template raises no selection.
    granted->SetIsOnWithoutNotify(true);
    // These names must match the ones ItemHistoryView::TabName returns and ParseTab accepts; a
    // selection under another name makes ParseTab throw.
    tab->toggles.push_back({"Granted", granted});
    tab->toggles.push_back({"Consumed", TabToggle("ConsumedTab", tabRow, "使用履歴", {160.0f, 0.0f})});
    view->tab = tab;
    auto* content = ScreenParts::Node("ContentRoot", panel, {1440.0f, 720.0f}, {0.0f, -60.0f});
    view->contentRoot = content->transform();
    // The holder hangs from the root and not from ContentRoot, because a fill destroys each child
    // of ContentRoot and would take the row template with it.
    auto* clip = ScreenParts::Node("RowTemplateHolder", root.get(), {1400.0f, 56.0f}, {0.0f, -2000.0f});
    view->listItemTemplate = Row(clip);
    // Both empty texts share one position, since a fill activates at most one of them. As children
    // of the panel they outlive the clearing of the list.
    view->notGetHistoryText = ScreenParts::Label("NotGetHistoryText", panel, NotGetHistoryText, {900.0f, 60.0f}, {0.0f, -60.0f})->gameObject();
    view->notGetHistoryText->SetActive(false);
    view->notUsedHistoryText = ScreenParts::Label("NotUsedHistoryText", panel, NotUsedHistoryText, {900.0f, 60.0f}, {0.0f, -60.0f})->gameObject();
    view->notUsedHistoryText->SetActive(false);
    root->AddComponent<ItemHistoryPresenter>()->itemHistoryView = view;
    return root;
}

void ItemHistoryTemplates::Register(const std::string& address) {
    // The lambda calls the builder on demand, so registering creates no objects by itself.
    Platform::Assets::TemplateRegistry::Register(address, [] { return ItemHistoryTemplate(); });
    // The address is captured by value because the callback can run after Register has returned
    // and its parameter is gone.
    Home::MenuScreenInstallers::Add("ItemHistory", [address](GameObject& header) {
        header.AddComponent<ItemHistoryInstaller>()->itemHistoryTemplateAsset = Platform::Assets::AssetReference(address);
    });
}

}  // namespace Orvik::Shop
