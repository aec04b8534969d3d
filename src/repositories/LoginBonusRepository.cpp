/*
 * Joins three pieces of title data into one map of login bonuses by id: the bonuses, their reward
 * rows and the event schedules. GetAll builds the map on first use and then serves it from the
 * cache; Get is a lookup on top of it. The cache is filled only after the whole map is built, so a
 * failed build is tried again on the next call.
 */
#include "src/repositories/LoginBonusRepository.h"

#include <algorithm>
#include <stdexcept>

#include "src/repositories/EventScheduleRepository.h"
#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {

Platform::Async::Task<std::shared_ptr<const LoginBonusRepository::LoginBonusMap>> LoginBonusRepository::GetAll(
    RemoteAPI::APIContext apiContext) {
    using namespace SharedModels;
    // Once the map exists, the context is not used at all.
    if (cache_) co_return cache_;
    auto readingTitleData = titleDataAPI_->GetTitleData(apiContext);
    auto titleData = co_await readingTitleData;
    EventScheduleRepository scheduleRepository(titleDataAPI_);
    // Both keys are required before the schedules are fetched, so a missing one fails without that
    // read.
    const auto& bonusText = TitleDataValues::Require(*titleData, "LoginBonus");
    const auto& rewardText = TitleDataValues::Require(*titleData, "LoginBonusRewardTable");
    auto readingSchedules = scheduleRepository.GetAll(apiContext);
    auto schedules = co_await readingSchedules;
    auto raws = TitleDataValues::Parse<std::vector<LoginBonusRaw>>(bonusText);
    std::map<std::string, std::vector<LoginBonusReward>> rewardsById;
    for (auto& row : TitleDataValues::Parse<std::vector<LoginBonusReward>>(rewardText)) {
        auto id = row.Id;
        // Groups the rows by bonus id and keeps table order within each group. Rows with ids A, B,
        // A give A its first and third row.
        rewardsById[id].push_back(std::move(row));
    }
    auto map = std::make_shared<LoginBonusMap>();
    for (const auto& raw : raws) {
        // When several schedules name the same bonus, the first one counts.
        auto schedule = std::find_if(schedules.begin(), schedules.end(),
                                     [&](const EventSchedule& s) { return s.LoginBonusId == raw.Id; });
        auto rewards = rewardsById.find(raw.Id);
        // A bonus without reward rows gets an empty list, and one without a schedule gets nullopt;
        // neither is an error.
        LoginBonus bonus(raw, rewards != rewardsById.end() ? rewards->second : std::vector<LoginBonusReward>{},
                         schedule != schedules.end() ? std::optional(*schedule) : std::nullopt);
        if (!map->emplace(raw.Id, std::move(bonus)).second) {
            throw std::invalid_argument("LoginBonus holds the id " + raw.Id + " twice");
        }
    }
    cache_ = map;
    co_return cache_;
}

Platform::Async::Task<SharedModels::LoginBonus> LoginBonusRepository::Get(RemoteAPI::APIContext apiContext,
                                                                          std::string loginBonusId) {
    auto pending = GetAll(std::move(apiContext));
    auto all = co_await pending;
    auto it = all->find(loginBonusId);
    if (it == all->end()) throw Utils::KeyNotFoundException("No login bonus " + loginBonusId);
    // The bonus is copied out, so the caller's value is independent of the shared map.
    co_return it->second;
}

}  // namespace Orvik::Repository
