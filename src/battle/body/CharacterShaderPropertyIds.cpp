/*
 * Resolves the character shader property names to integer ids and keeps them as constants. The
 * lookups run during dynamic initialisation, in the order written here, so static initialisers in
 * other source files cannot rely on the values being set. The string has to match the property
 * declared in the shader, while the constant's name is free to differ.
 */
#include "src/battle/body/CharacterShaderPropertyIds.h"

#include "platform/render/Shader.h"

namespace Orvik::Battle {

using Platform::Render::Shader;

const int CharacterShaderPropertyIds::ColorProp = Shader::PropertyToID("_Color");
const int CharacterShaderPropertyIds::BaseColorProp = Shader::PropertyToID("_BaseColor");
const int CharacterShaderPropertyIds::DamageFlashColorProp = Shader::PropertyToID("_DamageFlashColor");
const int CharacterShaderPropertyIds::DamageFlashAmountProp = Shader::PropertyToID("_DamageFlashAmount");
const int CharacterShaderPropertyIds::DissolveProp = Shader::PropertyToID("_Dissolve");
const int CharacterShaderPropertyIds::DissolveThresholdProp = Shader::PropertyToID("_DissolveThreshold");
const int CharacterShaderPropertyIds::InhaleToPositionProp = Shader::PropertyToID("_InhaleToPosition");
const int CharacterShaderPropertyIds::SilhouetteColor = Shader::PropertyToID("_SilhouetteColor");
// This constant and the next are bound to the _Focus names, so search shaders for those.
const int CharacterShaderPropertyIds::Highlight = Shader::PropertyToID("_Focus");
const int CharacterShaderPropertyIds::HighlightColor = Shader::PropertyToID("_FocusColor");
const int CharacterShaderPropertyIds::DirectionalDissolveProp = Shader::PropertyToID("_DirectionalDissolve");
const int CharacterShaderPropertyIds::DirectionalDissolveStartPositionProp =
    Shader::PropertyToID("_DirectionalDissolveStartPosition");
const int CharacterShaderPropertyIds::DirectionalDissolveEndPositionProp =
    Shader::PropertyToID("_DirectionalDissolveEndPosition");

}  // namespace Orvik::Battle
