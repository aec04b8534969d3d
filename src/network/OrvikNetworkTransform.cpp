/*
 * Applies positions through whichever mover is in charge, so that a navigation agent or character
 * controller takes part in the change. An enabled agent comes first, then an enabled controller,
 * then the plain transform.
 */
#include "src/network/OrvikNetworkTransform.h"

#include "platform/core/Transform.h"

namespace Orvik::Network {

using Platform::Math::Vector3;

// The copied references still point at the source's components until RemapReferences maps them to
// the clone's.
OrvikNetworkTransform::OrvikNetworkTransform(const OrvikNetworkTransform& other)
    : NetworkTransform(other), characterController(other.characterController), navMeshAgent(other.navMeshAgent) {}

void OrvikNetworkTransform::RemapReferences(const Platform::Core::CloneMap& map) {
    NetworkTransform::RemapReferences(map);
    characterController = map.Map(characterController.get());
    navMeshAgent = map.Map(navMeshAgent.get());
}

void OrvikNetworkTransform::SetEnginePosition(const Vector3& position) {
    auto* agent = navMeshAgent.get();
    auto* controller = characterController.get();
    if (agent && agent->enabled()) {
        // Movers take an offset: going from x = 1 to x = 4 is a Move by 3.
        agent->Move(position - transform()->position());
    } else if (!controller || !controller->enabled()) {
        transform()->SetPosition(position);
    } else {
        controller->Move(position - transform()->position());
    }
}

void OrvikNetworkTransform::Move(const Vector3& motion) {
    if (auto* controller = characterController.get()) controller->Move(motion);
}

void OrvikNetworkTransform::ResetPosition() {
    auto* agent = navMeshAgent.get();
    auto* controller = characterController.get();
    // Read before the switch-off below, so that a mover that was disabled stays disabled
    // afterwards.
    bool agentEnabled = agent && agent->enabled();
    bool controllerEnabled = controller && controller->enabled();
    if (agent) agent->SetEnabled(false);
    if (controller) controller->SetEnabled(false);
    if (agentEnabled) agent->transform()->SetPosition(agent->transform()->position());
    if (controllerEnabled) controller->transform()->SetPosition(controller->transform()->position());
    if (agent) agent->SetEnabled(agentEnabled);
    if (controller) controller->SetEnabled(controllerEnabled);
}

}  // namespace Orvik::Network
