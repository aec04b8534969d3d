/*
 * Starts a skill's effect volume on every peer from no more than a record id and an owner. Spawned
 * reports the local copy to the state authority; LoadEffectVolume then sends the id and the owner
 * to all peers, and each looks the record up for itself in an asynchronous task. The record, the
 * owner and the initialized flag are set, and the EffectVolumeBehaviour started, only once that
 * task has a record. A failed lookup is logged and leaves them as they were.
 */
#include "src/battle/world/NetworkEffectVolume.h"

#include <exception>
#include <functional>
#include <utility>

#include "platform/assets/TemplateRegistry.h"
#include "platform/async/Task.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/skill/EffectVolumeBehaviour.h"
#include "src/masterdata/EffectVolumeMasterDataRepository.h"

namespace Orvik::Battle {

namespace {

using VolumeMaster = std::shared_ptr<const MasterData::EffectVolumeMasterData>;

// Looks the volume up and hands it on, unless the object went meanwhile; an unknown id leaves the
// volume unloaded.
Platform::Async::Task<> LoadAnnouncedVolume(Platform::Core::Ref<NetworkEffectVolume> owner, std::string id,
                                            std::function<void(NetworkEffectVolume&, VolumeMaster)> done) {
    // The parameters are taken by value, so the coroutine keeps its own copies while it is
    // suspended and the caller's are gone.
    VolumeMaster master;
    try {
        MasterData::EffectVolumeMasterDataRepository repository;
        master = co_await repository.Get(id);
    } catch (const std::exception& error) {
        // Nothing awaits this task, so the failure is reported here and goes no further.
        Platform::Core::Debug::LogError("The effect volume " + id + " could not be loaded: " + error.what());
        co_return;
    }
    // Read after the co_await: a raw pointer taken before it could dangle by the time the
    // coroutine resumes.
    auto* self = owner.get();
    if (!self) co_return;
    if (!master) {
        Platform::Core::Debug::LogError("The effect volume " + id + " is not in the master data");
        co_return;
    }
    done(*self, std::move(master));
}

}  // namespace

NetworkEffectVolume::NetworkEffectVolume() = default;
// Copies the base alone: a clone starts uninitialized, without a record, an owner or spawn notices
// from its source.
NetworkEffectVolume::NetworkEffectVolume(const NetworkEffectVolume& other) : AbstractOrvikNetworkBehaviour(other) {}
NetworkEffectVolume::~NetworkEffectVolume() = default;

void NetworkEffectVolume::RegisterTemplate() {
    Platform::Assets::TemplateRegistry::Register(TemplateAddress, [] {
        auto root = Platform::Core::GameObject::CreateTemplate("NetworkEffectVolume");
        root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(TemplateAddress);
        root->AddComponent<NetworkEffectVolume>();
        root->AddComponent<EffectVolumeBehaviour>();
        return root;
    });
}

void NetworkEffectVolume::UnregisterTemplate() { Platform::Assets::TemplateRegistry::Unregister(TemplateAddress); }

// owner_ is a plain pointer and cannot tell that its character is gone. ownerObject_ refers to the
// NetworkCharacter it was taken from, and owner_ is handed out only while that one lives.
CharacterBehaviour* NetworkEffectVolume::Owner() const { return ownerObject_ ? owner_ : nullptr; }

void NetworkEffectVolume::LoadEffectVolume(const std::string& id, NetworkCharacter* owner) {
    RPC_S2C_LoadEffectVolume(id, owner);
}

void NetworkEffectVolume::Spawned() {
    auto* runner = Runner();
    const auto local = runner ? runner->LocalPlayer() : PlayerRef{};
    const_cast<OrvikLogger&>(Logger()).SetIdentifiedColor(local.PlayerId());
    RPC_C2S_NotifySpawned(local);
}

void NetworkEffectVolume::OnNotifySpawned(const Info& info, PlayerRef player) {
    Logger().Log("RPC_C2S_NotifySpawned " + player.ToString());
    spawnNotices_.Notice(info, player);
}

void NetworkEffectVolume::OnLoadEffectVolume(std::string id, NetworkCharacter* owner) {
    Logger().Log("RPC_S2C_LoadEffectVolume " + id + " " +
                 (owner && owner->gameObject() ? owner->gameObject()->name() : std::string()));
    // Taken while the owner is known to be there; ownerRef tells after the lookup whether the
    // pointer may still be used.
    CharacterBehaviour* behaviour = owner ? owner->CharacterBehaviour() : nullptr;
    LoadAnnouncedVolume(Platform::Core::Ref<NetworkEffectVolume>(this), std::move(id),
                        [behaviour, ownerRef = Platform::Core::Ref<Platform::Core::Object>(owner)](
                            NetworkEffectVolume& self, VolumeMaster master) {
                            self.masterData_ = std::move(master);
                            // An owner that was null, or went during the lookup, is not stored: on
                            // a first load Owner() is then null and the volume starts without one.
                            if (ownerRef) {
                                self.owner_ = behaviour;
                                self.ownerObject_ = ownerRef;
                            }
                            self.isInitialized_ = true;
                            // The volume itself starts once its record is known on this peer.
                            auto* behaviour = self.gameObject()->GetComponent<EffectVolumeBehaviour>();
                            if (!behaviour) behaviour = self.gameObject()->AddComponent<EffectVolumeBehaviour>();
                            behaviour->Initialize(self.masterData_, self.Owner());
                        })
        .Forget();
}

}  // namespace Orvik::Battle
