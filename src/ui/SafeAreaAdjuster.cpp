/*
 * Stretches a rectangle over its parent and then pulls its anchors inward by the share of the
 * screen outside the safe area. The hierarchy is rearranged first, because the anchors are
 * relative to the final parent. They are computed as fractions of the screen, so the fit assumes a
 * parent that covers the whole screen.
 */
#include "src/ui/SafeAreaAdjuster.h"

#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenSafeArea.h"
#include "src/ui/RectTransformExtensions.h"

namespace Orvik::UI {

using Platform::Core::GameObject;
using Platform::Core::Transform;
using Platform::Math::Vector2;
using Platform::UI::RectTransform;

namespace {

RectTransform* RectOf(GameObject* go) {
    auto* rect = go->GetComponent<RectTransform>();
    return rect ? rect : go->AddComponent<RectTransform>();
}

// Keeps the world position, through the rectangle when there is one.
void MoveUnder(GameObject* go, Transform* parent) {
    if (auto* rect = go->GetComponent<RectTransform>())
        rect->SetParent(parent, true);
    else
        go->transform()->SetParent(parent, true);
}

}  // namespace

void SafeAreaAdjuster::Awake() {
    Transform* parent = transform()->parent();
    // The whole ancestor chain is searched, since a nested adjuster would apply the same margins
    // twice.
    for (Transform* t = parent; t; t = t->parent())
        for (auto* outer : t->gameObject()->GetComponents<SafeAreaAdjuster>())
            if (outer->isActiveAndEnabled()) return;

    GameObject* target = gameObject();
    if (!adjustSelf) {
        target = GameObject::Create("SafeArea");
        target->AddComponent<RectTransform>();
    }
    RectTransform* targetRect = RectOf(target);

    if (parent) {
        if (target != gameObject()) MoveUnder(target, parent);
        RectTransformExtensions::ToStretchAll(targetRect);
        // The index is read while this object is still under the old parent, so the container
        // takes over its place among the siblings.
        target->transform()->SetSiblingIndex(transform()->GetSiblingIndex());
        targetRect->ForceUpdateRectTransforms();
        if (target != gameObject()) MoveUnder(gameObject(), target->transform());
    } else {
        // The children are listed before anything moves: reparenting changes the indices, and the
        // container itself becomes a child here.
        std::vector<GameObject*> children;
        for (int i = 0; i < transform()->childCount(); ++i) {
            GameObject* child = transform()->GetChild(i)->gameObject();
            if (child->activeSelf()) children.push_back(child);
        }
        if (target != gameObject()) MoveUnder(target, transform());
        RectTransformExtensions::ToStretchAll(targetRect);
        targetRect->ForceUpdateRectTransforms();
        if (target != gameObject())
            for (GameObject* child : children) MoveUnder(child, target->transform());
    }

    auto area = Platform::UI::ScreenSafeArea::Get();
    float width = static_cast<float>(Platform::Core::Screen::width());
    float height = static_cast<float>(Platform::Core::Screen::height());
    // On a screen 1000 wide with a safe area from x = 50 and 900 wide, the minimum becomes 0 +
    // 0.05 and the maximum 1 - (1 - 0.95) = 0.95.
    targetRect->SetAnchorMin(targetRect->anchorMin() + Vector2(area.x / width, area.y / height));
    targetRect->SetAnchorMax(targetRect->anchorMax() -
                             Vector2(1.0f - (area.x + area.width) / width, 1.0f - (area.y + area.height) / height));
}

}  // namespace Orvik::UI
