#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "src/battle/fog/OrvikFogData.h"

namespace Orvik::Battle {

// On a virtual camera's object: the fog that camera shows while it is the rig's active one.
class OverrideOrvikFogSetting : public Platform::Core::Behaviour {
public:
    std::shared_ptr<const OrvikFogData> data;

    const std::shared_ptr<const OrvikFogData>& Data() const { return data; }
};

}  // namespace Orvik::Battle
