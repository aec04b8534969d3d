/*
 * Keeps a fixed table of keys filled from the backend, asking only for what is missing. Fill must
 * have finished before Cached is called for a table key; Drop reopens a gap that the next Fill
 * closes.
 */
#include "src/remoteapi/KeyedDataCache.h"

#include <algorithm>

#include "src/remoteapi/BackendAPI.h"
#include "src/utils/ExpirableDictionary.h"

namespace Orvik::RemoteAPI {

Platform::Async::Task<> KeyedDataCache::Fill(APIContext context) {
    std::vector<std::string> missing;
    for (const auto& key : keys_) {
        if (!cache_->count(key)) missing.push_back(key);
    }
    if (missing.empty()) co_return;
    auto reader = reader_;
    // From here on the coroutine uses its own copies and this weak pointer, not the members, since
    // the owner may be gone when the answer comes.
    const std::weak_ptr<Values> values = cache_;
    auto pending = BackendAPI::Call<Platform::Backend::GetUserDataResult>(
        std::move(context), [reader, missing](const Platform::Backend::AuthenticationContext& auth) {
            Platform::Backend::GetUserDataRequest request;
            request.AuthenticationContext = auth;
            request.Keys = missing;
            return reader(std::move(request));
        });
    auto answer = co_await pending;
    auto cache = values.lock();
    if (!cache) co_return;
    // Gaps are closed first, then real values overwrite them. With A and B missing and an answer
    // holding only A, A gets its value and B gets "{}", so B is not asked for again.
    for (const auto& key : missing) cache->try_emplace(key, "{}");
    for (auto& [key, record] : answer.Result.Data) (*cache)[key] = std::move(record.Value);
}

// The reference points into the map and holds until the key is dropped or the map goes.
const std::string& KeyedDataCache::Cached(const std::string& key) const {
    auto it = cache_->find(key);
    if (it == cache_->end()) throw Utils::KeyNotFoundException("No cached value for key:" + key);
    return it->second;
}

bool KeyedDataCache::InTable(std::string_view key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

}  // namespace Orvik::RemoteAPI
