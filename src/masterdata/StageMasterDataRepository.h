/*
 * Binds the generic repository to stage records: the class supplies the index path, and the
 * constructor passes it on together with ownership of the asset source.
 */
#pragma once
#include <memory>
#include <string_view>

#include "src/masterdata/StageMasterData.h"
#include "src/masterdata/MasterDataRepository.h"
#include "src/masterdata/MasterDataRepositoryIndex.h"

namespace Orvik::MasterData {

using StageMasterDataRepositoryIndex = MasterDataRepositoryIndex<StageMasterData>;

// Stages by id.
class StageMasterDataRepository : public MasterDataRepository<StageMasterData> {
public:
    // Relative, so that without a source it is looked up under the assets root.
    static constexpr std::string_view IndexPath = "MasterData/Repository/StageMasterDataRepositoryIndex.asset";

    // Without a source it reads under the assets root.
    explicit StageMasterDataRepository(std::unique_ptr<MasterDataAssetSource> assetLoader = nullptr)
        : MasterDataRepository(IndexPath, std::move(assetLoader)) {}
};

}  // namespace Orvik::MasterData
