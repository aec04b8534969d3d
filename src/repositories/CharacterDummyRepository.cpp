/*
 * Makes up a full character roster from master data alone, without any backend call. Characters
 * and skins are read first, then each character is paired with its skins by comparing ids, which
 * scans the whole skin list per character.
 */
#include "src/repositories/CharacterDummyRepository.h"

#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/models/SkillSlot.h"

namespace Orvik::Repository {

Platform::Async::Task<std::vector<CharacterModel>> CharacterDummyRepository::GetAll() {
    // Repositories of this call only; they are disposed when it ends, however it ends.
    MasterData::CharacterMasterDataRepository characterRepository;
    MasterData::CharacterSkinMasterDataRepository skinRepository;
    auto readingCharacters = characterRepository.GetAll();
    auto characters = co_await readingCharacters;
    auto readingSkins = skinRepository.GetAll();
    auto skins = co_await readingSkins;
    std::vector<CharacterModel> models;
    for (const auto& master : characters) {
        std::vector<CharacterSkin> owned;
        for (const auto& skin : skins) {
            auto character = skin->CharacterMasterData();
            // A skin whose character master is missing is skipped; one that matches is added in
            // skin master order.
            if (character && character->Id() == master->Id()) owned.emplace_back(CharacterSkinId(skin->Id()), skin);
        }
        // Only the character id is filled in, so the stairs model joins the master's stairs with a
        // status that holds no progress.
        SharedModel::SkillStairsStatus stairs;
        stairs.CharacterId = master->Id();
        models.emplace_back(CharacterId(master->Id()), master, std::move(owned),
                            std::vector<std::shared_ptr<const CharacterScenarioModel>>{},
                            SkillStairsModel(master->SkillStairs(), stairs), SkillSlot::Empty(), 100, 1, true, std::nullopt);
    }
    co_return models;
}

}  // namespace Orvik::Repository
