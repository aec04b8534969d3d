#include "src/remoteapi/BackendAPI.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/backend/BackendClientAPI.h"
#include "platform/core/Debug.h"
#include "platform/core/EngineLocal.h"
#include "src/remoteapi/APIErrors.h"

namespace Orvik::RemoteAPI {
namespace {

using Platform::Backend::BackendClientAPI;

struct HandlerEntry {
    std::uint64_t id;
    IAPIErrorHandler* handler;
};

// Created on first use and kept for the process. Entries leave when their registration ends.
struct HandlerRegistry {
    std::vector<HandlerEntry> entries;
    std::uint64_t lastId = 0;
};

HandlerRegistry& Registry() {
    static Platform::Core::EngineLocal<HandlerRegistry> registryPerEngine;
    auto& registry = registryPerEngine.Get();
    return registry;
}

void Dispatch(const IAPIError& error) {
    auto& registry = Registry();
    if (registry.entries.empty()) {
        Platform::Core::Debug::LogError(error.Message());
        return;
    }
    // A handler may end its own or another's registration while it runs: call only those still there.
    std::vector<std::uint64_t> ids;
    for (const auto& entry : registry.entries) ids.push_back(entry.id);
    for (auto id : ids) {
        auto it =
            std::find_if(registry.entries.begin(), registry.entries.end(), [id](const auto& e) { return e.id == id; });
        if (it != registry.entries.end()) it->handler->HandleApiError(error);
    }
}

ExecuteAzureCloudScriptResult DecodeAnswer(const std::optional<std::string>& text) {
    auto answer = nlohmann::json::parse(text.value_or("null"), nullptr, false);
    if (!answer.is_object()) {
        throw std::invalid_argument("the function answered no result record");
    }
    ExecuteAzureCloudScriptResult result;
    auto field = [&](const char* name, std::string& into) {
        auto it = answer.find(name);
        if (it == answer.end() || it->is_null()) return;
        into = it->is_string() ? it->get<std::string>() : it->dump();
    };
    field("Status", result.Status);
    field("Result", result.Result);
    field("ErrorDetail", result.ErrorDetail);
    return result;
}

}  // namespace

const Authentication::BackendSession& BackendAPI::RequireSession(const APIContext& context) {
    if (!context.Session) throw std::invalid_argument("The request context holds no session");
    return *context.Session;
}

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendAPI::ExecuteAzureCloudScript(
    APIContext context, std::string functionName, std::optional<std::string> argument) {
    const auto& session = RequireSession(context);
    BackendClientAPI::Headers headers{{"X-EntityToken", session.EntityToken()}};
    Platform::Backend::ExecuteFunctionRequest request;
    request.AuthenticationContext = session.AuthenticationContext();
    request.FunctionName = std::move(functionName);
    request.FunctionParameter = std::move(argument);
    request.GeneratePlayStreamEvent = true;
    auto pending = BackendClientAPI::ExecuteFunction(std::move(request), std::move(headers));
    auto answer = co_await pending;
    if (answer.Error) {
        if (context.ErrorHandlingEnabled) HandleError(*answer.Error);
        throw ClientAPIException(*answer.Error);
    }
    auto failure = answer.Result.Error;
    ExecuteAzureCloudScriptResult result;
    if (!failure) {
        try {
            result = DecodeAnswer(answer.Result.FunctionResult);
        } catch (const std::exception& e) {
            // A function that answers no record has failed as surely as one that threw.
            failure = Platform::Backend::FunctionExecutionError{"InvalidFunctionResult", e.what(), ""};
        }
    }
    if (failure) {
        if (context.ErrorHandlingEnabled) HandleError(*failure);
        throw FunctionExecutionAPIException(*failure);
    }
    if (result.Status == MaintenanceStatus) {
        if (context.MaintenanceHandlingEnabled) HandleError(result);
        throw MaintenanceException(result);
    }
    co_return result;
}

Platform::Async::Task<std::string> BackendAPI::ExecuteCloudScript(std::string functionName,
                                                                  std::optional<std::string> argument) {
    Platform::Backend::ExecuteCloudScriptRequest request;
    request.FunctionName = std::move(functionName);
    request.FunctionParameter = std::move(argument);
    request.GeneratePlayStreamEvent = true;
    auto pending = BackendClientAPI::ExecuteCloudScript(std::move(request));
    auto answer = co_await pending;
    if (answer.Error) throw std::runtime_error(answer.Error->GenerateErrorReport());
    if (answer.Result.Error) throw std::runtime_error(answer.Result.Error->Message);
    co_return answer.Result.FunctionResult.value_or("null");
}

Platform::Async::Task<Platform::Backend::PlayerProfileModel> BackendAPI::GetPlayerProfile(APIContext context,
                                                                                          std::string playerId,
                                                                                          std::string defaultName) {
    auto pending = Call<Platform::Backend::GetPlayerProfileResult>(
        context, [playerId](const Platform::Backend::AuthenticationContext& auth) {
            Platform::Backend::GetPlayerProfileRequest request;
            request.AuthenticationContext = auth;
            request.PlayFabId = playerId;
            request.ProfileConstraints = Platform::Backend::PlayerProfileViewConstraints{true};
            return BackendClientAPI::GetPlayerProfile(std::move(request));
        });
    auto result = co_await pending;
    auto profile = std::move(result.Result.PlayerProfile);
    if (profile.DisplayName.empty()) profile.DisplayName = defaultName;
    co_return profile;
}

Platform::Async::Task<Platform::Backend::UserAccountInfo> BackendAPI::GetPlayerAccountInfo(APIContext context,
                                                                                           std::string playerId) {
    auto pending = Call<Platform::Backend::GetAccountInfoResult>(
        context, [playerId](const Platform::Backend::AuthenticationContext& auth) {
            Platform::Backend::GetAccountInfoRequest request;
            request.AuthenticationContext = auth;
            request.PlayFabId = playerId;
            return BackendClientAPI::GetAccountInfo(std::move(request));
        });
    auto result = co_await pending;
    co_return std::move(result.Result.AccountInfo);
}

Platform::Async::Task<Platform::Backend::UserAccountInfo> BackendAPI::GetPlayerAccountInfoFromName(
    APIContext context, std::string displayName) {
    auto pending = Call<Platform::Backend::GetAccountInfoResult>(
        context, [displayName](const Platform::Backend::AuthenticationContext& auth) {
            Platform::Backend::GetAccountInfoRequest request;
            request.AuthenticationContext = auth;
            request.TitleDisplayName = displayName;
            return BackendClientAPI::GetAccountInfo(std::move(request));
        });
    auto result = co_await pending;
    co_return std::move(result.Result.AccountInfo);
}

BackendAPI::SdkCall<Platform::Backend::UpdateUserTitleDisplayNameResult> BackendAPI::UpdateUserTitleDisplayNameAsync(
    Platform::Backend::UpdateUserTitleDisplayNameRequest request) const {
    return BackendClientAPI::UpdateUserTitleDisplayName(std::move(request));
}

APIErrorHandlerRegistration BackendAPI::RegisterHandler(IAPIErrorHandler& handler) {
    auto& registry = Registry();
    registry.entries.push_back({++registry.lastId, &handler});
    return APIErrorHandlerRegistration(registry.lastId);
}

void BackendAPI::Unregister(std::uint64_t id) {
    std::erase_if(Registry().entries, [id](const HandlerEntry& entry) { return entry.id == id; });
}

void BackendAPI::HandleError(const std::optional<Platform::Backend::BackendError>& error) {
    if (error) HandleError(*error);
}

void BackendAPI::HandleError(const Platform::Backend::BackendError& error) { Dispatch(ClientAPIError(error)); }

void BackendAPI::HandleError(const std::optional<Platform::Backend::FunctionExecutionError>& error) {
    if (error) HandleError(*error);
}

void BackendAPI::HandleError(const Platform::Backend::FunctionExecutionError& error) {
    Dispatch(FunctionExecutionAPIError(error));
}

void BackendAPI::HandleError(const ExecuteAzureCloudScriptResult& result) {
    if (result.Status == MaintenanceStatus) {
        Dispatch(MaintenanceError("Under maintenance"));
    } else if (result.Status != OkStatus) {
        Dispatch(ServerApplicationError(result.ErrorDetail));
    }
}

void BackendAPI::HandleError(const IAPIError& error) { Dispatch(error); }

void BackendAPI::HandleError(const std::shared_ptr<const IAPIError>& error) {
    if (error) Dispatch(*error);
}

}  // namespace Orvik::RemoteAPI
