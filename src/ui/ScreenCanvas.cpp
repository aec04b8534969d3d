/*
 * Puts a canvas on an object and then runs the shared scaler setup, which can also be called alone
 * for an existing canvas.
 */
#include "src/ui/ScreenCanvas.h"

#include "platform/ui/CanvasScaler.h"

namespace Orvik::UI {

using Platform::UI::CanvasScaler;

Platform::UI::Canvas* ScreenCanvas::AddTo(Platform::Core::GameObject* go, int sortingOrder) {
    auto* canvas = go->AddComponent<Platform::UI::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    AddScalerTo(go);
    return canvas;
}

void ScreenCanvas::AddScalerTo(Platform::Core::GameObject* go) {
    // An object that already has a scaler keeps it with its settings, so a repeated call adds no
    // second one.
    if (go->GetComponent<CanvasScaler>()) return;
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {ReferenceWidth, ReferenceHeight};
    // Landscape only: the height is what every screen is laid out against.
    scaler->SetMatchWidthOrHeight(1.0f);
}

}  // namespace Orvik::UI
