#pragma once
#include <memory>
#include <string_view>

#include "src/masterdata/RepairMemoriesMasterData.h"
#include "src/masterdata/MasterDataRepository.h"
#include "src/masterdata/MasterDataRepositoryIndex.h"

namespace Orvik::MasterData {

using RepairMemoriesMasterDataRepositoryIndex = MasterDataRepositoryIndex<RepairMemoriesMasterData>;

// Story scenarios by their own id.
class RepairMemoriesMasterDataRepository : public MasterDataRepository<RepairMemoriesMasterData> {
public:
    static constexpr std::string_view IndexPath = "MasterData/Repository/RepairMemoriesMasterDataRepositoryIndex.asset";

    // Without a source it reads under the assets root.
    explicit RepairMemoriesMasterDataRepository(std::unique_ptr<MasterDataAssetSource> assetLoader = nullptr)
        : MasterDataRepository(IndexPath, std::move(assetLoader)) {}
};

}  // namespace Orvik::MasterData
