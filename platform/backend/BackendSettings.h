#pragma once
#include <memory>
#include <string>

#include "platform/backend/BackendTransport.h"

namespace Platform::Backend {

// Process-wide settings of the SDK, handed over by the application at start.
class BackendSettings {
public:
    // The title logins name when their request leaves the title id empty.
    static void SetTitleId(std::string titleId);
    static const std::string& TitleId();

    // Where requests go (an HttpBackendTransport to the service; in tests also an in-process one).
    // Requests already sent finish on the transport they went out on.
    static void SetTransport(std::shared_ptr<IBackendTransport> transport);
    static std::shared_ptr<IBackendTransport> Transport();
};

}  // namespace Platform::Backend
