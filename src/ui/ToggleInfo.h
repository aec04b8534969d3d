#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Toggle.h"

namespace Orvik::UI {

// One tab of a toggle group: the id screens use and its on/off control.
struct ToggleInfo {
    std::string ID;
    Platform::Core::Ref<Platform::UI::Toggle> Toggle;
};

}  // namespace Orvik::UI
