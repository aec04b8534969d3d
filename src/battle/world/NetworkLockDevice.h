#pragma once
#include <cstdint>

#include "platform/reactive/Disposables.h"
#include "platform/realtime/Networked.h"
#include "platform/realtime/Rpc.h"
#include "src/network/AbstractOrvikNetworkBehaviour.h"

namespace Orvik::Battle {

class LockDeviceBehaviour;

// The replicated twin of a tower placed in the stage: the host writes the device's unlocked flag
// and progress, the other peers feed them back into their own device.
class NetworkLockDevice : public Network::AbstractOrvikNetworkBehaviour {
public:
    // The progress travels in steps of this size.
    static constexpr float ProgressResolution = 0.001f;

    NetworkLockDevice() = default;
    NetworkLockDevice(const NetworkLockDevice& other) : AbstractOrvikNetworkBehaviour(other), lockDevice(other.lockDevice) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The device on the same object when not set.
    LockDeviceBehaviour* lockDevice = nullptr;
    LockDeviceBehaviour* LockDevice() const;

    // The progress as it reads back after travelling.
    static std::int32_t EncodeProgress(float value);
    static float DecodeProgress(std::int32_t value) { return static_cast<float>(value) * ProgressResolution; }
    float Progress() const { return DecodeProgress(ProgressValue.Get()); }

    // Host: the terminal sound starts / stops on every peer.
    void WakeUpTerminal() { RPC_S2C_WakeUpTerminal(); }
    void ShutdownTerminal() { RPC_S2C_ShutdownTerminal(); }

    Platform::Realtime::Networked<bool> IsUnlocked{this, "IsUnlocked", false, &NetworkLockDevice::OnIsUnlockedChanged};
    Platform::Realtime::Networked<std::int32_t> ProgressValue{this, "Progress", 0, &NetworkLockDevice::OnProgressChanged};

    using Sources = Platform::Realtime::RpcSources;
    using Targets = Platform::Realtime::RpcTargets;
    Platform::Realtime::Rpc<> RPC_S2C_WakeUpTerminal{this, "RPC_S2C_WakeUpTerminal", Sources::StateAuthority,
                                                     Targets::All, &NetworkLockDevice::OnWakeUpTerminal};
    Platform::Realtime::Rpc<> RPC_S2C_ShutdownTerminal{this, "RPC_S2C_ShutdownTerminal", Sources::StateAuthority,
                                                       Targets::All, &NetworkLockDevice::OnShutdownTerminal};

    void Spawned() override;
    void Despawned(Platform::Realtime::NetworkRunner& runner, bool hasState) override;

protected:
    void OnDestroy() override;

private:
    void OnIsUnlockedChanged();
    void OnProgressChanged();
    void OnWakeUpTerminal();
    void OnShutdownTerminal();

    Platform::Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Orvik::Battle
