#pragma once
#include <memory>
#include <string_view>

#include "src/masterdata/SeasonMasterData.h"
#include "src/masterdata/MasterDataRepository.h"
#include "src/masterdata/MasterDataRepositoryIndex.h"

namespace Orvik::MasterData {

using SeasonMasterDataRepositoryIndex = MasterDataRepositoryIndex<SeasonMasterData>;

// Seasons by id (their file names, as title data names them).
class SeasonMasterDataRepository : public MasterDataRepository<SeasonMasterData> {
public:
    static constexpr std::string_view IndexPath = "MasterData/Repository/SeasonMasterDataRepositoryIndex.asset";

    // Without a source it reads under the assets root.
    explicit SeasonMasterDataRepository(std::unique_ptr<MasterDataAssetSource> assetLoader = nullptr)
        : MasterDataRepository(IndexPath, std::move(assetLoader)) {}
};

}  // namespace Orvik::MasterData
