#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "src/battle/world/Meta.h"

namespace Orvik::Battle {

// Names the cinematics that opens the battle on this stage.
class StageIntroCinematics : public Meta {
public:
    StageIntroCinematics() = default;
    StageIntroCinematics(const StageIntroCinematics& other) : Meta(other), cinematicsObject(other.cinematicsObject) {}

    Platform::Core::GameObject* CinematicsObject() const { return cinematicsObject.get(); }

    Platform::Core::Ref<Platform::Core::GameObject> cinematicsObject;
};

}  // namespace Orvik::Battle
