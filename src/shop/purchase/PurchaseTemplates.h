#pragma once
#include "src/ui/UITemplates.h"

namespace Orvik {

// The shared purchase dialogs' templates, built as their serialized templates would read, and their
// registration by address.
class PurchaseTemplates {
public:
    static constexpr const char* PurchaseConfirmationDialogAddress = "Assets/Orvik/UI/Shop/PurchaseConfirmationDialog.prefab";
    static constexpr const char* RewardConfirmationDialogAddress = "Assets/Orvik/UI/Shop/RewardConfirmationDialog.prefab";

    static UI::UITemplates::Template PurchaseConfirmationDialogTemplate();
    static UI::UITemplates::Template RewardConfirmationDialogTemplate();
    static void Register();
};

}  // namespace Orvik
