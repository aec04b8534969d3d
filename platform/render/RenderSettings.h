#pragma once
#include <memory>

namespace Platform::Render {

class Material;

// The scene-wide render settings the game changes at run time: the skybox material. Headless it
// is only held; it goes back to none when the engine shuts down.
class RenderSettings {
public:
    static std::shared_ptr<Material> skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
};

}  // namespace Platform::Render
