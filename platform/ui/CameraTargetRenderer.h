#pragma once

namespace Platform::UI {

class Camera;

// A camera's picture in its target texture: the texture is cleared to the camera's background
// colour, then every visible renderer of the camera's scene on a layer of its culling mask is drawn
// as its world bounds box in its material's main colour (BoxRasterizer). A texture released or
// destroyed is left alone.
class CameraTargetRenderer {
public:
    static void Draw(Camera& camera);
};

}  // namespace Platform::UI
