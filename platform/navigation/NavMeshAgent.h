#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/navigation/NavMesh.h"

namespace Platform::Navigation {

// An agent on the current engine's mesh of its agent type. A destination is planned on the
// agent's next update after SetDestination (pathPending until then); each Update the agent steers
// along the path's corners, accelerating and braking, and stays on the mesh surface.
class NavMeshAgent : public Platform::Core::Behaviour {
public:
    NavMeshAgent();
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    int agentTypeID = 0;
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;           // units per second
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;    // units per second squared
    float stoppingDistance = 0.0f;
    bool autoBraking = true;      // slow down so as to stop at the path's end
    int areaMask = NavMesh::AllAreas;
    bool updatePosition = true;   // the transform follows the agent
    bool updateRotation = true;   // the transform turns toward the agent's motion

    // False when the agent is disabled or off the mesh. The path is computed on the next update.
    bool SetDestination(const Platform::Math::Vector3& target);
    // What the current path leads to (a partial path's reachable end once planned), else the
    // requested point.
    Platform::Math::Vector3 destination() const;
    bool pathPending() const;
    bool hasPath() const;
    NavMeshPathStatus pathStatus() const;
    // Along the path to its end; 0 once there, infinity while a path is pending.
    float remainingDistance() const;
    Platform::Math::Vector3 velocity() const;
    Platform::Math::Vector3 desiredVelocity() const;
    bool isOnNavMesh() const;
    bool isStopped() const;
    void SetIsStopped(bool stopped);  // brakes on its path instead of dropping it
    void ResetPath();
    // Places the agent on the mesh point nearest `position` and drops its path.
    bool Warp(const Platform::Math::Vector3& position);
    // The simulated position (the transform's, unless updatePosition is off).
    Platform::Math::Vector3 nextPosition() const;

    // Moves by the offset along the mesh surface, never leaving it. Off the mesh (or disabled) the
    // transform moves all the way.
    void Move(const Platform::Math::Vector3& offset);

    struct State;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Locate(const Platform::Math::Vector3& position);
    bool Stale() const;
    void SyncFilter();  // areaMask may change at any time  // the meshes or the agent type changed since the agent found its place
    void Plan();
    void Steer(float deltaTime);
    void WriteTransform();
    void TurnToward(const Platform::Math::Vector3& direction, float deltaTime);

    std::unique_ptr<State> state_;
};

}  // namespace Platform::Navigation
