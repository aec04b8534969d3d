#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "services/http/HttpResponse.h"

namespace Orvik::Services::Http {

struct HttpServerOptions {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;  // 0: the system picks a free port; read it with HttpServer::Port()
    std::size_t bodyLimit = 1024 * 1024;
    std::size_t headerLimit = 16 * 1024;
    // A connection that sends nothing for this long is closed.
    std::chrono::milliseconds idleTimeout = std::chrono::seconds(30);
    // Connections served at once; one over the cap is closed as soon as it is accepted.
    std::size_t maxSessions = 1024;
    // Connections one source address may hold at once, counted like maxSessions. 0: half of
    // maxSessions (at least one), so that one address never locks the others out.
    std::size_t maxSessionsPerSource = 0;
    // Of those, connections that have not sent a whole request header yet. 0: a sixteenth of
    // maxSessions (at least one). When every place is taken, a newcomer makes room: the source
    // holding the most connections loses its oldest idle one, one that never sent a header first.
    // A connection whose request is being read or answered is never closed for room.
    std::size_t maxUnprovenPerSource = 0;
    // From the accept to the end of the first request's header; a connection counts as live once
    // that header is in, and until then it is closed after this long.
    std::chrono::milliseconds headerTimeout = std::chrono::seconds(5);
    // Bytes of request bodies all connections together may hold while they arrive; a request that
    // would pass it is answered 503 before its body is read, and its connection closes.
    std::size_t bodyBudget = 64 * 1024 * 1024;
    // Of that budget, what the connections of one source address may hold together. 0: a
    // sixteenth of the budget, and never less than bodyLimit.
    std::size_t bodyBudgetPerSource = 0;
    // Threads that read, parse and answer; handlers then run on several threads at once.
    unsigned threads = 1;
    // Pause before accepting again when the process is out of file descriptors.
    std::chrono::milliseconds acceptBackoff = std::chrono::milliseconds(50);
    // Answers for requests the server refuses before the handler sees them (413, 431, 400, 503,
    // 500). Empty: a short plain-text answer.
    std::function<HttpResponse(int status, std::string_view reason)> errorResponder;
    // Name for log lines.
    std::string name = "HttpServer";
};

}  // namespace Orvik::Services::Http
