#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/protocol/BackendErrorCode.h"

namespace Orvik::Services::Backend {

// The error codes of the wire protocol, shared with the client SDK.
using Platform::Backend::BackendErrorCode;
using Platform::Backend::BackendErrorCodeName;

// The HTTP status that answers carrying this code use.
int BackendErrorHttpStatus(BackendErrorCode code);

// A refusal of the service: becomes the error answer of the request, after everything the request
// wrote has been rolled back.
class BackendError : public std::runtime_error {
public:
    using Details = std::map<std::string, std::vector<std::string>>;

    BackendError(BackendErrorCode code, const std::string& message, Details details = {})
        : std::runtime_error(message), code_(code), details_(std::move(details)) {}

    BackendErrorCode Code() const { return code_; }
    const Details& ErrorDetails() const { return details_; }

    // A parameter that is missing or has the wrong form.
    static BackendError InvalidParam(const std::string& field, const std::string& problem) {
        return BackendError(BackendErrorCode::InvalidParams, "Invalid input parameters", {{field, {field + " " + problem}}});
    }

private:
    BackendErrorCode code_;
    Details details_;
};

}  // namespace Orvik::Services::Backend
