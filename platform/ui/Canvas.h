#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Camera.h"

namespace Platform::UI {

// Where a canvas draws: over the whole screen, in front of a camera at a plane (both map to screen
// pixels here), or as an object in the 3-D world.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The surface UI graphics draw on. A canvas with no enabled canvas above it is a root canvas; it
// drives its own rectangle to cover the screen (divided by its scale factor) and sorts against the
// other root canvases by its sorting order. A nested canvas belongs to its root's batch unless it
// overrides sorting, in which case its own sorting order places it.
class Canvas : public Platform::Core::Behaviour {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);

    // The scaler's factor on a root canvas with an enabled scaler; the root's factor on a nested one.
    float scaleFactor() const;
    void SetScaleFactor(float value) { scaleFactor_ = value; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose sorting order places this one: itself when root or overriding, else the
    // nearest such canvas above.
    const Canvas* sortingCanvas() const;

    void RemapReferences(const Platform::Core::CloneMap& map) override { worldCamera_ = map.Map(worldCamera_.get()); }

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    Platform::Core::Ref<Camera> worldCamera_;
};

}  // namespace Platform::UI
