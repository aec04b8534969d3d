#pragma once
#include <memory>
#include <string_view>

#include "src/masterdata/AbstractInGameItemMasterData.h"
#include "src/masterdata/MasterDataRepository.h"
#include "src/masterdata/MasterDataRepositoryIndex.h"

namespace Orvik::MasterData {

using InGameItemMasterDataRepositoryIndex = MasterDataRepositoryIndex<AbstractInGameItemMasterData>;

// In-battle items of every kind by id.
class InGameItemMasterDataRepository : public MasterDataRepository<AbstractInGameItemMasterData> {
public:
    static constexpr std::string_view IndexPath = "MasterData/Repository/InGameItemMasterDataRepositoryIndex.asset";

    // Without a source it reads under the assets root.
    explicit InGameItemMasterDataRepository(std::unique_ptr<MasterDataAssetSource> assetLoader = nullptr)
        : MasterDataRepository(IndexPath, std::move(assetLoader)) {}
};

}  // namespace Orvik::MasterData
