/*
 * Blends a fill amount from three floats that can be set by name, and writes it to the image in
 * the late update.
 */
#include "src/ui/SpriteFill_AB.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace Orvik::UI {

void SpriteFill_AB::LateUpdate() {
    Image_node = GetComponent<Platform::UI::Image>();
    auto* image = Image_node.get();
    if (!image) return;
    // The clamped weight keeps the fill between the two ends; the defaults give 0.1 + 0.5 * 0.5 =
    // 0.35.
    image->SetFillAmount(start + std::clamp(weight, 0.0f, 1.0f) * (end - start));
}

bool SpriteFill_AB::SetAnimatedFloat(std::string_view property, float value) {
    if (property == "weight") weight = value;
    else if (property == "start") start = value;
    else if (property == "end") end = value;
    else return false;
    return true;
}

std::optional<float> SpriteFill_AB::GetAnimatedFloat(std::string_view property) const {
    if (property == "weight") return weight;
    if (property == "start") return start;
    if (property == "end") return end;
    return std::nullopt;
}

}  // namespace Orvik::UI
