/*
 * Turns the player's backend state and the master-data lists into finished character models.
 * FromAPIResponse packs its arguments into one shared record and passes it with the repositories
 * to the static coroutine Build. Build awaits the owned skins and then the character, scenario and
 * skill masters, and from there fills the models in one loop without waiting again. State that is
 * absent for a character is replaced by defaults in that loop, so a player with no saved state
 * still gets the full list.
 */
#include "src/models/CharacterModelFactory.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_set>

#include "platform/async/WhenAll.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/RepairMemoriesMasterDataRepository.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "src/models/SkillSlotFactory.h"

namespace Orvik {

using Platform::Async::Task;

// The backend's state, held by the flow rather than by its caller.
struct CharacterModelFactory::Inputs {
    std::vector<std::string> ownedCharacterIds;
    CharacterStatusMap characterStatuses;
    ScenarioStatusMap scenarioStatuses;
    std::set<std::string> releasedScenarios;
    // May repeat an id; the repeats are kept in the models' skin lists.
    std::vector<std::string> ownedSkinIds;
    SkillPointMap skillPoints;
    SkillStairsStatusMap skillStairs;
    SkillSlotStatusMap skillSlots;
    // Absent and empty mean the same to Build: no character gets a trial.
    std::optional<std::vector<SharedModels::TrialCharacter>> trialCharacters;
};

CharacterModelFactory::CharacterModelFactory(
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository,
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository,
    std::shared_ptr<MasterData::SkillMasterDataRepository> skillMasterDataRepository,
    std::shared_ptr<MasterData::RepairMemoriesMasterDataRepository> repairMemoriesMasterDataRepository)
    : characters_(std::move(characterMasterDataRepository)),
      skins_(std::move(characterSkinMasterDataRepository)),
      skills_(std::move(skillMasterDataRepository)),
      scenarios_(std::move(repairMemoriesMasterDataRepository)) {
    // Checked once here, since Build uses the repositories without testing them.
    if (!characters_ || !skins_ || !skills_ || !scenarios_) {
        throw std::invalid_argument("The character model factory needs all four master-data repositories");
    }
}

// Not a coroutine itself: it runs straight through and returns Build's task.
Task<std::vector<CharacterModel>> CharacterModelFactory::FromAPIResponse(
    std::vector<std::string> ownedCharacterIds, CharacterStatusMap characterStatuses, ScenarioStatusMap scenarioStatuses,
    std::set<std::string> releasedScenarios, std::vector<std::string> ownedSkinIds, SkillPointMap skillPoints,
    SkillStairsStatusMap skillStairs, SkillSlotStatusMap skillSlots,
    std::optional<std::vector<SharedModels::TrialCharacter>> trialCharacters) {
    // The values must follow the field order of Inputs. The owned character ids and owned skin ids
    // have the same type, so swapping them would compile and go unnoticed.
    auto inputs = std::make_shared<Inputs>(Inputs{std::move(ownedCharacterIds), std::move(characterStatuses),
                                                  std::move(scenarioStatuses), std::move(releasedScenarios),
                                                  std::move(ownedSkinIds), std::move(skillPoints), std::move(skillStairs),
                                                  std::move(skillSlots), std::move(trialCharacters)});
    // Passes copies of the shared pointers, which keep the repositories alive when the factory is
    // destroyed before the task ends.
    return Build(characters_, skins_, skills_, scenarios_, std::move(inputs));
}

// Static and with parameters by value on purpose of lifetime: the coroutine's frame owns them
// across each co_await, where a reference or a this pointer could outlive its target.
Task<std::vector<CharacterModel>> CharacterModelFactory::Build(
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characters,
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> skins,
    std::shared_ptr<MasterData::SkillMasterDataRepository> skills,
    std::shared_ptr<MasterData::RepairMemoriesMasterDataRepository> scenarios, std::shared_ptr<const Inputs> inputs) {
    // Resolved once, ahead of the loop, because the list is the same for every character. An owned
    // skin without a record ends the task here, before the master lists are requested.
    const auto ownedSkins = co_await SelectCharacterSkinList(skins, inputs->ownedSkinIds);
    const auto characterMasters = co_await characters->GetAll();
    const std::unordered_set<std::string> ownedCharacterIds(inputs->ownedCharacterIds.begin(),
                                                            inputs->ownedCharacterIds.end());
    const auto scenarioMasters = co_await scenarios->GetAll();
    const auto skillMasters = co_await skills->GetAll();

    std::vector<CharacterModel> models;
    models.reserve(characterMasters.size());
    for (const auto& master : characterMasters) {
        // The id's canonical text may be spelled differently from the master's own, so the text
        // lookups below use canonicalId.
        const CharacterId id(master->Id());
        const auto canonicalId = id.ToString();

        // A character without a status starts at level 1. Of this record only the level goes into
        // the model.
        const auto statusEntry = inputs->characterStatuses.find(id);
        SharedModels::CharacterStatus status;
        if (statusEntry != inputs->characterStatuses.end()) {
            status = statusEntry->second;
        } else {
            status.CharacterId = canonicalId;
            status.Level = 1;
            status.Exp = 0;
        }

        auto characterScenarios =
            BuildCharacterScenarioList(id, scenarioMasters.Records(), inputs->scenarioStatuses, inputs->releasedScenarios);

        const auto stairsEntry = inputs->skillStairs.find(canonicalId);
        const auto stairsStatus = stairsEntry != inputs->skillStairs.end()
                                      ? stairsEntry->second
                                      : SharedModel::SkillStairsStatus{canonicalId, {}};

        const auto slotEntry = inputs->skillSlots.find(id);
        // The default has MaxSlotCount empty entries rather than no entries, so an unsaved
        // character's slot list has its full length.
        const auto slotStatus =
            slotEntry != inputs->skillSlots.end()
                ? slotEntry->second
                : SharedModel::SkillSlotStatus{canonicalId, std::vector<std::string>(SkillSlot::MaxSlotCount)};

        // The stairs model and the slot factory get the same stairsStatus, default included, so
        // both work from the same state.
        SkillStairsModel skillStairsModel(master->SkillStairs(), stairsStatus);
        auto skillSlot = SkillSlotFactory::Build(skillMasters.Records(), slotStatus, stairsStatus);

        // The status record carries skill points too; the dedicated map is the one that counts.
        const auto pointEntry = inputs->skillPoints.find(id);
        const auto skillPoint = pointEntry != inputs->skillPoints.end() ? pointEntry->second.SkillPoint : 0;

        // Compares the master's id as written, not its canonical form, with the ids the backend
        // lists.
        const bool owned = ownedCharacterIds.contains(master->Id());

        std::optional<SharedModels::TrialCharacter> trial;
        // The first entry for the character wins and later ones are ignored. The trial's period is
        // not tested here; CharacterModel::Trial() does that whenever it is asked.
        if (inputs->trialCharacters) {
            const auto& entries = *inputs->trialCharacters;
            const auto entry = std::find_if(entries.begin(), entries.end(),
                                            [&](const auto& t) { return t.CharacterId == canonicalId; });
            if (entry != entries.end()) trial = *entry;
        }

        // ownedSkins is copied because the next round needs it again; the moved values belong to
        // this round alone.
        models.emplace_back(id, master, ownedSkins, std::move(characterScenarios), std::move(skillStairsModel),
                            std::move(skillSlot), skillPoint, status.Level, owned, std::move(trial));
    }
    co_return models;
}

// Looks up each distinct id once but returns one skin per id given, in the given order: ids A, B,
// A make two lookups and three skins A, B, A.
Task<std::vector<CharacterSkin>> CharacterModelFactory::SelectCharacterSkinList(
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> skins, std::vector<std::string> skinIds) {
    std::vector<std::string> distinct;
    for (const auto& skinId : skinIds) {
        if (std::find(distinct.begin(), distinct.end(), skinId) == distinct.end()) distinct.push_back(skinId);
    }
    std::vector<Task<std::shared_ptr<const MasterData::CharacterSkinMasterData>>> lookups;
    lookups.reserve(distinct.size());
    for (const auto& skinId : distinct) lookups.push_back(skins->Get(skinId));
    // Awaits the lookups as a group; the records are then indexed by their own ids, so the next
    // steps do not depend on their order.
    const auto records = co_await Platform::Async::WhenAll(lookups);

    std::map<std::string, std::shared_ptr<const MasterData::CharacterSkinMasterData>> byId;
    for (const auto& record : records) byId.emplace(record->Id(), record);

    std::vector<CharacterSkin> owned;
    owned.reserve(skinIds.size());
    // at() throws std::out_of_range if no record carries the requested id, so the list never gets
    // a skin with an unmatched record.
    for (const auto& skinId : skinIds) owned.emplace_back(CharacterSkinId(skinId), byId.at(skinId));
    co_return owned;
}

// Links the character's scenarios into a chain in master order, each model holding the one before
// it. With masters s1 of X, s2 of Y and s3 of X, the list for X is s1 with no predecessor, then s3
// with s1 as its predecessor. Nothing is sorted here, so the repository's order decides the chain.
std::vector<std::shared_ptr<const CharacterScenarioModel>> CharacterModelFactory::BuildCharacterScenarioList(
    const CharacterId& characterId,
    const std::vector<std::shared_ptr<const MasterData::RepairMemoriesMasterData>>& scenarios,
    const ScenarioStatusMap& scenarioStatuses, const std::set<std::string>& releasedScenarios) {
    const auto canonicalId = characterId.ToString();
    std::vector<std::shared_ptr<const CharacterScenarioModel>> models;
    std::shared_ptr<const CharacterScenarioModel> prev;
    for (const auto& scenario : scenarios) {
        // A scenario that names no character belongs to none.
        const auto owner = scenario->Character();
        // Skipping before prev is touched keeps other characters' scenarios from breaking the
        // chain.
        if (!owner || owner->Id() != canonicalId) continue;
        const auto status = scenarioStatuses.find(scenario->Id());
        // A scenario without a status entry counts as unread.
        const bool isRead = status != scenarioStatuses.end() && status->second.IsRead;
        auto model = std::make_shared<const CharacterScenarioModel>(prev, isRead, releasedScenarios.contains(scenario->Id()),
                                                                    scenario);
        // The list must take its copy first, because the move into prev leaves model null.
        models.push_back(model);
        prev = std::move(model);
    }
    return models;
}

}  // namespace Orvik
