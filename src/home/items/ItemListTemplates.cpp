/*
 * Builds the item list screen in code as a tree of objects and registers it under ItemListAddress.
 * Register also adds an installer to the menu header that refers to the same address, so the
 * screen opened from the menu is the one built here. The view, presenter and row template are
 * wired while the tree is built, through raw pointers into objects that the returned root holds.
 */
#include "src/home/items/ItemListTemplates.h"

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "src/home/items/ItemListInstaller.h"
#include "src/home/items/ItemListPresenter.h"
#include "src/home/items/ItemListView.h"
#include "src/home/items/PossessionItem.h"
#include "src/home/menu/MenuScreenInstallers.h"
#include "src/home/menu/ScreenParts.h"
#include "src/ui/UITemplates.h"

namespace Orvik::Home {

std::shared_ptr<Platform::Core::GameObject> ItemListTemplates::ItemListTemplate() {
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("ItemListUI", HeaderMode::Keep, FooterMode::Keep, &fader);
    auto* view = root->AddComponent<ItemListView>();
    view->fader = fader;
    // The presenter reaches the widgets only through this reference, so the view is added before
    // it.
    root->AddComponent<ItemListPresenter>()->itemListView = view;
    auto* panel = ScreenParts::Node("Panel", root.get(), {1600.0f, 900.0f});
    panel->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color(0.15f, 0.17f, 0.23f, 0.97f);
    ScreenParts::Label("Title", panel, "所持アイテム", {600.0f, 80.0f}, {0.0f, 390.0f});
    view->closeButton = ScreenParts::MakeButton("CloseButton", panel, "閉じる", {650.0f, 390.0f}, {220.0f, 90.0f});
    auto* content = ScreenParts::Node("PossessionItemListContent", panel, {1500.0f, 720.0f}, {0.0f, -50.0f});
    // With 180 by 180 rows and the view's spacing of 20, an area of 1500 by 720 holds 7 columns
    // and 3 lines, that is 21 rows.
    view->possessionItemListContentRoot = content->transform();
    view->notItemText = ScreenParts::Label("NotItemText", panel, NoItemsText, {900.0f, 80.0f}, {0.0f, -50.0f})->gameObject();

    // The row template hangs under the panel and not under the content root, where it would count
    // as a child and shift each new row by one cell.
    auto* row = ScreenParts::Node("PossessionItem", panel, {180.0f, 180.0f});
    auto* item = row->AddComponent<PossessionItem>();
    auto* button = row->AddComponent<Platform::UI::Button>();
    button->SetTargetGraphic(row->AddComponent<Platform::UI::Image>());
    item->listItemButton = button;
    item->rewardIcon = UI::UITemplates::BuildRewardIconOn(ScreenParts::Node("RewardIcon", row, {160.0f, 160.0f}));
    view->possessionItemTemplate = item;
    return root;
}

void ItemListTemplates::Register() {
    Platform::Assets::TemplateRegistry::Register(ItemListAddress, [] { return ItemListTemplate(); });
    // The menu opens the screen from the header's scope, so its installer rides on the header.
    MenuScreenInstallers::Add("ItemList", [](Platform::Core::GameObject& header) {
        auto* installer = header.AddComponent<ItemListInstaller>();
        installer->itemListTemplateAssetReference = Platform::Assets::AssetReference(ItemListAddress);
    });
}

}  // namespace Orvik::Home
