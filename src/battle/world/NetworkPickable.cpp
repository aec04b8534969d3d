/*
 * Carries a pickable's messages between the host and the peers. A spawned copy reports its player
 * to the state authority, which gathers the reports in spawnNotices_. The load message carries
 * only the item's id and counts, so each peer looks the item up in its own master data before it
 * initializes its PickableBehaviour. That lookup is asynchronous and may end after the object has
 * gone. The pick message plays the removal on every peer.
 */
#include "src/battle/world/NetworkPickable.h"

#include <exception>
#include <utility>

#include "platform/assets/TemplateRegistry.h"
#include "platform/async/Task.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/SphereCollider.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/PickableBehaviour.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"

namespace Orvik::Battle {

namespace {

// Looks the item up and loads it, unless the pickable went meanwhile; an unknown id leaves it
// unloaded, so the host never hands it out.
Platform::Async::Task<> LoadAnnouncedItem(Platform::Core::Ref<NetworkPickable> owner, std::string itemMasterId,
                                          std::int32_t useCount, std::int32_t maxUseCount, bool showDropEffect,
                                          std::function<void(NetworkPickable&, PickableBehaviour::ItemMaster)> done) {
    std::shared_ptr<const MasterData::AbstractInGameItemMasterData> master;
    try {
        MasterData::InGameItemMasterDataRepository repository;
        master = co_await repository.Get(itemMasterId);
    } catch (const std::exception& error) {
        Platform::Core::Debug::LogError("The item " + itemMasterId + " could not be loaded: " + error.what());
        co_return;
    }
    // Resolved only after the await: a plain pointer taken before it could dangle by now.
    auto* self = owner.get();
    if (!self) co_return;
    if (!master) {
        Platform::Core::Debug::LogError("The item " + itemMasterId + " is not in the master data");
        co_return;
    }
    // Passes a copy of master, because the next line moves it away.
    if (auto* pickable = self->Pickable()) pickable->Initialize(master, useCount, maxUseCount, showDropEffect);
    done(*self, std::move(master));
}

}  // namespace

NetworkPickable::NetworkPickable() = default;
// Only the reference is copied; the initialized flag and the gathered notices start anew in the
// clone.
NetworkPickable::NetworkPickable(const NetworkPickable& other)
    : AbstractOrvikNetworkBehaviour(other), pickable(other.pickable) {}
NetworkPickable::~NetworkPickable() = default;

// Until this runs, a clone's copied pointer still names the source's component.
void NetworkPickable::RemapReferences(const Platform::Core::CloneMap& map) { pickable = map.Map(pickable); }

void NetworkPickable::RegisterTemplate() {
    Platform::Assets::TemplateRegistry::Register(TemplateAddress, [] {
        auto root = Platform::Core::GameObject::CreateTemplate("NetworkPickable");
        root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(TemplateAddress);
        auto* twin = root->AddComponent<NetworkPickable>();
        twin->pickable = root->AddComponent<PickableBehaviour>();
        // The item's model is loaded under it once the item is known.
        twin->pickable->modelRoot = Platform::Core::GameObject::Create("Model", root->transform());
        // Survivors find what they can take through colliders; a trigger, so nobody trips on it.
        auto* reach = root->AddComponent<Platform::Physics::SphereCollider>();
        // With radius 0.5 around y = 0.3, the reach spans from y = -0.2 to y = 0.8 in local space.
        reach->SetCenter({0, 0.3f, 0});
        reach->SetRadius(0.5f);
        reach->SetIsTrigger(true);
        return root;
    });
}

void NetworkPickable::UnregisterTemplate() { Platform::Assets::TemplateRegistry::Unregister(TemplateAddress); }

PickableBehaviour* NetworkPickable::Pickable() const {
    // The fallback is searched on each call and not stored; the result is null when neither source
    // has a pickable, so callers check it.
    return pickable ? pickable : (gameObject() ? gameObject()->GetComponent<PickableBehaviour>() : nullptr);
}

void NetworkPickable::PickAndDestroy(NetworkCharacter* catcher) { RPC_S2C_PicAndDestroy(catcher); }

void NetworkPickable::Spawned() {
    auto* runner = Runner();
    const auto local = runner ? runner->LocalPlayer() : PlayerRef{};
    const_cast<OrvikLogger&>(Logger()).SetIdentifiedColor(local.PlayerId());
    RPC_C2S_NotifySpawned(local);
    // A template that names its item needs no load message.
    auto* item = Pickable();
    // The template's own counts are kept here, and the flag is set at once since there is no
    // lookup to wait for. An item that is already initialized is left alone.
    if (item && item->ItemMasterData() && !item->IsInitialized()) {
        item->Initialize();
        isInitialized_ = true;
    }
}

void NetworkPickable::OnNotifySpawned(const Info& info, PlayerRef player) {
    Logger().Log("RPC_C2S_NotifySpawned " + player.ToString());
    // The call's info goes along with the named player, so the notice need not rely on the
    // message's argument alone.
    spawnNotices_.Notice(info, player);
}

void NetworkPickable::OnLoadItem(std::string itemMasterId, std::int32_t useCount, std::int32_t maxUseCount,
                                 bool showDropEffect) {
    Logger().Log("RPC_S2C_LoadItem " + itemMasterId + " " + std::to_string(useCount));
    // Not awaited: the handler returns while the lookup may still run, so IsInitialized can stay
    // false for some frames after this message.
    LoadAnnouncedItem(Platform::Core::Ref<NetworkPickable>(this), std::move(itemMasterId), useCount, maxUseCount,
                      showDropEffect, [](NetworkPickable& self, PickableBehaviour::ItemMaster) { self.isInitialized_ = true; })
        .Forget();
}

void NetworkPickable::OnPicAndDestroy(NetworkCharacter* catcher) {
    Logger().Log("RPC_S2C_PicAndDestroy " + (catcher && catcher->gameObject() ? catcher->gameObject()->name() : std::string()));
    // A null catcher still removes the pickable: no effect flies, and the object is destroyed
    // directly.
    if (auto* item = Pickable()) item->PickAndDestroy(catcher ? catcher->transform() : nullptr).Forget();
}

}  // namespace Orvik::Battle
