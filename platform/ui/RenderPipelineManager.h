#pragma once
#include <functional>

namespace Platform::UI {

class Camera;

// The render loop's camera events. Headless, a frame renders each enabled camera in turn at the end
// of the frame: the begin-of-rendering listeners hear the camera, the blended volume stack is
// updated at the camera's position, a camera with a target texture draws into it, then the
// end-of-rendering listeners hear that camera.
class RenderPipelineManager {
public:
    using CameraListener = std::function<void(Camera&)>;
    // Returns an id for RemoveEndCameraRenderingListener.
    static int AddEndCameraRenderingListener(CameraListener listener);
    static void RemoveEndCameraRenderingListener(int id);
    // Returns an id for RemoveBeginCameraRenderingListener.
    static int AddBeginCameraRenderingListener(CameraListener listener);
    static void RemoveBeginCameraRenderingListener(int id);
    // Renders every enabled camera once (the engine does it at the end of each frame).
    static void RenderCameras();
    // One camera's rendering: begin listeners, volumes, its target texture, end listeners.
    static void RenderCamera(Camera& camera);
    // Makes the current engine render its cameras at the end of each of its frames.
    static void EnsureRendering();
};

}  // namespace Platform::UI
