#pragma once
#include <memory>
#include <vector>

#include "platform/render/VolumeComponent.h"
#include "platform/render/VolumeParameter.h"

namespace Orvik::Battle {

// The shadow lengths a scene volume sets for the shadow adjuster, blended at the camera.
class ShadowDistance final : public Platform::Render::VolumeComponent {
public:
    Platform::Render::FloatParameter MaxShadowLength{50.0f, false};
    Platform::Render::FloatParameter MinShadowLength{10.0f, false};

    bool IsActive() const override { return true; }
    bool IsTileCompatible() const override { return false; }

    std::vector<Platform::Render::VolumeParameterBase*> Parameters() override { return {&MaxShadowLength, &MinShadowLength}; }
    std::unique_ptr<Platform::Render::VolumeComponent> CreateDefault() const override { return std::make_unique<ShadowDistance>(); }
};

}  // namespace Orvik::Battle
