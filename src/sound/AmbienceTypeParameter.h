#pragma once
#include "platform/render/VolumeParameter.h"
#include "src/sound/AmbienceType.h"

namespace Orvik::Sound {

// A volume setting holding an ambience type.
class AmbienceTypeParameter : public Platform::Render::VolumeParameter<AmbienceType> {
public:
    explicit AmbienceTypeParameter(AmbienceType value = AmbienceType::None, bool overrides = false)
        : VolumeParameter(value, overrides) {}
};

}  // namespace Orvik::Sound
