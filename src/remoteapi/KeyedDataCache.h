#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/BackendClientAPI.h"
#include "src/remoteapi/APIContext.h"

namespace Orvik::RemoteAPI {

// The cache behind the user-data API classes: after the first read it holds every key of its table,
// "{}" for a key the player has no value under; a read after a drop asks for exactly the keys gone.
// The values live apart from the cache object, so an answer that comes after its owner has gone
// lands nowhere instead of in freed memory.
class KeyedDataCache {
public:
    using Values = std::map<std::string, std::string>;

    using Reader = std::function<Platform::Backend::BackendClientAPI::Call<Platform::Backend::GetUserDataResult>(
        Platform::Backend::GetUserDataRequest)>;

    template <std::size_t N>
    KeyedDataCache(const std::array<std::string_view, N>& keys, Reader reader)
        : keys_(keys.begin(), keys.end()), reader_(std::move(reader)) {}

    // One request for the table's keys the cache lacks; none when it lacks none.
    Platform::Async::Task<> Fill(APIContext context);
    // Throws Utils::KeyNotFoundException for a key the cache does not hold.
    const std::string& Cached(const std::string& key) const;
    bool InTable(std::string_view key) const;
    void Put(const std::string& key, std::string value) { (*cache_)[key] = std::move(value); }
    void Drop(std::string_view key) { cache_->erase(std::string(key)); }
    // For a flow that puts a value once an answer came: empty once the cache is gone.
    std::weak_ptr<Values> Handle() const { return cache_; }

private:
    std::vector<std::string> keys_;
    Reader reader_;
    std::shared_ptr<Values> cache_ = std::make_shared<Values>();
};

}  // namespace Orvik::RemoteAPI
