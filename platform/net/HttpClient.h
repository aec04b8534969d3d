#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace Platform::Net {

struct HttpClientOptions {
    // Default for requests that give none: the whole exchange, connecting included (wall clock).
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    // A kept-alive connection idle for longer is closed instead of reused, well before a server's
    // own idle limit would close it under us.
    std::chrono::milliseconds keepAliveIdle = std::chrono::seconds(10);
    std::string userAgent = "orvik";
};

// HTTP/1.1 over plain TCP, driven by the frame loop: the sockets are polled once per frame at
// EarlyUpdate on the main thread, so answers resume their awaiters there, always on a frame later
// than the one that sent the request. Connections to one host and port are kept alive and reused.
// A transport failure or a time-out is an answer with `error` set; a cancelled token ends the task
// with OperationCanceledException at the next poll.
class HttpClient {
public:
    explicit HttpClient(HttpClientOptions options = {});
    // Requests still running end with the error "The HTTP client was closed" on the next frame.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Needs a running engine (the polling is registered with the current one).
    Platform::Async::Task<HttpResponse> Send(HttpRequest request, Platform::Async::CancellationToken token = {});
    Platform::Async::Task<HttpResponse> Get(std::string url, Platform::Async::CancellationToken token = {});
    Platform::Async::Task<HttpResponse> Post(std::string url, std::string body, std::string contentType,
                                             Platform::Async::CancellationToken token = {});

    // Connections opened since creation, and those now idle for reuse.
    int OpenedConnections() const;
    int IdleConnections() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace Platform::Net
