/*
 * Cuts an address into scheme, authority and target, then splits the authority into host and port.
 * A malformed part ends the parse with an empty result, so callers get either a complete Url or
 * none. From "host:8080/a?b#c" after the scheme come host "host", port "8080" and target "/a?b".
 */
#include "platform/net/Url.h"

#include <algorithm>
#include <cctype>

namespace Platform::Net {

std::optional<Url> Url::Parse(std::string_view text, std::string_view scheme, std::string_view defaultPort) {
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; }))
        return std::nullopt;
    std::string prefix = std::string(scheme) + "://";
    if (text.size() < prefix.size()) return std::nullopt;
    // Only the text is lowered, so the scheme passed in must already be lower case to match.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return std::nullopt;
    std::string_view rest = text.substr(prefix.size());
    size_t pathStart = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, pathStart);
    std::string_view target = pathStart == std::string_view::npos ? std::string_view("/") : rest.substr(pathStart);
    if (auto hash = target.find('#'); hash != std::string_view::npos) target = target.substr(0, hash);
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;

    Url url;
    url.scheme = std::string(scheme);
    url.hostHeader = std::string(authority);
    std::string_view port;
    if (authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        url.host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            port = after.substr(1);
        }
    } else {
        // Without a colon the whole authority is the host. "host:" leaves the port empty, which
        // selects the default just as a missing one does.
        size_t colon = authority.rfind(':');
        url.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    }
    if (url.host.empty()) return std::nullopt;
    if (port.empty()) port = defaultPort;
    // The limit of five digits keeps std::stoi from overflowing; 99999 gets through here and is
    // refused by the range check.
    if (port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int number = std::stoi(std::string(port));
    if (number < 1 || number > 65535) return std::nullopt;
    url.port = std::string(port);
    // A query directly after the host gains a slash: "?q=1" becomes "/?q=1", and a target emptied
    // by the fragment cut becomes "/".
    url.target = target.empty() || target.front() != '/' ? "/" + std::string(target) : std::string(target);
    return url;
}

}  // namespace Platform::Net
