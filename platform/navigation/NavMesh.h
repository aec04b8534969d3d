#pragma once
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/navigation/NavMeshBuildSettings.h"

namespace Platform::Navigation {

class NavMeshData;

// The result of a mesh query: where it landed and on which area (`mask` holds the area's bit).
struct NavMeshHit {
    Platform::Math::Vector3 position;
    Platform::Math::Vector3 normal;
    float distance = std::numeric_limits<float>::infinity();
    int mask = 0;
    bool hit = false;
};

// Which mesh (agent type) a query runs on and which areas it may use.
struct NavMeshQueryFilter {
    int agentTypeID = 0;
    int areaMask = -1;
};

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// A computed path: its corners from start to end. A partial path ends at the reachable point
// nearest to the target.
class NavMeshPath {
public:
    const std::vector<Platform::Math::Vector3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    void ClearCorners() {
        corners_.clear();
        status_ = NavMeshPathStatus::PathInvalid;
    }
    float Length() const;

private:
    friend class NavMesh;
    std::vector<Platform::Math::Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

// The loaded navigation meshes of the current engine (one per agent type) and the process-wide
// agent types and areas they are baked for.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // Area index by name ("Walkable" 0, "Not Walkable" 1, "Jump" 2); -1 for an unknown name.
    static int GetAreaFromName(const std::string& name);

    // Agent types: "Humanoid" (id 0) is always there.
    static int GetSettingsCount();
    // An index or id out of range gives settings whose agentTypeID is -1.
    static NavMeshBuildSettings GetSettingsByIndex(int index);
    static NavMeshBuildSettings GetSettingsByID(int agentTypeID);
    static std::string GetSettingsNameFromID(int agentTypeID);  // empty when unknown
    // Registers another agent type under `name` with a fresh id (the one in `settings` is ignored).
    static NavMeshBuildSettings CreateSettings(const std::string& name, NavMeshBuildSettings settings);
    static void RemoveSettings(int agentTypeID);  // "Humanoid" stays

    // Loads `data` into the current engine, replacing the mesh of its agent type.
    static bool AddNavMeshData(const std::shared_ptr<const NavMeshData>& data);
    static void RemoveAllNavMeshData();
    static bool HasNavMeshData(int agentTypeID);

    // The nearest mesh point within `maxDistance` of `sourcePosition` on the allowed areas. The
    // mask form searches the meshes of every agent type.
    static bool SamplePosition(const Platform::Math::Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);
    static bool SamplePosition(const Platform::Math::Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               const NavMeshQueryFilter& filter);

    // A path between two points near the mesh. False (status invalid) when either end is off the
    // mesh or no mesh is loaded. The mask form uses the mesh of "Humanoid" when one is loaded,
    // else the lowest agent type loaded.
    static bool CalculatePath(const Platform::Math::Vector3& sourcePosition, const Platform::Math::Vector3& targetPosition,
                              int areaMask, NavMeshPath& path);
    static bool CalculatePath(const Platform::Math::Vector3& sourcePosition, const Platform::Math::Vector3& targetPosition,
                              const NavMeshQueryFilter& filter, NavMeshPath& path);
};

}  // namespace Platform::Navigation
