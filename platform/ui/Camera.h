#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace Platform::UI {

// How a camera takes part in a camera stack: a base camera renders first, overlay cameras render on
// top of it (the render pipeline's per-camera data).
enum class CameraRenderType { Base = 0, Overlay = 1 };
// What a camera is for: the game's own cameras, or the editor's and previews'.
enum class CameraType { Game = 1, SceneView = 2, Preview = 4, Reflection = 16 };

// The little of a camera that canvases and world-anchored UI need headless: it can be a canvas's
// camera, has a render type, and projects world points onto the screen as a perspective camera
// looking along its object's forward (+z). It renders nothing.
class Camera : public Platform::Core::Behaviour {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    CameraRenderType renderType = CameraRenderType::Base;
    CameraType cameraType = CameraType::Game;
    // Vertical, in degrees.
    float fieldOfView = 60.0f;


    // Enabled cameras on active objects, oldest first.
    static std::vector<Camera*> allCameras();
    // The oldest enabled camera whose object is tagged "MainCamera", or null.
    static Camera* main();

    // Screen pixels from the bottom-left corner, and in z the distance in front of the camera
    // (negative behind it, where x and y come out mirrored, as the engine gives them).
    Platform::Math::Vector3 WorldToScreenPoint(const Platform::Math::Vector3& worldPoint) const;
    // The ray from the camera's position through a screen point (pixels from the bottom-left
    // corner; z is ignored), the inverse of WorldToScreenPoint.
    Platform::Math::Ray ScreenPointToRay(const Platform::Math::Vector3& screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform::UI
