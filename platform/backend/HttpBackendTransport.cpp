/*
 * Sends each backend request as an HTTP POST below a fixed base address and turns the response
 * into a wire answer. The constructor checks and trims the address once, so Send can simply append
 * the path.
 */
#include "platform/backend/HttpBackendTransport.h"

#include <stdexcept>

#include "platform/net/HttpClient.h"

namespace Platform::Backend {

HttpBackendTransport::HttpBackendTransport(std::string baseUrl, HttpBackendTransportOptions options)
    : baseUrl_(std::move(baseUrl)), options_(options) {
    // The prefix alone is 7 characters, so something must follow it; an https address is refused
    // too.
    if (baseUrl_.rfind("http://", 0) != 0 || baseUrl_.size() <= 7) {
        throw std::invalid_argument("the backend address must be http://host[:port][/path]");
    }
    while (baseUrl_.back() == '/') baseUrl_.pop_back();
    Platform::Net::HttpClientOptions clientOptions;
    clientOptions.timeout = options_.timeout;
    client_ = std::make_unique<Platform::Net::HttpClient>(clientOptions);
}

HttpBackendTransport::~HttpBackendTransport() = default;

Platform::Async::Task<BackendWireAnswer> HttpBackendTransport::Send(BackendWireRequest request) {
    Platform::Net::HttpRequest http;
    http.method = "POST";
    http.url = baseUrl_ + request.Path();
    http.headers = std::move(request.headers);
    http.headers.emplace_back("Content-Type", "application/json");
    http.body = std::move(request.body);
    http.timeout = options_.timeout;
    http.maxResponseBytes = options_.maxAnswerBytes;
    auto pending = client_->Send(std::move(http));
    auto response = co_await pending;
    // Status 0 with the error text marks a transport failure; an HTTP error status still counts as
    // an answer.
    if (!response.HasAnswer()) co_return BackendWireAnswer{0, {}, response.error};
    co_return BackendWireAnswer{response.status, std::move(response.body), {}};
}

int HttpBackendTransport::ConnectionCount() const { return client_->OpenedConnections(); }

}  // namespace Platform::Backend
