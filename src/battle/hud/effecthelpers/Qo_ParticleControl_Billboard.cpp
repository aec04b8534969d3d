/*
 * Copies the main camera's rotation onto the live particles each frame, through a buffer read from
 * the system and written back. Without a system or a main camera the particles are left as they
 * are.
 */
#include "src/battle/hud/effecthelpers/Qo_ParticleControl_Billboard.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"

namespace Orvik::Battle {

void Qo_ParticleControl_Billboard::Start() { CurrentPS = GetComponent<Platform::Effects::ParticleSystem>(); }

void Qo_ParticleControl_Billboard::Update() {
    auto* system = CurrentPS.get();
    auto* camera = Platform::UI::Camera::main();
    if (!system || !camera) return;
    CurrentMaxPtcs = system->GetParticles(CurrentParticles);
    const auto facing = camera->transform()->rotation().eulerAngles();
    // One rotation serves all, so particles face parallel to the view, not towards the camera's
    // position.
    for (int i = 0; i < CurrentMaxPtcs; ++i) CurrentParticles[static_cast<std::size_t>(i)].rotation3D = facing;
    system->SetParticles(CurrentParticles, CurrentMaxPtcs);
}

}  // namespace Orvik::Battle
