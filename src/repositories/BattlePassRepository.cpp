/*
 * Builds the list of open battle passes by joining several sources on the pass id: the player's
 * statuses, the inventory, title data, schedules, master records and the exp table. The sources
 * are awaited one after another and any failure ends the whole call; only then does a single loop
 * filter the passes and build the models. GetPriceOfLevel is a separate read of title data.
 */
#include "src/repositories/BattlePassRepository.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/repositories/TitleDataValues.h"
#include "src/utils/ExpirableDictionary.h"

namespace Orvik::Repository {

BattlePassRepository::BattlePassRepository(
    std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI,
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI,
    std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI,
    std::shared_ptr<EventScheduleRepository> eventScheduleRepository,
    std::shared_ptr<MasterData::BattlePassMasterDataRepository> battlePassMasterDataRepository,
    std::shared_ptr<BattlePassExpTableRepository> battlePassExpTableRepository)
    : titleDataAPI_(std::move(titleDataAPI)),
      userReadOnlyDataAPI_(std::move(userReadOnlyDataAPI)),
      inventoryAPI_(std::move(inventoryAPI)),
      eventScheduleRepository_(std::move(eventScheduleRepository)),
      battlePassMasterDataRepository_(std::move(battlePassMasterDataRepository)),
      aBattlePassExpTableRepository_(std::move(battlePassExpTableRepository)) {}

// Members are used again after each wait, so the repository must outlive the returned task.
Platform::Async::Task<std::vector<BattlePassModel>> BattlePassRepository::GetAll(RemoteAPI::APIContext apiContext) {
    using namespace SharedModels;
    auto readingStatus = userReadOnlyDataAPI_->Get(apiContext, std::string(RemoteAPI::BackendUserReadOnlyDataKey::BattlePassStatus));
    auto statusText = co_await readingStatus;
    std::map<std::string, BattlePassStatus> statuses;
    // An empty object stands for no statuses, but the parse target is a list, so it is swapped for
    // an empty list first.
    for (auto& status : TitleDataValues::Parse<std::vector<BattlePassStatus>>(statusText == "{}" ? "[]" : statusText)) {
        // The id is copied out because the status is moved in the next statement, and the error
        // text still needs it.
        auto id = status.BattlePassId;
        if (!statuses.emplace(id, std::move(status)).second) {
            throw std::invalid_argument("BattlePassStatus holds the pass " + id + " twice");
        }
    }
    auto readingInventory = inventoryAPI_->GetInventory(apiContext);
    auto inventory = co_await readingInventory;
    std::set<std::string> held;
    for (const auto& item : inventory) held.insert(item.ItemId);
    auto readingTitleData = titleDataAPI_->GetTitleData(apiContext);
    auto titleData = co_await readingTitleData;
    auto passes = TitleDataValues::Parse<std::vector<BattlePass>>(TitleDataValues::OrEmptyList(*titleData, "BattlePasses"));
    auto readingSchedules = eventScheduleRepository_->GetAll(apiContext);
    auto schedules = co_await readingSchedules;
    // One instant is used for every pass, so all schedules are judged against the same time.
    DateTime now = UtcNow();
    auto readingMasters = battlePassMasterDataRepository_->GetAll();
    auto masterList = co_await readingMasters;
    std::map<std::string, std::shared_ptr<const MasterData::BattlePassMasterData>> masters;
    // With duplicate master ids, emplace keeps the first.
    for (const auto& master : masterList) masters.emplace(master->Id(), master);
    auto readingTable = aBattlePassExpTableRepository_->GetAll(apiContext);
    auto expTable = co_await readingTable;

    std::vector<BattlePassModel> models;
    for (const auto& pass : passes) {
        auto schedule = std::find_if(schedules.begin(), schedules.end(),
                                     [&](const EventSchedule& s) { return s.BattlePassId == pass.Id; });
        // Skipping comes before the master lookup, so a pass that is not open may lack a master
        // record without failing the call.
        if (schedule == schedules.end() || schedule->Preparing(now) || schedule->Closed(now)) continue;
        auto stored = statuses.find(pass.Id);
        bool hasStatus = stored != statuses.end();
        auto status = hasStatus ? stored->second : BattlePassStatus::Create(pass.Id);
        // A pass without a premium item id is never premium, whatever the inventory holds.
        bool premium = !pass.PremiumPassItemId.empty() && held.contains(pass.PremiumPassItemId);
        // New means in session with no stored status yet; once a status exists the flag stays off.
        bool newReleased = !hasStatus && schedule->InSession(now);
        // With a normal maximum of 30 and a table that reaches 50, a premium holder gets 50 and
        // others 30. The table's maximum is asked for only when premium.
        std::int32_t maxLevel = premium ? expTable.GetMaxLevel() : pass.NormalPassMaxLevel;
        auto master = masters.find(pass.Id);
        if (master == masters.end()) {
            throw Utils::KeyNotFoundException("No battle pass master record for " + pass.Id);
        }
        models.emplace_back(pass, master->second, std::move(status), newReleased, premium, maxLevel, *schedule);
    }
    co_return models;
}

Platform::Async::Task<SharedModels::BattlePassPriceOfLevel> BattlePassRepository::GetPriceOfLevel(
    RemoteAPI::APIContext apiContext) {
    auto pending = titleDataAPI_->GetTitleData(std::move(apiContext));
    auto titleData = co_await pending;
    co_return TitleDataValues::Parse<SharedModels::BattlePassPriceOfLevel>(
        TitleDataValues::Require(*titleData, "BattlePassPriceOfLevel"));
}

}  // namespace Orvik::Repository
