#pragma once
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/realtime/NetworkTransform.h"

namespace Orvik::Network {

// The network transform of objects that move through a character controller or a navigation
// agent: a replicated position (and a teleport) is applied through whichever of them is enabled.
class OrvikNetworkTransform : public Platform::Realtime::NetworkTransform {
public:
    OrvikNetworkTransform() = default;
    OrvikNetworkTransform(const OrvikNetworkTransform& other);

    // Settings; either may be absent.
    Platform::Core::Ref<Platform::Physics::CharacterController> characterController;
    Platform::Core::Ref<Platform::Navigation::NavMeshAgent> navMeshAgent;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void SetEnginePosition(const Platform::Math::Vector3& position) override;
    void Move(const Platform::Math::Vector3& motion);
    // Writes each enabled mover's position back onto its object with both movers off meanwhile.
    void ResetPosition();
};

}  // namespace Orvik::Network
