#pragma once
#include "platform/core/Component.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/battle/world/IProgression.h"

namespace Orvik::Battle {

// A tower: survivors work its progress up to the maximum at its terminals, and once there it stays
// unlocked. The host advances it; the other peers mirror the host's values.
class LockDeviceBehaviour : public Platform::Core::Behaviour, public IProgression {
public:
    LockDeviceBehaviour() = default;
    // The template-set values only; the copy's streams are its own.
    LockDeviceBehaviour(const LockDeviceBehaviour& other);

    float maxProgress = 10.0f;

    float Progress() const override { return progress; }
    float MaxProgress() const override { return maxProgress; }
    bool Unlocked() const { return unlocked; }
    // True between WakeUpTerminal and ShutdownTerminal: someone works at a terminal.
    bool TerminalWorking() const { return terminalWorking; }

    // One frame at `speed`: `amount` is the progress actually added; true when this call unlocked.
    bool TryUnlock(float speed, float& amount);
    bool TryUnlock(float speed);
    void TryRewind(float speed);
    void ReplicateProgression(float value);
    void Unlock();
    void WakeUpTerminal() { terminalWorking = true; }
    void ShutdownTerminal() { terminalWorking = false; }
    // Once per device: the item boxes sealed to it open their seal.
    void ReceivePlayUnSealingTimeline();

    Platform::Reactive::Observable<float> OnProgressChanged() const { return onProgressChanged; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnUnlocked() const { return onUnlocked; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnPlayUnSealingTimeline() const {
        return onPlayUnSealingTimeline;
    }

private:
    float progress = 0.0f;
    bool unlocked = false;
    bool terminalWorking = false;
    bool unSealingPlayed = false;
    Platform::Reactive::Subject<float> onProgressChanged;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onUnlocked;
    // Replayed: a box made after the event still opens its seal.
    Platform::Reactive::ReplaySubject<Platform::Reactive::Unit> onPlayUnSealingTimeline;
};

}  // namespace Orvik::Battle
