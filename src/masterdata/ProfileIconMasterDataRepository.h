#pragma once
#include <memory>
#include <string_view>

#include "src/masterdata/DefaultedMasterDataRepository.h"
#include "src/masterdata/MasterDataRepositoryIndexWithDefault.h"
#include "src/masterdata/ProfileIconMasterData.h"

namespace Orvik::MasterData {

using ProfileIconMasterDataRepositoryIndex = MasterDataRepositoryIndexWithDefault<ProfileIconMasterData>;

// Profile icons by id (their catalog item ids); an empty id gives the index's default.
class ProfileIconMasterDataRepository : public DefaultedMasterDataRepository<ProfileIconMasterData> {
public:
    static constexpr std::string_view IndexPath = "MasterData/Repository/ProfileIconMasterDataRepositoryIndex.asset";

    // Without a source it reads under the assets root.
    explicit ProfileIconMasterDataRepository(std::unique_ptr<MasterDataAssetSource> assetLoader = nullptr)
        : DefaultedMasterDataRepository(IndexPath, std::move(assetLoader)) {}
};

}  // namespace Orvik::MasterData
