#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/async/Task.h"
#include "platform/backend/AccountModels.h"
#include "platform/backend/AuthenticationContext.h"
#include "platform/backend/BackendResult.h"
#include "platform/backend/CloudScriptModels.h"
#include "platform/backend/FriendModels.h"
#include "src/data/Json.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/APIErrorHandlerRegistration.h"
#include "src/remoteapi/APIExceptions.h"
#include "src/remoteapi/ExecuteAzureCloudScriptResult.h"
#include "src/remoteapi/IAPIError.h"
#include "src/remoteapi/IBackendAPI.h"

namespace Orvik::RemoteAPI {

// The one way the client reaches the backend. Every failure ends the call with a typed exception;
// with the context's switches on it first goes, as an IAPIError, to every registered handler.
// Main thread only; nothing here retries or times out on its own.
class BackendAPI : public IBackendAPI {
public:
    static constexpr std::string_view OkStatus = "ok";
    static constexpr std::string_view MaintenanceStatus = "maintenance";

    template <class T>
    using SdkCall = Platform::Async::Task<Platform::Backend::BackendResult<T>>;
    template <class T>
    using RequestStarter = std::function<SdkCall<T>(const Platform::Backend::AuthenticationContext&)>;

    // One SDK request run as the context's session; its result when the SDK answered one.
    template <class T>
    static SdkCall<T> Call(APIContext context, RequestStarter<T> start);

    // A cloud function with the session's entity token; `argument` is JSON text (none: the function
    // takes no argument and none is sent). Returned whatever its Status but "maintenance".
    static Platform::Async::Task<ExecuteAzureCloudScriptResult> ExecuteAzureCloudScript(
        APIContext context, std::string functionName, std::optional<std::string> argument = std::nullopt);

    // The older cloud script, run as the process's login; no handler hears of its failures, which
    // raise std::runtime_error with the error's text. Answers the script's result as JSON text.
    static Platform::Async::Task<std::string> ExecuteCloudScript(std::string functionName,
                                                                 std::optional<std::string> argument = std::nullopt);
    template <class T>
    static Platform::Async::Task<T> ExecuteCloudScript(std::string functionName,
                                                       std::optional<std::string> argument = std::nullopt);

    // The profile with the display name only; an empty name becomes `defaultName`.
    static Platform::Async::Task<Platform::Backend::PlayerProfileModel> GetPlayerProfile(APIContext context,
                                                                                         std::string playerId,
                                                                                         std::string defaultName);
    static Platform::Async::Task<Platform::Backend::UserAccountInfo> GetPlayerAccountInfo(APIContext context,
                                                                                          std::string playerId);
    static Platform::Async::Task<Platform::Backend::UserAccountInfo> GetPlayerAccountInfoFromName(
        APIContext context, std::string displayName);

    // The SDK's display-name update as it is: no context, nothing reported.
    SdkCall<Platform::Backend::UpdateUserTitleDisplayNameResult> UpdateUserTitleDisplayNameAsync(
        Platform::Backend::UpdateUserTitleDisplayNameRequest request) const;

    // The handler hears of every reported failure, in registration order, while the registration
    // lives. The same handler may be registered more than once.
    [[nodiscard]] static APIErrorHandlerRegistration RegisterHandler(IAPIErrorHandler& handler);

    // Reporting, for callers that judge a failure themselves; empty values report nothing.
    template <class T>
    static void HandleError(const Platform::Backend::BackendResult<T>& result) {
        HandleError(result.Error);
    }
    static void HandleError(const std::optional<Platform::Backend::BackendError>& error);
    static void HandleError(const Platform::Backend::BackendError& error);
    static void HandleError(const std::optional<Platform::Backend::FunctionExecutionError>& error);
    static void HandleError(const Platform::Backend::FunctionExecutionError& error);
    // "maintenance" reports a MaintenanceError, "ok" nothing, any other status a ServerApplicationError.
    static void HandleError(const ExecuteAzureCloudScriptResult& result);
    static void HandleError(const IAPIError& error);
    static void HandleError(const std::shared_ptr<const IAPIError>& error);

private:
    friend class APIErrorHandlerRegistration;
    static void Unregister(std::uint64_t id);
    // Fails a context without a session before anything is sent.
    static const Authentication::BackendSession& RequireSession(const APIContext& context);
};

// Awaited tasks are bound to a local first: g++ 12 destroys the temporaries of a co_await
// expression twice when the awaited task fails.
template <class T>
BackendAPI::SdkCall<T> BackendAPI::Call(APIContext context, RequestStarter<T> start) {
    const auto& session = RequireSession(context);
    auto pending = start(session.AuthenticationContext());
    auto result = co_await pending;
    if (result.Error) {
        if (context.ErrorHandlingEnabled) HandleError(*result.Error);
        throw ClientAPIException(*result.Error);
    }
    co_return result;
}

template <class T>
Platform::Async::Task<T> BackendAPI::ExecuteCloudScript(std::string functionName, std::optional<std::string> argument) {
    auto pending = ExecuteCloudScript(std::move(functionName), std::move(argument));
    auto text = co_await pending;
    co_return Json::Parse<T>(text);
}

}  // namespace Orvik::RemoteAPI
