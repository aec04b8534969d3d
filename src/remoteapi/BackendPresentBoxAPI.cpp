/*
 * Opens a batch of present boxes through one cloud script call and turns the answer into the
 * granted items. The ids travel as one text list, so a single answer covers the whole batch.
 */
#include "src/remoteapi/BackendPresentBoxAPI.h"

#include <stdexcept>

#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/CloudFunctionArguments.h"

namespace Orvik::RemoteAPI {

Platform::Async::Task<SharedModels::GrantedItemsResponse> BackendPresentBoxAPI::OpenPresentBoxes(
    APIContext context, std::vector<std::string> containerInstanceIds) const {
    CloudFunctionArguments args;
    args.TextList("PresentBoxIds", containerInstanceIds);
    auto pending = BackendAPI::ExecuteAzureCloudScript(std::move(context), "OpenPresentBoxes", args.Dump());
    auto result = co_await pending;
    // Must come before the parse, so that a failed call surfaces with its own detail text and its
    // Result is not read as granted items.
    if (result.Status == "error") throw std::runtime_error(result.ErrorDetail);
    co_return Json::Parse<SharedModels::GrantedItemsResponse>(result.Result);
}

}  // namespace Orvik::RemoteAPI
