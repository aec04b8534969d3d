#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/backend/AuthenticationContext.h"

namespace Platform::Backend {

// A cloud function runs with the entity token of its context (header "X-EntityToken").
struct ExecuteFunctionRequest : AuthenticatedRequest {
    std::string FunctionName;
    std::optional<std::string> FunctionParameter;  // JSON text; absent: the function takes no argument
    std::optional<bool> GeneratePlayStreamEvent;
};

// A function that failed while running; nothing it wrote was kept.
struct FunctionExecutionError {
    std::string Error;
    std::string Message;
    std::string StackTrace;
};

struct ExecuteFunctionResult {
    std::string FunctionName;
    std::optional<std::string> FunctionResult;  // the return value as JSON text; absent when null
    std::optional<FunctionExecutionError> Error;
    std::int64_t ExecutionTimeMilliseconds = 0;
};

// The older call: runs with the session ticket.
struct ExecuteCloudScriptRequest : AuthenticatedRequest {
    std::string FunctionName;
    std::optional<std::string> FunctionParameter;  // JSON text
    std::optional<bool> GeneratePlayStreamEvent;
};

struct ExecuteCloudScriptResult {
    std::string FunctionName;
    std::optional<std::string> FunctionResult;  // JSON text; absent when null
    std::optional<FunctionExecutionError> Error;
};

}  // namespace Platform::Backend
