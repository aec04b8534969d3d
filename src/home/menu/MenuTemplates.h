#pragma once
#include "src/ui/UITemplates.h"

namespace Orvik::Home {

// The authored menu screen and back window.
class MenuTemplates {
public:
    static UI::UITemplates::Template MenuUITemplate();
    static UI::UITemplates::Template BackWindowUITemplate();

    static constexpr const char* MenuUIAddress = "Assets/Orvik/UI/Home/MenuUI.prefab";
    static constexpr const char* BackWindowUIAddress = "Assets/Orvik/UI/Home/BackWindowUI.prefab";

    // Registers the builders for the asset loader. Idempotent.
    static void Register();
};

}  // namespace Orvik::Home
