#pragma once
#include "src/ui/UITemplates.h"

namespace Orvik::Home {

// The live-streaming select dialog's template, registered by address.
class StreamSelectDialogTemplates {
public:
    static constexpr const char* StreamSelectDialogAddress = "Assets/Orvik/UI/Home/StreamSelectDialog.prefab";

    static UI::UITemplates::Template StreamSelectDialogTemplate();
    // Idempotent.
    static void Register();
};

}  // namespace Orvik::Home
