#pragma once
#include <string>

#include "src/ui/UITemplates.h"

namespace Orvik::Shop {

// The login bonus screens as shipped: a track of seven cells with the end date and the days text,
// and the reward received dialog.
class LoginBonusTemplates {
public:
    static constexpr const char* NewMarkText = "NEW";

    // A login bonus screen titled `name` whose received dialog is the template at `dialogAddress`.
    static UI::UITemplates::Template LoginBonusTemplate(const std::string& name, const std::string& dialogAddress);
    static UI::UITemplates::Template RewardReceivedDialogTemplate();
};

}  // namespace Orvik::Shop
