#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/realtime/Networked.h"

namespace Platform::Realtime {

// Replicates its object's position and rotation from the state authority. Every tick the state
// authority writes its transform into the two properties; every other peer except the object's
// input authority (which moves the object itself) applies each value that arrives: the position
// through SetEnginePosition, the rotation directly. Values are not interpolated: a proxy jumps to
// each tick's value, and code that wants smoothing does it itself.
class NetworkTransform : public NetworkBehaviour {
public:
    NetworkTransform() = default;
    NetworkTransform(const NetworkTransform& other) = default;

    Networked<Platform::Math::Vector3> Position{this, "Position", Platform::Math::Vector3(),
                                                &NetworkTransform::OnPositionChanged};
    Networked<Platform::Math::Quaternion> Rotation{this, "Rotation", Platform::Math::Quaternion(),
                                                   &NetworkTransform::OnRotationChanged};

    // Puts the object at `position` at once. On the state authority the next tick replicates it.
    virtual void Teleport(const Platform::Math::Vector3& position);

    void Spawned() override;
    void FixedUpdateNetwork() override;

protected:
    // Writes a replicated position onto the engine object; by default the transform's position.
    virtual void SetEnginePosition(const Platform::Math::Vector3& position);

private:
    bool AppliesReplicatedValues() const;
    void OnPositionChanged();
    void OnRotationChanged();
};

}  // namespace Platform::Realtime
