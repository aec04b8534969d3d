#pragma once
#include <stdexcept>
#include <string>

#include "platform/backend/BackendError.h"
#include "platform/backend/CloudScriptModels.h"
#include "src/remoteapi/ExecuteAzureCloudScriptResult.h"

namespace Orvik::RemoteAPI {

// How a backend call ends when it fails. Each carries its default message; the payload is in fields.

// The SDK refused the request (transport or backend).
class ClientAPIException : public std::runtime_error {
public:
    explicit ClientAPIException(Platform::Backend::BackendError error)
        : std::runtime_error("Exception of type 'ClientAPIException' was thrown."), Error(std::move(error)) {}
    Platform::Backend::BackendError Error;
};

// The cloud function failed while running.
class FunctionExecutionAPIException : public std::runtime_error {
public:
    explicit FunctionExecutionAPIException(Platform::Backend::FunctionExecutionError error)
        : std::runtime_error("Exception of type 'FunctionExecutionAPIException' was thrown."),
          Error(std::move(error)) {}
    Platform::Backend::FunctionExecutionError Error;
};

// The cloud function answered that the service is under maintenance.
class MaintenanceException : public std::runtime_error {
public:
    explicit MaintenanceException(ExecuteAzureCloudScriptResult result)
        : std::runtime_error("Exception of type 'MaintenanceException' was thrown."), Result(std::move(result)) {}
    ExecuteAzureCloudScriptResult Result;
};

// For callers that refuse a result's status; the core never raises it.
class ServerApplicationException : public std::runtime_error {
public:
    ServerApplicationException(std::string status, std::string error)
        : std::runtime_error("Exception of type 'ServerApplicationException' was thrown."),
          Status(std::move(status)),
          Error(std::move(error)) {}
    std::string Status;
    std::string Error;
};

}  // namespace Orvik::RemoteAPI
