#pragma once
#include <cstdint>

namespace Orvik::UI::Input {

// How presses of an action's controls turn into the action's state, frame by frame.
enum class ButtonInteractionType : std::int32_t { OnPress = 0, OnRelease = 1, Hold = 2, Toggle = 3 };

// std::out_of_range for a number that names no interaction.
ButtonInteractionType ToButtonInteractionType(int value);

}  // namespace Orvik::UI::Input
