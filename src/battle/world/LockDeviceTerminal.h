#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "src/battle/world/IContextualActionTarget.h"

namespace Platform::Physics {
class Collider;
}

namespace Orvik::Battle {

class LockDeviceBehaviour;

// Where survivors sit down to unlock a tower: a contextual target with an area to stand in and
// one or more seats.
class LockDeviceTerminal : public Platform::Core::Behaviour, public IContextualActionTarget {
public:
    LockDeviceTerminal() = default;
    LockDeviceTerminal(const LockDeviceTerminal& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    LockDeviceBehaviour* lockDeviceBehaviour = nullptr;
    Platform::Core::Transform* interactPoint = nullptr;
    Platform::Physics::Collider* interactableArea = nullptr;
    std::vector<Platform::Core::Transform*> seats;

    LockDeviceBehaviour* LockDevice() const { return lockDeviceBehaviour; }

    std::string ActionName() const override;
    Platform::Core::Transform* GetPivotTransform() const override;
    bool CanInteract(const CharacterBehaviour* characterBehaviour) const override;
    Platform::Core::GameObject* ObjectRoot() const override;

    // Of the two seats nearest to the character, the first that no other unlocking survivor sits
    // on; none when both are taken or there is no seat.
    Platform::Core::Transform* GetAvailableSeat(const CharacterBehaviour* character) const;
    // The available seat, else the nearest one; none only without seats.
    Platform::Core::Transform* RentSeat(const CharacterBehaviour* character) const;
    void ReturnSeat(Platform::Core::Transform* /*seat*/) const {}

protected:
    // Known to the scene's game environment from before its first frame until it is destroyed.
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Orvik::Battle
