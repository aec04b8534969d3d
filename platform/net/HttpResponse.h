#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Net {

// The outcome of one exchange: an answer from the server (any status), or a transport failure
// described by `error` (status 0 then).
struct HttpResponse {
    int status = 0;
    std::string reason;  // the status line's reason phrase
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string error;
    bool timedOut = false;

    // The server answered (whatever the status).
    bool HasAnswer() const { return error.empty(); }
    bool IsSuccessStatus() const { return HasAnswer() && status >= 200 && status < 300; }
    // The first header of that name (compared without regard to case), or empty.
    std::string_view Header(std::string_view name) const;
};

}  // namespace Platform::Net
