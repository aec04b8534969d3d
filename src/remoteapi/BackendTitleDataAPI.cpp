/*
 * Fetches the title data through the call core and answers later calls from cache_, whatever
 * context they pass. Calls that start before the first answer is in each send their own request,
 * and the last answer to arrive is kept.
 */
#include "src/remoteapi/BackendTitleDataAPI.h"

#include "platform/backend/BackendClientAPI.h"
#include "src/remoteapi/BackendAPI.h"

namespace Orvik::RemoteAPI {

Platform::Async::Task<std::shared_ptr<const BackendTitleDataAPI::TitleData>> BackendTitleDataAPI::GetTitleData(
    APIContext context) {
    if (cache_) co_return cache_;
    auto pending = BackendAPI::Call<Platform::Backend::GetTitleDataResult>(
        context, [](const Platform::Backend::AuthenticationContext& auth) {
            Platform::Backend::GetTitleDataRequest request;
            request.AuthenticationContext = auth;
            return Platform::Backend::BackendClientAPI::GetTitleData(std::move(request));
        });
    auto result = co_await pending;
    // Callers share one const map, which stays alive for them through their own pointer. If the
    // await above throws, cache_ stays unset and the next call asks again.
    cache_ = std::make_shared<const TitleData>(std::move(result.Result.Data));
    co_return cache_;
}

}  // namespace Orvik::RemoteAPI
