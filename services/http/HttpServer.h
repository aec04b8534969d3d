#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "services/http/HttpRequest.h"
#include "services/http/HttpResponse.h"
#include "services/http/HttpServerOptions.h"

namespace Orvik::Services::Http {

// An HTTP/1.1 server on threads of its own: keep-alive, a body size limit, idle time-out, a cap on
// connections and on the request body bytes they hold together. With one thread (the default) the
// handler runs one request at a time; with more, handlers run concurrently. A handler that throws
// answers 500.
class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    // Answers later, from any thread, by calling the responder exactly once; the connection waits
    // without holding a thread. A handler that throws without having answered answers 500.
    using Responder = std::function<void(HttpResponse)>;
    using AsyncHandler = std::function<void(HttpRequest request, Responder respond)>;

    HttpServer(HttpServerOptions options, Handler handler);
    HttpServer(HttpServerOptions options, AsyncHandler handler);
    ~HttpServer();  // stops
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and starts serving; throws std::runtime_error when the address cannot be bound.
    // A server starts once.
    void Start();
    // Closes the listener and every connection, then joins the thread. Safe to call twice.
    void Stop();

    bool Running() const;
    // The bound port; valid after Start.
    std::uint16_t Port() const;

    // Connections open now.
    std::size_t Sessions() const;
    // Body bytes held for requests being read now (each counted at its declared length).
    std::size_t BufferedBodyBytes() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace Orvik::Services::Http
