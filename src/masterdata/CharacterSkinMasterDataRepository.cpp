/*
 * Finds the skins of one character by scanning the skin index and comparing the id of each skin's
 * character; the member only starts the load and moves the id into the coroutine.
 */
#include "src/masterdata/CharacterSkinMasterDataRepository.h"

#include "src/masterdata/CharacterMasterData.h"

namespace Orvik::MasterData {
namespace {

Platform::Async::Task<MasterDataView<CharacterSkinMasterData>> ByCharacterId(
    Platform::Async::Task<std::shared_ptr<const CharacterSkinMasterDataRepositoryIndex>> loading,
    std::string characterId) {
    const auto index = co_await loading;
    MasterDataView<CharacterSkinMasterData>::Items skins;
    for (const auto& skin : index->All()) {
        // The weak reference is locked once and held while its id is compared; a skin whose
        // reference gives null is left out.
        const auto character = skin->CharacterMasterData();
        if (character && character->Id() == characterId) skins.push_back(skin);
    }
    co_return MasterDataView<CharacterSkinMasterData>(std::move(skins));
}

}  // namespace

Platform::Async::Task<MasterDataView<CharacterSkinMasterData>> CharacterSkinMasterDataRepository::GetByCharacterId(
    std::string characterId) {
    return ByCharacterId(Initialize(), std::move(characterId));
}

}  // namespace Orvik::MasterData
