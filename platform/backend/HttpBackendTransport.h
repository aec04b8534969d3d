#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/backend/BackendTransport.h"

namespace Platform::Net {
class HttpClient;
}

namespace Platform::Backend {

struct HttpBackendTransportOptions {
    // For one exchange, connecting included.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    // A larger answer fails, so a wrong server cannot fill memory.
    std::size_t maxAnswerBytes = 16 * 1024 * 1024;
};

// HTTP/1.1 to the service at `baseUrl` ("http://127.0.0.1:8080") through the frame-polled HTTP
// client: connections kept alive, answers on the main thread at a later frame than the send.
class HttpBackendTransport : public IBackendTransport {
public:
    // Throws std::invalid_argument for an address that is not "http://...".
    explicit HttpBackendTransport(std::string baseUrl, HttpBackendTransportOptions options = {});
    ~HttpBackendTransport() override;
    HttpBackendTransport(const HttpBackendTransport&) = delete;
    HttpBackendTransport& operator=(const HttpBackendTransport&) = delete;

    Platform::Async::Task<BackendWireAnswer> Send(BackendWireRequest request) override;

    // How many connections this transport has opened.
    int ConnectionCount() const;

private:
    std::string baseUrl_;
    HttpBackendTransportOptions options_;
    std::unique_ptr<Platform::Net::HttpClient> client_;
};

}  // namespace Platform::Backend
