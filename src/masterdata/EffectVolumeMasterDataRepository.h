/*
 * Ties the effect volume records to their index asset; loading and lookup by id come from the base
 * class template.
 */
#pragma once
#include <memory>
#include <string_view>

#include "src/masterdata/EffectVolumeMasterData.h"
#include "src/masterdata/MasterDataRepository.h"
#include "src/masterdata/MasterDataRepositoryIndex.h"

namespace Orvik::MasterData {

using EffectVolumeMasterDataRepositoryIndex = MasterDataRepositoryIndex<EffectVolumeMasterData>;

// Effect volumes by id.
class EffectVolumeMasterDataRepository : public MasterDataRepository<EffectVolumeMasterData> {
public:
    // Handed to the base constructor, so it decides which index is loaded; the view points at a
    // string literal and stays valid for the whole run.
    static constexpr std::string_view IndexPath = "MasterData/Repository/EffectVolumeMasterDataRepositoryIndex.asset";

    // Without a source it reads under the assets root.
    explicit EffectVolumeMasterDataRepository(std::unique_ptr<MasterDataAssetSource> assetLoader = nullptr)
        : MasterDataRepository(IndexPath, std::move(assetLoader)) {}
};

}  // namespace Orvik::MasterData
