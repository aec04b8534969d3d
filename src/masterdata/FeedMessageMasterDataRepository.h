#pragma once
#include <memory>
#include <string_view>

#include "src/masterdata/FeedMessageMasterData.h"
#include "src/masterdata/MasterDataRepository.h"
#include "src/masterdata/MasterDataRepositoryIndex.h"

namespace Orvik::MasterData {

using FeedMessageMasterDataRepositoryIndex = MasterDataRepositoryIndex<FeedMessageMasterData>;

// Battle feed messages by id.
class FeedMessageMasterDataRepository : public MasterDataRepository<FeedMessageMasterData> {
public:
    static constexpr std::string_view IndexPath = "MasterData/Repository/FeedMessageMasterDataRepositoryIndex.asset";

    // Without a source it reads under the assets root.
    explicit FeedMessageMasterDataRepository(std::unique_ptr<MasterDataAssetSource> assetLoader = nullptr)
        : MasterDataRepository(IndexPath, std::move(assetLoader)) {}
};

}  // namespace Orvik::MasterData
