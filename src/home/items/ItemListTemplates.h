#pragma once
#include <memory>

#include "platform/core/GameObject.h"

namespace Orvik::Home {

// The item list as shipped: a grid of rows with their icons, the no-items text and a close button.
class ItemListTemplates {
public:
    static constexpr const char* ItemListAddress = "Assets/Orvik/Home/ItemList.prefab";
    static constexpr const char* NoItemsText = "所持しているアイテムはありません";

    static std::shared_ptr<Platform::Core::GameObject> ItemListTemplate();
    static void Register();
};

}  // namespace Orvik::Home
