#include "src/home/items/ItemListTemplates.h"

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "src/home/items/ItemListInstaller.h"
#include "src/home/items/ItemListPresenter.h"
#include "src/home/items/ItemListView.h"
#include "src/home/items/PossessionItem.h"
#include "src/home/menu/MenuScreenInstallers.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/ScreenTemplateParts.h"
#include "src/ui/UITemplates.h"

namespace Orvik::Home {

using Parts = UI::ScreenTemplateParts;

std::shared_ptr<Platform::Core::GameObject> ItemListTemplates::ItemListTemplate() {
    Platform::Core::GameObject* root = nullptr;
    auto templateRoot = Parts::Screen("ItemList", &root);
    auto* view = root->AddComponent<ItemListView>();
    view->fader = root->AddComponent<UI::FadeBehaviour>();
    root->AddComponent<ItemListPresenter>()->itemListView = view;
    auto* panel = Parts::Panel(root, {1600.0f, 900.0f})->transform();
    Parts::Label("Title", panel, "所持アイテム", {600.0f, 80.0f}, {0.0f, 390.0f});
    view->closeButton = Parts::Button("CloseButton", panel, "閉じる", {650.0f, 390.0f}, {220.0f, 90.0f});
    auto* content = Parts::Node("PossessionItemListContent", panel, {1500.0f, 720.0f}, {0.0f, -50.0f});
    view->possessionItemListContentRoot = content->transform();
    view->notItemText = Parts::Label("NotItemText", panel, NoItemsText, {900.0f, 80.0f}, {0.0f, -50.0f})->gameObject();

    auto* row = Parts::Node("PossessionItem", panel, {180.0f, 180.0f});
    auto* item = row->AddComponent<PossessionItem>();
    auto* button = row->AddComponent<Platform::UI::Button>();
    button->SetTargetGraphic(row->AddComponent<Platform::UI::Image>());
    item->listItemButton = button;
    item->rewardIcon = UI::UITemplates::BuildRewardIconOn(Parts::Node("RewardIcon", row->transform(), {160.0f, 160.0f}));
    view->possessionItemTemplate = item;
    return templateRoot;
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
