/*
 * Gathers skills from three sources, awaited one after another and appended to a single list.
 */
#include "src/repositories/ShareableSkillRepository.h"

#include "src/masterdata/SkillMasterData.h"
#include "src/models/ItemClass.h"
#include "src/repositories/RepositoryContext.h"

namespace Orvik::Repository {

Platform::Async::Task<std::vector<SkillModel>> ShareableSkillRepository::Get(CharacterId id) {
    std::vector<SkillModel> skills;
    auto finding = characterRepository_->Get(id.ToString());
    auto character = co_await finding;
    // Stops before the other sources are read, so an unknown id costs one lookup.
    if (!character) co_return skills;
    auto role = character->Role();
    auto own = character->SharedSkills();
    skills.insert(skills.end(), own.begin(), own.end());

    auto readingAll = characterRepository_->GetAll();
    auto characters = co_await readingAll;
    for (const auto& other : characters) {
        // The character itself is skipped because its skills were added above, and would otherwise
        // appear twice.
        if (!other.Owned() || other.Id() == id || other.Role() != role) continue;
        auto shared = other.SharedSkills();
        skills.insert(skills.end(), shared.begin(), shared.end());
    }

    auto readingItems = inventoryAPI_->GetInventory(RepositoryContext::Create());
    auto items = co_await readingItems;
    auto masters = skillMasterDataRepository_;
    for (const auto& item : items) {
        if (!ItemClass(item.ItemClass).IsShareableSkill()) continue;
        auto lookup = masters->Get(item.ItemId);
        auto record = co_await lookup;
        // The item itself does not tell its role, so its master record is looked up first. Items
        // for another role are left out.
        if (record->SharingRange().PlayerRole() == role) skills.emplace_back(record, 1);
    }
    co_return skills;
}

}  // namespace Orvik::Repository
