#pragma once
#include "src/ui/UITemplates.h"

namespace Orvik {

// The lottery's dialog templates, built as their serialized templates would read, and their
// registration by address.
class GachaTemplates {
public:
    static constexpr const char* GachaSelectDialogAddress = "Assets/Orvik/UI/Gacha/GachaSelectDialog.prefab";

    static UI::UITemplates::Template GachaSelectDialogTemplate();
    static void Register();
};

}  // namespace Orvik
