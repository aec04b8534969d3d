/*
 * Provides character settings held in memory, built from master data at the first GetAll and
 * replaced by SetAll. Later GetAll calls answer from the stored list, so changes last as long as
 * this object and are written nowhere else. GetAll has to finish once before SetAll may be called.
 */
#include "src/repositories/CharacterSettingDummyRepository.h"

#include <stdexcept>

#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/masterdata/SkillMasterDataRepository.h"

namespace Orvik::Repository {

using MasterData::InGameCharacterRole;

Platform::Async::Task<CharacterSettingCollection> CharacterSettingDummyRepository::GetAll() {
    if (!characterSettingList_) {
        MasterData::CharacterMasterDataRepository characterRepository;
        MasterData::CharacterSkinMasterDataRepository skinRepository;
        MasterData::SkillMasterDataRepository skillRepository;
        auto readingCharacters = characterRepository.GetAll();
        auto characters = co_await readingCharacters;
        auto readingSkins = skinRepository.GetAll();
        auto skins = co_await readingSkins;
        auto readingSkills = skillRepository.GetAll();
        auto skills = co_await readingSkills;
        std::vector<std::string> skillIds;
        // Takes the first four skills, or fewer if the master data has fewer; every character gets
        // this same list.
        for (std::size_t i = 0; i < skills.size() && i < 4; ++i) skillIds.push_back(skills[i]->Id());
        std::vector<std::shared_ptr<CharacterSettingModel>> list;
        bool killerSelected = false, survivorSelected = false;
        for (const auto& master : characters) {
            // A character without skins keeps the empty skin id.
            CharacterSkinId skinId;
            for (const auto& skin : skins) {
                auto owner = skin->CharacterMasterData();
                if (owner && owner->Id() == master->Id()) {
                    skinId = CharacterSkinId(skin->Id());
                    // The first skin in master order wins.
                    break;
                }
            }
            bool selected = false;
            // The chained assignment marks this character and closes the role for later ones. With
            // killers K1, K2 and survivors S1, S2 in that order, K1 and S1 are selected.
            if (master->Role() == InGameCharacterRole::Killer && !killerSelected) selected = killerSelected = true;
            if (master->Role() == InGameCharacterRole::Survivor && !survivorSelected) selected = survivorSelected = true;
            list.push_back(std::make_shared<CharacterSettingModel>(master->Role(), CharacterId(master->Id()), skinId,
                                                                   skillIds, selected));
        }
        // Stored only once complete, so a failed read leaves the list unbuilt and the next GetAll
        // tries again.
        characterSettingList_ = std::move(list);
    }
    co_return CharacterSettingCollection(*characterSettingList_);
}

Platform::Async::Task<> CharacterSettingDummyRepository::SetAll(CharacterSettingCollection collection) {
    // An empty list counts as built; only a list that was never built is refused.
    if (!characterSettingList_) throw std::logic_error("The dummy character settings are not built yet");
    *characterSettingList_ = collection.Values();
    co_return;
}

}  // namespace Orvik::Repository
