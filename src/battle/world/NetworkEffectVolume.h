#pragma once
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/Rpc.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/SpawnNotices.h"
#include "src/network/AbstractOrvikNetworkBehaviour.h"

namespace Orvik::MasterData {
class EffectVolumeMasterData;
}

namespace Orvik::Battle {

class CharacterBehaviour;
class NetworkCharacter;

// A volume placed by a skill. Spawned by the host: every peer reports its copy, and once all have,
// the host names the volume's record and its owner for every peer to load.
class NetworkEffectVolume : public Network::AbstractOrvikNetworkBehaviour {
public:
    using PlayerRef = Platform::Realtime::PlayerRef;
    static constexpr const char* TemplateAddress = "Assets/Orvik/Network/NetworkEffectVolume.prefab";

    // Out of line: the owner's call needs the whole character type.
    NetworkEffectVolume();
    NetworkEffectVolume(const NetworkEffectVolume& other);
    ~NetworkEffectVolume() override;

    static void RegisterTemplate();
    static void UnregisterTemplate();

    bool IsInitialized() const { return isInitialized_; }
    const std::shared_ptr<const ::Orvik::MasterData::EffectVolumeMasterData>& MasterData() const { return masterData_; }
    CharacterBehaviour* Owner() const;
    Platform::Reactive::Observable<PlayerRef> OnSpawned() const { return spawnNotices_.OnSpawned(); }

    // Host: every peer loads the volume.
    void LoadEffectVolume(const std::string& id, NetworkCharacter* owner);

    using Sources = Platform::Realtime::RpcSources;
    using Targets = Platform::Realtime::RpcTargets;
    using Info = Platform::Realtime::RpcInfo;
    Platform::Realtime::Rpc<PlayerRef> RPC_C2S_NotifySpawned{this, "RPC_C2S_NotifySpawned", Sources::All,
                                                             Targets::StateAuthority, &NetworkEffectVolume::OnNotifySpawned};
    Platform::Realtime::Rpc<std::string, NetworkCharacter*> RPC_S2C_LoadEffectVolume{
        this, "RPC_S2C_LoadEffectVolume", Sources::StateAuthority, Targets::All, &NetworkEffectVolume::OnLoadEffectVolume};

    void Spawned() override;

private:
    void OnNotifySpawned(const Info& info, PlayerRef player);
    void OnLoadEffectVolume(std::string id, NetworkCharacter* owner);

    bool isInitialized_ = false;
    std::shared_ptr<const ::Orvik::MasterData::EffectVolumeMasterData> masterData_;
    Platform::Core::Ref<Platform::Core::Object> ownerObject_;
    CharacterBehaviour* owner_ = nullptr;
    SpawnNotices spawnNotices_;
};

}  // namespace Orvik::Battle
