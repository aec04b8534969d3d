/*
 * Blends material properties in LateUpdate by a weight that animation code reads and writes by
 * name.
 */
#include "src/ui/ChangeUIMaterialValue.h"

#include <algorithm>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace Orvik::UI {

void ChangeUIMaterialValue::LateUpdate() {
    if (!execute) return;
    auto* graphic = GetComponent<Platform::UI::Graphic>();
    if (!graphic) return;
    if (!graphic->material) graphic->material = std::make_shared<Platform::UI::Material>();
    // Only the local weight is clamped: an amount of 1.5 stays stored but acts as 1. From start 2
    // to end 6, an amount of 0.25 gives 3.
    const float weight = std::clamp(amount, 0.0f, 1.0f);
    for (const auto& change : changeFloats)
        graphic->material->SetFloat(change.propertyName, change.start + (change.end - change.start) * weight);
}

// The bool travels as a float: above 0.5 is on, and it reads back as 1 or 0.
bool ChangeUIMaterialValue::SetAnimatedFloat(std::string_view property, float value) {
    if (property == "amount") amount = value;
    else if (property == "execute") execute = value > 0.5f;
    else return false;
    return true;
}

std::optional<float> ChangeUIMaterialValue::GetAnimatedFloat(std::string_view property) const {
    if (property == "amount") return amount;
    if (property == "execute") return execute ? 1.0f : 0.0f;
    return std::nullopt;
}

}  // namespace Orvik::UI
