/*
 * Builds the two errors made on the client's side, one for a request that got no answer and one
 * for an answer that could not be read, and prints any BackendError as a report. Both builders
 * take ErrorName from the code, so the two agree.
 */
#include "platform/backend/BackendError.h"

namespace Platform::Backend {

std::string BackendError::GenerateErrorReport() const {
    std::string report = Operation + " failed: ";
    // The code decides this rather than HttpStatus, so an error built with Connection prints no
    // status.
    if (Error != BackendErrorCode::ConnectionError) report += "HTTP " + std::to_string(HttpStatus) + " ";
    report += ErrorName + " (" + std::to_string(static_cast<int>(Error)) + "): " + ErrorMessage;
    for (const auto& [key, texts] : ErrorDetails) {
        for (const auto& text : texts) report += "\n" + key + ": " + text;
    }
    return report;
}

BackendError BackendError::Connection(std::string operation, std::string what) {
    BackendError error;
    error.Operation = std::move(operation);
    error.Error = BackendErrorCode::ConnectionError;
    error.ErrorName = BackendErrorCodeName(error.Error);
    error.ErrorMessage = std::move(what);
    return error;
}

BackendError BackendError::Unreadable(std::string operation, int httpStatus, std::string what) {
    BackendError error;
    error.Operation = std::move(operation);
    error.HttpStatus = httpStatus;
    error.Error = BackendErrorCode::UnknownError;
    error.ErrorName = BackendErrorCodeName(error.Error);
    error.ErrorMessage = "The answer could not be read: " + std::move(what);
    return error;
}

}  // namespace Platform::Backend
