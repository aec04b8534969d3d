#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"

namespace Orvik::Battle {

class AutoUnlocker;
class CharacterBehaviour;
class IUnlocker;
class LockDeviceBehaviour;
class LockDeviceTerminal;

// The host's unlocking of towers, one step per server fixed step: every unlocker adds its own speed
// to its tower and is credited with what it added.
class InGameServerUnlockTask {
public:
    struct UnlockedEvent {
        IUnlocker* unlocker = nullptr;
        LockDeviceBehaviour* lockDevice = nullptr;
    };

    // A character moving farther than this from where it sat down stops unlocking.
    static constexpr float MaxSeatSquaredDistance = 1.0f;

    // Starts when the character's contextual target is a terminal; nothing otherwise.
    void Start(CharacterBehaviour* characterBehaviour);
    void Start(AutoUnlocker* autoUnlocker);
    void Start(IUnlocker* unlocker, LockDeviceTerminal* lockDeviceTerminal);
    // The share of the tower this unlocker added, in percent of its maximum; 0 when not started.
    float End(IUnlocker* unlocker);
    void Update();

    Platform::Reactive::Observable<IUnlocker*> OnHalfUnlocked() const { return onHalfUnlocked; }
    Platform::Reactive::Observable<UnlockedEvent> OnUnlocked() const { return onUnlocked; }

    bool IsUnlocking(const IUnlocker* unlocker) const;

private:
    struct UnlockingInfo {
        IUnlocker* Unlocker = nullptr;
        // The unlocker's object: a destroyed one ends its record.
        Platform::Core::Ref<Platform::Core::Object> UnlockerObject;
        // False for an unlocker that is no engine object: nothing tells of its end but End.
        bool Tracked = false;
        CharacterBehaviour* Character = nullptr;
        Platform::Core::Ref<LockDeviceBehaviour> Target;
        float Progression = 0.0f;
        Platform::Math::Vector3 SeatPos;
    };

    void RemoveTower(LockDeviceBehaviour* tower);

    std::map<std::int32_t, UnlockingInfo> unlockingMap;
    std::vector<Platform::Core::Ref<LockDeviceBehaviour>> unlockingTowers;
    Platform::Reactive::Subject<IUnlocker*> onHalfUnlocked;
    Platform::Reactive::Subject<UnlockedEvent> onUnlocked;
};

}  // namespace Orvik::Battle
