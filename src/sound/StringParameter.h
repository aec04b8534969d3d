#pragma once
#include <string>

#include "platform/render/VolumeParameter.h"

namespace Orvik::Sound {

// A volume setting holding a text.
class StringParameter : public Platform::Render::VolumeParameter<std::string> {
public:
    explicit StringParameter(std::string value = {}, bool overrides = false) : VolumeParameter(std::move(value), overrides) {}
};

}  // namespace Orvik::Sound
