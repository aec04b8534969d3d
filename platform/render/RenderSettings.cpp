/*
 * Holds one skybox material for the process, shared by pointer with whoever else keeps it.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/Engine.h"
#include "platform/render/Material.h"

namespace Platform::Render {
namespace {

std::shared_ptr<Material>& Skybox() {
    static std::shared_ptr<Material> skybox;
    static const bool listening = [] {
        // Drops this reference only; the material lives on while another owner holds it.
        Platform::Core::Engine::AddGlobalShutdownListener([] { Skybox().reset(); });
        return true;
    }();
    (void)listening;
    return skybox;
}

}  // namespace

std::shared_ptr<Material> RenderSettings::skybox() { return Skybox(); }

void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { Skybox() = std::move(material); }

}  // namespace Platform::Render
