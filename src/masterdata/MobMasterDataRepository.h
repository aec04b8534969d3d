#pragma once
#include <memory>
#include <string_view>

#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/MasterDataRepository.h"
#include "src/masterdata/MasterDataRepositoryIndex.h"

namespace Orvik::MasterData {

using MobMasterDataRepositoryIndex = MasterDataRepositoryIndex<MobMasterData>;

// Mobs by id.
class MobMasterDataRepository : public MasterDataRepository<MobMasterData> {
public:
    static constexpr std::string_view IndexPath = "MasterData/Repository/MobMasterDataRepositoryIndex.asset";

    // Without a source it reads under the assets root.
    explicit MobMasterDataRepository(std::unique_ptr<MasterDataAssetSource> assetLoader = nullptr)
        : MasterDataRepository(IndexPath, std::move(assetLoader)) {}
};

}  // namespace Orvik::MasterData
