/*
 * Looks up single keys in the title data and parses three of them into records. The typed getters
 * differ only in key and type: each goes through GetRecord, which takes its text from Get.
 */
#include "src/repositories/TitleDataRepository.h"

#include "src/repositories/RepositoryContext.h"
#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {

Platform::Async::Task<std::optional<std::string>> TitleDataRepository::Get(std::string key) {
    auto pending = titleDataAPI_->GetTitleData(RepositoryContext::Create());
    auto titleData = co_await pending;
    co_return TitleDataValues::Find(*titleData, key);
}

// A missing key ends here as nullopt before any parsing, so callers can tell it from a stored
// record. Parsing is lenient, accepting enumerations by name or by number.
template <class T>
Platform::Async::Task<std::optional<T>> TitleDataRepository::GetRecord(std::string key) {
    auto pending = Get(std::move(key));
    auto text = co_await pending;
    if (!text) co_return std::nullopt;
    co_return TitleDataValues::Parse<T>(*text);
}

Platform::Async::Task<std::optional<ExternalUrls>> TitleDataRepository::GetExternalUrls() {
    return GetRecord<ExternalUrls>("ExternalURLs");
}

Platform::Async::Task<std::optional<SharedModels::ResetTime>> TitleDataRepository::GetResetTime() {
    return GetRecord<SharedModels::ResetTime>("ResetTime");
}

Platform::Async::Task<std::optional<SupportedVersionsInfo>> TitleDataRepository::GetSupportedVersions() {
    return GetRecord<SupportedVersionsInfo>("SupportedVersions");
}

}  // namespace Orvik::Repository
