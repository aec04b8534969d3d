#pragma once
#include <memory>

#include "src/battle/hud/input/ButtonInteractionType.h"
#include "src/battle/hud/input/InputPathSet.h"

namespace Orvik::UI::Input {

// What feeds one action: its control paths and how presses turn into its state. A copy shares the
// path set with its original, so a path added through one shows in the other.
struct InputDefinition {
    std::shared_ptr<InputPathSet> Paths = std::make_shared<InputPathSet>();
    ButtonInteractionType InteractionType = ButtonInteractionType::OnPress;
};

}  // namespace Orvik::UI::Input
