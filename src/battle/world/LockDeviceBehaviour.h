#pragma once
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/battle/world/IProgression.h"

namespace Platform::Timeline {
class PlayableDirector;
}

namespace Orvik::Sound {
class SoundSource;
}

namespace Orvik::Battle {

class Trackable;

// A tower: survivors work its progress up to the maximum at its terminals, and once there it stays
// unlocked and turns from its red looks to its blue ones. The host advances it; the other peers
// mirror the host's values.
class LockDeviceBehaviour : public Platform::Core::Behaviour, public IProgression {
public:
    LockDeviceBehaviour() = default;
    // The template-set values only; the copy's streams are its own.
    LockDeviceBehaviour(const LockDeviceBehaviour& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    float maxProgress = 10.0f;

    // Optional, except `unlockingSE`, which sounds while anyone works at a terminal.
    Orvik::Sound::SoundSource* onUnlockSE = nullptr;
    Orvik::Sound::SoundSource* laserWorkingSE = nullptr;
    Orvik::Sound::SoundSource* laserUnlockedSE = nullptr;
    Orvik::Sound::SoundSource* ballWorkingSE = nullptr;
    Orvik::Sound::SoundSource* unlockingSE = nullptr;

    // Locked look, the change to unlocked, unlocked look.
    Platform::Timeline::PlayableDirector* redTimeline = nullptr;
    Platform::Timeline::PlayableDirector* changeTimeline = nullptr;
    Platform::Timeline::PlayableDirector* blueTimeline = nullptr;

    // The tower's own marker on the tracker HUD, switched off once unlocked.
    Trackable* trackable = nullptr;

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
    void WakeUpTerminal();
    void ShutdownTerminal();
    // Once per device: the item boxes sealed to it open their seal.
    void ReceivePlayUnSealingTimeline();

    Platform::Reactive::Observable<float> OnProgressChanged() const { return onProgressChanged; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnUnlocked() const { return onUnlocked; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnPlayUnSealingTimeline() const {
        return onPlayUnSealingTimeline;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayLockedLooks();
    Platform::Async::Task<> PlayUnlockedLooks();

    float progress = 0.0f;
    bool unlocked = false;
    bool terminalWorking = false;
    bool unSealingPlayed = false;
    Platform::Reactive::Subject<float> onProgressChanged;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onUnlocked;
    // Replayed: a box made after the event still opens its seal.
    Platform::Reactive::ReplaySubject<Platform::Reactive::Unit> onPlayUnSealingTimeline;
    // Stops a running change of looks when the device goes.
    Platform::Async::CancellationTokenSource cancellationTokenSource;
};

}  // namespace Orvik::Battle
