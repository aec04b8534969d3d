#pragma once
#include "src/ui/UITemplates.h"

namespace Orvik::InAppPurchase {

// The paid shop's screen and the birth year and month dialog, built as their templates would read.
class InAppPurchaseTemplates {
public:
    static constexpr const char* InAppPurchaseUIAddress = "Assets/Orvik/UI/Shop/InAppPurchaseUI.prefab";
    static constexpr const char* BirthYearMonthInputDialogAddress = "Assets/Orvik/UI/Shop/BirthYearMonthInputDialog.prefab";

    static UI::UITemplates::Template InAppPurchaseUITemplate();
    static UI::UITemplates::Template BirthYearMonthInputDialogTemplate();
    static void Register();
};

}  // namespace Orvik::InAppPurchase
