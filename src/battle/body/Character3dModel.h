#pragma once
#include <memory>
#include "platform/core/Component.h"
#include "src/battle/body/Character3dModelData.h"

namespace Orvik::Battle {

// Marks the model inside a body's mesh root and carries its display settings.
class Character3dModel : public Platform::Core::Behaviour {
public:
    Character3dModel() = default;
    Character3dModel(const Character3dModel& other) = default;

    std::shared_ptr<const Character3dModelData> character3dModelData;
};

}  // namespace Orvik::Battle
