#pragma once
#include <utility>
#include <vector>

#include "src/battle/hud/input/InputMapping.h"

namespace Orvik::Testing {

// A mapping asset with these definitions, as a layout template would hold it.
inline Orvik::UI::Input::InputMapping HudInputMappingOf(std::vector<Orvik::UI::Input::InputMapping::Definition> definitions) {
    Orvik::UI::Input::InputMapping mapping;
    mapping.definitions = std::move(definitions);
    return mapping;
}

}  // namespace Orvik::Testing
