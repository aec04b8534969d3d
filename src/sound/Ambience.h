#pragma once
#include <memory>
#include <vector>

#include "platform/render/VolumeComponent.h"
#include "platform/render/VolumeParameter.h"
#include "src/sound/AmbienceTypeParameter.h"

namespace Orvik::Sound {

// The ambience settings a scene volume carries, blended at the camera's position like any other
// volume settings.
class Ambience final : public Platform::Render::VolumeComponent {
public:
    AmbienceTypeParameter ambienceType{AmbienceType::None, false};
    Platform::Render::FloatParameter volume{1.0f, false};
    Platform::Render::FloatParameter pitch{0.0f, false};

    bool IsActive() const override { return volume.value > 0.0f; }
    bool IsTileCompatible() const override { return false; }

    std::vector<Platform::Render::VolumeParameterBase*> Parameters() override { return {&ambienceType, &volume, &pitch}; }
    std::unique_ptr<Platform::Render::VolumeComponent> CreateDefault() const override { return std::make_unique<Ambience>(); }
};

}  // namespace Orvik::Sound
