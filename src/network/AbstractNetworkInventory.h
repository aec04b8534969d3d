#pragma once
#include <cstdint>
#include <memory>

#include "platform/reactive/Observable.h"
#include "platform/realtime/PlayerRef.h"
#include "src/network/AbstractOrvikNetworkBehaviour.h"

namespace Orvik::MasterData {
class AbstractInGameItemMasterData;
}

namespace Orvik::Network {

// The networked inventory of a character as the host's spawner knows it. The battle derives its
// network inventory from this class; items are made there, since the network never links the
// battle.
class AbstractNetworkInventory : public AbstractOrvikNetworkBehaviour {
public:
    // Host: one player ref for each peer whose copy of the object has spawned; replayed.
    virtual Platform::Reactive::Observable<Platform::Realtime::PlayerRef> OnSpawned() const = 0;
    // Host: a new item of that record (a weapon or a medical kit) with a new id, announced to every
    // peer. Any other record fails with std::invalid_argument.
    virtual void AddNewItem(std::shared_ptr<const MasterData::AbstractInGameItemMasterData> masterData,
                            std::int32_t useCount, std::int32_t maxUseCount) = 0;

protected:
    AbstractNetworkInventory() = default;
    AbstractNetworkInventory(const AbstractNetworkInventory& other) : AbstractOrvikNetworkBehaviour(other) {}
};

}  // namespace Orvik::Network
