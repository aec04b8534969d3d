/*
 * Writes one float into the property block of the renderers under the object, either on a direct
 * call or from Update while the flag is set.
 */
#include "src/battle/hud/looks/ChangeCharacterShaderFogBelowHierarchy.h"

#include "platform/core/GameObject.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"

namespace Orvik::Battle {

void ChangeCharacterShaderFogBelowHierarchy::ChangeFog() {
    static const int ignoreFogId = Platform::Render::Shader::PropertyToID(IgnoreFogProperty);
    for (auto* renderer : gameObject()->GetComponentsInChildren<Platform::Render::Renderer>(true)) {
        Platform::Render::MaterialPropertyBlock block;
        // The current block is read first, so values other code has put in it survive when it is
        // set back.
        renderer->GetPropertyBlock(block);
        block.SetFloat(ignoreFogId, IgnoreFog ? 1.0f : 0.0f);
        renderer->SetPropertyBlock(block);
    }
}

void ChangeCharacterShaderFogBelowHierarchy::Update() {
    if (DoUpdate) ChangeFog();
}

}  // namespace Orvik::Battle
