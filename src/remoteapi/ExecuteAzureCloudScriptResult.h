#pragma once
#include <string>

namespace Orvik::RemoteAPI {

// The answer record of every cloud function.
struct ExecuteAzureCloudScriptResult {
    std::string Status;       // "ok", "maintenance", or a word of the function's own
    std::string Result;       // the payload as text, usually JSON text
    std::string ErrorDetail;  // the error code or text when Status is not "ok"

    // "Status:<Status> Result:<Result> ErrorDetail:<ErrorDetail>"
    std::string ToString() const { return "Status:" + Status + " Result:" + Result + " ErrorDetail:" + ErrorDetail; }
};

}  // namespace Orvik::RemoteAPI
