#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Orvik::Services::Http {

// What a handler answers. The server adds Content-Length, Connection and Server itself.
struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Ask the server to close the connection after this answer even when the client wants keep-alive.
    bool close = false;

    static HttpResponse Text(int status, std::string body) {
        HttpResponse r;
        r.status = status;
        r.contentType = "text/plain; charset=utf-8";
        r.body = std::move(body);
        return r;
    }
};

}  // namespace Orvik::Services::Http
