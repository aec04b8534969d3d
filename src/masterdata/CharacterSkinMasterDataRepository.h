#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/MasterDataRepository.h"
#include "src/masterdata/MasterDataRepositoryIndex.h"

namespace Orvik::MasterData {

using CharacterSkinMasterDataRepositoryIndex = MasterDataRepositoryIndex<CharacterSkinMasterData>;

// Skins by id (their catalog item ids).
class CharacterSkinMasterDataRepository : public MasterDataRepository<CharacterSkinMasterData> {
public:
    static constexpr std::string_view IndexPath = "MasterData/Repository/CharacterSkinMasterDataRepositoryIndex.asset";

    // Without a source it reads under the assets root.
    explicit CharacterSkinMasterDataRepository(std::unique_ptr<MasterDataAssetSource> assetLoader = nullptr)
        : MasterDataRepository(IndexPath, std::move(assetLoader)) {}

    // The skins of the character with this id, in index order; empty when it has none.
    Platform::Async::Task<MasterDataView<CharacterSkinMasterData>> GetByCharacterId(std::string characterId);
};

}  // namespace Orvik::MasterData
