#pragma once
#include <memory>

#include "src/ui/UITemplates.h"

namespace Orvik {

// The chat overlay as its template is authored: the strip, the large panel, the comment menu.
class ChatTemplates {
public:
    static constexpr const char* ChatUIAddress = "Assets/Orvik/UI/Chat/ChatUI.prefab";

    static UI::UITemplates::Template ChatUITemplate();
    // Registers the template by address. Idempotent.
    static void Register();
};

}  // namespace Orvik
