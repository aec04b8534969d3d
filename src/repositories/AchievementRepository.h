#pragma once
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "src/data/MasterAchievement.h"
#include "src/models/AchievementModel.h"
#include "src/models/UserAchievement.h"
#include "src/remoteapi/BackendStatisticsAPI.h"
#include "src/remoteapi/BackendTitleDataAPI.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"

namespace Orvik::Repository {

// The player's achievements: the masters of title data "Achievements" joined with their statistics
// and with the player's records (read-only "Achievements"), one model per master in master order.
class AchievementRepository {
public:
    AchievementRepository(std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI,
                          std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataApi,
                          std::shared_ptr<RemoteAPI::BackendStatisticsAPI> statisticsAPI)
        : userReadOnlyDataAPI_(std::move(userReadOnlyDataAPI)),
          titleDataApi_(std::move(titleDataApi)),
          statisticsAPI_(std::move(statisticsAPI)) {}

    // Fails when title data has no "ResetTime".
    Platform::Async::Task<std::vector<AchievementModel>> GetAchievementList(RemoteAPI::APIContext context);
    Platform::Async::Task<std::vector<UserAchievement>> GetRecords();
    // None when title data has no "Achievements".
    Platform::Async::Task<std::vector<SharedModels::MasterAchievement>> GetMasterData(RemoteAPI::APIContext context);

    // The tiers of one achievement at `current`, ordered by count. A tier's progress runs from the
    // count of the tier before it (0 for the first) to its own count; a tier whose count is no more
    // than the one before is 1 once reached and 0 before.
    static std::vector<AchievementRewardModel> BuildRewards(const SharedModels::MasterAchievement& master,
                                                            std::int32_t current, const UserAchievement* record,
                                                            DateTime now);

private:
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI_;
    std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataApi_;
    std::shared_ptr<RemoteAPI::BackendStatisticsAPI> statisticsAPI_;
};

}  // namespace Orvik::Repository
