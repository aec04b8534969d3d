/*
 * Makes sure the killer agent type exists and then bakes the static colliders of the Default
 * layer, keeping the results for later queries.
 */
#include "src/network/StageNavigation.h"

#include "platform/core/Debug.h"
#include "platform/core/LayerMask.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBaker.h"

namespace Orvik::Network {

// Defined here and not in the header, where NavMeshBakeResult is only declared and the vector
// could not be destroyed.
StageNavigation::StageNavigation() = default;
// The bake results are not copied; a copy has none until its own Awake.
StageNavigation::StageNavigation(const StageNavigation& other) : Behaviour(other) {}
StageNavigation::~StageNavigation() = default;

void StageNavigation::RegisterAgentTypes() {
    using Platform::Navigation::NavMesh;
    for (int i = 0; i < NavMesh::GetSettingsCount(); ++i)
        if (NavMesh::GetSettingsNameFromID(NavMesh::GetSettingsByIndex(i).agentTypeID) == KillerAgentType) return;
    Platform::Navigation::NavMeshBuildSettings killer;
    killer.agentRadius = 0.5f;
    killer.agentHeight = 2.4f;
    NavMesh::CreateSettings(KillerAgentType, killer);
}

void StageNavigation::Awake() {
    // Has to precede the bake, so that the killer type is among the known agent types.
    RegisterAgentTypes();
    results_ = Platform::Navigation::NavMeshBaker::BakeStaticColliders(Platform::Core::LayerMask::GetMask("Default"));
    for (const auto& result : results_)
        if (!result.data) Platform::Core::Debug::LogError("[StageNavigation] agent type " + std::to_string(result.agentTypeID) + ": " + result.error);
}

}  // namespace Orvik::Network
