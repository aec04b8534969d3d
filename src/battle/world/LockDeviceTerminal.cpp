/*
 * Decides whether a survivor may work at a terminal and which seat they get. CanInteract checks
 * the survivor, the tower and the area, then needs a seat from GetAvailableSeat, which tests the
 * nearest seats against the characters of the game environment. No occupancy is stored: each query
 * derives it from where unlocking survivors are at that moment, so a seat frees itself when its
 * survivor leaves or stops unlocking.
 */
#include "src/battle/world/LockDeviceTerminal.h"

#include <algorithm>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/InGameStringTable.h"
#include "src/battle/world/LockDeviceBehaviour.h"

namespace Orvik::Battle {

namespace {

// An unlocking survivor this close to a seat sits on it.
constexpr float TakenSeatSquaredDistance = 0.05f;

bool SeatTaken(const Platform::Core::Transform* seat) {
    auto* environment = GameEnvironment::Instance();
    // Without an environment there are no characters to test, so every seat counts as free.
    if (!environment) return false;
    for (auto* survivor : environment->characters()) {
        // A survivor whose control is enabled does not occupy a seat, even when standing right on
        // it.
        if (!survivor->IsSurvivor() || survivor->ControlEnabled()) continue;
        auto* machine = survivor->StateMachine();
        if (!machine || !machine->Unlocking()) continue;
        // The limit is a squared distance, about 0.22 units: a survivor 0.2 away (0.04) takes the
        // seat, one 0.25 away (0.0625) does not.
        if ((survivor->transform()->position() - seat->position()).sqrMagnitude() < TakenSeatSquaredDistance) return true;
    }
    return false;
}

std::vector<Platform::Core::Transform*> SeatsByDistance(const std::vector<Platform::Core::Transform*>& seats,
                                                        const Platform::Math::Vector3& from) {
    std::vector<Platform::Core::Transform*> ordered;
    for (auto* seat : seats)
        if (seat) ordered.push_back(seat);
    // Stable, so seats at equal distance keep their order in the terminal's list. Null seats were
    // dropped above, which lets the comparison and SeatTaken dereference freely.
    std::stable_sort(ordered.begin(), ordered.end(), [&](auto* a, auto* b) {
        return (a->position() - from).sqrMagnitude() < (b->position() - from).sqrMagnitude();
    });
    return ordered;
}

}  // namespace

void LockDeviceTerminal::RemapReferences(const Platform::Core::CloneMap& map) {
    lockDeviceBehaviour = map.Map(lockDeviceBehaviour);
    interactPoint = map.Map(interactPoint);
    interactableArea = map.Map(interactableArea);
    for (auto*& seat : seats) seat = map.Map(seat);
}

void LockDeviceTerminal::Start() {
    if (auto* environment = GameEnvironment::Instance()) environment->Register(this);
}

void LockDeviceTerminal::OnDestroy() {
    if (auto* environment = GameEnvironment::Instance()) environment->Unregister(this);
}

// The entry's own name stands in while the battle scene has no string table.
std::string LockDeviceTerminal::ActionName() const {
    return InGameStringTable::LockDeviceTerminalContextualAction().value_or("LockDeviceTerminalContextualAction");
}

Platform::Core::Transform* LockDeviceTerminal::GetPivotTransform() const {
    return interactPoint ? interactPoint : transform();
}

Platform::Core::GameObject* LockDeviceTerminal::ObjectRoot() const {
    return lockDeviceBehaviour ? lockDeviceBehaviour->gameObject() : gameObject();
}

bool LockDeviceTerminal::CanInteract(const CharacterBehaviour* characterBehaviour) const {
    if (!characterBehaviour || !characterBehaviour->IsSurvivor()) return false;
    if (!lockDeviceBehaviour || lockDeviceBehaviour->Unlocked()) return false;
    if (!interactableArea) return false;
    const auto position = characterBehaviour->transform()->position();
    const auto closest = interactableArea->ClosestPoint(position);
    // The threshold is the smallest positive float, so this passes only at a distance of exactly
    // 0, when the area's closest point is the character's own position.
    if ((closest - position).magnitude() >= std::numeric_limits<float>::denorm_min()) return false;
    return GetAvailableSeat(characterBehaviour) != nullptr;
}

Platform::Core::Transform* LockDeviceTerminal::GetAvailableSeat(const CharacterBehaviour* character) const {
    if (!character) return nullptr;
    auto ordered = SeatsByDistance(seats, character->transform()->position());
    // With three seats and the nearer two taken, the result is null although the third is free,
    // and CanInteract then refuses.
    if (ordered.size() > 2) ordered.resize(2);
    for (auto* seat : ordered)
        if (!SeatTaken(seat)) return seat;
    return nullptr;
}

Platform::Core::Transform* LockDeviceTerminal::RentSeat(const CharacterBehaviour* character) const {
    if (auto* seat = GetAvailableSeat(character)) return seat;
    if (!character) return nullptr;
    // The fallback skips the occupancy test, so the seat returned here may already have a survivor
    // on it.
    auto ordered = SeatsByDistance(seats, character->transform()->position());
    return ordered.empty() ? nullptr : ordered.front();
}

}  // namespace Orvik::Battle
