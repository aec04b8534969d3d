#pragma once
#include <string>

namespace Orvik::RemoteAPI {

// A failure as the error handlers are told of it.
class IAPIError {
public:
    virtual ~IAPIError() = default;
    virtual std::string Message() const = 0;
    virtual std::string Code() const = 0;
    // The error object's kind, for logs ("ClientAPIError").
    virtual std::string TypeName() const = 0;
};

// Receives every failure a backend call reports.
class IAPIErrorHandler {
public:
    virtual ~IAPIErrorHandler() = default;
    virtual void HandleApiError(const IAPIError& error) = 0;
};

}  // namespace Orvik::RemoteAPI
