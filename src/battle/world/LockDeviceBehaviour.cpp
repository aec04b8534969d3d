/*
 * Runs a tower's progress together with its looks and sounds. TryUnlock, TryRewind and
 * ReplicateProgression move the progress and report it; reaching the maximum calls Unlock, which
 * takes effect once and starts the asynchronous change from red to blue. The event that opens
 * sealed item boxes is separate: Unlock does not raise it, ReceivePlayUnSealingTimeline does.
 * Sounds may still be loading when requested, so the working sounds check the tower's state again
 * before they start.
 */
#include "src/battle/world/LockDeviceBehaviour.h"

#include <algorithm>
#include <functional>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/timeline/PlayableDirector.h"
#include "src/battle/hud/effecthelpers/TimelineHelper.h"
#include "src/battle/world/Trackable.h"
#include "src/sound/SoundSource.h"

namespace Orvik::Battle {

namespace {

// Starts the source's own sound once it is loaded, without waiting, when the tower still wants it
// then: a tower unlocked while its working sounds load never starts them. A source that goes or a
// load that fails stays silent.
Platform::Async::Task<> LockDevicePlayOnceLoaded(Orvik::Sound::SoundSource* source, std::function<bool()> wanted) {
    if (!source) co_return;
    Platform::Core::Ref<Orvik::Sound::SoundSource> ref(source);
    try {
        // A cancelled load ends quietly here; any other exception leaves through the task.
        co_await source->WaitForLoad();
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    }
    auto* live = ref.get();
    // An empty `wanted` sets no condition, which is how the unlock sound plays whatever the
    // tower's state.
    if (live && (!wanted || wanted())) live->Play();
}

void LockDeviceStop(Orvik::Sound::SoundSource* source) {
    if (source) source->Stop();
}

void LockDeviceStop(Platform::Timeline::PlayableDirector* timeline) {
    if (timeline) timeline->Stop();
}

}  // namespace

// Progress and the state flags are not copied, so a copy of an unlocked tower starts locked and
// its Awake plays the locked looks.
LockDeviceBehaviour::LockDeviceBehaviour(const LockDeviceBehaviour& other)
    : Behaviour(other),
      maxProgress(other.maxProgress),
      onUnlockSE(other.onUnlockSE),
      laserWorkingSE(other.laserWorkingSE),
      laserUnlockedSE(other.laserUnlockedSE),
      ballWorkingSE(other.ballWorkingSE),
      unlockingSE(other.unlockingSE),
      redTimeline(other.redTimeline),
      changeTimeline(other.changeTimeline),
      blueTimeline(other.blueTimeline),
      trackable(other.trackable) {}

void LockDeviceBehaviour::RemapReferences(const Platform::Core::CloneMap& map) {
    onUnlockSE = map.Map(onUnlockSE);
    laserWorkingSE = map.Map(laserWorkingSE);
    laserUnlockedSE = map.Map(laserUnlockedSE);
    ballWorkingSE = map.Map(ballWorkingSE);
    unlockingSE = map.Map(unlockingSE);
    redTimeline = map.Map(redTimeline);
    changeTimeline = map.Map(changeTimeline);
    blueTimeline = map.Map(blueTimeline);
    trackable = map.Map(trackable);
}

void LockDeviceBehaviour::Awake() { PlayLockedLooks(); }

void LockDeviceBehaviour::OnDestroy() {
    cancellationTokenSource.Cancel();
    cancellationTokenSource.Dispose();
}

void LockDeviceBehaviour::PlayLockedLooks() {
    if (redTimeline) redTimeline->Play();
    LockDeviceStop(changeTimeline);
    LockDeviceStop(blueTimeline);
    Platform::Core::Ref<LockDeviceBehaviour> self(this);
    // Evaluated after the load, when the tower may be gone, hence the reference instead of `this`.
    // Unlock sets the flag before the looks change, so a load that ends during the change is
    // already refused.
    auto stillLocked = [self] { return self && !self->unlocked; };
    LockDevicePlayOnceLoaded(ballWorkingSE, stillLocked).Forget();
    LockDeviceStop(laserUnlockedSE);
    LockDevicePlayOnceLoaded(laserWorkingSE, stillLocked).Forget();
}

Platform::Async::Task<> LockDeviceBehaviour::PlayUnlockedLooks() {
    Platform::Core::Ref<LockDeviceBehaviour> self(this);
    auto token = cancellationTokenSource.Token();
    LockDeviceStop(redTimeline);
    LockDevicePlayOnceLoaded(onUnlockSE, nullptr).Forget();
    co_await TimelineHelper::PlayAndWaitForCompletion(changeTimeline, token);
    // A device destroyed meanwhile ends its change of looks here.
    auto* device = self.get();
    if (!device || token.IsCancellationRequested()) co_return;
    // The working sounds run on through the change timeline and stop only here, once it has ended.
    LockDeviceStop(device->ballWorkingSE);
    LockDevicePlayOnceLoaded(device->laserUnlockedSE, [self] { return static_cast<bool>(self); }).Forget();
    LockDeviceStop(device->laserWorkingSE);
    if (device->blueTimeline) device->blueTimeline->Play();
}

bool LockDeviceBehaviour::TryUnlock(float speed, float& amount) {
    amount = 0.0f;
    if (unlocked) return false;
    const float left = std::max(0.0f, maxProgress - progress);
    // With a maximum of 10, progress 9.5, speed 3 and a 0.25 s frame, 0.75 is cut to the remaining
    // 0.5; `amount` is 0.5 and the call returns true. A negative speed gives a step of 0, so
    // lowering progress takes TryRewind.
    const float step = std::clamp(Platform::Core::Time::deltaTime() * speed, 0.0f, left);
    amount = step;
    // The last step lands on the maximum itself, not a rounding short of it.
    progress = step >= left ? maxProgress : progress + step;
    onProgressChanged.OnNext(progress);
    if (progress >= maxProgress) {
        Unlock();
        return true;
    }
    return false;
}

bool LockDeviceBehaviour::TryUnlock(float speed) {
    float amount = 0.0f;
    return TryUnlock(speed, amount);
}

void LockDeviceBehaviour::TryRewind(float speed) {
    if (unlocked) return;
    // `speed` is the rate of loss as a positive number; a negative one counts as 0 and cannot
    // raise the progress. Listeners are told even when nothing moved.
    const float step = std::max(0.0f, Platform::Core::Time::deltaTime() * speed);
    progress = std::max(0.0f, progress - step);
    onProgressChanged.OnNext(progress);
}

void LockDeviceBehaviour::ReplicateProgression(float value) {
    // A value after the device opened would move an unlocked device off its maximum.
    if (unlocked) return;
    progress = value;
    onProgressChanged.OnNext(value);
    if (progress >= maxProgress) Unlock();
}

void LockDeviceBehaviour::Unlock() {
    if (unlocked) return;
    // Flag and progress are final before listeners run, so they see a fully unlocked tower and a
    // nested Unlock does nothing.
    unlocked = true;
    progress = maxProgress;
    onUnlocked.OnNext(Platform::Reactive::Unit{});
    PlayUnlockedLooks().Forget();
    if (trackable) trackable->SetEnable(false);
}

void LockDeviceBehaviour::WakeUpTerminal() {
    // This is a flag, not a count: one ShutdownTerminal clears it however many times
    // WakeUpTerminal was called before.
    terminalWorking = true;
    // Stages built without the sound still work their terminals.
    if (unlockingSE) unlockingSE->Play();
}

void LockDeviceBehaviour::ShutdownTerminal() {
    terminalWorking = false;
    if (unlockingSE) unlockingSE->Stop();
}

void LockDeviceBehaviour::ReceivePlayUnSealingTimeline() {
    if (unSealingPlayed) return;
    // Set before the event goes out, so a box reacting to it cannot raise it again. Completing the
    // stream right after its single value means no second one can follow.
    unSealingPlayed = true;
    onPlayUnSealingTimeline.OnNext(Platform::Reactive::Unit{});
    onPlayUnSealingTimeline.OnCompleted();
}

}  // namespace Orvik::Battle
