#pragma once
#include "src/ui/UITemplates.h"

namespace Orvik::Shop {

// The present box as shipped: two tabs over one list of rows, the count still to receive, the
// all-receive and close buttons, the page selector and the hidden row template.
class PresentBoxTemplates {
public:
    static constexpr const char* Title = "プレゼントボックス";
    static constexpr const char* NotPresentText = "受け取れるプレゼントはありません";
    static constexpr const char* NotHistoryText = "受け取り履歴はありません";

    static UI::UITemplates::Template PresentBoxUITemplate();
};

}  // namespace Orvik::Shop
