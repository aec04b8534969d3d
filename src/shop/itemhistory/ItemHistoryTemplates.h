#pragma once
#include <string>

#include "src/ui/UITemplates.h"

namespace Orvik::Shop {

// The item history as shipped: two tabs over one list, each tab's empty text, a close button and
// the row template beside the list (a fill empties the list).
class ItemHistoryTemplates {
public:
    static constexpr const char* NotGetHistoryText = "獲得履歴はありません";
    static constexpr const char* NotUsedHistoryText = "使用履歴はありません";

    static UI::UITemplates::Template ItemHistoryTemplate();
    // The template at `address`, and its installer on the header, where the menu resolves it.
    static void Register(const std::string& address);
};

}  // namespace Orvik::Shop
