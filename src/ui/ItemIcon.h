/*
 * Adds a lookup by item id to AsyncIcon, with a master data repository for each instance.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/ui/AsyncIcon.h"

namespace Orvik::Icon {

// A portable item's icon, by item id.
class ItemIcon : public AsyncIcon {
public:
    ItemIcon() : portableItemMasterDataRepository(std::make_shared<MasterData::PortableItemMasterDataRepository>()) {}
    // A copy makes a new repository instead of sharing the original's.
    ItemIcon(const ItemIcon& other)
        : AsyncIcon(other), portableItemMasterDataRepository(std::make_shared<MasterData::PortableItemMasterDataRepository>()) {}

    Platform::Async::Task<> SetItem(std::string id);

private:
    // SetItem holds its own reference, so the repository outlasts a component destroyed during the
    // lookup.
    std::shared_ptr<MasterData::PortableItemMasterDataRepository> portableItemMasterDataRepository;
};

}  // namespace Orvik::Icon
