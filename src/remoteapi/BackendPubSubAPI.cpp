/*
 * Asks the backend for the address a client uses to join a message hub group. Both methods send
 * the same request through Ask and differ in what they do with the answer: one passes the text on
 * unchecked, the other filters it into an optional.
 */
#include "src/remoteapi/BackendPubSubAPI.h"

#include "platform/core/Debug.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/CloudFunctionArguments.h"

namespace Orvik::RemoteAPI {
namespace {

// Not a coroutine: the referenced strings are read into the arguments before it returns, so they
// need not outlive the call.
Platform::Async::Task<ExecuteAzureCloudScriptResult> Ask(APIContext context, const std::string& hubName,
                                                         const std::string& group) {
    CloudFunctionArguments args;
    args.Text("Hub", hubName).Text("Group", group);
    return BackendAPI::ExecuteAzureCloudScript(std::move(context), "GetWebPubSubClientUrl", args.Dump());
}

}  // namespace

Platform::Async::Task<std::string> BackendPubSubAPI::GetClientEndpointAsync(APIContext context, std::string hubName,
                                                                            std::string group) const {
    auto pending = Ask(std::move(context), hubName, group);
    auto result = co_await pending;
    co_return result.Result;
}

Platform::Async::Task<std::optional<std::string>> BackendPubSubAPI::TryGetClientEndpointAsync(APIContext context,
                                                                                              std::string hubName,
                                                                                              std::string group) const {
    auto pending = Ask(std::move(context), hubName, group);
    auto result = co_await pending;
    // Both tests are needed, since an ok answer with an empty text still gives nothing to connect
    // to.
    if (result.Status != BackendAPI::OkStatus || result.Result.empty()) {
        Platform::Core::Debug::LogWarning("[PubSub] No client address for hub " + hubName + ": " + result.ToString());
        co_return std::nullopt;
    }
    co_return result.Result;
}

}  // namespace Orvik::RemoteAPI
