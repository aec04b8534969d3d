/*
 * Publishes one fog setting and a tint as global shader values. Awake and SetAndApply both end in
 * Apply, which writes the whole setting, while SetMultiplyColor writes the tint alone, so a colour
 * blend need not rewrite the rest. The tint is kept outside the setting and so survives a change
 * of setting.
 */
#include "src/battle/fog/OrvikFog.h"

#include "platform/render/Shader.h"

namespace Orvik::Battle {
namespace {

using Platform::Render::Shader;

struct FogIds {
    int enabled = Shader::PropertyToID("_FogEnabled");
    int texture = Shader::PropertyToID("_FogTex");
    int ceilingPlane = Shader::PropertyToID("_FogCeilingPlane");
    int floorPlane = Shader::PropertyToID("_FogFloorPlane");
    int nearPlane = Shader::PropertyToID("_FogNearPlane");
    int farPlane = Shader::PropertyToID("_FogFarPlane");
    int noiseAmount = Shader::PropertyToID("_FogNoiseAmount");
    int relative = Shader::PropertyToID("_FogRelative");
    int multiplyColor = Shader::PropertyToID("_FogMultiplyColor");
};

const FogIds& Ids() {
    static const FogIds ids;
    return ids;
}

}  // namespace

void OrvikFog::Awake() {
    UniqueBehaviour::Awake();
    // The globals are shared, so a duplicate that applied its setting would overwrite the look of
    // the fog in use.
    if (duplicatedInstance) return;
    Apply();
}

void OrvikFog::Apply() {
    // A null passed to SetAndApply ends up here; the default is stored, so current() then reports
    // it.
    if (!current_) current_ = defaultSetting;
    const auto& ids = Ids();
    if (const auto* data = current_.get()) {
        Shader::SetGlobalFloat(ids.enabled, data->EnableFog() ? 1.0f : 0.0f);
        Shader::SetGlobalTexture(ids.texture, data->Texture());
        Shader::SetGlobalFloat(ids.ceilingPlane, data->CeilingPlane());
        Shader::SetGlobalFloat(ids.floorPlane, data->FloorPlane());
        Shader::SetGlobalFloat(ids.nearPlane, data->NearPlane());
        Shader::SetGlobalFloat(ids.farPlane, data->FarPlane());
        Shader::SetGlobalFloat(ids.noiseAmount, data->NoiseAmount());
        Shader::SetGlobalFloat(ids.relative, data->IsRelative() ? 1.0f : 0.0f);
    } else {
        // Only the switch is written; the other parameters keep their last values.
        Shader::SetGlobalFloat(ids.enabled, 0.0f);
    }
    Shader::SetGlobalColor(ids.multiplyColor, multiplyColor);
}

void OrvikFog::SetAndApply(std::shared_ptr<const OrvikFogData> data) {
    current_ = std::move(data);
    Apply();
}

void OrvikFog::SetMultiplyColor(const Platform::Math::Color& color) {
    multiplyColor = color;
    Shader::SetGlobalColor(Ids().multiplyColor, multiplyColor);
}

}  // namespace Orvik::Battle
