#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Net {

// An absolute address as the network clients open it: "<scheme>://host[:port][/path][?query]".
// Refused: other schemes, user info, spaces and control characters (which would let an address
// rewrite a request line), and ports outside 1..65535.
struct Url {
    std::string scheme;      // lower case, as given to Parse
    std::string host;        // without the brackets of an IPv6 literal
    std::string port;        // the scheme's default when the address gives none
    std::string target;      // path and query, "/" at least; the fragment is dropped
    std::string hostHeader;  // host and port as written in the address

    std::string Key() const { return host + ":" + port; }

    static std::optional<Url> Parse(std::string_view text, std::string_view scheme, std::string_view defaultPort);
};

}  // namespace Platform::Net
