/*
 * Stores and loads one record per user-data key as JSON text. UserDataRecords does the conversion,
 * and two repository templates bind it to an API object and a key. They write alike, always as
 * private data, and differ only in what a missing record reads as: a default record or an empty
 * optional.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/async/Task.h"
#include "src/data/Json.h"
#include "src/remoteapi/BackendUserDataAPI.h"
#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {

// One user-data key read and written whole as a record: nothing stored ("{}") reads as no record;
// records are written with enumerations by name.
class UserDataRecords {
public:
    // The API pointer is taken by value, so the coroutine keeps the object alive until the read is
    // done.
    template <class T>
    static Platform::Async::Task<std::optional<T>> Get(std::shared_ptr<RemoteAPI::BackendUserDataAPI> api,
                                                       RemoteAPI::APIContext context, std::string_view key) {
        auto pending = api->Get(std::move(context), std::string(key));
        auto text = co_await pending;
        // An exact text comparison: only "{}" counts as nothing stored, and any other text goes to
        // the parser.
        if (text == "{}") co_return std::nullopt;
        co_return TitleDataValues::Parse<T>(text);
    }

    // The record is turned into text before the task is returned, so the reference need only last
    // for the call. Names written here can be read back because Get parses leniently.
    template <class T>
    static Platform::Async::Task<> Set(std::shared_ptr<RemoteAPI::BackendUserDataAPI> api, RemoteAPI::APIContext context,
                                       std::string_view key, const T& record, bool isPrivate) {
        return api->Set(std::move(context), std::string(key), Json::Dump(record, Json::EnumStyle::Name), isPrivate);
    }
};

// A repository over one private user-data key whose missing record reads as `Default()`.
template <class TRecord>
class DefaultedUserDataRepository {
public:
    DefaultedUserDataRepository(std::shared_ptr<RemoteAPI::BackendUserDataAPI> userDataAPI, std::string_view key)
        : userDataAPI_(std::move(userDataAPI)), key_(key) {}

    const std::shared_ptr<RemoteAPI::BackendUserDataAPI>& UserDataAPI() const { return userDataAPI_; }

    Platform::Async::Task<TRecord> Get(RemoteAPI::APIContext context) {
        auto pending = UserDataRecords::Get<TRecord>(userDataAPI_, std::move(context), key_);
        auto record = co_await pending;
        // TRecord must be default constructible, and its default values are what a new player
        // sees. Callers cannot tell this from a stored record with the same values.
        co_return record.value_or(TRecord{});
    }
    Platform::Async::Task<> Set(RemoteAPI::APIContext context, const TRecord& model) {
        return UserDataRecords::Set(userDataAPI_, std::move(context), key_, model, true);
    }

private:
    std::shared_ptr<RemoteAPI::BackendUserDataAPI> userDataAPI_;
    // A view, not a copy: the characters passed to the constructor must outlive the repository, as
    // those of a constant do.
    std::string_view key_;
};

// A repository over one private user-data key whose missing record reads as none.
template <class TRecord>
class OptionalUserDataRepository {
public:
    OptionalUserDataRepository(std::shared_ptr<RemoteAPI::BackendUserDataAPI> userDataAPI, std::string_view key)
        : userDataAPI_(std::move(userDataAPI)), key_(key) {}

    const std::shared_ptr<RemoteAPI::BackendUserDataAPI>& UserDataAPI() const { return userDataAPI_; }

    // Hands on the empty optional, so the caller can tell a player with no record from one with a
    // default record.
    Platform::Async::Task<std::optional<TRecord>> Get(RemoteAPI::APIContext context) {
        return UserDataRecords::Get<TRecord>(userDataAPI_, std::move(context), key_);
    }
    Platform::Async::Task<> Set(RemoteAPI::APIContext context, const TRecord& model) {
        return UserDataRecords::Set(userDataAPI_, std::move(context), key_, model, true);
    }

private:
    std::shared_ptr<RemoteAPI::BackendUserDataAPI> userDataAPI_;
    // Does not own its text either, so a key built from a temporary string would dangle.
    std::string_view key_;
};

}  // namespace Orvik::Repository
