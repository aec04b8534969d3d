/*
 * Binds the generic repository to skill records: the class adds an index path and a constructor
 * that passes it, with ownership of the asset source, to the base.
 */
#pragma once
#include <memory>
#include <string_view>

#include "src/masterdata/SkillMasterData.h"
#include "src/masterdata/MasterDataRepository.h"
#include "src/masterdata/MasterDataRepositoryIndex.h"

namespace Orvik::MasterData {

using SkillMasterDataRepositoryIndex = MasterDataRepositoryIndex<SkillMasterData>;

// Skills by id.
class SkillMasterDataRepository : public MasterDataRepository<SkillMasterData> {
public:
    // Relative, so that without a source it is looked up under the assets root.
    static constexpr std::string_view IndexPath = "MasterData/Repository/SkillMasterDataRepositoryIndex.asset";

    // Without a source it reads under the assets root.
    explicit SkillMasterDataRepository(std::unique_ptr<MasterDataAssetSource> assetLoader = nullptr)
        : MasterDataRepository(IndexPath, std::move(assetLoader)) {}
};

}  // namespace Orvik::MasterData
