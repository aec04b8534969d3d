/*
 * Turns a weight into a whole number between two ends and writes it as text in the late update.
 */
#include "src/ui/TextCountAB.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"

namespace Orvik::UI {

int TextCountAB::Count() const {
    // The weight is clamped first. From 0 to 5 at weight 0.5 the value is 2.5 and 2 is shown; from
    // 0 to -5 it is -2.
    const float value = static_cast<float>(start) + static_cast<float>(end - start) * std::clamp(weight, 0.0f, 1.0f);
    return static_cast<int>(value);
}

void TextCountAB::LateUpdate() {
    Text_node = GetComponent<Platform::UI::Text>();
    if (auto* text = Text_node.get()) text->SetText(std::to_string(Count()));
}

bool TextCountAB::SetAnimatedFloat(std::string_view property, float value) {
    if (property != "weight") return false;
    weight = value;
    return true;
}

std::optional<float> TextCountAB::GetAnimatedFloat(std::string_view property) const {
    if (property == "weight") return weight;
    return std::nullopt;
}

}  // namespace Orvik::UI
