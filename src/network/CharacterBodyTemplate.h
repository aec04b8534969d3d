#pragma once
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "src/network/BodyTemplateAsset.h"

namespace Platform::Core {
class Transform;
}

namespace Orvik::Network {

// The root of a body built from a body template: what the template said of the body that the
// body's own components (added by the body subsystem) and the character read.
class CharacterBodyTemplate : public Platform::Core::Component {
public:
    CharacterBodyTemplate() = default;
    CharacterBodyTemplate(const CharacterBodyTemplate& other)
        : Component(other),
          kind(other.kind),
          navMeshAgentTypeName(other.navMeshAgentTypeName),
          controllerRadius(other.controllerRadius),
          controllerHeight(other.controllerHeight),
          animatorController(other.animatorController),
          anchors(other.anchors) {}

    BodyKind kind = BodyKind::Survivor;
    std::string navMeshAgentTypeName;
    float controllerRadius = 0.3f;
    float controllerHeight = 1.8f;
    std::string animatorController;
    std::map<std::string, std::string> anchors;  // anchor name to bone path

    // The bone serving as an anchor ("eye", "meshRoot" …), or null.
    Platform::Core::Transform* Anchor(const std::string& name) const;
};

}  // namespace Orvik::Network
