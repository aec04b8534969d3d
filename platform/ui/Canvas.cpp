/*
 * Works out a canvas's root, sorting canvas and scale by climbing from one enabled canvas to the
 * next above it. Nothing is cached, so reparenting or disabling a canvas shows in the next call.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasScaler.h"

namespace Platform::UI {
namespace {

// The nearest enabled canvas strictly above `canvas`.
Canvas* ParentCanvas(const Canvas* canvas) {
    auto* t = canvas->transform();
    // The climb starts at the parent, so another canvas on the same object does not count.
    for (auto* p = t ? t->parent() : nullptr; p; p = p->parent())
        for (auto* c : p->gameObject()->GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

}  // namespace

Camera* Canvas::worldCamera() const { return worldCamera_.get(); }
void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

bool Canvas::isRootCanvas() const { return ParentCanvas(this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    auto* current = const_cast<Canvas*>(this);
    while (auto* parent = ParentCanvas(current)) current = parent;
    return current;
}

const Canvas* Canvas::sortingCanvas() const {
    const Canvas* current = this;
    // Stops at the nearest canvas that overrides sorting, itself included, or else at the root.
    while (!current->overrideSorting_) {
        const Canvas* parent = ParentCanvas(current);
        if (!parent) break;
        current = parent;
    }
    return current;
}

float Canvas::scaleFactor() const {
    // The root has no canvas above it, so this recursion goes one level deep.
    if (!isRootCanvas()) return rootCanvas()->scaleFactor();
    if (renderMode_ != RenderMode::WorldSpace)
        if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) return scaler->ComputeScaleFactor();
    return scaleFactor_;
}

}  // namespace Platform::UI
