/*
 * Fetches the stored chat ban text and turns it into a ban record, with a default record for an
 * empty object.
 */
#include "src/repositories/ChatBanInfoRepository.h"

#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {

Platform::Async::Task<OrvikApi::SharedModels::ChatBanInfo> ChatBanInfoRepository::Get(RemoteAPI::APIContext context) {
    auto pending = userReadOnlyDataAPI_->Get(std::move(context), std::string(RemoteAPI::BackendUserReadOnlyDataKey::ChatBan));
    auto text = co_await pending;
    // Compares the exact text, so only "{}" skips the parser.
    if (text == "{}") co_return OrvikApi::SharedModels::ChatBanInfo{};
    co_return TitleDataValues::Parse<OrvikApi::SharedModels::ChatBanInfo>(text);
}

}  // namespace Orvik::Repository
