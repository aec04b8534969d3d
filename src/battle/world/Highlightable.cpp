/*
 * Start collects the renderers that EnableHighlight later writes the focus to, so a call before
 * Start changes nothing. Start also registers the object with the stage environment, and OnDestroy
 * takes it out of that same one.
 */
#include "src/battle/world/Highlightable.h"

#include "platform/core/GameObject.h"
#include "platform/effects/ParticleSystemRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

int Highlightable::FocusId() {
    static const int id = Platform::Render::Shader::PropertyToID("_Focus");
    return id;
}

int Highlightable::FocusColorId() {
    static const int id = Platform::Render::Shader::PropertyToID("_FocusColor");
    return id;
}

void Highlightable::Start() {
    if (auto* environment = GameEnvironment::Instance()) {
        environment->Register(this);
        registeredWith_ = Platform::Core::Ref<GameEnvironment>(environment);
    }
    renderers.clear();
    // Particles keep their own look: a focus written into them would light up the whole effect.
    for (auto* renderer : gameObject()->GetComponentsInChildren<Platform::Render::Renderer>(true)) {
        if (dynamic_cast<Platform::Effects::ParticleSystemRenderer*>(renderer)) continue;
        renderers.emplace_back(renderer);
    }
}

void Highlightable::OnDestroy() {
    // The weak reference is empty when the environment went first; there is then nothing to leave.
    if (auto* environment = registeredWith_.get()) environment->Unregister(this);
    registeredWith_.reset();
}

void Highlightable::EnableHighlight(bool enable) {
    for (const auto& ref : renderers) {
        auto* renderer = ref.get();
        if (!renderer) continue;
        // The renderer's current block is read in first, so other values it carries are written
        // back along with the two focus values.
        renderer->GetPropertyBlock(propertyBlock);
        propertyBlock.SetFloat(FocusId(), enable ? 1.0f : 0.0f);
        propertyBlock.SetColor(FocusColorId(), GameSetting::HighlightColor());
        renderer->SetPropertyBlock(propertyBlock);
    }
}

}  // namespace Orvik::Battle
