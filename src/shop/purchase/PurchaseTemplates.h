#pragma once
#include "src/ui/UITemplates.h"

namespace Orvik {

// The shared purchase dialogs' templates, built as their serialized templates would read. Register
// lists the confirmation dialog; the reward dialog is registered by the screens that place its
// installer (the home).
class PurchaseTemplates {
public:
    static constexpr const char* PurchaseConfirmationDialogAddress = "Assets/Orvik/UI/Shop/PurchaseConfirmationDialog.prefab";
    static constexpr const char* RewardConfirmationDialogAddress = "Assets/Orvik/UI/Shop/RewardConfirmationDialog.prefab";

    static UI::UITemplates::Template PurchaseConfirmationDialogTemplate();
    static UI::UITemplates::Template RewardConfirmationDialogTemplate();
    static void Register();
};

}  // namespace Orvik
