#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace Platform::UI {

class RenderTexture;

// How a camera takes part in a camera stack: a base camera renders first, overlay cameras render on
// top of it (the render pipeline's per-camera data).
enum class CameraRenderType { Base = 0, Overlay = 1 };
// What a camera is for: the game's own cameras, or the editor's and previews'.
enum class CameraType { Game = 1, SceneView = 2, Preview = 4, Reflection = 16 };

// The little of a camera that canvases and world-anchored UI need headless: it can be a canvas's
// camera, has a render type, and projects world points onto the screen as a perspective camera
// looking along its object's forward (+z). A camera with a target texture draws its scene's
// renderers into it as lit boxes (CameraTargetRenderer); the screen's picture is the window's.
class Camera : public Platform::Core::Behaviour {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    CameraRenderType renderType = CameraRenderType::Base;
    CameraType cameraType = CameraType::Game;
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    // Render order among cameras: lower first.
    float depth = 0.0f;
    // Overlay cameras drawn over a base camera, in order.
    std::vector<Platform::Core::Ref<Camera>> cameraStack;
    // Where it renders; none for the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    // What a target texture holds before anything is drawn.
    Platform::Math::Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    // The layers it draws: bit n for layer n.
    int cullingMask = -1;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // Enabled cameras on active objects, oldest first.
    static std::vector<Camera*> allCameras();
    // The oldest enabled camera whose object is tagged "MainCamera", or null.
    static Camera* main();

    // Screen pixels from the bottom-left corner, and in z the distance in front of the camera
    // (negative behind it, where x and y come out mirrored, as the engine gives them).
    Platform::Math::Vector3 WorldToScreenPoint(const Platform::Math::Vector3& worldPoint) const;
    // The same in 0..1 of the screen in x and y (z unchanged: negative behind the camera).
    Platform::Math::Vector3 WorldToViewportPoint(const Platform::Math::Vector3& worldPoint) const;

    // Renders this camera once, now, into its target texture (or the screen).
    void Render();
    // The ray from the camera's position through a screen point (pixels from the bottom-left
    // corner; z is ignored), the inverse of WorldToScreenPoint.
    Platform::Math::Ray ScreenPointToRay(const Platform::Math::Vector3& screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform::UI
