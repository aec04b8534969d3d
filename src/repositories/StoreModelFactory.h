#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/masterdata/ProfileFrameMasterDataRepository.h"
#include "src/masterdata/ProfileIconMasterDataRepository.h"
#include "src/masterdata/ProfileTitleMasterDataRepository.h"
#include "src/models/CatalogItemModel.h"
#include "src/models/DropTableModel.h"
#include "src/models/StoreItemModel.h"
#include "src/models/StoreModel.h"
#include "src/repositories/IStoreRepository.h"
#include "src/repositories/StoreItemStockStatusRepository.h"
#include "src/strings/StringTable.h"

namespace Orvik::Repository {

// Builds the item models of stores, catalogs and drop tables, each joined with its master record.
// Catalogs are kept per version for the factory's life.
class StoreModelFactory {
public:
    static constexpr const char* DefaultCatalogVersion = "0.0.1";

    // One catalog version as the store repository answered it.
    struct Catalog {
        std::shared_ptr<const IStoreRepository::Catalog> ItemMap;
    };
    using CatalogItemPtr = std::shared_ptr<const CatalogItemModel>;

    StoreModelFactory(std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository,
                      std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository,
                      std::shared_ptr<MasterData::PortableItemMasterDataRepository> portableItemMasterDataRepository,
                      std::shared_ptr<MasterData::ProfileFrameMasterDataRepository> profileFrameMasterDataRepository,
                      std::shared_ptr<MasterData::ProfileIconMasterDataRepository> profileIconMasterDataRepository,
                      std::shared_ptr<MasterData::ProfileTitleMasterDataRepository> profileTitleMasterDataRepository,
                      std::shared_ptr<IStoreRepository> storeRepository,
                      std::shared_ptr<StoreItemStockStatusRepository> storeItemStockStatusRepository,
                      std::shared_ptr<StringTable> stringTable);

    // Every store item converted; one failure fails the store.
    Platform::Async::Task<StoreModel> FromAPIResponse(IStoreRepository::StoreItems store);
    // Under the loading overlay; an item id the catalog lacks or a missing master record fails.
    Platform::Async::Task<std::shared_ptr<const StoreItemModel>> CreateStoreItemModel(
        std::string catalogVersion, Platform::Backend::StoreItem storeItem);
    // In catalog "0.0.1". An id the catalog lacks fails with the lookup error.
    Platform::Async::Task<CatalogItemPtr> CreateCatalogItemModel(std::string itemId);
    Platform::Async::Task<CatalogItemPtr> CreateCatalogItemModel(std::string catalogVersion, std::string itemId);
    // Null, with the failure in the error log, when the item or anything in its bundle cannot be
    // built. A bundle met again inside its own expansion stands for itself, unexpanded.
    Platform::Async::Task<CatalogItemPtr> CreateCatalogItemModel(Platform::Backend::CatalogItem catalogItem);
    // Probabilities in percent of the total weight; a total of 0 gives 0.
    Platform::Async::Task<DropTableModel> CreateDropTableModel(std::string dropTableId);

    Platform::Async::Task<Catalog> GetCatalog(std::string catalogVersion);

private:
    // The bundles being expanded around this conversion, outermost first.
    using Expanding = std::vector<std::string>;

    Platform::Async::Task<CatalogItemPtr> CreateCatalogItemModel(std::string catalogVersion, std::string itemId,
                                                                 Expanding expanding);
    Platform::Async::Task<CatalogItemPtr> Build(Platform::Backend::CatalogItem catalogItem, Expanding expanding);
    Platform::Async::Task<DropTableModel> CreateDropTableModel(std::string dropTableId, Expanding expanding);
    Platform::Async::Task<std::shared_ptr<const MasterData::IdentifiedMasterData>> FindMasterData(
        const Platform::Backend::CatalogItem& catalogItem);

    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository_;
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository_;
    std::shared_ptr<MasterData::PortableItemMasterDataRepository> portableItemMasterDataRepository_;
    std::shared_ptr<MasterData::ProfileFrameMasterDataRepository> profileFrameMasterDataRepository_;
    std::shared_ptr<MasterData::ProfileIconMasterDataRepository> profileIconMasterDataRepository_;
    std::shared_ptr<MasterData::ProfileTitleMasterDataRepository> profileTitleMasterDataRepository_;
    std::shared_ptr<IStoreRepository> storeRepository_;
    std::shared_ptr<StoreItemStockStatusRepository> storeItemStockStatusRepository_;
    std::shared_ptr<StringTable> stringTable_;
    std::map<std::string, Catalog> catalogMap_;
};

}  // namespace Orvik::Repository
