#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/backend/protocol/BackendErrorCode.h"

namespace Platform::Backend {

// Why a request failed: the service's refusal, or a transport failure (ConnectionError, no status).
struct BackendError {
    std::string Operation;  // "GetStoreItems"
    int HttpStatus = 0;     // 0 when no answer came
    BackendErrorCode Error = BackendErrorCode::UnknownError;
    // The enumeration's spelling of `Error`; for a number it does not hold, the service's.
    std::string ErrorName;
    std::string ErrorMessage;
    std::map<std::string, std::vector<std::string>> ErrorDetails;

    // The full report, line by line: "<Operation> failed: HTTP <status> <Name> (<Code>): <Message>",
    // then "<key>: <text>" for each text of the details; a transport failure has no HTTP part.
    std::string GenerateErrorReport() const;

    static BackendError Connection(std::string operation, std::string what);
    static BackendError Unreadable(std::string operation, int httpStatus, std::string what);
};

}  // namespace Platform::Backend
