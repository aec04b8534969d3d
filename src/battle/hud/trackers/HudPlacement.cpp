/*
 * Converts a world position to a HUD position and applies it to an element. The caller looks up
 * the root canvas once with FindUIRootCanvas, passes it to WorldToLocalPosition and hands the
 * result to SetLocalPosition; nothing is stored here.
 */
#include "src/battle/hud/trackers/HudPlacement.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Battle {

using Platform::Math::Vector2;

Platform::UI::Canvas* HudPlacement::FindUIRootCanvas(const Platform::Core::Component* element) {
    if (!element) return nullptr;
    auto* root = element->GetComponentInParent<UI::UIRoot>(true);
    return root ? root->GetCanvas() : nullptr;
}

Vector2 HudPlacement::WorldToLocalPosition(const Platform::Core::Component* element, const Platform::UI::Camera* mainCamera,
                                           const Platform::UI::Canvas* uiRootCanvas,
                                           const Platform::Math::Vector3& worldPosition) {
    if (!element || !mainCamera) return Vector2::zero();
    auto* parent = element->transform()->parent();
    auto* rect = parent ? parent->gameObject()->GetComponent<Platform::UI::RectTransform>() : nullptr;
    // Only x and y of the screen point are used further on, so depth is lost here. A caller that
    // must tell a point behind the camera has to test that itself, as TrackerHUD::Tick does.
    const auto screen = mainCamera->WorldToScreenPoint(worldPosition);
    // The conversion's outcome isn't checked, so the origin is the answer wherever it writes
    // nothing.
    Vector2 local = Vector2::zero();
    Platform::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        rect, {screen.x, screen.y}, uiRootCanvas ? uiRootCanvas->worldCamera() : nullptr, local);
    return local;
}

void HudPlacement::SetLocalPosition(Platform::Core::Component* element, Vector2 localPoint) {
    if (!element) return;
    // An element without a RectTransform is placed through its plain transform instead.
    if (auto* rect = element->gameObject()->GetComponent<Platform::UI::RectTransform>())
        rect->SetLocalPosition(localPoint);
    else
        element->transform()->SetLocalPosition({localPoint.x, localPoint.y, 0.0f});
}

}  // namespace Orvik::Battle
