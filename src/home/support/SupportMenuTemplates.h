#pragma once
#include <memory>

#include "platform/core/GameObject.h"

namespace Orvik::Home {

// The support menu as shipped: four entries and a close button on a panel.
class SupportMenuTemplates {
public:
    static constexpr const char* SupportMenuAddress = "Assets/Orvik/Home/SupportMenu.prefab";

    static std::shared_ptr<Platform::Core::GameObject> SupportMenuTemplate();
    static void Register();
};

}  // namespace Orvik::Home
