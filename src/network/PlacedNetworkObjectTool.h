#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/realtime/NetworkObject.h"

namespace Orvik::Network {

// The stage scene's list of network objects the host spawns in place of placeholders. When it is
// created it destroys the placeholders, so they never take part in the battle.
class PlacedNetworkObjectTool : public Platform::Core::Behaviour {
public:
    struct Info {
        Platform::Core::Ref<Platform::Realtime::NetworkObject> Target;  // the placeholder
        std::shared_ptr<Platform::Core::GameObject> Template;           // what the host spawns
        Platform::Math::Vector3 Position;
        Platform::Math::Quaternion Rotation;
        Platform::Core::Ref<Platform::Core::GameObject> RelatedObject;
    };

    PlacedNetworkObjectTool() = default;
    PlacedNetworkObjectTool(const PlacedNetworkObjectTool& other) : Behaviour(other), placedObjects_(other.placedObjects_) {}

    const std::vector<Info>& PlacedObjects() const { return placedObjects_; }
    void SetPlacedObjects(std::vector<Info> records) { placedObjects_ = std::move(records); }

protected:
    void Awake() override;

private:
    std::vector<Info> placedObjects_;
};

}  // namespace Orvik::Network
