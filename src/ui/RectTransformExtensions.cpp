/*
 * Resets a rectangle's own transform, then stretches it over its parent through anchors and
 * offsets.
 */
#include "src/ui/RectTransformExtensions.h"

#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Orvik::UI {

using Platform::Math::Vector2;

void RectTransformExtensions::ToStretchAll(Platform::UI::RectTransform* rect) {
    auto* t = rect->transform();
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
    t->SetLocalPosition({0.0f, 0.0f, 0.0f});
    t->SetLocalRotation(Platform::Math::Quaternion::identity());
    rect->SetAnchorMin(Vector2::zero());
    rect->SetAnchorMax(Vector2::one());
    // Offsets are measured from the anchors, so they follow them; zero leaves no margin.
    rect->SetOffsetMin(Vector2::zero());
    rect->SetOffsetMax(Vector2::zero());
}

}  // namespace Orvik::UI
