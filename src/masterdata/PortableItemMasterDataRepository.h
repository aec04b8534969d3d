#pragma once
#include <memory>
#include <string_view>

#include "src/masterdata/AbstractPortableItemMasterData.h"
#include "src/masterdata/MasterDataRepository.h"
#include "src/masterdata/MasterDataRepositoryIndex.h"

namespace Orvik::MasterData {

using PortableItemMasterDataRepositoryIndex = MasterDataRepositoryIndex<AbstractPortableItemMasterData>;

// Portable items of every kind by id (their inventory item ids).
class PortableItemMasterDataRepository : public MasterDataRepository<AbstractPortableItemMasterData> {
public:
    static constexpr std::string_view IndexPath = "MasterData/Repository/PortableItemMasterDataRepositoryIndex.asset";

    // Without a source it reads under the assets root.
    explicit PortableItemMasterDataRepository(std::unique_ptr<MasterDataAssetSource> assetLoader = nullptr)
        : MasterDataRepository(IndexPath, std::move(assetLoader)) {}
};

}  // namespace Orvik::MasterData
