#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/backend/BackendServiceOptions.h"
#include "services/http/HttpRequest.h"
#include "services/http/HttpResponse.h"

namespace Orvik::Services::Backend {

class CloudFunctionRegistry;
class ServerApi;

// The local backend-as-a-service: JSON over HTTP on loopback, state in SQLite under the data
// folder. Construction opens the database and applies the seed (and throws when either fails);
// Start serves.
class BackendService {
public:
    explicit BackendService(BackendServiceOptions options);
    ~BackendService();
    BackendService(const BackendService&) = delete;
    BackendService& operator=(const BackendService&) = delete;

    void Start();
    void Stop();
    std::uint16_t Port() const;

    // One request without the network, answered exactly as over HTTP; for in-process transports.
    // Works without Start.
    Http::HttpResponse Handle(const Http::HttpRequest& request);

    // Register before Start; "Heartbeat" is already there.
    CloudFunctionRegistry& Functions();

    // Request body bytes the HTTP side holds now, and its open connections; 0 before Start.
    std::size_t BufferedBodyBytes() const;
    std::size_t Connections() const;

    // The player a live session ticket belongs to, or none; for services beside the backend that
    // serve its players (the push service). Safe to call from any thread.
    std::optional<std::string> SessionTicketPlayer(std::string_view sessionTicket);

    // Runs `work` with the service's own functions in one transaction, one at a time with the
    // requests; throwing rolls everything back.
    void RunServer(const std::function<void(ServerApi&)>& work);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Orvik::Services::Backend
