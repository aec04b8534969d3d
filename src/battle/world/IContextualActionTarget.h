#pragma once
#include <string>

#include "src/network/INetworkObjectRoot.h"

namespace Platform::Core {
class GameObject;
class Transform;
}  // namespace Platform::Core

namespace Orvik::Battle {

class CharacterBehaviour;

// Something a character acts on by its contextual action; its network object sits on its object
// root, whose instance id identifies the target.
class IContextualActionTarget : public Network::INetworkObjectRoot {
public:
    virtual ~IContextualActionTarget() = default;
    virtual std::string ActionName() const = 0;
    virtual Platform::Core::Transform* GetPivotTransform() const = 0;
    virtual bool CanInteract(const CharacterBehaviour* characterBehaviour) const = 0;
    Platform::Core::GameObject* ObjectRoot() const override = 0;
};

}  // namespace Orvik::Battle
