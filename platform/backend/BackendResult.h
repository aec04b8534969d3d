#pragma once
#include <optional>
#include <utility>

#include "platform/backend/BackendError.h"

namespace Platform::Backend {

// What every request answers: its payload, or the error that refused it.
template <class T>
struct BackendResult {
    std::optional<BackendError> Error;
    T Result{};

    bool Succeeded() const { return !Error.has_value(); }

    static BackendResult Success(T result) { return BackendResult{std::nullopt, std::move(result)}; }
    static BackendResult Failure(BackendError error) { return BackendResult{std::move(error), T{}}; }
};

// The payload of the requests that answer nothing but success.
struct EmptyResponse {};

}  // namespace Platform::Backend
