#include "src/battle/world/LockDeviceBehaviour.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace Orvik::Battle {

LockDeviceBehaviour::LockDeviceBehaviour(const LockDeviceBehaviour& other)
    : Behaviour(other), maxProgress(other.maxProgress) {}

bool LockDeviceBehaviour::TryUnlock(float speed, float& amount) {
    amount = 0.0f;
    if (unlocked) return false;
    const float left = std::max(0.0f, maxProgress - progress);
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
    unlocked = true;
    progress = maxProgress;
    onUnlocked.OnNext(Platform::Reactive::Unit{});
}

void LockDeviceBehaviour::ReceivePlayUnSealingTimeline() {
    if (unSealingPlayed) return;
    unSealingPlayed = true;
    onPlayUnSealingTimeline.OnNext(Platform::Reactive::Unit{});
    onPlayUnSealingTimeline.OnCompleted();
}

}  // namespace Orvik::Battle
