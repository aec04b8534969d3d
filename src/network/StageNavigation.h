#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace Platform::Navigation {
struct NavMeshBakeResult;
}

namespace Orvik::Network {

// Bakes the navigation meshes of a stage when it loads: created after every object of the stage
// scene, so by its Awake the stage's colliders stand in the collision world. The ground and the
// obstacles are the static colliders on the layer "Default" (water, hit colliders and triggers are
// neither); the bakes are cached in the data folder by the content they were made from.
class StageNavigation : public Platform::Core::Behaviour {
public:
    static constexpr const char* KillerAgentType = "Killer";

    StageNavigation();
    StageNavigation(const StageNavigation& other);
    ~StageNavigation() override;

    // The agent types the bodies name beyond the default "Humanoid": killers stand taller, so
    // they get a mesh of their own that leaves out what a survivor can duck under. Adds each one
    // once per process.
    static void RegisterAgentTypes();

    // One result per agent type, from the last bake.
    const std::vector<Platform::Navigation::NavMeshBakeResult>& Results() const { return results_; }

protected:
    void Awake() override;

private:
    std::vector<Platform::Navigation::NavMeshBakeResult> results_;
};

}  // namespace Orvik::Network
