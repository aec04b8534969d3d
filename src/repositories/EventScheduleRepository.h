/*
 * Declares a reader of event schedules over the shared title data API. It holds no schedules
 * itself, so each GetAll asks that API again.
 */
#pragma once
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "src/data/EventSchedule.h"
#include "src/remoteapi/BackendTitleDataAPI.h"

namespace Orvik::Repository {

// Title data "EventSchedules"; none when the key is absent.
class EventScheduleRepository {
public:
    explicit EventScheduleRepository(std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI)
        : titleDataAPI_(std::move(titleDataAPI)) {}

    const std::shared_ptr<RemoteAPI::BackendTitleDataAPI>& TitleDataAPI() const { return titleDataAPI_; }
    // Takes the context by value and moves it into the title data request.
    Platform::Async::Task<std::vector<SharedModels::EventSchedule>> GetAll(RemoteAPI::APIContext context);

private:
    std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI_;
};

}  // namespace Orvik::Repository
