#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/async/Task.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"
#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {

// A read-only key parsed as one record or a list ("{}" reads as an empty list).
class ReadOnlyDataReader {
public:
    template <class T>
    static Platform::Async::Task<T> Read(std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> api,
                                         RemoteAPI::APIContext context, std::string_view key) {
        auto pending = api->Get(std::move(context), std::string(key));
        auto text = co_await pending;
        co_return TitleDataValues::Parse<T>(text);
    }
};

}  // namespace Orvik::Repository
