#pragma once

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Battle {

// Something a character acts on by its contextual action; its network object sits on its object root.
class IContextualActionTarget {
public:
    virtual ~IContextualActionTarget() = default;
    virtual Platform::Core::GameObject* ObjectRoot() const = 0;
};

}  // namespace Orvik::Battle
