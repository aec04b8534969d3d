#pragma once
#include <memory>
#include <string_view>

#include "src/masterdata/DefaultedMasterDataRepository.h"
#include "src/masterdata/MasterDataRepositoryIndexWithDefault.h"
#include "src/masterdata/ProfileTitleMasterData.h"

namespace Orvik::MasterData {

using ProfileTitleMasterDataRepositoryIndex = MasterDataRepositoryIndexWithDefault<ProfileTitleMasterData>;

// Profile titles by id (their catalog item ids); an empty id gives the index's default.
class ProfileTitleMasterDataRepository : public DefaultedMasterDataRepository<ProfileTitleMasterData> {
public:
    static constexpr std::string_view IndexPath = "MasterData/Repository/ProfileTitleMasterDataRepositoryIndex.asset";

    // Without a source it reads under the assets root.
    explicit ProfileTitleMasterDataRepository(std::unique_ptr<MasterDataAssetSource> assetLoader = nullptr)
        : DefaultedMasterDataRepository(IndexPath, std::move(assetLoader)) {}
};

}  // namespace Orvik::MasterData
