#pragma once
#include <memory>
#include <string_view>

#include "src/masterdata/BattlePassMasterData.h"
#include "src/masterdata/MasterDataRepository.h"
#include "src/masterdata/MasterDataRepositoryIndex.h"

namespace Orvik::MasterData {

using BattlePassMasterDataRepositoryIndex = MasterDataRepositoryIndex<BattlePassMasterData>;

// Battle passes by id (their file names, as title data names them).
class BattlePassMasterDataRepository : public MasterDataRepository<BattlePassMasterData> {
public:
    static constexpr std::string_view IndexPath = "MasterData/Repository/BattlePassMasterDataRepositoryIndex.asset";

    // Without a source it reads under the assets root.
    explicit BattlePassMasterDataRepository(std::unique_ptr<MasterDataAssetSource> assetLoader = nullptr)
        : MasterDataRepository(IndexPath, std::move(assetLoader)) {}
};

}  // namespace Orvik::MasterData
