/*
 * Calls the cloud function with the new name as its one argument and turns the reply's Status into
 * a bool.
 */
#include "src/repositories/UserTitleDisplayNameRepository.h"

#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/CloudFunctionArguments.h"

namespace Orvik::Repository {

Platform::Async::Task<bool> UserTitleDisplayNameRepository::Set(RemoteAPI::APIContext context,
                                                                std::string displayName) const {
    RemoteAPI::CloudFunctionArguments args;
    args.Text("DisplayName", displayName);
    auto pending = RemoteAPI::BackendAPI::ExecuteAzureCloudScript(std::move(context), "UpdateUserTitleDisplayName",
                                                                  args.Dump());
    auto result = co_await pending;
    // Only the exact text "error" gives false; "Error" or an empty Status would give true.
    co_return result.Status != "error";
}

}  // namespace Orvik::Repository
