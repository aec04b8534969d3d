/*
 * Tells whether item ids can be had from a given source: the stores, the gacha, the battle passes,
 * the achievements, the login bonuses or a character's story. Each public query goes through
 * Single or List, which make a Probe with the asked ids and let Run choose the walk for the
 * source. The walk reads its repositories, feeds the items it meets to the probe and asks Done
 * whether it may stop early. The probe lives in the frame of Single or List and is passed by
 * reference, so the walk has to be awaited there before the answer is taken.
 */
#include "src/characters/wheretoget/ExistJudgeService.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "src/data/DateTime.h"
#include "src/data/Json.h"
#include "src/data/LoginBonusStatus.h"
#include "src/login/Authentication.h"
#include "src/masterdata/RepairMemoriesMasterData.h"
#include "src/models/CatalogItemModel.h"
#include "src/models/CharacterModel.h"
#include "src/models/CharacterScenarioModel.h"
#include "src/models/DropTableModel.h"
#include "src/remoteapi/BackendEntryAPI.h"
#include "src/repositories/AchievementRepository.h"
#include "src/repositories/BattlePassRepository.h"
#include "src/repositories/BattlePassRewardTableRepository.h"
#include "src/repositories/ICatalogRepository.h"
#include "src/repositories/ICharacterRepository.h"
#include "src/repositories/ILotteryRepository.h"
#include "src/repositories/IStoreRepository.h"
#include "src/repositories/LoginBonusRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/settings/AppSetting.h"
#include "src/utils/ExpirableDictionary.h"

namespace Orvik::Characters {

using Platform::Async::Task;

namespace {

using Catalog = std::map<std::string, Platform::Backend::CatalogItem>;

std::shared_ptr<const Catalog> Require(std::shared_ptr<const Catalog> catalog) {
    // A missing catalog is a failure and not an empty one. The walks skip ids that the catalog
    // lacks, so an empty catalog would answer that nothing can be had.
    if (!catalog) throw std::runtime_error("The default catalog could not be read");
    return catalog;
}

// The tutorial lottery does not count, even while it is open. One unset bound is enough to make a
// lottery count as open, and the other bound is then not looked at. Otherwise the start belongs to
// the period and the end does not: from 10:00 to 12:00, it is open at 10:00 and closed at 12:00.
bool IsOpen(const LotteryModel& lottery, DateTime now, const std::string& tutorialLotteryId) {
    if (lottery.LotteryId == tutorialLotteryId) return false;
    if (lottery.StartAt == DateTimeMin || lottery.EndAt == DateTimeMin) return true;
    return lottery.StartAt <= now && now < lottery.EndAt;
}

}  // namespace

ExistJudgeService::Probe::Probe(std::vector<std::string> ids, bool single) : ids_(std::move(ids)), single_(single) {
    // Each asked id starts as false, so the map also has an entry for ids that are not found. The
    // loop reads the member, because the parameter has been moved from.
    for (const auto& id : ids_) map_.emplace(id, false);
}

// Ids that were not asked for are ignored, so the walks can pass whatever they meet and the map
// gains no foreign keys.
void ExistJudgeService::Probe::Mark(const std::string& itemId) {
    for (const auto& id : ids_) {
        if (id == itemId) {
            map_[id] = true;
            found_ = true;
        }
    }
}

// A plain item marks r. A bundle does not mark its own id, but what it can yield: the nodes of its
// drop tables, nested bundles included, and its direct contents. If bundle B lists X, a query for
// X is met and a query for B is not.
void ExistJudgeService::Probe::TestFull(const CatalogItemModel& m, const std::string& r) {
    if (!m.IsBundle()) {
        Mark(r);
        return;
    }
    std::vector<const DropTableModel*> tables;
    GetDropTables(m, tables);
    for (const auto* table : tables) {
        // Nodes stand for themselves: a bundle in a table is not opened.
        for (const auto& node : table->Nodes())
            if (node.CatalogItemModel) Mark(node.CatalogItemModel->ItemId());
    }
    TestContents(m, r);
}

// The narrower test, which leaves drop tables out. The gacha uses it directly for the nodes of its
// tables, and TestFull uses it as its second step.
void ExistJudgeService::Probe::TestContents(const CatalogItemModel& m, const std::string& r) {
    if (!m.IsBundle()) {
        Mark(r);
        return;
    }
    // Only what lies directly in the bundle; deeper items count through drop tables alone.
    if (!m.Contents()) return;
    for (const auto& content : *m.Contents())
        if (content) Mark(content->ItemId());
}

// Has to run before the first query, as the walks use these services without testing them.
void ExistJudgeService::Inject(std::shared_ptr<Repository::IStoreRepository> storeRepository_,
                               std::shared_ptr<Repository::StoreModelFactory> storeModelFactory_,
                               std::shared_ptr<Repository::ILotteryRepository> lotteryRepository_,
                               std::shared_ptr<Repository::ICatalogRepository> catalogRepository_,
                               std::shared_ptr<Repository::BattlePassRepository> battlePassRepository_,
                               std::shared_ptr<Repository::BattlePassRewardTableRepository> battlePassRewardTableRepository_,
                               std::shared_ptr<Repository::AchievementRepository> achievementRepository_,
                               std::shared_ptr<Repository::LoginBonusRepository> loginBonusRepository_,
                               std::shared_ptr<RemoteAPI::BackendEntryAPI> entryAPI_,
                               std::shared_ptr<Repository::ICharacterRepository> characterRepository_) {
    storeRepository = std::move(storeRepository_);
    storeModelFactory = std::move(storeModelFactory_);
    lotteryRepository = std::move(lotteryRepository_);
    catalogRepository = std::move(catalogRepository_);
    battlePassRepository = std::move(battlePassRepository_);
    battlePassRewardTableRepository = std::move(battlePassRewardTableRepository_);
    achievementRepository = std::move(achievementRepository_);
    loginBonusRepository = std::move(loginBonusRepository_);
    entryAPI = std::move(entryAPI_);
    characterRepository = std::move(characterRepository_);
}

// Every source has two forms: one id gives a bool, a list gives a map with an entry per id. The
// empty character id is a filler, since only the story source reads it.
Task<bool> ExistJudgeService::IsStoreExist(std::string id) { return Single(Source::Store, std::move(id), {}); }
Task<ExistJudgeService::ExistMap> ExistJudgeService::IsStoreExist(std::vector<std::string> ids) {
    return List(Source::Store, std::move(ids), {});
}
Task<bool> ExistJudgeService::IsGachaExist(std::string id) { return Single(Source::Gacha, std::move(id), {}); }
Task<ExistJudgeService::ExistMap> ExistJudgeService::IsGachaExist(std::vector<std::string> ids) {
    return List(Source::Gacha, std::move(ids), {});
}
Task<bool> ExistJudgeService::IsBattlePassExist(std::string id) { return Single(Source::BattlePass, std::move(id), {}); }
Task<ExistJudgeService::ExistMap> ExistJudgeService::IsBattlePassExist(std::vector<std::string> ids) {
    return List(Source::BattlePass, std::move(ids), {});
}
Task<bool> ExistJudgeService::IsAchievementExist(std::string id) { return Single(Source::Achievement, std::move(id), {}); }
Task<ExistJudgeService::ExistMap> ExistJudgeService::IsAchievementExist(std::vector<std::string> ids) {
    return List(Source::Achievement, std::move(ids), {});
}
Task<bool> ExistJudgeService::IsLoginBonusExist(std::string id) { return Single(Source::LoginBonus, std::move(id), {}); }
Task<ExistJudgeService::ExistMap> ExistJudgeService::IsLoginBonusExist(std::vector<std::string> ids) {
    return List(Source::LoginBonus, std::move(ids), {});
}
Task<bool> ExistJudgeService::IsStoryRewardExist(std::string id, CharacterId characterId) {
    return Single(Source::Story, std::move(id), characterId);
}
Task<ExistJudgeService::ExistMap> ExistJudgeService::IsStoryRewardExist(std::vector<std::string> ids, CharacterId characterId) {
    return List(Source::Story, std::move(ids), characterId);
}

Task<bool> ExistJudgeService::Single(Source source, std::string id, CharacterId characterId) {
    Probe probe({std::move(id)}, true);
    // The task refers to the probe in this frame, so it is awaited before Found is read.
    auto run = Run(source, probe, characterId);
    co_await run;
    co_return probe.Found();
}

Task<ExistJudgeService::ExistMap> ExistJudgeService::List(Source source, std::vector<std::string> ids, CharacterId characterId) {
    // Checked before anything is read: a repeat would make the map and the list disagree.
    std::set<std::string> seen;
    for (const auto& id : ids) {
        // The list a, b, a throws at its second a, before any repository is asked.
        if (!seen.insert(id).second) throw std::invalid_argument("The id " + id + " is asked more than once");
    }
    Probe probe(std::move(ids), false);
    auto run = Run(source, probe, characterId);
    co_await run;
    co_return probe.TakeMap();
}

// Not a coroutine itself: it passes on the chosen walk's task, so an unknown source throws at the
// call and not at the await.
Task<> ExistJudgeService::Run(Source source, Probe& probe, CharacterId characterId) {
    switch (source) {
        case Source::Store: return Store(probe);
        case Source::Gacha: return Gacha(probe);
        case Source::BattlePass: return BattlePass(probe);
        case Source::Achievement: return Achievement(probe);
        case Source::LoginBonus: return LoginBonus(probe);
        case Source::Story: return Story(probe, characterId);
    }
    throw std::out_of_range("Unknown source");
}

Task<> ExistJudgeService::Store(Probe& probe) {
    auto readIds = storeRepository->GetActiveStoreIds();
    const auto storeIds = co_await readIds;
    for (const auto& storeId : storeIds) {
        auto readStore = storeRepository->GetPrimaryStore(storeId);
        auto result = co_await readStore;
        // The repository has logged or reported why; the other stores still count.
        if (!result) continue;
        auto build = storeModelFactory->FromAPIResponse(*result);
        const auto store = co_await build;
        for (const auto& item : store.StoreItems()) {
            if (!item) continue;
            // A store item is tested in full, so a bundle on sale counts for the things inside it.
            probe.TestFull(*item, item->ItemId());
            // Leaves both loops, so the remaining stores are not read once the probe is done.
            if (probe.Done()) co_return;
        }
    }
}

Task<> ExistJudgeService::Gacha(Probe& probe) {
    auto readLotteries = lotteryRepository->GetAll();
    const auto lotteries = co_await readLotteries;
    // Title data without any lotteries means none is open, not a failure: the skin screen's list
    // checks run every source together and would all fail with it.
    if (!lotteries) co_return;
    // Taken once, so that all lotteries are judged at the same moment.
    const auto now = UtcNow();
    const auto tutorial = AppSetting::TutorialGachaLotteryId();
    // The pointers lead into the lottery list, which stays unchanged in this frame through the
    // sort and all later waits.
    std::vector<const LotteryModel*> open;
    for (const auto& lottery : *lotteries)
        if (IsOpen(lottery, now, tutorial)) open.push_back(&lottery);
    // The order only decides how soon a hit is met. Lotteries with equal DisplayOrder keep the
    // order of the repository.
    std::stable_sort(open.begin(), open.end(),
                     [](const LotteryModel* a, const LotteryModel* b) { return a->DisplayOrder < b->DisplayOrder; });
    auto readCatalog = catalogRepository->GetAll();
    const auto catalog = Require(co_await readCatalog);
    for (const auto* lottery : open) {
        for (const auto& lineUp : lottery->LineUps) {
            auto build = storeModelFactory->CreateDropTableModel(lineUp.RandomTableId);
            const auto table = co_await build;
            for (const auto& node : table.Nodes()) {
                if (!node.CatalogItemModel) continue;
                const auto& r = node.CatalogItemModel->ItemId();
                // A node whose item is not in the default catalog does not count as obtainable.
                if (!catalog->count(r)) continue;
                // Only the direct contents of a drawn bundle count here; its own drop tables are
                // not followed, unlike for a store item.
                probe.TestContents(*node.CatalogItemModel, r);
                if (probe.Done()) co_return;
            }
        }
    }
}

Task<> ExistJudgeService::BattlePass(Probe& probe) {
    const auto context = NewContext();
    auto readPasses = battlePassRepository->GetAll(context);
    const auto passes = co_await readPasses;
    std::vector<const BattlePassModel*> kept;
    // Passes outside their session are dropped before any reward is looked at, so past and coming
    // passes do not count.
    for (const auto& pass : passes)
        if (pass.Schedule().InSession(UtcNow())) kept.push_back(&pass);
    std::stable_sort(kept.begin(), kept.end(), [](const BattlePassModel* a, const BattlePassModel* b) {
        // The arguments are swapped to put the latest start first: a pass from April comes before
        // one from March.
        return b->Schedule().StartAt < a->Schedule().StartAt;
    });
    auto readTable = battlePassRewardTableRepository->Get(context);
    const auto table = co_await readTable;
    auto readCatalog = catalogRepository->GetAll();
    const auto catalog = Require(co_await readCatalog);
    for (const auto* pass : kept) {
        const auto& map = table.RewardMap();
        const auto rows = std::find_if(map.begin(), map.end(), [&](const auto& p) { return p.BattlePassId == pass->Id(); });
        // A pass in session without reward rows is treated as broken data: the query fails instead
        // of answering false.
        if (rows == map.end()) throw Utils::KeyNotFoundException("No reward rows for battle pass " + pass->Id());
        std::vector<std::string> rewardIds;
        // Takes the rows of every level, whatever level the player has reached.
        for (const auto& level : rows->Levels)
            for (const auto& row : level.Rows) rewardIds.push_back(row.RewardId);
        auto loop = Rewards(probe, catalog, std::move(rewardIds));
        co_await loop;
        // Rewards stops only its own loop when the probe is done, so the question is asked again
        // here to leave out the remaining passes.
        if (probe.Done()) co_return;
    }
}

Task<> ExistJudgeService::Achievement(Probe& probe) {
    const auto context = NewContext();
    auto readList = achievementRepository->GetAchievementList(context);
    const auto achievements = co_await readList;
    auto readCatalog = catalogRepository->GetAll();
    const auto catalog = Require(co_await readCatalog);
    std::vector<std::string> rewardIds;
    // Achievements are not filtered by their state: a reward counts whether or not it has been
    // earned already.
    for (const auto& achievement : achievements)
        for (const auto& reward : achievement.Rewards) rewardIds.push_back(reward.RewardId);
    auto loop = Rewards(probe, catalog, std::move(rewardIds));
    co_await loop;
}

Task<> ExistJudgeService::LoginBonus(Probe& probe) {
    const auto context = NewContext();
    auto entry = entryAPI->EntryAsync(context);
    const auto result = co_await entry;
    const auto document = Json::Document::Parse(result.Result);
    // The root refers into the document, so the document has to stay in scope while it is read.
    const auto& root = document.Root();
    // The shape is checked on the raw JSON before the typed read, so that a missing or wrong field
    // fails under its own name and is not taken for a player without bonuses.
    if (!root.is_object() || !root.contains("LoginBonusResult") || !root.at("LoginBonusResult").is_array())
        throw Json::ReadError("LoginBonusResult", "Entry answered no array");
    const auto response = Json::Read<SharedModels::EntryApiResponse>(root);
    auto readBonuses = loginBonusRepository->GetAll(context);
    const auto bonuses = co_await readBonuses;
    // Unlike missing lotteries, missing bonuses are an error, because the entry's ids could not be
    // looked up.
    if (!bonuses) throw std::runtime_error("The login bonuses could not be read");
    auto readCatalog = catalogRepository->GetAll();
    const auto catalog = Require(co_await readCatalog);
    // The entry's answer decides which bonuses count; others in the repository are left out. An id
    // in the answer that the repository does not know fails the query.
    for (const auto& granted : response.LoginBonusResult) {
        const auto bonus = bonuses->find(granted.Id);
        if (bonus == bonuses->end()) throw Utils::KeyNotFoundException("No login bonus " + granted.Id);
        std::vector<std::string> rewardIds;
        // The day is not looked at: the rewards of all days in the table count, past ones too.
        for (const auto& [day, reward] : bonus->second.RewardTable()) rewardIds.push_back(reward.ItemId);
        auto loop = Rewards(probe, catalog, std::move(rewardIds));
        co_await loop;
        if (probe.Done()) co_return;
    }
}

// Looks at one character's scenarios only, read or unread alike, and fails if that character is
// unknown.
Task<> ExistJudgeService::Story(Probe& probe, CharacterId characterId) {
    auto readCharacter = characterRepository->Get(characterId.ToString());
    const auto character = co_await readCharacter;
    if (!character) throw Utils::KeyNotFoundException("No character " + characterId.ToString());
    auto readCatalog = catalogRepository->GetAll();
    const auto catalog = Require(co_await readCatalog);
    std::vector<std::string> rewardIds;
    for (const auto& scenario : character->Scenarios())
        if (scenario && scenario->RepairMemoriesMasterData()) rewardIds.push_back(scenario->RepairMemoriesMasterData()->RewardItemId());
    auto loop = Rewards(probe, catalog, std::move(rewardIds));
    co_await loop;
}

// The shared last step of the walks that work with reward ids. The catalog and the ids are taken
// by value, so the coroutine owns them while it waits; the probe stays the caller's.
Task<> ExistJudgeService::Rewards(Probe& probe, std::shared_ptr<const Catalog> catalog, std::vector<std::string> rewardIds) {
    for (const auto& r : rewardIds) {
        if (!catalog->count(r)) continue;
        auto build = storeModelFactory->CreateCatalogItemModel(r);
        const auto m = co_await build;
        // The two misses differ: an id absent from the catalog is skipped above, while one that is
        // listed there but yields no model is an error.
        if (!m) throw Utils::KeyNotFoundException("No catalog item " + r);
        probe.TestFull(*m, r);
        if (probe.Done()) co_return;
    }
}

// Without an Authentication the context gets a null session; this function does not throw by
// itself.
RemoteAPI::APIContext ExistJudgeService::NewContext() {
    auto* authentication = Authentication::Authentication::Instance();
    return RemoteAPI::APIContext(authentication ? authentication->CurrentSession() : nullptr);
}

// Collects the item's tables and then those of its contents, each id once. If bundle A has tables
// T1 and T2 and holds a bundle with T2 and T3, the result is T1, T2, T3, with T2 taken from A.
void ExistJudgeService::GetDropTables(const CatalogItemModel& catalogItem, std::vector<const DropTableModel*>& result) {
    if (catalogItem.HasDropTable()) {
        for (const auto& table : catalogItem.DropTables()) {
            const bool known = std::any_of(result.begin(), result.end(), [&](const DropTableModel* t) { return t->Id() == table.Id(); });
            // The result holds pointers and not copies, so it may be used only while the item
            // passed in is alive, as TestFull does.
            if (!known) result.push_back(&table);
        }
    }
    if (catalogItem.IsBundle() && catalogItem.Contents() && !catalogItem.Contents()->empty()) {
        for (const auto& content : *catalogItem.Contents())
            if (content) GetDropTables(*content, result);
    }
}

}  // namespace Orvik::Characters
