/*
 * Moves and releases a handler registration so that each id has one owner and is unregistered
 * once.
 */
#include "src/remoteapi/APIErrorHandlerRegistration.h"

#include "src/remoteapi/BackendAPI.h"

namespace Orvik::RemoteAPI {

APIErrorHandlerRegistration& APIErrorHandlerRegistration::operator=(APIErrorHandlerRegistration&& other) noexcept {
    if (this != &other) {
        // The handler held so far is unregistered before the new id replaces it.
        Dispose();
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void APIErrorHandlerRegistration::Dispose() {
    // Zero means nothing is held, which makes repeated calls harmless.
    if (id_ == 0) return;
    BackendAPI::Unregister(id_);
    id_ = 0;
}

}  // namespace Orvik::RemoteAPI
