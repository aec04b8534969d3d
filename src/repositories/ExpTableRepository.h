#pragma once
#include <memory>
#include <string_view>

#include "platform/async/Task.h"
#include "src/remoteapi/BackendTitleDataAPI.h"
#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {

// An exp table of title data (a bare array of rows), read once and kept for the repository's life.
// A missing key fails with Utils::KeyNotFoundException and keeps nothing.
template <class TTable>
class ExpTableRepository {
public:
    ExpTableRepository(std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI, std::string_view key)
        : titleDataAPI_(std::move(titleDataAPI)), key_(key) {}

    const std::shared_ptr<RemoteAPI::BackendTitleDataAPI>& TitleDataAPI() const { return titleDataAPI_; }

    Platform::Async::Task<std::shared_ptr<const TTable>> Get(RemoteAPI::APIContext apiContext) {
        if (cache_) co_return cache_;
        auto pending = titleDataAPI_->GetTitleData(std::move(apiContext));
        auto titleData = co_await pending;
        auto table = std::make_shared<TTable>();
        table->Table = TitleDataValues::Parse<decltype(TTable::Table)>(TitleDataValues::Require(*titleData, std::string(key_)));
        cache_ = table;
        co_return cache_;
    }

private:
    std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI_;
    std::string_view key_;
    std::shared_ptr<const TTable> cache_;
};

}  // namespace Orvik::Repository
