/*
 * Collects everything the character model factory needs and hands it over in one call. GetAll
 * awaits each source in turn, so an error in one stops the later reads and no partial list is
 * returned. Character and skin ids come from the same inventory read, which keeps the two
 * consistent with each other. The joining rules themselves lie in the factory.
 */
#include "src/repositories/CharacterRepository.h"

#include <set>

#include "src/data/TrialCharacter.h"
#include "src/repositories/ReleasedScenarioRepository.h"
#include "src/repositories/RepositoryContext.h"
#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {
namespace {

// The item ids of that class, each once, in inventory order.
std::vector<std::string> OwnedIds(const std::vector<Platform::Backend::ItemInstance>& items, const char* itemClass) {
    // The vector keeps the order and the set drops repeats. For "Character", the items Character
    // a, Skin s, Character b, Character a give a, b.
    std::vector<std::string> ids;
    std::set<std::string> seen;
    for (const auto& item : items) {
        if (item.ItemClass == itemClass && seen.insert(item.ItemId).second) ids.push_back(item.ItemId);
    }
    return ids;
}

}  // namespace

CharacterRepository::CharacterRepository(
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository,
    std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI,
    std::shared_ptr<CharacterSkillPointRepository> characterSkillPointRepository,
    std::shared_ptr<CharacterStatusRepository> characterStatusRepository,
    std::shared_ptr<CharacterModelFactory> characterModelFactory,
    std::shared_ptr<ScenarioStatusRepository> scenarioStatusRepository,
    std::shared_ptr<SkillStairsStatusRepository> skillStairsStatusRepository,
    std::shared_ptr<SkillSlotStatusRepository> skillSlotStatusRepository,
    std::shared_ptr<TitleDataRepository> titleDataRepository)
    : characterMasterDataRepository_(std::move(characterMasterDataRepository)),
      inventoryAPI_(std::move(inventoryAPI)),
      characterSkillPointRepository_(std::move(characterSkillPointRepository)),
      characterStatusRepository_(std::move(characterStatusRepository)),
      characterModelFactory_(std::move(characterModelFactory)),
      scenarioStatusRepository_(std::move(scenarioStatusRepository)),
      skillStairsStatusRepository_(std::move(skillStairsStatusRepository)),
      skillSlotStatusRepository_(std::move(skillSlotStatusRepository)),
      titleDataRepository_(std::move(titleDataRepository)) {}

// The members are used after each wait, so the repository must stay alive until the task ends.
Platform::Async::Task<std::vector<CharacterModel>> CharacterRepository::GetAll() {
    auto readingInventory = inventoryAPI_->GetInventory(RepositoryContext::Create());
    auto inventory = co_await readingInventory;
    auto ownedCharacters = OwnedIds(inventory, "Character");
    auto readingStatuses = characterStatusRepository_->GetAll();
    auto statuses = co_await readingStatuses;
    auto ownedSkins = OwnedIds(inventory, "Skin");
    auto readingSkillPoints = characterSkillPointRepository_->GetAll();
    auto skillPoints = co_await readingSkillPoints;
    auto readingScenarios = scenarioStatusRepository_->GetAll();
    auto scenarios = co_await readingScenarios;
    // This read is static and immediate, unlike the others; the ids become a set for the factory.
    auto releasedIds = ReleasedScenarioRepository::GetAll();
    std::set<std::string> released(releasedIds.begin(), releasedIds.end());
    auto readingStairs = skillStairsStatusRepository_->GetAll();
    auto stairs = co_await readingStairs;
    auto readingSlots = skillSlotStatusRepository_->GetAll();
    auto slots = co_await readingSlots;
    auto readingTrials = titleDataRepository_->Get("TrialCharacters");
    auto trialText = co_await readingTrials;
    // Stays without a value when title data has no "TrialCharacters", so the factory can tell an
    // absent key from an empty list.
    std::optional<std::vector<SharedModels::TrialCharacter>> trials;
    if (trialText) trials = TitleDataValues::Parse<std::vector<SharedModels::TrialCharacter>>(*trialText);
    // The gathered collections are moved because they are not needed again here; the arguments go
    // by position, so their order must follow the factory's parameters.
    auto building = characterModelFactory_->FromAPIResponse(
        std::move(ownedCharacters), std::move(statuses), std::move(scenarios), std::move(released),
        std::move(ownedSkins), std::move(skillPoints), std::move(stairs), std::move(slots), std::move(trials));
    co_return co_await building;
}

}  // namespace Orvik::Repository
