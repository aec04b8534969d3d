#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/DataModels.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ApiCacheClearType.h"

namespace Orvik::RemoteAPI {

// The player's own statistics by name, kept until any clear. Missing names are asked at most 25 to
// a request, one request after another; a name the backend holds no value for reads as 0.
class BackendStatisticsAPI : public IApiCacheControllable {
public:
    using StatisticValue = Platform::Backend::StatisticValue;
    static constexpr std::size_t kNamesPerRequest = 25;

    // One record per distinct name; the order is not defined.
    Platform::Async::Task<std::vector<StatisticValue>> GetStatistics(APIContext context, std::vector<std::string> keys);
    // One request for exactly these names, past the cache and the error handlers; a failure raises
    // std::runtime_error with the SDK's report.
    Platform::Async::Task<std::vector<StatisticValue>> GetStatisticsInternal(APIContext context,
                                                                             std::vector<std::string> keys) const;
    void Clear(ApiCacheClearType apiCacheClearType) override;
    void ClearCache() { cache_.clear(); }

private:
    std::map<std::string, StatisticValue> cache_;
};

}  // namespace Orvik::RemoteAPI
