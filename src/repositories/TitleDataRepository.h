/*
 * Declares read access to title data in which a missing key travels up as an empty optional from
 * Get through GetRecord to the typed getters; no default is filled in, so callers must handle
 * absence.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "src/data/ExternalUrls.h"
#include "src/data/ResetTime.h"
#include "src/data/SupportedVersionsInfo.h"
#include "src/remoteapi/BackendTitleDataAPI.h"

namespace Orvik::Repository {

// Any title-data value as text, and three parsed records; each absent when title data lacks its key.
class TitleDataRepository {
public:
    explicit TitleDataRepository(std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI)
        : titleDataAPI_(std::move(titleDataAPI)) {}

    const std::shared_ptr<RemoteAPI::BackendTitleDataAPI>& TitleDataAPI() const { return titleDataAPI_; }

    Platform::Async::Task<std::optional<std::string>> Get(std::string key);
    Platform::Async::Task<std::optional<ExternalUrls>> GetExternalUrls();
    Platform::Async::Task<std::optional<SharedModels::ResetTime>> GetResetTime();
    Platform::Async::Task<std::optional<SupportedVersionsInfo>> GetSupportedVersions();

private:
    // The body is in the .cpp file, so the template can be instantiated only there; a new record
    // type needs its getter defined in that file too.
    template <class T>
    Platform::Async::Task<std::optional<T>> GetRecord(std::string key);

    std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI_;
};

}  // namespace Orvik::Repository
