#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvik::Services::Http {

// One request as the server hands it to its handler; no Beast types, so users stay light to compile.
struct HttpRequest {
    std::string method;  // "GET", "POST", ...
    std::string target;  // path and query as sent
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string remoteAddress;
    bool keepAlive = true;

    // The path part of the target, without the query.
    std::string_view Path() const;
    // The first header of that name (names compare case-insensitively), or empty.
    std::string_view Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
};

}  // namespace Orvik::Services::Http
