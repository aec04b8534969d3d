#pragma once
#include "platform/core/Component.h"
#include "src/network/IPhysicsAttribute.h"

namespace Orvik::Network {

// One material for the whole object, wherever it is hit.
class SimplePhysicsAttribute : public Platform::Core::Component, public IPhysicsAttribute {
public:
    SimplePhysicsAttribute() = default;
    SimplePhysicsAttribute(const SimplePhysicsAttribute& other) : Component(other), type(other.type) {}

    PhysicsAttributeType type = PhysicsAttributeType::Animal;  // authored

    PhysicsAttributeType Get(Platform::Math::Vector2) const override { return type; }
};

}  // namespace Orvik::Network
