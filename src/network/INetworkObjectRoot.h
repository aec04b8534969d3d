#pragma once

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Network {

// Something whose network object sits on another scene object than its own (a contextual action
// target): who holds that object is who holds the thing.
class INetworkObjectRoot {
public:
    virtual ~INetworkObjectRoot() = default;
    virtual Platform::Core::GameObject* ObjectRoot() const = 0;
};

}  // namespace Orvik::Network
