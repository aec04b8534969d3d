#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterMasterDataRepositoryIndex.h"
#include "src/masterdata/MasterDataRepository.h"

namespace Orvik::MasterData {

// Characters by id (their catalog item ids), listed in `listOrder`.
class CharacterMasterDataRepository
    : public MasterDataRepository<CharacterMasterData, CharacterMasterDataRepositoryIndex> {
public:
    static constexpr std::string_view IndexPath = "MasterData/Repository/CharacterMasterDataRepositoryIndex.asset";

    // Without a source it reads under the assets root.
    explicit CharacterMasterDataRepository(std::unique_ptr<MasterDataAssetSource> assetLoader = nullptr)
        : MasterDataRepository(IndexPath, std::move(assetLoader)) {}

    // Every character by `listOrder`, ascending; equal orders keep index order.
    Platform::Async::Task<MasterDataView<CharacterMasterData>> GetAll();
    // The characters of GetAll() whose role is Killer, respectively Survivor.
    Platform::Async::Task<MasterDataView<CharacterMasterData>> GetKillerMasters();
    Platform::Async::Task<MasterDataView<CharacterMasterData>> GetSurvivorsMasters();
    // Null when the index names none.
    Platform::Async::Task<std::shared_ptr<const CharacterMasterData>> GetDefaultKiller();
    Platform::Async::Task<std::shared_ptr<const CharacterMasterData>> GetDefaultSurvivor();
    // The first character in index order whose immortal killer has this id; null when none has.
    Platform::Async::Task<std::shared_ptr<const CharacterMasterData>> GetByImmortalKillerId(std::string immortalKillerId);
};

}  // namespace Orvik::MasterData
