#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace Platform::UI {

// How a camera takes part in a camera stack: a base camera renders first, overlay cameras render on
// top of it (the render pipeline's per-camera data).
enum class CameraRenderType { Base = 0, Overlay = 1 };
// What a camera is for: the game's own cameras, or the editor's and previews'.
enum class CameraType { Game = 1, SceneView = 2, Preview = 4, Reflection = 16 };

// The little of a camera that canvases need headless: it can be a canvas's camera and has a render
// type. It renders nothing.
class Camera : public Platform::Core::Behaviour {
public:
    CameraRenderType renderType = CameraRenderType::Base;
    CameraType cameraType = CameraType::Game;

    // Enabled cameras on active objects, oldest first.
    static std::vector<Camera*> allCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform::UI
