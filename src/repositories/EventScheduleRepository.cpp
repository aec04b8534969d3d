/*
 * Fetches the title data and parses its "EventSchedules" entry into a list of schedules.
 */
#include "src/repositories/EventScheduleRepository.h"

#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {

Platform::Async::Task<std::vector<SharedModels::EventSchedule>> EventScheduleRepository::GetAll(
    RemoteAPI::APIContext context) {
    auto pending = titleDataAPI_->GetTitleData(std::move(context));
    auto titleData = co_await pending;
    // An absent key is read as an empty list, so it yields no schedules instead of failing.
    co_return TitleDataValues::Parse<std::vector<SharedModels::EventSchedule>>(
        TitleDataValues::OrEmptyList(*titleData, "EventSchedules"));
}

}  // namespace Orvik::Repository
