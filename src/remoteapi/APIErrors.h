/*
 * Defines the kinds of failure a backend call can report, all behind IAPIError. Each one answers
 * with a message for people, a code and its own type name, so handlers can treat them alike, while
 * the two that wrap a platform error also give access to the whole of it.
 */
#pragma once
#include <string>

#include "platform/backend/BackendError.h"
#include "platform/backend/CloudScriptModels.h"
#include "src/remoteapi/IAPIError.h"

namespace Orvik::RemoteAPI {

// The SDK's error of a failed request: its full report, and its code's name.
class ClientAPIError final : public IAPIError {
public:
    explicit ClientAPIError(Platform::Backend::BackendError error) : error_(std::move(error)) {}
    const Platform::Backend::BackendError& Error() const { return error_; }
    // The report is generated anew on each call, not stored.
    std::string Message() const override { return error_.GenerateErrorReport(); }
    // The code varies with the failure here, while the other classes return a fixed one; TypeName
    // is what identifies this class.
    std::string Code() const override { return error_.ErrorName; }
    std::string TypeName() const override { return "ClientAPIError"; }

private:
    Platform::Backend::BackendError error_;
};

// A cloud function that failed while running.
class FunctionExecutionAPIError final : public IAPIError {
public:
    explicit FunctionExecutionAPIError(Platform::Backend::FunctionExecutionError error) : error_(std::move(error)) {}
    const Platform::Backend::FunctionExecutionError& Error() const { return error_; }
    std::string Message() const override { return error_.Message; }
    // Fixed for every failed function; what went wrong inside it has to be read from Message or
    // Error.
    std::string Code() const override { return "FunctionExecutionError"; }
    std::string TypeName() const override { return "FunctionExecutionAPIError"; }

private:
    Platform::Backend::FunctionExecutionError error_;
};

// The backend's maintenance state as an error. It holds just the text given to it, and its code
// equals its type name.
class MaintenanceError final : public IAPIError {
public:
    explicit MaintenanceError(std::string message) : message_(std::move(message)) {}
    std::string Message() const override { return message_; }
    std::string Code() const override { return "MaintenanceError"; }
    std::string TypeName() const override { return "MaintenanceError"; }

private:
    std::string message_;
};

// A cloud function's answer that its caller refuses (its ErrorDetail as the message).
class ServerApplicationError final : public IAPIError {
public:
    explicit ServerApplicationError(std::string message) : message_(std::move(message)) {}
    std::string Message() const override { return message_; }
    std::string Code() const override { return "ServerApplicationError"; }
    std::string TypeName() const override { return "ServerApplicationError"; }

private:
    std::string message_;
};

}  // namespace Orvik::RemoteAPI
