/*
 * Builds the address a client opens and takes a request target apart again into hub and token.
 * ParseTarget splits at the raw separators before it decodes, so an escaped '&' or '?' stays part
 * of its value. It checks neither whether the hub is known nor whether the token is valid.
 */
#include "services/pubsub/protocol/PubSubClientAddress.h"

namespace Orvik::Services::PubSub {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i] == '+' ? ' ' : text[i]);
            continue;
        }
        // Both digits must be there: "%4" is refused, while "%41" gives 4 * 16 + 1 = 65, an 'A'.
        if (i + 2 >= text.size()) return std::nullopt;
        int high = HexDigit(text[i + 1]);
        int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return out;
}

}  // namespace

std::string PubSubClientAddress::Build(std::string_view baseUrl, std::string_view hub, std::string_view token) {
    std::string url(baseUrl);
    while (!url.empty() && url.back() == '/') url.pop_back();
    // Hub names and tokens (base64url and dots) need no escaping.
    url += kPathPrefix;
    url += hub;
    url += "?access_token=";
    url += token;
    return url;
}

std::optional<PubSubClientAddress::Target> PubSubClientAddress::ParseTarget(std::string_view target) {
    if (target.substr(0, kPathPrefix.size()) != kPathPrefix) return std::nullopt;
    auto rest = target.substr(kPathPrefix.size());
    auto queryStart = rest.find('?');
    Target parsed;
    auto hub = PercentDecode(rest.substr(0, queryStart));
    // Tested after decoding, so "%2F" in the hub is refused like a plain slash.
    if (!hub || hub->empty() || hub->find('/') != std::string::npos) return std::nullopt;
    parsed.hub = std::move(*hub);
    // Without this return, npos + 1 would wrap to 0 and the path would be read as the query.
    if (queryStart == std::string_view::npos) return parsed;
    auto query = rest.substr(queryStart + 1);
    while (!query.empty()) {
        auto amp = query.find('&');
        auto pair = query.substr(0, amp);
        auto eq = pair.find('=');
        // A bare "access_token" without '=' is passed over; when the name comes twice, the last
        // value stands.
        if (pair.substr(0, eq) == "access_token" && eq != std::string_view::npos) {
            auto token = PercentDecode(pair.substr(eq + 1));
            if (!token) return std::nullopt;
            parsed.token = std::move(*token);
        }
        // Here the same wrap to 0 would read the last pair again without end.
        if (amp == std::string_view::npos) break;
        query = query.substr(amp + 1);
    }
    return parsed;
}

}  // namespace Orvik::Services::PubSub
