#pragma once
#include <memory>
#include <string_view>

#include "src/masterdata/StageSetMasterData.h"
#include "src/masterdata/MasterDataRepository.h"
#include "src/masterdata/MasterDataRepositoryIndex.h"

namespace Orvik::MasterData {

using StageSetMasterDataRepositoryIndex = MasterDataRepositoryIndex<StageSetMasterData>;

// Stage sets by id.
class StageSetMasterDataRepository : public MasterDataRepository<StageSetMasterData> {
public:
    static constexpr std::string_view IndexPath = "MasterData/Repository/StageSetMasterDataRepositoryIndex.asset";

    // Without a source it reads under the assets root.
    explicit StageSetMasterDataRepository(std::unique_ptr<MasterDataAssetSource> assetLoader = nullptr)
        : MasterDataRepository(IndexPath, std::move(assetLoader)) {}
};

}  // namespace Orvik::MasterData
