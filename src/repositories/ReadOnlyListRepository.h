/*
 * Generic base for repositories whose data is one array under a read-only key. A derived class
 * picks the record type and the key, and GetAll reads and parses the array on each call with a
 * fresh context.
 */
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/async/Task.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"
#include "src/repositories/ReadOnlyDataReader.h"
#include "src/repositories/RepositoryContext.h"

namespace Orvik::Repository {

// A read-only key holding an array of records; nothing stored is an empty list.
template <class TRecord>
class ReadOnlyListRepository {
public:
    ReadOnlyListRepository(std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI, std::string_view key)
        : userReadOnlyDataAPI_(std::move(userReadOnlyDataAPI)), key_(key) {}

    const std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI>& UserReadOnlyDataAPI() const { return userReadOnlyDataAPI_; }

    Platform::Async::Task<std::vector<TRecord>> GetAll() {
        return ReadOnlyDataReader::Read<std::vector<TRecord>>(userReadOnlyDataAPI_, RepositoryContext::Create(), key_);
    }

private:
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI_;
    // A view, not a copy: the characters must live as long as the repository, as a string constant
    // does.
    std::string_view key_;
};

}  // namespace Orvik::Repository
