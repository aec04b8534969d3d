/*
 * Copies a lock device's unlocking and progress from the host to the other peers. The host
 * subscribes to its device on spawn and writes the networked values, and their callbacks act on
 * the other peers' devices. The terminal handlers have no host test and act on whichever peer
 * receives them.
 */
#include "src/battle/world/NetworkLockDevice.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "src/battle/world/LockDeviceBehaviour.h"

namespace Orvik::Battle {

void NetworkLockDevice::RemapReferences(const Platform::Core::CloneMap& map) { lockDevice = map.Map(lockDevice); }

LockDeviceBehaviour* NetworkLockDevice::LockDevice() const {
    return lockDevice ? lockDevice : (gameObject() ? gameObject()->GetComponent<LockDeviceBehaviour>() : nullptr);
}

std::int32_t NetworkLockDevice::EncodeProgress(float value) {
    // NaN and the infinities have no step number, and casting them to an integer would be
    // undefined, so they are sent as 0.
    if (!std::isfinite(value)) return 0;
    // Rounded to the nearest step, halves away from zero: a value worth 2.4 steps is sent as 2,
    // one worth 2.5 as 3.
    const double steps = std::round(static_cast<double>(value) / ProgressResolution);
    constexpr double limit = std::numeric_limits<std::int32_t>::max();
    // Clamped while still a double, because casting an out-of-range value is undefined. The range
    // is symmetric, so the lowest result is -2147483647.
    return static_cast<std::int32_t>(std::clamp(steps, -limit, limit));
}

void NetworkLockDevice::Spawned() {
    auto* device = LockDevice();
    if (!device || !IsOnHost()) return;
    subscriptions_.Add(device->OnUnlocked().Subscribe([this](Platform::Reactive::Unit) {
        if (IsNetworkSpawned()) IsUnlocked.Set(true);
    }));
    subscriptions_.Add(device->OnProgressChanged().Subscribe([this](float value) {
        if (IsNetworkSpawned()) ProgressValue.Set(EncodeProgress(value));
    }));
}

void NetworkLockDevice::Despawned(Platform::Realtime::NetworkRunner& /*runner*/, bool /*hasState*/) {
    subscriptions_.Dispose();
}

void NetworkLockDevice::OnDestroy() { subscriptions_.Dispose(); }

void NetworkLockDevice::OnIsUnlockedChanged() {
    if (IsOnHost() || !IsUnlocked.Get()) return;
    if (auto* device = LockDevice()) device->Unlock();
}

void NetworkLockDevice::OnProgressChanged() {
    if (IsOnHost()) return;
    if (auto* device = LockDevice()) device->ReplicateProgression(Progress());
}

void NetworkLockDevice::OnWakeUpTerminal() {
    Logger().Log("RPC_S2C_WakeUpTerminal");
    if (auto* device = LockDevice()) device->WakeUpTerminal();
}

void NetworkLockDevice::OnShutdownTerminal() {
    Logger().Log("RPC_S2C_ShutdownTerminal");
    if (auto* device = LockDevice()) device->ShutdownTerminal();
}

}  // namespace Orvik::Battle
