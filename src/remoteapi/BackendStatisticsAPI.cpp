/*
 * Answers statistics by name from a cache and fetches just the names it lacks. GetStatistics
 * removes duplicates, splits the missing names into groups, awaits GetStatisticsInternal for each
 * in turn, stores all values together and then builds the answer from the cache. Names without a
 * value are cached as zero records, so they are not asked for again until a clear.
 */
#include "src/remoteapi/BackendStatisticsAPI.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/backend/BackendClientAPI.h"

namespace Orvik::RemoteAPI {

Platform::Async::Task<std::vector<BackendStatisticsAPI::StatisticValue>> BackendStatisticsAPI::GetStatistics(
    APIContext context, std::vector<std::string> keys) {
    std::vector<std::string> missing;
    std::set<std::string> seen;
    for (const auto& key : keys) {
        // The set is tested for uncached names only; with A, B, A and an empty cache, missing
        // becomes A, B.
        if (!cache_.count(key) && seen.insert(key).second) missing.push_back(key);
    }
    // Stored only once every group has arrived, so a failed group leaves the cache as it was.
    std::vector<StatisticValue> fetched;
    // With 60 missing names this sends 25, 25 and 10; min stops the last group at the end. With
    // none missing, no request is sent.
    for (std::size_t start = 0; start < missing.size(); start += kNamesPerRequest) {
        auto end = std::min(missing.size(), start + kNamesPerRequest);
        std::vector<std::string> group(missing.begin() + static_cast<std::ptrdiff_t>(start),
                                       missing.begin() + static_cast<std::ptrdiff_t>(end));
        // The context is copied, not moved, because the next group needs it too.
        auto pending = GetStatisticsInternal(context, std::move(group));
        auto values = co_await pending;
        fetched.insert(fetched.end(), values.begin(), values.end());
    }
    for (auto& value : fetched) cache_.insert_or_assign(value.StatisticName, std::move(value));

    std::vector<StatisticValue> answer;
    std::set<std::string> answered;
    for (const auto& key : keys) {
        auto it = cache_.find(key);
        // A repeated key is answered once, and a key not in the cache is skipped.
        if (it != cache_.end() && answered.insert(key).second) answer.push_back(it->second);
    }
    co_return answer;
}

Platform::Async::Task<std::vector<BackendStatisticsAPI::StatisticValue>> BackendStatisticsAPI::GetStatisticsInternal(
    APIContext context, std::vector<std::string> keys) const {
    // This path reads the session directly, so a null one must be stopped before the dereference
    // below.
    if (!context.Session) throw std::invalid_argument("The request context holds no session");
    Platform::Backend::GetPlayerStatisticsRequest request;
    request.AuthenticationContext = context.Session->AuthenticationContext();
    request.StatisticNames = keys;
    auto pending = Platform::Backend::BackendClientAPI::GetPlayerStatistics(std::move(request));
    auto result = co_await pending;
    if (result.Error) throw std::runtime_error(result.Error->GenerateErrorReport());
    std::map<std::string, StatisticValue> values;
    // Zero records go in first and real values overwrite them; in the reverse order each value
    // would be lost.
    for (const auto& key : keys) values[key] = StatisticValue{key, 0, 0};
    for (auto& value : result.Result.Statistics) values[value.StatisticName] = std::move(value);
    std::vector<StatisticValue> records;
    for (auto& [name, value] : values) records.push_back(std::move(value));
    co_return records;
}

// Ignores the type: any event may have changed a statistic, so all are read again.
void BackendStatisticsAPI::Clear(ApiCacheClearType) { cache_.clear(); }

}  // namespace Orvik::RemoteAPI
