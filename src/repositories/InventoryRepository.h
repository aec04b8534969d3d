#pragma once
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/models/InventoryModel.h"
#include "src/remoteapi/BackendInventoryAPI.h"
#include "src/repositories/ICharacterRepository.h"

namespace Orvik::Repository {

// What the player owns, from the backend inventory: characters (not trial-only ones), skins, and
// portable items with a use count. Instances of one portable item count as one item with their uses
// summed.
class InventoryRepository {
public:
    InventoryRepository(std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI,
                        std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository,
                        std::shared_ptr<MasterData::PortableItemMasterDataRepository> portableItemMasterDataRepository,
                        std::shared_ptr<ICharacterRepository> characterRepository);

    // A skin or portable item without its master record fails with the index's key-not-found error.
    Platform::Async::Task<InventoryModel> Get();
    Platform::Async::Task<std::vector<Platform::Backend::ItemInstance>> GetAll(RemoteAPI::APIContext context);

private:
    std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI_;
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository_;
    std::shared_ptr<MasterData::PortableItemMasterDataRepository> portableItemMasterDataRepository_;
    std::shared_ptr<ICharacterRepository> characterRepository_;
};

}  // namespace Orvik::Repository
