#pragma once
#include <memory>
#include <string_view>

#include "src/masterdata/DefaultedMasterDataRepository.h"
#include "src/masterdata/MasterDataRepositoryIndexWithDefault.h"
#include "src/masterdata/ProfileFrameMasterData.h"

namespace Orvik::MasterData {

using ProfileFrameMasterDataRepositoryIndex = MasterDataRepositoryIndexWithDefault<ProfileFrameMasterData>;

// Profile frames by id (their catalog item ids); an empty id gives the index's default.
class ProfileFrameMasterDataRepository : public DefaultedMasterDataRepository<ProfileFrameMasterData> {
public:
    static constexpr std::string_view IndexPath = "MasterData/Repository/ProfileFrameMasterDataRepositoryIndex.asset";

    // Without a source it reads under the assets root.
    explicit ProfileFrameMasterDataRepository(std::unique_ptr<MasterDataAssetSource> assetLoader = nullptr)
        : DefaultedMasterDataRepository(IndexPath, std::move(assetLoader)) {}
};

}  // namespace Orvik::MasterData
